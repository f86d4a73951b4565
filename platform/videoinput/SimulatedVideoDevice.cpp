/*
 * Plays a camera by drawing numbered frames on a producer thread and publishing each through the
 * base class's frame slot. Counters, the frozen switch and completion times live in a shared Stats
 * object, registered under the device's list index. The static functions look it up there, so they
 * work without a pointer to the device and still answer after it is gone.
 */
#include "platform/videoinput/SimulatedVideoDevice.h"

#include <array>
#include <map>

namespace videoinput {

struct SimulatedVideoDevice::Stats {
    std::atomic<bool> frozen{ false };
    std::atomic<uint64_t> produced{ 0 };
    std::atomic<int> settingsCalls{ 0 };
    std::atomic<int> formatCalls{ 0 };
    std::mutex timesLock;
    // A ring: frame 5000 lands in slot 5000 % 4096 = 904 and replaces frame 904. The number is
    // stored beside the time so that a lookup can tell the two apart.
    std::array<std::pair<uint32_t, Clock::time_point>, 4096> times{};   // by number % size
};

namespace {

std::mutex registryLock;
std::map<int, std::shared_ptr<SimulatedVideoDevice::Stats>>& registry()
{
    static std::map<int, std::shared_ptr<SimulatedVideoDevice::Stats>> stats;
    return stats;
}

// The lock covers only the map; the returned shared_ptr keeps the Stats alive even if another
// device replaces the entry meanwhile.
std::shared_ptr<SimulatedVideoDevice::Stats> statsOf(int listIndex)
{
    std::lock_guard<std::mutex> lock(registryLock);
    const auto it = registry().find(listIndex);
    return it == registry().end() ? nullptr : it->second;
}

} // namespace

SimulatedVideoDevice::SimulatedVideoDevice(const simdevices::Device& entry, int listIndex)
    : m_entry(entry)
    , m_stats(std::make_shared<Stats>())
{
    std::lock_guard<std::mutex> lock(registryLock);
    // Replaces the Stats of an earlier device at this index, so counts start from zero and the
    // frozen switch is off.
    registry()[listIndex] = m_stats;
}

SimulatedVideoDevice::~SimulatedVideoDevice()
{
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    stop();
}

bool SimulatedVideoDevice::start(int width, int height)
{
    if (width > 0 && height > 0)
        setSize(width, height);
    else
        setSize(m_entry.width, m_entry.height);
    m_thread = std::thread([this] { produce(); });
    return true;
}

void SimulatedVideoDevice::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        // Set under the lock so that the producer cannot miss the wake-up between testing the flag
        // and going to sleep.
        m_stopRequested = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SimulatedVideoDevice::produce()
{
    // At 30 fps this is 33333333 ns; the lower bound of 1 avoids dividing by zero.
    const auto period = std::chrono::nanoseconds(1000000000LL / std::max(1, m_entry.fps));
    const simdevices::PixelLayout layout{ 3, false, true, 0 };
    uint32_t number = 0;
    auto next = Clock::now();
    for (;;) {
        // While frozen, the loop keeps its pace but uses up no numbers, so frames resume with the
        // next number in sequence.
        if (!m_stats->frozen) {
            simdevices::renderFrame(m_entry.scene, number, width(), height(), layout, backBuffer().data());
            publish();
            const auto done = Clock::now();
            {
                std::lock_guard<std::mutex> lock(m_stats->timesLock);
                m_stats->times[number % m_stats->times.size()] = { number, done };
            }
            // Counted after the time is stored, so once framesProduced returns n, completionTime
            // can already find frame n - 1.
            ++m_stats->produced;
            ++number;
        }
        // Deadlines advance from the previous deadline, not from now, so drawing time does not
        // slow the rate. A late frame is followed by shorter waits until the schedule is met
        // again.
        next += period;
        std::unique_lock<std::mutex> lock(m_wakeLock);
        if (m_wake.wait_until(lock, next, [this] { return m_stopRequested; }))
            return;
    }
}

void SimulatedVideoDevice::showSettingsWindow()
{
    ++m_stats->settingsCalls;
}

bool SimulatedVideoDevice::showCaptureFormatPage()
{
    ++m_stats->formatCalls;
    return true;
}

void SimulatedVideoDevice::setFrozen(int listIndex, bool frozen)
{
    if (auto stats = statsOf(listIndex))
        stats->frozen = frozen;
}

uint64_t SimulatedVideoDevice::framesProduced(int listIndex)
{
    const auto stats = statsOf(listIndex);
    return stats ? stats->produced.load() : 0;
}

std::optional<SimulatedVideoDevice::Clock::time_point> SimulatedVideoDevice::completionTime(int listIndex,
    uint32_t number)
{
    const auto stats = statsOf(listIndex);
    if (!stats)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(stats->timesLock);
    const auto& slot = stats->times[number % stats->times.size()];
    // Unused slots hold number 0 with an empty time, so the number alone would make frame 0 look
    // completed before it was drawn.
    if (slot.first != number || slot.second == Clock::time_point{})
        return std::nullopt;
    return slot.second;
}

int SimulatedVideoDevice::settingsWindowCalls(int listIndex)
{
    const auto stats = statsOf(listIndex);
    return stats ? stats->settingsCalls.load() : 0;
}

int SimulatedVideoDevice::formatPageCalls(int listIndex)
{
    const auto stats = statsOf(listIndex);
    return stats ? stats->formatCalls.load() : 0;
}

} // namespace videoinput
