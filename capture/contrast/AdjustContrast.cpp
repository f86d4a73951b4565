#include "capture/contrast/AdjustContrast.h"

#include <algorithm>

std::array<uint8_t, 256> contrastTable(int contrast)
{
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const long long out = (static_cast<long long>(contrast) * (v - 127)) / 100 + 127;
        table[size_t(v)] = uint8_t(std::clamp<long long>(out, 0, 255));
    }
    return table;
}

QImage adjustContrast(QImage image, int contrast)
{
    QImage result = image.format() == QImage::Format_RGB32 ? image.copy() : image.convertToFormat(QImage::Format_RGB32);
    const std::array<uint8_t, 256> t = contrastTable(contrast);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(t[size_t(qRed(p))], t[size_t(qGreen(p))], t[size_t(qBlue(p))], 255);
        }
    }
    return result;
}
