#pragma once
#include <chrono>
#include <deque>

// When a recording's stream that brings no frame has lost its device: after five frame
// periods and at least 500 ms (2 s before its first frame), counted only while the program
// ran. A pause of the whole program (heavy swapping, a suspended virtual machine, SIGSTOP)
// holds the stream's thread as it holds the program's own timers, so the time by which a
// check comes later than its period after the one before is time the program did not run:
// it is not counted against the device, and the recording goes on once frames come again.
class FrameGap
{
public:
    using Clock = std::chrono::steady_clock;

    // How often the recording is checked.
    explicit FrameGap(Clock::duration checkPeriod);

    // A recording starts at this frame rate (frames a second, 0 when not known).
    void start(double rate, Clock::time_point now);
    // The recording is checked now. idle: how long its stream has brought no frame;
    // framesWritten: whether it brought one since the start. True when its device counts as
    // lost.
    bool stalled(Clock::duration idle, bool framesWritten, Clock::time_point now);

private:
    // How much of the time since then the program did not run.
    Clock::duration heldUpSince(Clock::time_point since) const;

    struct HoldUp {
        Clock::time_point end;
        Clock::duration length;
    };
    Clock::duration m_period;
    double m_rate = 0;
    Clock::time_point m_lastCheck;
    std::deque<HoldUp> m_holdUps;   // oldest first, none that ended before the last frame
};
