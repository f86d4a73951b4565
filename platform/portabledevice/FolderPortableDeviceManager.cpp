/*
 * Presents configured folders as portable devices and their files as objects with ids. The manager
 * keeps one shared Folder per entry; open hands out a FolderDevice that shares it, and the Folder
 * keeps weak pointers back so that disconnect can wake the devices. The first advise records the
 * files already there and starts a watcher thread, which rescans at an interval, combines the
 * scans with inotify notices and delivers events to the sinks. Ids given out by the watcher are
 * turned back into file names through the Folder when a client opens a stream or asks for a name.
 */
#include "platform/portabledevice/FolderPortableDeviceManager.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include "platform/portabledevice/PortableDevice.h"
#include "platform/portabledevice/PortableDeviceEvent.h"
#include "platform/portabledevice/PortableEventSinks.h"
#include "platform/portabledevice/PortableObjectStream.h"

// The program's method-entry trace category, off unless enabled.
Q_LOGGING_CATEGORY(lcFolderDevice, "corvane.trace", QtWarningMsg)

namespace {
constexpr quint32 kOptimalBufferSize = 256 * 1024;
// Read once when a device is constructed, so a change does not reach devices already open.
std::atomic<int> scanIntervalMs{250};

// Shared by all managers in the process and not emptied here: a path is reported a single time,
// even if its folder appears and vanishes again later.
std::mutex reportedMutex;
std::set<QString> reportedMissing;

void reportMissingOnce(const QString& path)
{
    std::lock_guard<std::mutex> lock(reportedMutex);
    if (!reportedMissing.insert(path).second)
        return;
    std::fprintf(stderr, "Portable device folder '%s' does not exist; it is used once it exists\n",
        qPrintable(QDir::toNativeSeparators(path)));
}

QString goneText(const QString& name)
{
    return QStringLiteral("The portable device '%1' is no longer connected.").arg(name);
}

// What a scan remembers of a file. The inode tells a replaced file from the old one of the same
// name, and the default size of -1 cannot equal a real size, so a file not seen before never looks
// unchanged.
struct FileState
{
    quint64 inode = 0;
    qint64 size = -1;
};

// The regular, non-hidden files directly in the folder.
QHash<QString, FileState> scanFolder(const QString& path)
{
    QHash<QString, FileState> files;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        if (info.isHidden() || !info.isFile())
            continue;
        // A file can vanish between the listing and this call; it is then left out of the scan.
        struct stat st {};
        if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) != 0)
            continue;
        files.insert(info.fileName(), FileState{quint64(st.st_ino), qint64(st.st_size)});
    }
    return files;
}
}

class FolderDevice;

// One configured folder, shared by the manager and the devices opened on it.
struct FolderPortableDeviceManager::Folder
{
    QString path;
    QString name;
    bool readOnly = false;
    std::atomic<bool> disconnected{false};

    // Guards nextObject, objects and devices, which the watcher threads and the callers of several
    // devices share.
    std::mutex mutex;
    quint64 nextObject = 1;
    QHash<QString, QPair<QString, quint64>> objects;   // id -> (file name, inode)
    QList<std::weak_ptr<FolderDevice>> devices;

    // Asked anew on each call, so a folder that is created later becomes present without any
    // registration.
    bool present() const { return !disconnected && QFileInfo(path).isDir(); }

    // The object id of a file: the same while it stays, a new one once it was gone.
    QString objectId(const QString& fileName, quint64 inode)
    {
        // The map is keyed by id, so finding a file means walking it. For example, a.jpg with
        // inode 7 gets o1 and keeps it on later calls; once another file with inode 9 takes that
        // name, the pair no longer matches and a fresh number is used.
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
            if (it.value().first == fileName && it.value().second == inode)
                return it.key();
        }
        const QString id = QStringLiteral("o%1").arg(nextObject++);
        objects.insert(id, {fileName, inode});
        return id;
    }
    void forget(const QString& fileName)
    {
        // Drops every id held for the name, whatever its inode, so a client still using an old id
        // gets NotFound instead of a different file's content.
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = objects.begin(); it != objects.end();) {
            if (it.value().first == fileName)
                it = objects.erase(it);
            else
                ++it;
        }
    }
    QString fileOf(const QString& objectId)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An unknown id gives an empty name, which the callers must check for.
        return objects.value(objectId).first;
    }
    void wakeDevices();
};

namespace {
class FileStream : public PortableObjectStream
{
public:
    explicit FileStream(const QString& path)
        : m_file(path)
    {
    }
    bool open() { return m_file.open(QIODevice::ReadOnly); }
    PortableStatus read(char* buffer, quint32 size, quint32* bytesRead) override
    {
        // At the end of the file this yields 0 bytes with a success status; only a negative count
        // is a failure.
        const qint64 n = m_file.read(buffer, size);
        if (n < 0) {
            *bytesRead = 0;
            return PortableStatus::failure(PortableStatus::Failed, m_file.errorString());
        }
        *bytesRead = quint32(n);
        return PortableStatus::success();
    }

private:
    QFile m_file;
};
}

