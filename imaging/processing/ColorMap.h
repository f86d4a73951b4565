#pragma once
#include <QImage>
#include <QList>
#include <QVector>

#include <array>

// Brightness classes by multi-level Otsu thresholding (table-based search) and the tinted
// picture built from them. Grey level g = (red + green + blue) / 3.
namespace ColorMap {

using Histogram = std::array<double, 256>;

// Share of the picture's pixels at each grey level; all zero for an empty picture.
Histogram greyHistogram(const QImage& picture);

// Thresholds t[1] .. t[levels - 1] (returned at indices 0 .. levels - 2): each is the last
// grey level of its class. levels is limited to 1 .. 4; 1 gives no thresholds. Among equal
// between-class sums the first combination in search order wins; when none is above 0
// every threshold is 0.
QVector<int> otsuThresholds(const Histogram& histogram, int levels);

// 1-based class of a grey level: the smallest k with grey <= t[k], else the last class.
int classOf(int grey, const QVector<int>& thresholds);

// The picture with each pixel's channels raised by the tint of its class (clamped),
// alpha 255; classColors holds one tint per class, in class order.
QImage applyClasses(const QImage& picture, const QVector<int>& thresholds,
    const QList<QRgb>& classColors);

// Thresholds from the picture's histogram, then applyClasses. levels is limited to 1 .. 4;
// 1 gives the picture's pixels unchanged.
QImage colorMap(const QImage& picture, int levels, const QList<QRgb>& classColors);

} // namespace ColorMap
