/*
 * Steers simulated devices from outside by looking each one up by name and changing its shared
 * state. The lookup makes a missing state, so a knob can be set before the first opening; a name
 * the kit does not serve is ignored or gives an empty result. Pace, frame holding and the thread
 * count take no device name and are not tied to one device.
 */
#include "platform/capkit/KitSim.h"

#include "platform/capkit/Grabber.h"
#include "platform/capkit/KitDevice.h"

namespace capkit::sim {

void triggerDeviceLost(const std::string& name)
{
    if (auto device = KitDevice::find(name)) {
        device->present = false;
        // The flag must be down before the wake, or a woken thread could still see the device as
        // present.
        Grabber::wakeAll();
    }
}

void replug(const std::string& name)
{
    if (auto device = KitDevice::find(name))
        device->present = true;
}

void setGpio(const std::string& name, int value)
{
    if (auto device = KitDevice::find(name))
        device->store()->setGpioLine(value);
}

void remove(const std::string& name, const std::string& item, const std::string& element)
{
    if (auto device = KitDevice::find(name))
        device->store()->remove(item, element);
}

void setThrowing(const std::string& name, const std::string& item, bool on)
{
    if (auto device = KitDevice::find(name))
        device->store()->setThrowing(item, on);
}

void forceBufferSize(const std::string& name, int width, int height)
{
    if (auto device = KitDevice::find(name)) {
        device->forcedWidth = width;
        device->forcedHeight = height;
    }
}

std::vector<PropertyWrite> propertyLog(const std::string& name)
{
    const auto device = KitDevice::find(name);
    return device ? device->store()->log() : std::vector<PropertyWrite>{};
}

void clearPropertyLog(const std::string& name)
{
    if (auto device = KitDevice::find(name))
        device->store()->clearLog();
}

int kitThreadsAlive()
{
    return Grabber::kitThreadsAlive();
}

std::optional<std::chrono::steady_clock::time_point> acquisitionTime(const std::string& name, uint32_t number)
{
    const auto device = KitDevice::find(name);
    return device ? device->acquisitionTime(number) : std::nullopt;
}

void reset()
{
    KitDevice::resetAll();
    setRateMultiplier(1.0);
    setAsFastAsPossible(false);
    holdFrames(false);
}

} // namespace capkit::sim
