/*
 * Provides the library's sleep and local time, each replaceable by a hook. The setters swap a
 * shared pointer under one mutex; the readers copy it under that mutex and fall back to the
 * default when it is null.
 */
#include "camerasdk/platform/SimulatorConfig.h"
#include "camerasdk/platform/TimeHooks.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace camdriver {

namespace {
std::mutex g_hookMutex;
std::shared_ptr<const SleepHook> g_sleep;
std::shared_ptr<const ClockHook> g_clock;

void defaultSleep(unsigned ms)
{
    if (ms > 1) {
        const unsigned pct = environmentConfig().waitsPercent;
        // The product is formed in 64 bits so that it cannot wrap. The division rounds down: 25 ms
        // at 50 percent sleeps 12 ms, and 2 ms at 10 percent becomes 0 and does not sleep.
        ms = static_cast<unsigned>(static_cast<unsigned long long>(ms) * pct / 100);
    }
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

void sleepMs(unsigned ms)
{
    std::shared_ptr<const SleepHook> hook;
    {
        // Only the copy is made under the lock. It keeps the hook alive if another thread replaces
        // it during the call, and a slow hook does not block the setters.
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_sleep;
    }
    if (hook && *hook)
        (*hook)(ms);
    else
        defaultSleep(ms);
}

void setSleepHook(SleepHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_sleep = hook ? std::make_shared<const SleepHook>(std::move(hook)) : nullptr;
}

std::tm localNow()
{
    std::shared_ptr<const ClockHook> hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_clock;
    }
    if (hook && *hook)
        return (*hook)();
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

void setClockHook(ClockHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_clock = hook ? std::make_shared<const ClockHook>(std::move(hook)) : nullptr;
}

} // namespace camdriver
