/*
 * Sorts a device by comparing its whole name with the known ones; a name that matches none gives
 * Generic, and None is not returned.
 */
#include "capture/thread/CaptureDeviceKind.h"

CaptureDeviceKind captureDeviceKindOf(const QString& deviceName)
{
    if (deviceName == QLatin1String("Telvaro 2.0MP Camera"))
        return CaptureDeviceKind::Rk410;
    if (deviceName == QLatin1String("5MP Camera") || deviceName == QLatin1String("Telvaro 5MP Cam"))
        return CaptureDeviceKind::Portable;
    if (deviceName == QLatin1String("DFG/USB2pro"))
        return CaptureDeviceKind::Converter;
    return CaptureDeviceKind::Generic;
}
