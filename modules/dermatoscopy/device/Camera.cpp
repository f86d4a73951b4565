/*
 * Finds a still-image device, listens for objects added on it and copies each picture to disk on a
 * worker thread. The loop in run() acts on the state: a search either opens a device or asks for a
 * delayed retry, while a pending object id is taken off the queue and copied with the mutex
 * released. Device events change state and queue under that mutex, then wake the loop. Methods
 * ending in Locked expect the caller to hold it already, as the mutex is not recursive.
 */
#include "modules/dermatoscopy/device/Camera.h"

#include <QDir>
#include <QTimer>

#include "framework/files/FolderProblem.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/PrivateFolder.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/device/CameraEvent.h"
#include "modules/dermatoscopy/device/CameraEventsCallback.h"
#include "modules/dermatoscopy/device/ReceivedFileName.h"
#include "platform/portabledevice/PortableClientInfo.h"
#include "platform/portabledevice/PortableDevice.h"
#include "platform/portabledevice/PortableDeviceManager.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/PortableObjectStream.h"

namespace {
constexpr int kSearchRetryMs = 1000;
const QString kUnknownName = QStringLiteral("Unkown name");

// One event registration per process: its cookie, empty while none is in force.
QMutex cookieMutex;
QString registrationCookie;

// Returns a copy made under the lock, so the caller can go on using it after the cookie is
// replaced or cleared.
QString cookie()
{
    QMutexLocker lock(&cookieMutex);
    return registrationCookie;
}

void setCookie(const QString& value)
{
    QMutexLocker lock(&cookieMutex);
    registrationCookie = value;
}

QString goneText(const QString& name)
{
    return QStringLiteral("The portable device '%1' is no longer connected.").arg(name);
}
}

Camera::Camera(QString folder, QObject* parent)
    : QThread(parent)
{
    // cleanPath drops a trailing slash, so "/data/derm/" gives "/data/derm/incoming" without a
    // doubled separator.
    incomingFolder = QDir::cleanPath(folder) + QStringLiteral("/incoming");
    // On failure destinationFolder stays empty, and receivingFolder() tries again before each
    // picture is written.
    if (PrivateFolder::ensure(incomingFolder))
        destinationFolder = incomingFolder + QLatin1Char('/');
    else
        CV_TRACE() << "no private folder for received pictures";
    // The signal is emitted on the worker thread, where run() has no event loop to drive a timer;
    // the slot is queued to the thread this object lives on.
    connect(this, &Camera::searchForCamerasAgainTriggered, this, &Camera::startDelayBeforeSearchingForCameras);
}

Camera::~Camera()
{
    {
        // Cleared under the mutex so that the loop cannot test the flag, miss this wake and then
        // sleep for good.
        QMutexLocker lock(&mutex);
        running = false;
        wakeLocked();
    }
    // Joined with the mutex released, since run() has to take it again before it can leave its
    // loop.
    wait();
    QMutexLocker lock(&mutex);
    // Unregistering goes through the open device, so it has to come before the release.
    unregisterForEvents();
    releaseDevice();
}

QString Camera::getDestinationFolder() const
{
    QMutexLocker lock(&mutex);
    return destinationFolder;
}

QString Camera::receivingFolder(QString* why)
{
    // The parent is ensured before the folder itself: for "/data/derm/incoming" that is
    // "/data/derm".
    const QString module = QFileInfo(incomingFolder).path();
    if (!PrivateFolder::ensureModuleFolder(module, why) || !PrivateFolder::ensure(incomingFolder, why))
        return QString();
    // Only the shared path needs the lock; the disk work above runs without it, and incomingFolder
    // does not change after construction.
    QMutexLocker lock(&mutex);
    destinationFolder = incomingFolder + QLatin1Char('/');
    return destinationFolder;
}

QString Camera::lastError() const
{
    QMutexLocker lock(&mutex);
    return lastErrorText;
}

int Camera::getState() const
{
    QMutexLocker lock(&mutex);
    return state;
}

// A wake sent while the thread searches or copies finds nobody waiting; the flag keeps it, so the
// next wait ends at once. The caller holds the mutex.
void Camera::wakeLocked()
{
    wakePending = true;
    wakeCondition.wakeAll();
}

