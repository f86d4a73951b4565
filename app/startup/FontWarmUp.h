#pragma once
#include <thread>

// Reads the system's font configuration (some hundred files parsed, the font caches opened)
// on a thread of its own while the GUI thread sets the application up; the GUI thread's first
// text then finds it read, rather than reading it in the middle of the start. Without the
// font configuration library nothing is done. Joined when destroyed.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_thread;
};
