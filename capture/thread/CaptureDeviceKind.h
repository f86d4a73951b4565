#pragma once
#include <QString>

// The kind of capture device, chosen from the selected device's name.
enum class CaptureDeviceKind {
    None = -1,       // no initCamera yet: the loop touches no device
    Rk410 = 0,       // "Telvaro 2.0MP Camera", through the camera library
    Generic = 1,     // any other name, through the generic device layer
    Portable = 2,    // "5MP Camera" or "Telvaro 5MP Cam", through the capture kit
    Converter = 3    // "DFG/USB2pro", through the capture kit
};

// Whole, case-sensitive names.
CaptureDeviceKind captureDeviceKindOf(const QString& deviceName);
