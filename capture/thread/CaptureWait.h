#pragma once
#include <functional>

// The capture subsystem's one wait: the fixed pauses of the device windows and of recording.
// Tests install a hook that records and shortens them.
class CaptureWait
{
public:
    CaptureWait() = delete;
    static void sleepMs(int ms);
    // nullptr returns to a real sleep.
    static void setHook(std::function<void(int)> hook);
};
