#pragma once
#include <memory>

#include <QList>
#include <QString>

#include "platform/portabledevice/PortableDeviceManager.h"
#include "platform/portabledevice/PortableDevices.h"

// Portable devices backed by folders: one device per configured folder, present while the
// folder exists. Its objects are the regular, non-hidden files directly in the folder.
// After the first advise a watcher thread per opened device scans the folder and announces
// each new file once its size is non-zero and unchanged between two scans; files there at
// advise are not announced. The folder vanishing (or disconnect) removes the device.
class FolderPortableDeviceManager : public PortableDeviceManager
{
public:
    explicit FolderPortableDeviceManager(const QList<PortableDevices::FolderEntry>& entries);
    ~FolderPortableDeviceManager() override;

    PortableStatus deviceIds(QStringList* ids) override;
    PortableStatus friendlyName(const QString& id, QString* name) override;
    PortableStatus open(const QString& id, const PortableClientInfo& info,
        std::shared_ptr<PortableDevice>* device) override;

    // The device of that folder is gone until reconnect, as if the folder had vanished.
    void disconnect(const QString& folder);
    void reconnect(const QString& folder);

    // The watchers' scan interval (default 250 ms), for devices opened afterwards.
    static void setScanInterval(int milliseconds);

    struct Folder;

private:
    std::shared_ptr<Folder> find(const QString& idOrFolder) const;

    QList<std::shared_ptr<Folder>> m_folders;
};
