#pragma once
// Knobs of the simulated kit devices, for tests and benchmarks; the program never uses them.
// Devices are named as in the shared description.
#include "platform/capkit/PropertyStore.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace capkit::sim {

// The device goes away: every live grabber on it tells its device-lost listeners once and
// ends its stream; it is no longer valid and does not open until replug.
void triggerDeviceLost(const std::string& name);
void replug(const std::string& name);
// The GPIO input line, sampled into "GP In" by the next push of "Read".
void setGpio(const std::string& name, int value);
// Frame pace: the set rate times the multiplier, or as fast as frames can be made.
void setRateMultiplier(double factor);
void setAsFastAsPossible(bool on);
// While on, streams start and stop as usual but make no frame: a device slower than a click.
void holdFrames(bool on);
// Removes an element of an item, or the whole item when element is empty.
void remove(const std::string& name, const std::string& item, const std::string& element = std::string());
// Every access to the item throws capkit::Error while on.
void setThrowing(const std::string& name, const std::string& item, bool on);
// Frames (and sink buffers) of that size whatever the format; 0 × 0 returns to the format's.
void forceBufferSize(const std::string& name, int width, int height);
// Every property write and push, in order.
std::vector<PropertyWrite> propertyLog(const std::string& name);
void clearPropertyLog(const std::string& name);
int kitThreadsAlive();
// When the frame of that number was acquired (its last byte made).
std::optional<std::chrono::steady_clock::time_point> acquisitionTime(const std::string& name, uint32_t number);
// Forgets the devices' states and the pace (between tests).
void reset();

} // namespace capkit::sim
