#pragma once

struct PortableDeviceEvent;

// Receives a device's events on a thread of the portable-device layer, never the thread
// that registered it. onEvent must not block.
class PortableDeviceEventSink
{
public:
    virtual ~PortableDeviceEventSink() = default;
    virtual void onEvent(const PortableDeviceEvent& event) = 0;
};
