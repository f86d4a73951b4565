#pragma once
#include <QPoint>
#include <QSize>

#include <optional>

// Zoom arithmetic of the main window's two views, apart from the widgets.
class ZoomMath
{
public:
    static constexpr double StepIn = 1.2;

    // 99.5 % of the scale at which the larger ratio of picture to view fits; nothing when
    // the picture or the view has a side of 0 (there is nothing to fit).
    static std::optional<double> fitScale(QSize picture, QSize view);
    // The fit factor of the two ratios picture/view: 1 / the larger one.
    static double largerRatioScale(double heightRatio, double widthRatio);

    // The zoom factor in percent, truncated (1.728 -> 172).
    static int percent(double factor);

    // The wheel's zoom factor: 1 + |delta| / 480, inverted for a negative delta.
    static double wheelFactor(int delta);

    // Scroll positions that keep the middle of the visible area in place when zooming by
    // 6/5 (in) or 5/6 (out); half is half the central widget's size.
    static QPoint centredScroll(QPoint old, QSize central, bool zoomIn);
    // Scroll positions that keep the point under the cursor in place after a wheel zoom.
    static QPoint wheelScroll(QPoint viewPos, QPoint parentPos, double factor);

    // A fixed view side after zooming: never below one pixel.
    static int scaledSide(int side, double factor);
};
