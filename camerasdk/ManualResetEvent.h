#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

// An event that stays signalled until reset.
class ManualResetEvent
{
public:
    void set()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
        m_cv.notify_all();
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = false;
    }
    // true when signalled within the limit. The limit is an upper bound on a thread's end,
    // not a fixed wait, so it does not go through the time hook.
    bool waitFor(unsigned ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_signalled; });
    }
    bool isSet()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_signalled;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled = false;
};