// A device opened on a folder. Its watcher thread starts with the first advise and ends
// with close, the destructor or the device's removal; events reach the sinks on it.
class FolderDevice : public PortableDevice
{
public:
    explicit FolderDevice(std::shared_ptr<FolderPortableDeviceManager::Folder> folder)
        : m_folder(std::move(folder))
        , m_interval(scanIntervalMs.load())
    {
    }
    ~FolderDevice() override { close(); }

    PortableStatus functionalCategories(QList<PortableCategory>* categories) override
    {
        if (const auto gone = checkGone())
            return *gone;
        *categories = {PortableCategory::StillImageCapture, PortableCategory::Storage};
        return PortableStatus::success();
    }

    PortableStatus advise(std::shared_ptr<PortableDeviceEventSink> sink, QString* cookie) override
    {
        // Once the device is closed or gone no watcher may start, so this check comes before the
        // sink is added.
        if (const auto gone = checkGone())
            return *gone;
        *cookie = m_sinks.add(std::move(sink));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_watcher.joinable()) {
            // The watch is set up before the first scan so that changes made during the scan still
            // leave a notice. Without inotify m_notify stays negative and only the comparison of
            // sizes and inodes decides.
            m_notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (m_notify >= 0)
                inotify_add_watch(m_notify, QFile::encodeName(m_folder->path).constData(),
                    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE);
            // These files form the baseline: they get ids so that they can be found, but count as
            // known and raise no event. The thread starts afterwards because it uses m_known
            // without a lock.
            m_known = scanFolder(m_folder->path);
            for (auto it = m_known.cbegin(); it != m_known.cend(); ++it)
                m_folder->objectId(it.key(), it.value().inode);
            m_watcher = std::thread([this] { watch(); });
        }
        qCDebug(lcFolderDevice) << "FolderDevice::advise" << m_folder->name << m_sinks.count();
        return PortableStatus::success();
    }

    PortableStatus unadvise(const QString& cookie) override
    {
        if (!m_sinks.remove(cookie))
            return PortableStatus::failure(PortableStatus::NotFound,
                QStringLiteral("No registration '%1' on the portable device '%2'.").arg(cookie, m_folder->name));
        return PortableStatus::success();
    }

    PortableStatus openObjectStream(const QString& objectId, std::unique_ptr<PortableObjectStream>* stream,
        quint32* optimalBufferSize) override
    {
        if (const auto gone = checkGone())
            return *gone;
        // The name comes from the id map, not from the client, so only files that were given an id
        // can be opened. An unknown id and a file that cannot be opened both end as NotFound.
        const QString fileName = m_folder->fileOf(objectId);
        auto file = std::make_unique<FileStream>(m_folder->path + QLatin1Char('/') + fileName);
        if (fileName.isEmpty() || !file->open())
            return notFound(objectId);
        *stream = std::move(file);
        *optimalBufferSize = kOptimalBufferSize;
        return PortableStatus::success();
    }

    PortableStatus originalFileName(const QString& objectId, QString* name) override
    {
        if (const auto gone = checkGone())
            return *gone;
        const QString fileName = m_folder->fileOf(objectId);
        if (fileName.isEmpty())
            return notFound(objectId);
        *name = fileName;
        return PortableStatus::success();
    }

    PortableStatus close() override
    {
        {
            // Setting the flag under the mutex means the watcher cannot check it, miss the
            // notification and then sleep through a whole interval.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_closed = true;
        m_wake.notify_all();
        if (m_watcher.joinable()) {
            // A sink runs on the watcher thread and may call close from there; a thread cannot
            // join itself.
            if (m_watcher.get_id() == std::this_thread::get_id())
                m_watcher.detach();
            else
                m_watcher.join();
        }
        m_sinks.clear();
        return PortableStatus::success();
    }

    // Only shortens the wait. A notification that comes while the watcher is not waiting is lost,
    // and the next timed scan finds the change.
    void wake() { m_wake.notify_all(); }

private:
    std::optional<PortableStatus> checkGone() const
    {
        // Closed is tested before gone, so a closed device answers Failed even when its folder has
        // vanished too. An empty result means that the device can be used.
        if (m_closed)
            return PortableStatus::failure(PortableStatus::Failed,
                QStringLiteral("The portable device '%1' is closed.").arg(m_folder->name));
        if (m_gone || !m_folder->present())
            return PortableStatus::failure(PortableStatus::DeviceGone, goneText(m_folder->name));
        return std::nullopt;
    }
    PortableStatus notFound(const QString& objectId) const
    {
        return PortableStatus::failure(PortableStatus::NotFound,
            QStringLiteral("The portable device '%1' has no object '%2'.").arg(m_folder->name, objectId));
    }

    void watch()
    {
        // Closes the inotify descriptor on both ways out of the loop, by stop and by removal.
        struct Closer {
            int fd;
            ~Closer()
            {
                if (fd >= 0)
                    ::close(fd);
            }
        } closer{m_notify};
        QHash<QString, FileState> pending;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            // There is no predicate because an early wake-up does no harm: it just leads to an
            // earlier look at the folder.
            m_wake.wait_for(lock, std::chrono::milliseconds(m_interval));
            if (m_stop)
                break;
            // The scan and the delivery to sinks run unlocked, so that advise and close can take
            // the mutex meanwhile.
            lock.unlock();
            const bool present = m_folder->present();
            if (present)
                announceNewFiles(pending);
            lock.lock();
            if (!present) {
                // Nothing resets this flag, so after a removal the device stays gone even if the
                // folder returns, and a client has to open it again.
                m_gone = true;
                lock.unlock();
                std::fprintf(stderr, "Portable device '%s' was disconnected\n", qPrintable(m_folder->name));
                PortableDeviceEvent removed;
                removed.kind = PortableDeviceEvent::Kind::DeviceRemoved;
                m_sinks.deliver(removed);
                m_sinks.clear();
                return;
            }
        }
    }

    // Files some program still has open for writing, from the folder's change notices.
    void updateWriting()
    {
        if (m_notify < 0)
            return;
        // The records are read in place through a cast, which needs the buffer aligned for
        // inotify_event.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_notify, buffer, sizeof buffer);
            // The descriptor is non-blocking, so an empty queue ends the loop here instead of
            // stalling the watcher.
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Each record is a header followed by len bytes of name, so the step differs from
                // one record to the next.
                at += ssize_t(sizeof(inotify_event) + event->len);
                // Notices were lost, perhaps the one that ends a write. Keeping the names could
                // hold a finished file back for good, so from here the size check has to do.
                if (event->mask & IN_Q_OVERFLOW)
                    m_writing.clear();
                if (event->len == 0)
                    continue;
                const QString name = QFile::decodeName(event->name);
                if (event->mask & (IN_CREATE | IN_MODIFY))
                    m_writing.insert(name);
                if (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE))
                    m_writing.remove(name);
            }
        }
    }

    // A new file is announced once its size is non-zero and unchanged between two scans and
    // no program writes it any more, so a half-copied file is never offered.
    void announceNewFiles(QHash<QString, FileState>& pending)
    {
        updateWriting();
        const QHash<QString, FileState> now = scanFolder(m_folder->path);
        // A known file whose inode changed is dropped as well, so the loop over the new scan
        // treats its replacement as a new file that must settle and gets a new id. A file modified
        // in place keeps its inode and is not announced again.
        for (auto it = m_known.begin(); it != m_known.end();) {
            if (!now.contains(it.key()) || now.value(it.key()).inode != it.value().inode) {
                m_folder->forget(it.key());
                it = m_known.erase(it);
            } else {
                ++it;
            }
        }
        // Forgetting candidates that disappeared keeps a later file of that name from being
        // compared with old figures.
        for (auto it = pending.begin(); it != pending.end();) {
            if (!now.contains(it.key()))
                it = pending.erase(it);
            else
                ++it;
        }
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (m_known.contains(it.key()))
                continue;
            const FileState last = pending.value(it.key());
            // A file seen with 4096, 8192 and 8192 bytes settles at the third scan. An empty file
            // never does, and a new inode starts the comparison again.
            const bool settled = it.value().size > 0 && last.inode == it.value().inode && last.size == it.value().size;
            if (settled && !m_writing.contains(it.key())) {
                pending.remove(it.key());
                // Marked as known before delivery, so the next scan passes over it.
                m_known.insert(it.key(), it.value());
                PortableDeviceEvent added;
                added.kind = PortableDeviceEvent::Kind::ObjectAdded;
                added.objectName = it.key();
                added.objectId = m_folder->objectId(it.key(), it.value().inode);
                qCDebug(lcFolderDevice) << "FolderDevice::announceNewFiles" << m_folder->name << *added.objectId;
                m_sinks.deliver(added);
            } else {
                // Stores the latest size and inode, which the next scan compares against.
                pending.insert(it.key(), it.value());
            }
        }
    }

    // Shared ownership keeps the folder's state alive for a device that outlives the manager.
    std::shared_ptr<FolderPortableDeviceManager::Folder> m_folder;
    const int m_interval;
    PortableEventSinks m_sinks;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Guarded by m_mutex, unlike the two atomic flags below, which checkGone reads without a lock.
    bool m_stop = false;
    std::atomic<bool> m_gone{false};
    std::atomic<bool> m_closed{false};
    std::thread m_watcher;
    int m_notify = -1;                     // change notices of the folder; the watcher closes it
    QHash<QString, FileState> m_known;     // watcher thread only, after advise
    QSet<QString> m_writing;               // watcher thread only
};

