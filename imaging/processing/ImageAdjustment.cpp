/*
 * Recolours still pictures pixel by pixel. Each adjustment brings its input to a 32-bit format and
 * hands a small per-pixel function to one shared row loop, which fills a new image. The colour
 * change first folds all its settings into three look-up tables, so its cost per pixel doesn't
 * depend on them.
 */
#include "imaging/processing/ImageAdjustment.h"

#include <array>

namespace ImageAdjustment {

namespace {
using Table = std::array<uchar, 256>;

// Results must pass through here before the cast to uchar, which would wrap 256 round to 0.
int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

bool is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Applies one table per channel over the whole picture, row by row, alpha 255.
template <typename PixelFn>
QImage mapPixels(const QImage& picture, PixelFn fn)
{
    const QImage source = toPipelineFormat(picture);
    // A QImage built from size and format has uninitialised pixels, so fn must write all four
    // bytes.
    QImage result(source.size(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x, in += 4, out += 4)
            fn(in, out);
    }
    return result;
}
}

QImage toPipelineFormat(const QImage& picture)
{
    if (picture.isNull() || is32Bit(picture.format()))
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage blackAndWhite(const QImage& source)
{
    if (source.isNull())
        return QImage();
    return mapPixels(source, [](const uchar* in, uchar* out) {
        const uchar grey = uchar((in[0] + in[1] + in[2]) / 3);
        out[0] = out[1] = out[2] = grey;
        out[3] = 255;
    });
}

QImage changeRGB(const QImage& source, int red, int green, int blue, int brightness, int contrast)
{
    if (source.isNull())
        return QImage();
    // Fold offset, brightness and contrast into one table per channel.
    Table bright, contr, tr, tg, tb;
    // Brightness 0 and contrast 100 leave values unchanged; contrast 0 turns every value into 127.
    for (int i = 0; i < 256; ++i) {
        bright[i] = uchar(clamp255(i + (brightness * 255) / 100));
        contr[i] = uchar(clamp255((i - 127) * contrast / 100 + 127));
    }
    // The order matters. With red 20, brightness 10 and contrast 200, a value of 100 goes to 120,
    // then 145, then 18 * 2 + 127 = 163.
    for (int v = 0; v < 256; ++v) {
        tr[v] = contr[bright[clamp255(v + red)]];
        tg[v] = contr[bright[clamp255(v + green)]];
        tb[v] = contr[bright[clamp255(v + blue)]];
    }
    return mapPixels(source, [&](const uchar* in, uchar* out) {
        out[0] = tb[in[0]];
        out[1] = tg[in[1]];
        out[2] = tr[in[2]];
        out[3] = 255;
    });
}

} // namespace ImageAdjustment