void Camera::run()
{
    CV_TRACE();
    QMutexLocker lock(&mutex);
    while (running) {
        if (state == CameraSearch) {
            lock.unlock();
            searchingForCameras();
            lock.relock();
        } else if (state == CameraTransfer && !pendingObjects.isEmpty()) {
            // The state goes idle with the last id, before its copy starts. With two ids queued,
            // the first copy leaves CameraTransfer set and the loop continues; the second sets
            // CameraIdle, and the loop sleeps unless an event arrived during the copy.
            const QString objectId = pendingObjects.dequeue();
            if (pendingObjects.isEmpty())
                state = CameraIdle;
            const std::shared_ptr<PortableDevice> source = device;
            lock.unlock();
            transferObject(source, objectId);
            lock.relock();
            // Still or again CameraTransfer means that ids are waiting, so the sleep below is
            // skipped.
            if (state == CameraTransfer)
                continue;
        }
        // The loop around wait() covers spurious wake-ups; wakePending is reset only once the
        // thread is really about to go on.
        while (!wakePending && running)
            wakeCondition.wait(&mutex);
        wakePending = false;
    }
}

void Camera::searchingForCameras()
{
    CV_TRACE();
    bool opened = false;
    QString name;
    {
        QMutexLocker lock(&mutex);
        const QStringList names = enumerateLocked();
        if (!names.isEmpty()) {
            name = names.first();
            opened = openAndRegisterLocked(name);
        }
    }
    // Success has already set CameraIdle, so run() sleeps until an event comes.
    if (opened) {
        emit deviceConnected(name);
        return;
    }
    // A found device that would not open is reported as disconnected; a search that finds nothing
    // stays quiet instead of signalling on every retry.
    if (!name.isEmpty())
        emit deviceDisconnected();
    // The state is still CameraSearch, so the delayed wake leads run() back here.
    emit searchForCamerasAgainTriggered();
}

QStringList Camera::enumerateAllDevices()
{
    QMutexLocker lock(&mutex);
    return enumerateLocked();
}

// Fills two lists: deviceNames gets one entry per device, so its index is the position
// openDevice() takes, while the result holds only still-image devices that could be opened.
QStringList Camera::enumerateLocked()
{
    QStringList result;
    PortableDeviceManager& manager = PortableDevices::manager();
    QStringList ids;
    const PortableStatus listed = manager.deviceIds(&ids);
    if (!listed.ok()) {
        CV_TRACE() << "! Failed to get the device list from the system:" << listed.text;
        return result;
    }
    // The earlier names are kept here, so a device chosen from an old list is still found by name
    // and openDevice() reports it as gone.
    if (ids.isEmpty())
        return result;
    deviceNames.clear();
    for (int i = 0; i < ids.size(); ++i) {
        QString name;
        const PortableStatus named = manager.friendlyName(ids.at(i), &name);
        if (!named.ok()) {
            CV_TRACE() << "Failed Getting Device Friendly Name:" << named.text;
            name = kUnknownName;
        }
        deviceNames.append(name);
        // The category can only be read from an open device, so each one is opened for the check
        // and closed again.
        std::shared_ptr<PortableDevice> candidate;
        if (openDevice(i, &candidate) && isStillImageCaptureDevice(candidate.get()))
            result.append(name);
        if (candidate)
            candidate->close();
    }
    CV_TRACE() << ids.size() << "devices," << result.size() << "still-image";
    return result;
}

PortableClientInfo Camera::buildClientInformation() const
{
    return PortableClientInfo();
}

// Opens the device at a position in a freshly read id list and leaves the status text in
// lastErrorText on failure. The caller holds the mutex.
bool Camera::openDevice(int position, std::shared_ptr<PortableDevice>* opened)
{
    PortableClientInfo info = buildClientInformation();
    PortableDeviceManager& manager = PortableDevices::manager();
    QStringList ids;
    PortableStatus status = manager.deviceIds(&ids);
    if (!status.ok()) {
        CV_TRACE() << "! Failed to get the device list from the system:" << status.text;
        lastErrorText = status.text;
        return false;
    }
    // Devices may have been unplugged since the names were read: position 1 with one id left ends
    // here. value() gives an empty name for an index outside the list.
    if (position < 0 || position >= ids.size()) {
        lastErrorText = goneText(deviceNames.value(position));
        return false;
    }
    status = manager.open(ids.at(position), info, opened);
    // A device that refuses write access is tried once more read-only, which is enough for copying
    // pictures from it.
    if (status.code == PortableStatus::AccessDenied) {
        CV_TRACE() << "Failed to Open the device for Read Write access, will open it for Read-only access instead";
        info.readOnly = true;
        status = manager.open(ids.at(position), info, opened);
        if (!status.ok())
            CV_TRACE() << "! Failed to Open the device:" << status.text;
    } else if (!status.ok()) {
        CV_TRACE() << "! Failed to Open the device" << position << status.text;
    }
    if (!status.ok()) {
        // Leaves the caller's pointer null after a failure, so callers can test it instead of
        // keeping a half-opened device.
        opened->reset();
        lastErrorText = status.text;
        return false;
    }
    return true;
}

