#pragma once
#include <memory>

#include <QString>
#include <QStringList>

#include "platform/portabledevice/PortableClientInfo.h"
#include "platform/portabledevice/PortableStatus.h"

class PortableDevice;

// The system's list of portable devices. Every call returns at once; callers on any
// thread.
class PortableDeviceManager
{
public:
    virtual ~PortableDeviceManager() = default;

    // The ids of the connected devices, in a stable order.
    virtual PortableStatus deviceIds(QStringList* ids) = 0;
    virtual PortableStatus friendlyName(const QString& id, QString* name) = 0;
    // AccessDenied when the device refuses the access the client info asks for.
    virtual PortableStatus open(const QString& id, const PortableClientInfo& info,
        std::shared_ptr<PortableDevice>* device) = 0;
};
