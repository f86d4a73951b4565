/*
 * Sorts pixels into up to four brightness classes and tints each class with its own colour. The
 * picture is reduced to a grey-level histogram, an exhaustive search over that histogram picks the
 * thresholds, and a per-level tint table then recolours the pixels. Both pixel passes compute the
 * grey level with the same truncating average, so a pixel is classified by the very level it was
 * counted under.
 */
#include "imaging/processing/ColorMap.h"

#include "imaging/processing/ImageAdjustment.h"

#include <memory>

namespace ColorMap {

namespace {
// The search has one loop nest each for 2, 3 and 4 levels, the last in the final else branch; a
// higher limit needs a further nest.
constexpr int maxLevels = 4;

int limitLevels(int levels)
{
    return levels < 1 ? 1 : (levels > maxLevels ? maxLevels : levels);
}

// 256 x 256 single-precision table on the heap (the three together take 768 KB).
class Table
{
public:
    // The trailing parentheses zero the table, so a cell that is never written reads as 0.
    Table() : m_data(new float[256 * 256]()) {}
    float& operator()(int i, int j) { return m_data[i * 256 + j]; }

private:
    std::unique_ptr<float[]> m_data;
};

int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}
}

Histogram greyHistogram(const QImage& picture)
{
    Histogram p {};
    const QImage source = ImageAdjustment::toPipelineFormat(picture);
    if (source.isNull())
        return p;
    std::array<qint64, 256> counts {};
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        // The byte order doesn't matter for the sum, and the division truncates: 10, 20 and 33
        // give level 21.
        for (int x = 0; x < source.width(); ++x, in += 4)
            ++counts[(in[0] + in[1] + in[2]) / 3];
    }
    const double pixels = double(source.width()) * double(source.height());
    for (int g = 0; g < 256; ++g)
        p[g] = double(counts[g]) / pixels;
    return p;
}

// Maximises the sum of S * S / P over the classes, where P is a class's pixel share and S its
// share-weighted grey sum. The overall mean is fixed, so this also maximises the between-class
// variance.
QVector<int> otsuThresholds(const Histogram& p, int levels)
{
    levels = limitLevels(levels);
    // Thresholds start at 0: with nothing above a sum of 0 (an all-black picture) every
    // pixel then falls in the first class.
    QVector<int> t(levels - 1, 0);
    if (levels == 1)
        return t;

    // Indices are grey levels from 1 up, so p[0] has no weight in the search; classOf still puts
    // level 0 in the first class.
    Table P, S, H;
    for (int i = 1; i <= 255; ++i) {
        P(i, i) = p[i];
        S(i, i) = i * p[i];
    }
    // Row 1 holds running sums, built on the (1, 1) cells set just before. Other ranges follow by
    // subtraction: P(3, 5) = P(1, 5) - P(1, 2).
    for (int i = 1; i <= 254; ++i) {
        P(1, i + 1) = P(1, i) + p[i + 1];
        S(1, i + 1) = S(1, i) + (i + 1) * p[i + 1];
    }
    for (int i = 2; i <= 255; ++i) {
        for (int j = i + 1; j <= 255; ++j) {
            P(i, j) = P(1, j) - P(1, i - 1);
            S(i, j) = S(1, j) - S(1, i - 1);
        }
    }
    // A range holding no pixels scores 0 instead of dividing by zero.
    for (int i = 1; i <= 255; ++i) {
        for (int j = i + 1; j <= 255; ++j)
            H(i, j) = P(i, j) != 0.0f ? S(i, j) * S(i, j) / P(i, j) : 0.0f;
    }

    // Thresholds stop at 253, so the last class spans at least levels 254 and 255.
    float best = 0.0f;
    if (levels == 2) {
        for (int a = 1; a <= 253; ++a) {
            const float sum = H(1, a) + H(a + 1, 255);
            if (sum > best) {
                best = sum;
                t[0] = a;
            }
        }
    } else if (levels == 3) {
        for (int a = 1; a <= 252; ++a) {
            for (int b = a + 1; b <= 253; ++b) {
                const float sum = H(1, a) + H(a + 1, b) + H(b + 1, 255);
                if (sum > best) {
                    best = sum;
                    t[0] = a;
                    t[1] = b;
                }
            }
        }
    } else {
        // About 2.7 million combinations are tried, which is why the part that doesn't depend on c
        // is summed outside the inner loop.
        for (int a = 1; a <= 251; ++a) {
            for (int b = a + 1; b <= 252; ++b) {
                const float first = H(1, a) + H(a + 1, b);
                for (int c = b + 1; c <= 253; ++c) {
                    const float sum = first + H(b + 1, c) + H(c + 1, 255);
                    if (sum > best) {
                        best = sum;
                        t[0] = a;
                        t[1] = b;
                        t[2] = c;
                    }
                }
            }
        }
    }
    return t;
}

// With thresholds 80 and 160, level 80 is in class 1, 81 in class 2 and 200 in class 3.
int classOf(int grey, const QVector<int>& thresholds)
{
    for (int k = 0; k < thresholds.size(); ++k) {
        if (grey <= thresholds[k])
            return k + 1;
    }
    return thresholds.size() + 1;
}

// With fewer colours than classes the picture comes back untinted; this also keeps the index into
// classColors within range.
QImage applyClasses(const QImage& picture, const QVector<int>& t, const QList<QRgb>& classColors)
{
    const QImage source = ImageAdjustment::toPipelineFormat(picture);
    if (source.isNull() || classColors.size() < t.size() + 1)
        return source;
    // Tint of every grey level first, then one look-up per pixel.
    std::array<QRgb, 256> tintOf {};
    for (int g = 0; g < 256; ++g)
        tintOf[g] = classColors[classOf(g, t) - 1];

    QImage result(source.size(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x, in += 4, out += 4) {
            const QRgb tint = tintOf[(in[0] + in[1] + in[2]) / 3];
            // The tint is added, so channels can't get darker: 200 plus a tint of 100 is held at
            // 255.
            out[0] = uchar(clamp255(in[0] + qBlue(tint)));
            out[1] = uchar(clamp255(in[1] + qGreen(tint)));
            out[2] = uchar(clamp255(in[2] + qRed(tint)));
            out[3] = 255;
        }
    }
    return result;
}

QImage colorMap(const QImage& picture, int levels, const QList<QRgb>& classColors)
{
    levels = limitLevels(levels);
    // Converted once here; the same conversion inside the two calls below then returns its input
    // as it is.
    const QImage source = ImageAdjustment::toPipelineFormat(picture);
    if (source.isNull() || levels == 1)
        return source;
    return applyClasses(source, otsuThresholds(greyHistogram(source), levels), classColors);
}

} // namespace ColorMap
