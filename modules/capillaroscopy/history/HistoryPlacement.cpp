#include "modules/capillaroscopy/history/HistoryPlacement.h"

#include <QtGlobal>

QPoint HistoryPlacement::topLeft(const QRect& keepClear, const QSize& popup, const QRect& screen)
{
    // A popup taller than the screen starts at its top.
    const int top = qMax(screen.top(), qMin(keepClear.top(), screen.bottom() + 1 - popup.height()));
    const int rightOf = keepClear.right() + 1 + Gap;
    const int leftOf = keepClear.left() - Gap - popup.width();
    if (rightOf + popup.width() <= screen.right() + 1)
        return QPoint(rightOf, top);
    if (leftOf >= screen.left())
        return QPoint(leftOf, top);
    // Too wide for either side: the side with more room, still clear of the mark.
    const int roomRight = screen.right() + 1 - rightOf;
    const int roomLeft = keepClear.left() - Gap - screen.left();
    return QPoint(roomRight >= roomLeft ? rightOf : leftOf, top);
}

bool HistoryPlacement::keepsOpen(const QPoint& pointer, const QRect& keepClear, const QRect& popup)
{
    // Reach is wider than Gap: the way from the mark to the popup counts as near the mark.
    return keepClear.adjusted(-Reach, -Reach, Reach, Reach).contains(pointer) || popup.contains(pointer);
}