// A device whose categories cannot be read counts as no still-image device and is left out of the
// list.
bool Camera::isStillImageCaptureDevice(PortableDevice* candidate) const
{
    if (!candidate) {
        CV_TRACE() << "! A NULL IPortableDevice interface pointer was received";
        return false;
    }
    QList<PortableCategory> categories;
    const PortableStatus status = candidate->functionalCategories(&categories);
    if (!status.ok()) {
        CV_TRACE() << "! Failed to get functional categories from the device:" << status.text;
        return false;
    }
    return categories.contains(PortableCategory::StillImageCapture);
}

bool Camera::openAndRegisterDevice(QString name)
{
    bool opened = false;
    {
        QMutexLocker lock(&mutex);
        opened = openAndRegisterLocked(name);
    }
    if (opened)
        emit deviceConnected(name);
    else
        emit deviceDisconnected();
    // The signals above go out after the lock's scope has ended, so a directly connected slot may
    // call back into this object without deadlock.
    return opened;
}

// Replaces the current device. The old one is unregistered and closed before the enumeration,
// which opens every listed device in turn. On failure no device is left open and the state stays
// as it was.
bool Camera::openAndRegisterLocked(const QString& name)
{
    CV_TRACE() << name;
    unregisterForEvents();
    releaseDevice();
    enumerateLocked();
    // Where several devices share a name, the first one is taken.
    const int position = deviceNames.indexOf(name);
    if (position < 0) {
        lastErrorText = goneText(name);
        return false;
    }
    if (!openDevice(position, &device))
        return false;
    registerForEvents();
    state = CameraIdle;
    // The enumeration may have left the error of some other device, so success clears it.
    lastErrorText.clear();
    return true;
}

void Camera::releaseDevice()
{
    if (device)
        device->close();
    device.reset();
}

// Allows one registration at a time: a cookie still in force makes it return without a new one.
void Camera::registerForEvents()
{
    if (!device)
        return;
    if (!cookie().isEmpty()) {
        CV_TRACE() << "This application has already registered to receive device events.";
        return;
    }
    auto callback = std::make_shared<CameraEventsCallback>();
    // Connected before advise(), so an event arriving right after registration already has its
    // receivers.
    connect(callback->getEvent(), &CameraEvent::recievedObjectId, this, &Camera::recievedObjectId);
    connect(callback->getEvent(), &CameraEvent::deviceDisconnected, this, &Camera::deviceWasDisconnected);
    QString returned;
    const PortableStatus status = device->advise(callback, &returned);
    if (!status.ok()) {
        CV_TRACE() << "! Failed to register for device events:" << status.text;
        return;
    }
    setCookie(returned);
    eventCallback = callback;
    // Set under the mutex; a queued slot takes that mutex before comparing its sender, so it sees
    // the finished registration.
    eventSource = callback->getEvent();
    CV_TRACE() << "This application has registered for device event notifications and was returned the registration cookie"
               << returned;
}

void Camera::unregisterForEvents()
{
    if (!device)
        return;
    const QString current = cookie();
    const PortableStatus status = device->unadvise(current);
    if (status.ok())
        CV_TRACE() << "This application used the registration cookie" << current
                   << "to unregister from receiving device event notifications";
    else
        CV_TRACE() << "! Failed to unregister for device events using registration cookie" << current << status.text;
    // Forgotten even when unadvise() failed, as a leftover cookie would block the next
    // registration.
    setCookie(QString());
    eventCallback.reset();
    eventSource = nullptr;
}

bool Camera::isCurrentEventSource() const
{
    // Direct calls have no sender; a queued event of an earlier registration is stale.
    return !sender() || sender() == eventSource;
}

void Camera::recievedObjectId(QString objectId)
{
    CV_TRACE() << objectId;
    QMutexLocker lock(&mutex);
    // Ids are dropped during a search, since they belong to a device that is already gone.
    if (!isCurrentEventSource() || state == CameraSearch)
        return;
    pendingObjects.enqueue(objectId);
    state = CameraTransfer;
    wakeLocked();
}

void Camera::searchForCamerasAgain()
{
    CV_TRACE();
    QMutexLocker lock(&mutex);
    // A device may have been opened by choice during the delay, and then no search is wanted.
    if (state == CameraSearch)
        wakeLocked();
}

void Camera::startDelayBeforeSearchingForCameras()
{
    QTimer::singleShot(kSearchRetryMs, this, &Camera::searchForCamerasAgain);
}

