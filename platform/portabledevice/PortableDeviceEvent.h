#pragma once
#include <optional>

#include <QString>

// One event of a device, as its sinks receive it. Name and id may be missing.
struct PortableDeviceEvent
{
    enum class Kind {
        ObjectAdded,    // a new object (a picture) is on the device
        DeviceReset,    // the device was reset
        DeviceRemoved,  // the device is gone
        Other,          // anything else
    };

    Kind kind = Kind::Other;
    std::optional<QString> objectName;
    std::optional<QString> objectId;
};
