#pragma once
#include <QPoint>
#include <QtGlobal>

// How the history popup answers the pointer: where the pointer came from, how long it
// rested where, and what a press means. No widget: the popup feeds it what lies under the
// pointer and the time, so every road can be tried with made-up times.
//
// The popup comes up with the pointer on its mark. It is for a user who stopped there: a
// pointer that leaves the mark for the popup sooner than MarkTime was passing over the mark
// on its way across the map, aiming beyond it, and the popup hides. A pointer that came
// from its mark takes the popup's clicks once it rested RestTime on a row (a thumbnail or
// its date); it may then cross the backdrop to another row and click there at once. The
// backdrop beside the rows lets the body it covers show: a click there is the body's, and a
// pointer resting there aims at the body and gives the popup's clicks up. Anywhere off the
// popup and its mark, and over another mark or a control beneath the popup, it hides.
class HistoryPointer
{
public:
    // What lies under the pointer.
    enum class Spot
    {
        Mark,       // the popup's mark, or near it (the way to the popup included)
        Row,        // a row of the popup: a thumbnail, its date, a scroll bar
        Backdrop,   // the popup beside its rows, over nothing that takes a click
        Covered,    // the popup over another mark or a control
        Outside,    // off the popup and its mark
    };
    // What becomes of a press.
    enum class Press
    {
        Open,      // the popup's: it opens the thumbnail pressed, if any
        Mark,      // the mark's; the popup stays
        Beneath,   // what lies beneath takes it; the popup hides
        Void,      // it reached the popup but is not the popup's: nothing happens, the popup
                   // hides with its release (which would act on what lies beneath)
    };

    // How long the pointer stays on the mark before it may go for the popup, and how long it
    // rests on a spot of the popup before that counts (milliseconds); how far it may stray
    // while resting (pixels).
    static constexpr int MarkTime = 200;
    static constexpr int RestTime = 400;
    static constexpr int RestSlack = 3;

    // The popup came up at ms, the pointer on its mark.
    void shown(qint64 ms);
    // The pointer is at `at` over `spot` at ms; false when the popup is to hide.
    [[nodiscard]] bool moved(Spot spot, QPoint at, qint64 ms);
    // The time is ms: a rest under way may be complete.
    void elapsed(qint64 ms);
    // Milliseconds from ms until a rest under way would change something; -1 when none.
    int restLeft(qint64 ms) const;
    // The pointer went for the popup (it rested on a row) and has not given it up.
    bool engaged() const { return m_engaged; }
    // A click at the pointer goes to the popup now, rather than to what it covers.
    bool takesClicks() const { return m_engaged && m_spot == Spot::Row; }
    // A press of `left` (or another button) over spot; onPopup: it reached the popup's window.
    Press pressed(Spot spot, bool left, bool onPopup) const;

private:
    bool changesOnRest() const;

    Spot m_spot = Spot::Mark;
    qint64 m_shownAt = 0;
    bool m_cameFromMark = false;
    bool m_engaged = false;
    QPoint m_restAt;
    qint64 m_restSince = -1;   // -1: no rest under way (or it counted already)
};
