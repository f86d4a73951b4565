#pragma once
#include <ctime>
#include <functional>

namespace camdriver {

using SleepHook = std::function<void(unsigned ms)>;
using ClockHook = std::function<std::tm()>;

// Every fixed wait of the camera library goes through here. The default sleeps for real
// (scaled by "waits=<percent>" of VANTACAM_SIMULATOR for waits longer than 1 ms).
void sleepMs(unsigned ms);
// An empty hook restores the default.
void setSleepHook(SleepHook hook);

// Local time for file names; the default is localtime_r of the current time.
std::tm localNow();
void setClockHook(ClockHook hook);

} // namespace camdriver
