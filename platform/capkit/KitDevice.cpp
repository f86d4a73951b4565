/*
 * Keeps one shared state per device name in a registry under a lock and hands it to whoever asks
 * by name. A lookup checks the server and the shared description before the registry, so a name no
 * longer described gives null even when its state is still stored. Each device carries its own
 * property store and a ring of acquisition times under a second lock.
 */
#include "platform/capkit/KitDevice.h"

#include <map>

namespace capkit {
namespace {

std::mutex registryLock;

// The name is not compared because find() has already matched it.
bool sameEntry(const simdevices::Device& a, const simdevices::Device& b)
{
    return a.width == b.width && a.height == b.height && a.fps == b.fps && a.scene == b.scene && a.plug == b.plug;
}
std::map<std::string, std::shared_ptr<KitDevice>>& registry()
{
    static std::map<std::string, std::shared_ptr<KitDevice>> devices;
    return devices;
}

} // namespace

std::shared_ptr<KitDevice> KitDevice::find(const std::string& name)
{
    if (simdevices::serverOf(name) != simdevices::Server::CaptureKit)
        return nullptr;
    for (const simdevices::Device& entry : simdevices::devices()) {
        if (entry.name != name)
            continue;
        std::lock_guard<std::mutex> lock(registryLock);
        auto& device = registry()[name];
        // Described anew (tests change the description), it is another device.
        if (!device || !sameEntry(device->entry(), entry))
            device = std::make_shared<KitDevice>(entry, name == "DFG/USB2pro" ? Model::Converter : Model::Portable);
        return device;
    }
    return nullptr;
}

void KitDevice::resetAll()
{
    std::lock_guard<std::mutex> lock(registryLock);
    // Holders of a device keep their old object; only later lookups make a new one.
    registry().clear();
}

KitDevice::KitDevice(const simdevices::Device& entry, Model model)
    : m_entry(entry)
    , m_model(model)
    , m_store(std::make_shared<PropertyStore>(
          model == Model::Portable ? PropertyStore::portableModel() : PropertyStore::converterModel()))
{
}

const std::vector<std::string>& KitDevice::formats() const
{
    static const std::vector<std::string> portable = { "RGB24 (2000x1500)", "RGB24 (2592x1944)", "RGB24 (1920x1080)",
        "RGB24 (640x480)", "RGB32 (2592x1944)", "RGB32 (2000x1500)", "RGB32 (1920x1080)", "RGB32 (640x480)" };
    static const std::vector<std::string> converter = { "RGB24 (768x576)" };
    return m_model == Model::Portable ? portable : converter;
}

void KitDevice::recordAcquisition(uint32_t number, Clock::time_point when)
{
    std::lock_guard<std::mutex> lock(m_timesLock);
    // The 4096 slots are reused in turn: frame 4100 lands in slot 4 and replaces frame 4.
    m_times[number % m_times.size()] = { number, when };
}

std::optional<KitDevice::Clock::time_point> KitDevice::acquisitionTime(uint32_t number) const
{
    std::lock_guard<std::mutex> lock(m_timesLock);
    const auto& slot = m_times[number % m_times.size()];
    // Another number means the slot was reused or not yet filled; the empty time catches frame 0,
    // whose number equals that of an untouched slot.
    if (slot.first != number || slot.second == Clock::time_point{})
        return std::nullopt;
    return slot.second;
}

} // namespace capkit
