/*
 * Judges a stream by its idle time less the program's own pauses, which late checks reveal and
 * which stay queued until a newer frame overtakes them. start comes before the first stalled,
 * since lateness is measured from the previous check.
 */
#include "capture/thread/FrameGap.h"

#include <algorithm>

namespace {
const int GapFrames = 5;
const std::chrono::milliseconds GapAllowance{ 500 };
// The stream starts anew with the file.
const std::chrono::milliseconds FirstFrameAllowance{ 2000 };
}

FrameGap::FrameGap(Clock::duration checkPeriod)
    : m_period(checkPeriod)
{
}

void FrameGap::start(double rate, Clock::time_point now)
{
    m_rate = rate;
    m_lastCheck = now;
    m_holdUps.clear();
}

bool FrameGap::stalled(Clock::duration idle, bool framesWritten, Clock::time_point now)
{
    using namespace std::chrono;
    const Clock::duration late = now - m_lastCheck - m_period;
    if (late > Clock::duration::zero())
        m_holdUps.push_back({ now, late });
    m_lastCheck = now;
    const Clock::time_point lastFrame = now - idle;
    while (!m_holdUps.empty() && m_holdUps.front().end <= lastFrame)
        m_holdUps.pop_front();
    // At 30 frames a second five periods are about 167 ms, so 500 ms holds; at 5 they are 1000 ms.
    const Clock::duration allowed = !framesWritten || m_rate <= 0
        ? Clock::duration(FirstFrameAllowance)
        : std::max<Clock::duration>(GapAllowance, duration_cast<Clock::duration>(duration<double>(GapFrames / m_rate)));
    return idle - heldUpSince(lastFrame) > allowed;
}

FrameGap::Clock::duration FrameGap::heldUpSince(Clock::time_point since) const
{
    // Counted as late as it could have been: the whole hold-up just before the check that saw it.
    Clock::duration held = Clock::duration::zero();
    // A hold-up that began before the last frame counts only from that frame on.
    for (const HoldUp& holdUp : m_holdUps)
        held += std::min(holdUp.length, holdUp.end - since);
    return held;
}
