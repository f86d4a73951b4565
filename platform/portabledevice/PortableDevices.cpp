/*
 * Decides which manager the process uses and turns the environment text into folder entries. An
 * installed replacement wins; otherwise the current value of the variable selects a folder-backed
 * manager, built on first use and reused whenever that value returns. One mutex guards the pointer
 * and the map, so callers on different threads get the same manager for the same value.
 */
#include "platform/portabledevice/PortableDevices.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/portabledevice/FolderPortableDeviceManager.h"

namespace PortableDevices {
namespace {
std::mutex managerMutex;
PortableDeviceManager* installed = nullptr;
// One folder-backed manager per value the variable had; kept for the process, since
// devices and threads opened through one may still be in use when the value changes.
std::map<QString, std::unique_ptr<FolderPortableDeviceManager>> folderManagers;
}

PortableDeviceManager& manager()
{
    std::lock_guard<std::mutex> lock(managerMutex);
    if (installed)
        return *installed;
    const QString value = qEnvironmentVariable("CORVANE_PORTABLE_DEVICE");
    auto& folderManager = folderManagers[value];
    if (!folderManager)
        folderManager = std::make_unique<FolderPortableDeviceManager>(parseEntries(value));
    return *folderManager;
}

void install(PortableDeviceManager* manager)
{
    std::lock_guard<std::mutex> lock(managerMutex);
    installed = manager;
}

QList<FolderEntry> parseEntries(const QString& value)
{
    QList<FolderEntry> entries;
    const QStringList parts = value.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const QStringList fields = part.split(QLatin1Char('|'));
        FolderEntry entry;
        entry.folder = fields.first().trimmed();
        if (entry.folder.isEmpty())
            continue;
        // Field 0 is the folder, so options start at 1: "/tmp/a|name=Cam|readonly" gives folder
        // /tmp/a, name Cam, read-only. An unknown option is passed over, and the last of several
        // names wins.
        for (int i = 1; i < fields.size(); ++i) {
            const QString option = fields.at(i).trimmed();
            if (option == QLatin1String("readonly"))
                entry.readOnly = true;
            else if (option.startsWith(QLatin1String("name=")))
                entry.name = option.mid(5).trimmed();
        }
        entries.append(entry);
    }
    return entries;
}

}
