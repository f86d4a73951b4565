#pragma once
#include <QString>
#include <QStringList>

// The capture kit's device list as the main window sees it: enumerated anew on every call,
// in device-index order, so indices and names are those the capture thread opens.
class CaptureDevices
{
public:
    CaptureDevices() = delete;

    static QStringList names();
    // The name of device `index`; empty outside the list.
    static QString nameAt(int index);
    // The devices whose capture size the resolution dialog sets.
    static bool hasResolutionDialog(const QString& name);
    // The devices that record video (the portable device): "Record" is offered for these only.
    static bool records(const QString& name);
};
