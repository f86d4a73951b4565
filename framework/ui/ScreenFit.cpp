/*
 * Computes window rectangles without touching a window: inner areas are shrunk and moved to fit
 * the screen area less the frame margins.
 */
#include "framework/ui/ScreenFit.h"

QRect ScreenFit::clamp(const QRect& geometry, const QMargins& frame, const QRect& available, const QSize& minimum)
{
    if (available.isEmpty())
        return geometry;
    const QRect room = available.marginsRemoved(frame);
    // The minimum is applied last so that it wins: room 600 wide with minimum 800 gives 800.
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(room.size()).expandedTo(minimum));
    if (fitted.right() > room.right())
        fitted.moveRight(room.right());
    if (fitted.bottom() > room.bottom())
        fitted.moveBottom(room.bottom());
    // The top left last: the title bar stays reachable when nothing else can.
    if (fitted.left() < room.left())
        fitted.moveLeft(room.left());
    if (fitted.top() < room.top())
        fitted.moveTop(room.top());
    return fitted;
}

QRect ScreenFit::centred(const QSize& size, const QMargins& frame, const QRect& over, const QRect& available)
{
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(over.center());
    // Passing size as the minimum cancels the shrinking, so clamp only moves.
    return clamp(outer.marginsRemoved(frame), frame, available, size);
}
