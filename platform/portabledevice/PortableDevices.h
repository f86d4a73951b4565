#pragma once
#include <QList>
#include <QString>

class PortableDeviceManager;

// The process's portable-device manager: the one a test installed, else the folder-backed
// one for the entries of CORVANE_PORTABLE_DEVICE, else one without devices.
namespace PortableDevices {

// One entry of CORVANE_PORTABLE_DEVICE: "<folder>[|name=<friendly name>][|readonly]".
struct FolderEntry
{
    QString folder;
    QString name;          // empty: the folder's base name
    bool readOnly = false;
};

PortableDeviceManager& manager();
// Installs a replacement (not owned); nullptr restores the default.
void install(PortableDeviceManager* manager);

// Entries separated by ";", blanks at both ends trimmed, empty entries ignored.
QList<FolderEntry> parseEntries(const QString& value);

}