void FolderPortableDeviceManager::Folder::wakeDevices()
{
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& weak : devices) {
        // The weak pointers do not keep devices open; one that has already been destroyed is
        // skipped.
        if (auto device = weak.lock())
            device->wake();
    }
}

FolderPortableDeviceManager::FolderPortableDeviceManager(const QList<PortableDevices::FolderEntry>& entries)
{
    for (const auto& entry : entries) {
        auto folder = std::make_shared<Folder>();
        // find normalises its argument in the same way, and both must stay alike because paths are
        // compared as plain text.
        folder->path = QDir::cleanPath(QFileInfo(entry.folder).absoluteFilePath());
        // Without a configured name the last part of the path serves, so /srv/camera is shown as
        // camera.
        folder->name = entry.name.isEmpty() ? QFileInfo(folder->path).fileName() : entry.name;
        folder->readOnly = entry.readOnly;
        m_folders.append(folder);
    }
}

FolderPortableDeviceManager::~FolderPortableDeviceManager() = default;

void FolderPortableDeviceManager::setScanInterval(int milliseconds)
{
    scanIntervalMs = milliseconds;
}

std::shared_ptr<FolderPortableDeviceManager::Folder> FolderPortableDeviceManager::find(const QString& idOrFolder) const
{
    QString path = idOrFolder;
    // Takes both an id from deviceIds and a bare folder path: folder:/srv/camera/ and /srv/camera
    // lead to the same entry. The prefix is 7 characters long.
    if (path.startsWith(QLatin1String("folder:")))
        path = path.mid(7);
    path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const auto& folder : m_folders) {
        if (folder->path == path)
            return folder;
    }
    return nullptr;
}

