#include "modules/capillaroscopy/history/HistoryPlacement.h"

#include <QtGlobal>

HistoryPlacement::Fit HistoryPlacement::fit(
    const QRect& keepClear, const QSize& wanted, const QRect& screen, const QRect& view, int scrollBar)
{
    Fit fit;
    // The rows the popup may take up and down.
    QRect band = screen;
    const QRect inView = view & screen;
    if (inView.height() >= qMin(wanted.height(), OneRow))
        band = QRect(screen.left(), inView.top(), screen.width(), inView.height());
    int width = wanted.width();
    int height = wanted.height();
    if (height > band.height()) {
        fit.scrollsVertically = true;
        height = band.height();
        width += scrollBar;
    }
    const int rightOf = keepClear.right() + 1 + Gap;
    const int roomRight = screen.right() + 1 - rightOf;
    const int roomLeft = keepClear.left() - Gap - screen.left();
    bool right = true;
    if (width > roomRight) {
        if (width <= roomLeft) {
            right = false;
        } else {
            // Too wide for either side: the side with more room, still clear of the mark.
            right = roomRight >= roomLeft;
            width = qMax(1, right ? roomRight : roomLeft);
            fit.scrollsHorizontally = true;
            height += scrollBar;
            if (height > band.height()) {
                fit.scrollsVertically = true;
                height = band.height();
            }
        }
    }
    const int left = right ? rightOf : keepClear.left() - Gap - width;
    const int top = qMax(band.top(), qMin(keepClear.top(), band.bottom() + 1 - height));
    fit.geometry = QRect(left, top, width, height);
    return fit;
}

HistoryPlacement::PointerAt HistoryPlacement::where(const QPoint& pointer, const QRect& keepClear, const QRect& popup)
{
    // Reach is wider than Gap: the way from the mark onto the popup counts as near the mark.
    if (keepClear.adjusted(-Reach, -Reach, Reach, Reach).contains(pointer))
        return PointerAt::Mark;
    return popup.contains(pointer) ? PointerAt::Popup : PointerAt::Elsewhere;
}
