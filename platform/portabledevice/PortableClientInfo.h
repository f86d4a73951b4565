#pragma once
#include <QString>
#include <QtGlobal>

// What a client tells a device when it opens it.
struct PortableClientInfo
{
    QString name = QStringLiteral("WPD Corvane");
    quint32 majorVersion = 1;
    quint32 minorVersion = 0;
    quint32 revision = 2;
    quint32 securityQualityOfService = 0x20000;   // impersonation
    // Asks for read access only; without it the device is opened for reading and writing.
    bool readOnly = false;
};
