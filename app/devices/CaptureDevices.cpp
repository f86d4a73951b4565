/*
 * Reads device names from the capture kit and decides by exact, case-sensitive name which devices
 * get the resolution dialog or recording.
 */
#include "app/devices/CaptureDevices.h"

#include "platform/videoinput/VideoInputKit.h"

QStringList CaptureDevices::names()
{
    QStringList list;
    const int count = VideoInputKit::listDevices();
    for (int i = 0; i < count; ++i) {
        const char* name = VideoInputKit::getDeviceName(i);
        // A device without a name still gets an empty entry, so that later names keep their device
        // index.
        list << (name ? QString::fromLocal8Bit(name) : QString());
    }
    return list;
}

QString CaptureDevices::nameAt(int index)
{
    // Enumerates first, so the index refers to the devices present now.
    VideoInputKit::listDevices();
    const char* name = VideoInputKit::getDeviceName(index);
    return name ? QString::fromLocal8Bit(name) : QString();
}

bool CaptureDevices::hasResolutionDialog(const QString& name)
{
    return name == QLatin1String("Telvaro 2.0MP Camera") || name == QLatin1String("5MP Camera")
        || name == QLatin1String("Telvaro 5MP Cam");
}

bool CaptureDevices::records(const QString& name)
{
    return name == QLatin1String("5MP Camera") || name == QLatin1String("Telvaro 5MP Cam");
}
