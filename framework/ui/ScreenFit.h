#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window in its normal (not maximised) state lies on a screen: no larger than the
// screen's free area less the window's frame, and moved so that the whole frame, title bar
// and its buttons included, lies on that area.
class ScreenFit
{
public:
    // geometry: the window's inner area; frame: the frame's margins around it; available:
    // the screen's free area; minimum: the least size the window takes, which wins over a
    // smaller screen (the window then starts at the area's top left).
    static QRect clamp(const QRect& geometry, const QMargins& frame, const QRect& available,
        const QSize& minimum = QSize(0, 0));

    // The inner area of a window of inner `size` whose frame is centred over the frame
    // `over` and lies on `available` (its size kept; a window larger than the area starts
    // at the area's top left).
    static QRect centred(const QSize& size, const QMargins& frame, const QRect& over, const QRect& available);
};
