#pragma once
#include <QtGlobal>

#include "platform/portabledevice/PortableStatus.h"

// The data of one device object, read front to back. A read of 0 bytes ends the data.
class PortableObjectStream
{
public:
    virtual ~PortableObjectStream() = default;
    virtual PortableStatus read(char* buffer, quint32 size, quint32* bytesRead) = 0;
};