PortableStatus FolderPortableDeviceManager::deviceIds(QStringList* ids)
{
    ids->clear();
    for (const auto& folder : m_folders) {
        if (folder->present())
            ids->append(QStringLiteral("folder:") + folder->path);
        else if (!QFileInfo(folder->path).isDir())
            reportMissingOnce(folder->path);
    }
    qCDebug(lcFolderDevice) << "FolderPortableDeviceManager::deviceIds" << ids->size();
    return PortableStatus::success();
}

PortableStatus FolderPortableDeviceManager::friendlyName(const QString& id, QString* name)
{
    const auto folder = find(id);
    if (!folder)
        return PortableStatus::failure(PortableStatus::NotFound, QStringLiteral("No portable device '%1'.").arg(id));
    *name = folder->name;
    return PortableStatus::success();
}

PortableStatus FolderPortableDeviceManager::open(const QString& id, const PortableClientInfo& info,
    std::shared_ptr<PortableDevice>* device)
{
    const auto folder = find(id);
    if (!folder)
        return PortableStatus::failure(PortableStatus::NotFound, QStringLiteral("No portable device '%1'.").arg(id));
    // Presence is checked before access, so a vanished read-only folder answers DeviceGone and not
    // AccessDenied.
    if (!folder->present())
        return PortableStatus::failure(PortableStatus::DeviceGone, goneText(folder->name));
    if (folder->readOnly && !info.readOnly)
        return PortableStatus::failure(PortableStatus::AccessDenied,
            QStringLiteral("The portable device '%1' can only be read.").arg(folder->name));
    auto opened = std::make_shared<FolderDevice>(folder);
    {
        std::lock_guard<std::mutex> lock(folder->mutex);
        // Expired entries are cleared at each open, so the list does not grow with every device
        // ever opened.
        folder->devices.erase(std::remove_if(folder->devices.begin(), folder->devices.end(),
                                  [](const std::weak_ptr<FolderDevice>& weak) { return weak.expired(); }),
            folder->devices.end());
        folder->devices.append(opened);
    }
    *device = opened;
    qCDebug(lcFolderDevice) << "FolderPortableDeviceManager::open" << folder->name << info.readOnly;
    return PortableStatus::success();
}

void FolderPortableDeviceManager::disconnect(const QString& folder)
{
    if (const auto found = find(folder)) {
        // The flag has to be set before the wake-up; otherwise a watcher could still find the
        // folder present and wait another interval before it reports the removal.
        found->disconnected = true;
        found->wakeDevices();
    }
}

void FolderPortableDeviceManager::reconnect(const QString& folder)
{
    // Lets the folder be listed and opened again. A device whose watcher already reported the
    // removal stays gone, while one without a watcher works again, since it only asks present().
    if (const auto found = find(folder))
        found->disconnected = false;
}
