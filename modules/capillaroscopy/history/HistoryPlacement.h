#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the history popup opens: beside the mark under the pointer and clear of it, so a
// click meant for the mark (a finger's indicator, a mole) never lands on the popup. It
// opens to the right of the mark, or to its left where the right side lacks room, with its
// top at the mark's top, kept inside the screen vertically as far as it fits.
class HistoryPlacement
{
public:
    // Pixels left free between the mark and the popup.
    static constexpr int Gap = 4;

    // keepClear: the mark and the pointer, in global coordinates; screen: the geometry of
    // the screen the pointer is on. The popup's top-left corner.
    static QPoint topLeft(const QRect& keepClear, const QSize& popup, const QRect& screen);

    // Pixels around the mark that still count as resting on it.
    static constexpr int Reach = 8;

    // Whether the popup stays up with the pointer at `pointer` (global): on the mark or
    // near it (which takes in the gap to the popup), or on the popup. Anywhere else the
    // user has moved on.
    static bool keepsOpen(const QPoint& pointer, const QRect& keepClear, const QRect& popup);
};
