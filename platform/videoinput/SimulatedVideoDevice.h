#pragma once
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/VideoDevice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <optional>
#include <thread>

namespace videoinput {

// A generic device of the simulated description: a producer thread draws the entry's
// scene at its rate, moving a step a frame, with the frame number in the top row.
class SimulatedVideoDevice : public VideoDevice
{
public:
    using Clock = std::chrono::steady_clock;

    // listIndex: the device's position in the kit's list (the knobs' key).
    SimulatedVideoDevice(const simdevices::Device& entry, int listIndex);
    ~SimulatedVideoDevice() override;

    bool start(int width, int height) override;
    void stop() override;
    void showSettingsWindow() override;
    bool showCaptureFormatPage() override;

    // Knobs for tests and benchmarks, by list index; they act on the device that index set up
    // last in any kit instance.
    static void setFrozen(int listIndex, bool frozen);
    static uint64_t framesProduced(int listIndex);
    // When frame `number` was completed (published); empty once it left the recent history.
    static std::optional<Clock::time_point> completionTime(int listIndex, uint32_t number);
    static int settingsWindowCalls(int listIndex);
    static int formatPageCalls(int listIndex);

    struct Stats;

private:
    void produce();

    simdevices::Device m_entry;
    std::shared_ptr<Stats> m_stats;
    std::thread m_thread;
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    bool m_stopRequested = false;   // guarded by m_wakeLock
};

} // namespace videoinput
