#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the history popup opens and how big: beside the mark under the pointer and clear
// of it, so a click meant for the mark (a finger's indicator, a mole) never lands on the
// popup. It opens to the right of the mark, or to its left where the right side lacks room,
// with its top at the mark's top. It keeps to the height of the view the mark is on, where
// nothing but the picture lies under it (not over the controls above or below, which take
// their clicks), and never leaves the screen: a popup taller than that (or wider than the
// room beside the mark) is cut to it and its rows scroll, so every row can be brought
// beside the mark.
class HistoryPlacement
{
public:
    // Pixels left free between the mark and the popup.
    static constexpr int Gap = 4;

    struct Fit
    {
        QRect geometry;
        // Whether the rows scroll up and down, the columns left and right.
        bool scrollsVertically = false;
        bool scrollsHorizontally = false;
    };

    // The height of a popup with one row: a view lower than that (and than the popup) is
    // not kept to.
    static constexpr int OneRow = 109;

    // keepClear: the mark and the pointer, in global coordinates; wanted: the size that
    // shows every row whole; screen: the free area of the screen the pointer is on; view:
    // the view the mark is on (global); scrollBar: the thickness of a scroll bar, added
    // where one is needed.
    static Fit fit(const QRect& keepClear, const QSize& wanted, const QRect& screen, const QRect& view, int scrollBar);

    // Pixels around the mark that still count as resting on it.
    static constexpr int Reach = 8;

    // Where the pointer (global) is while the popup is up: on the mark or near it (which
    // takes in the gap to the popup and the popup's edge), on the popup, or elsewhere: the
    // user has moved on.
    enum class PointerAt { Mark, Popup, Elsewhere };
    static PointerAt where(const QPoint& pointer, const QRect& keepClear, const QRect& popup);
};