void Camera::deviceWasDisconnected()
{
    CV_TRACE();
    {
        QMutexLocker lock(&mutex);
        // A late removal event of a replaced device must not send its successor back to searching.
        if (!isCurrentEventSource())
            return;
        state = CameraSearch;
        // These ids mean nothing on the next device. The old device itself is released by the next
        // opening or the destructor.
        pendingObjects.clear();
        wakeLocked();
    }
    emit deviceDisconnected();
}

// Runs without the mutex. The picture is announced only after commit(). A failure on the device's
// side is just traced, while a storage failure emits imageNotReceived.
void Camera::transferObject(const std::shared_ptr<PortableDevice>& source, const QString& objectId)
{
    if (!source) {
        CV_TRACE() << "! A NULL IPortableDevice interface pointer was received";
        return;
    }
    std::unique_ptr<PortableObjectStream> stream;
    quint32 bufferSize = 0;
    const PortableStatus opened = source->openObjectStream(objectId, &stream, &bufferSize);
    if (!opened.ok()) {
        CV_TRACE() << "! Failed to get the object's data from the device:" << opened.text;
        return;
    }
    QString stored = readStringProperty(*source, objectId);
    if (stored.isEmpty()) {
        // An object "o12" without a readable name becomes "o12.data".
        stored = objectId + QStringLiteral(".data");
        CV_TRACE() << "* Creating a filename" << stored << "as a default.";
    }
    // The folder is made afresh when it went, or was not made while its disk took no writes.
    QString why;
    const QString destination = receivingFolder(&why);
    if (destination.isEmpty()) {
        emit imageNotReceived(incomingFolder, why);
        return;
    }
    const QString path = ReceivedFileName::uniquePath(destination, ReceivedFileName::safeName(stored, objectId));
    CV_TRACE() << "* Including filePath" << path;
    if (path.isEmpty())
        return;
    WholeFileWriter file(path);
    qint64 written = 0;
    if (!file.open()) {
        CV_TRACE() << "! Failed to create a temporary file named" << path << "to transfer object" << objectId;
    } else if (!copyStream(file, *stream, bufferSize, &written)) {
        CV_TRACE() << "! Failed to transfer object from device";
    } else if (!file.commit()) {
        CV_TRACE() << "! Failed to transfer object from device:" << file.errorString();
    } else {
        emit imageReceived(path);
        return;
    }
    // A device that failed to give its bytes is no disk's fault.
    if (file.problem() != StorageProblem::Kind::Unknown || !file.errorString().isEmpty())
        emit imageNotReceived(incomingFolder, FolderProblem::sentence(path, file.problem()));
}

// Copies chunk by chunk until a read returns no bytes; false means that the caller must not
// commit.
bool Camera::copyStream(WholeFileWriter& destination, PortableObjectStream& source, quint32 bufferSize, qint64* written)
{
    *written = 0;
    // With a size of zero no read could bring any bytes, and the copy would end at once as if
    // complete.
    if (bufferSize == 0)
        bufferSize = 4096;
    QByteArray buffer;
    try {
        buffer.resize(int(bufferSize));
    } catch (const std::bad_alloc&) {
        CV_TRACE() << "! Failed to allocate" << bufferSize << "bytes for the temporary transfer buffer.";
        return false;
    }
    for (;;) {
        // Checked before each chunk, so the destructor waits for one chunk at most, not for a
        // whole picture.
        if (!running)
            return false;
        quint32 read = 0;
        const PortableStatus status = source.read(buffer.data(), bufferSize, &read);
        if (!status.ok()) {
            CV_TRACE() << "! Failed to read" << bufferSize << "bytes from the source stream:" << status.text;
            return false;
        }
        if (read == 0)
            return true;
        // fromRawData wraps the buffer without copying, so these bytes hold only until the next
        // read overwrites them.
        if (!destination.write(QByteArray::fromRawData(buffer.constData(), int(read)))) {
            CV_TRACE() << "! Failed to write" << read << "bytes of object data to the destination stream";
            return false;
        }
        *written += read;
        CV_TRACE() << "Read" << read << "bytes from the source stream...Wrote" << read << "bytes to the destination stream...";
    }
}

// An unreadable name gives an empty string, which transferObject() replaces with a default.
QString Camera::readStringProperty(PortableDevice& source, const QString& objectId) const
{
    QString name;
    const PortableStatus status = source.originalFileName(objectId, &name);
    if (!status.ok()) {
        CV_TRACE() << "! Failed to read WPD_OBJECT_ORIGINAL_FILE_NAME on object" << objectId << status.text;
        return QString();
    }
    return name;
}
