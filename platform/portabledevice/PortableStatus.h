#pragma once
#include <QString>

// The result of every portable-device call: code 0 for success, a negative code for a
// failure, and a text for diagnostics that names the device where there is one.
struct PortableStatus
{
    enum Code {
        Ok = 0,
        AccessDenied = -1,   // the device refuses the access asked for
        NotFound = -2,       // no such device, object or property
        DeviceGone = -3,     // the device is no longer connected
        Failed = -4,         // anything else
    };

    int code = Ok;
    QString text;

    bool ok() const { return code == Ok; }
    static PortableStatus success() { return {}; }
    static PortableStatus failure(Code code, const QString& text) { return {code, text}; }
};
