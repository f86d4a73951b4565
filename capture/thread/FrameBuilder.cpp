#include "capture/thread/FrameBuilder.h"

#include "capture/contrast/AdjustContrast.h"

namespace {

// The frame's own memory when nobody else holds it and it fits; new memory otherwise.
void prepare(QImage& frame, int width, int height, QImage::Format format)
{
    if (frame.isDetached() && frame.width() == width && frame.height() == height && frame.format() == format)
        return;
    frame = QImage(width, height, format);
}

// One pass over the picture: the crop, the channel order, both mirrors and the contrast
// together. The devices deliver the bottom row first: the frame is upright unless the user
// flips vertically. With a contrast the frame is 32-bit RGB, as adjustContrast gives it.
void build(QImage& out, const uchar* src, int width, int height, size_t srcStride, int cropWidth, int cropHeight,
    bool swapRedBlue, const FrameOptions& options, bool withContrast)
{
    const int outW = width - cropWidth;
    const int outH = height - cropHeight;
    if (outW <= 0 || outH <= 0) {
        out = QImage();
        return;
    }
    prepare(out, outW, outH, withContrast ? QImage::Format_RGB32 : QImage::Format_RGB888);
    const std::array<uint8_t, 256> table = contrastTable(withContrast ? options.contrast : 100);
    const int left = cropWidth / 2;
    const int top = cropHeight / 2;
    const int r = swapRedBlue ? 2 : 0;
    const int b = swapRedBlue ? 0 : 2;
    for (int y = 0; y < outH; ++y) {
        const int sy = options.mirrorVertical ? y : outH - 1 - y;
        const uchar* in = src + size_t(top + sy) * srcStride + size_t(left) * 3;
        uchar* line = out.scanLine(y);
        for (int x = 0; x < outW; ++x) {
            const uchar* p = in + size_t(options.mirrorHorizontal ? outW - 1 - x : x) * 3;
            if (withContrast) {
                reinterpret_cast<QRgb*>(line)[x] = qRgb(table[p[r]], table[p[1]], table[p[b]]);
            } else {
                uchar* o = line + size_t(x) * 3;
                o[0] = p[r];
                o[1] = p[1];
                o[2] = p[b];
            }
        }
    }
}

} // namespace

void FrameBuilder::rk410(QImage& frame, const uchar* bgr, int width, int height, int cropWidth, int cropHeight,
    const FrameOptions& options)
{
    if (!bgr || width <= 0 || height <= 0) {
        frame = QImage();
        return;
    }
    build(frame, bgr, width, height, size_t(width) * 3, cropWidth, cropHeight, true, options,
        options.contrast != 100 && options.contrast != 0);
}

void FrameBuilder::generic(QImage& frame, const uchar* rgb, int width, int height, const FrameOptions& options)
{
    if (!rgb || width <= 0 || height <= 0) {
        frame = QImage();
        return;
    }
    build(frame, rgb, width, height, size_t(width) * 3, 0, 0, false, options, options.contrast != 100);
}

void FrameBuilder::kit(QImage& frame, const uchar* bgr, int width, int height, int bytesPerLine,
    const FrameOptions& options)
{
    if (!bgr || width <= 0 || height <= 0 || bytesPerLine < width * 3) {
        frame = QImage();
        return;
    }
    build(frame, bgr, width, height, size_t(bytesPerLine), 0, 0, true, options, false);
}
