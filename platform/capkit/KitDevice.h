#pragma once
#include "platform/capkit/PropertyStore.h"
#include "platform/simdevices/SimDevices.h"

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace capkit {

// The process-wide state of one simulated kit device, shared by every grabber that opens
// it: its model, presence, properties and knobs. Made on the first opening of a described
// name the kit serves.
class KitDevice
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Model { Portable, Converter };

    // The device of that name, or null when the description has no such kit device.
    static std::shared_ptr<KitDevice> find(const std::string& name);
    // Forgets every device (tests): the next opening starts from the model's defaults.
    static void resetAll();

    KitDevice(const simdevices::Device& entry, Model model);

    const simdevices::Device& entry() const { return m_entry; }
    Model model() const { return m_model; }
    bool isPortable() const { return m_model == Model::Portable; }
    const std::shared_ptr<PropertyStore>& store() const { return m_store; }
    // The formats offered; the first is the default.
    const std::vector<std::string>& formats() const;

    // Connected: not lost through the knob, and its plug (when described) is in.
    bool isPresent() const { return present && simdevices::isPlugged(m_entry); }

    std::atomic<bool> present{ true };
    std::atomic<int> forcedWidth{ 0 };
    std::atomic<int> forcedHeight{ 0 };

    void recordAcquisition(uint32_t number, Clock::time_point when);
    std::optional<Clock::time_point> acquisitionTime(uint32_t number) const;

private:
    simdevices::Device m_entry;
    Model m_model;
    std::shared_ptr<PropertyStore> m_store;
    mutable std::mutex m_timesLock;
    std::array<std::pair<uint32_t, Clock::time_point>, 4096> m_times{};
};

} // namespace capkit
