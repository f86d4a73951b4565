#pragma once
#include <memory>

#include <QList>
#include <QString>

#include "platform/portabledevice/PortableStatus.h"

class PortableDeviceEventSink;
class PortableObjectStream;

enum class PortableCategory {
    StillImageCapture,   // a camera that stores still pictures
    Storage,             // a storage device
    Other,               // anything else
};

// An opened portable device. Every call returns at once; once the device is gone every
// call answers DeviceGone with a text that names it.
class PortableDevice
{
public:
    virtual ~PortableDevice() = default;

    virtual PortableStatus functionalCategories(QList<PortableCategory>* categories) = 0;
    // The device holds the sink from here until unadvise (or its removal); several sinks
    // get distinct cookies. Once unadvise returns, no onEvent of that sink begins and one
    // in progress has finished.
    virtual PortableStatus advise(std::shared_ptr<PortableDeviceEventSink> sink, QString* cookie) = 0;
    virtual PortableStatus unadvise(const QString& cookie) = 0;
    virtual PortableStatus openObjectStream(const QString& objectId, std::unique_ptr<PortableObjectStream>* stream,
        quint32* optimalBufferSize) = 0;
    // NotFound when the object has no stored file name.
    virtual PortableStatus originalFileName(const QString& objectId, QString* name) = 0;
    virtual PortableStatus close() = 0;
};
