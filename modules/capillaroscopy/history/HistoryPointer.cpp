/*
 * Turns spots and times into the engaged state; the caller must take all times from one clock.
 * moved() starts a rest, elapsed() settles it once, and restLeft() says when to call elapsed()
 * again.
 */
#include "modules/capillaroscopy/history/HistoryPointer.h"

void HistoryPointer::shown(qint64 ms)
{
    *this = HistoryPointer();
    m_shownAt = ms;
}

bool HistoryPointer::moved(Spot spot, QPoint at, qint64 ms)
{
    switch (spot) {
    case Spot::Outside:
    case Spot::Covered:
        return false;
    case Spot::Mark:
        // The mark's clicks are the mark's; going for the popup again takes a new rest.
        m_spot = spot;
        m_engaged = false;
        m_restSince = -1;
        return true;
    case Spot::Row:
    case Spot::Backdrop:
        break;
    }
    // Checked once per showing: shown at 1000, a pointer on a row at 1150 fails, at 1200 it
    // passes.
    if (!m_cameFromMark) {
        if (ms - m_shownAt < MarkTime)
            return false;
        m_cameFromMark = true;
    }
    if (spot != m_spot || (at - m_restAt).manhattanLength() > RestSlack) {
        m_restAt = at;
        m_restSince = ms;
    }
    // Set after the comparison above, but before elapsed(), which reads it.
    m_spot = spot;
    elapsed(ms);
    return true;
}

void HistoryPointer::elapsed(qint64 ms)
{
    if (m_restSince < 0 || ms - m_restSince < RestTime)
        return;
    m_restSince = -1;
    if (m_spot == Spot::Row)
        m_engaged = true;
    else if (m_spot == Spot::Backdrop)
        m_engaged = false;
}

bool HistoryPointer::changesOnRest() const
{
    return m_engaged ? m_spot == Spot::Backdrop : m_spot == Spot::Row;
}

int HistoryPointer::restLeft(qint64 ms) const
{
    if (m_restSince < 0 || !changesOnRest())
        return -1;
    // A rest begun at 1000 has 250 left at 1150; a late call gives 0, as -1 means no rest to wait
    // for.
    return int(qMax<qint64>(0, RestTime - (ms - m_restSince)));
}

HistoryPointer::Press HistoryPointer::pressed(Spot spot, bool left, bool onPopup) const
{
    if (onPopup)
        return left && spot == Spot::Row && m_engaged ? Press::Open : Press::Void;
    if (left && spot == Spot::Mark)
        return Press::Mark;
    return Press::Beneath;
}
