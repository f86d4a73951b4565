/*
 * Stateless arithmetic that turns sizes, wheel turns and scroll positions into scales and new
 * positions. Results in whole pixels or percent are cut towards zero, not rounded.
 */
#include "app/view/ZoomMath.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

std::optional<double> ZoomMath::fitScale(QSize picture, QSize view)
{
    if (picture.width() <= 0 || picture.height() <= 0 || view.width() <= 0 || view.height() <= 0)
        return std::nullopt;
    const double heightRatio = double(picture.height()) / view.height();
    const double widthRatio = double(picture.width()) / view.width();
    // A 2000 x 1000 picture in a 1000 x 1000 view has ratios 2 and 1: 0.995 / 2 = 0.4975.
    return 0.995 * largerRatioScale(heightRatio, widthRatio);
}

double ZoomMath::largerRatioScale(double heightRatio, double widthRatio)
{
    return heightRatio > widthRatio ? 1.0 / heightRatio : 1.0 / widthRatio;
}

int ZoomMath::percent(double factor)
{
    return int(factor * 100);
}

double ZoomMath::wheelFactor(int delta)
{
    // A delta of 120 gives 1.25 and -120 gives 0.8, so opposite turns cancel out.
    const double factor = 1.0 + std::abs(delta) / 480.0;
    return delta < 0 ? 1.0 / factor : factor;
}

QPoint ZoomMath::centredScroll(QPoint old, QSize central, bool zoomIn)
{
    const int halfWidth = central.width() / 2;
    const int halfHeight = central.height() / 2;
    const double numerator = zoomIn ? 6.0 : 5.0;
    const double denominator = zoomIn ? 5.0 : 6.0;
    // Zooming in from 100 with a width of 400: (100 + 200) * 6 / 5 - 200 = 160.
    return QPoint(int((old.x() + halfWidth) * numerator / denominator - halfWidth),
        int((old.y() + halfHeight) * numerator / denominator - halfHeight));
}

QPoint ZoomMath::wheelScroll(QPoint viewPos, QPoint parentPos, double factor)
{
    return QPoint(int(viewPos.x() * factor - parentPos.x()), int(viewPos.y() * factor - parentPos.y()));
}

int ZoomMath::scaledSide(int side, double factor)
{
    return std::max(1, int(side * factor));
}
