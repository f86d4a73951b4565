#pragma once
#include <atomic>
#include <memory>

#include <QMutex>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class CameraEventsCallback;
class PortableDevice;
class PortableObjectStream;
class WholeFileWriter;
struct PortableClientInfo;

// What the receiver's thread does next.
enum CameraState {
    CameraIdle = 0,       // a device is open (or the last choice failed); the thread sleeps
    CameraSearch = 1,     // look for a still-image device
    CameraTransfer = 2,   // copy the pending objects
};

// Receives the pictures a portable still-image device stores: while no device is open it
// searches once a second (the retry timer runs on the GUI thread), opens the first
// still-image device and registers for its events; each added JPEG object is copied into
// "incoming/" inside the given folder and announced with imageReceived; one that cannot be
// written there (the folder gone, its disk full or read-only) stays on the device and is
// announced with imageNotReceived.
//
// Threads: the object lives on the GUI thread (slots, timer, the chooser's calls); run()
// searches and copies on the receiver's thread; device events arrive on the layer's thread
// and reach the slots queued. One mutex guards the device, the device names, the callback,
// the registration cookie, the pending objects and the state. A transfer copies from its own
// reference to the device without the lock, so the chooser never waits for a copy and a
// device replaced meanwhile stays alive under it. Signals are emitted without the lock.
// The destructor stops and joins the thread (a copy stops after its current chunk), then
// unregisters and releases the device.
class Camera : public QThread
{
    Q_OBJECT
public:
    explicit Camera(QString folder, QObject* parent = nullptr);
    ~Camera() override;

    // Names of the still-image devices, in the system's order ("Unkown name" where the
    // name cannot be read).
    QStringList enumerateAllDevices();
    // Opens the first device of that name and registers for its events.
    bool openAndRegisterDevice(QString name);

    // The status text of the last failed opening.
    QString lastError() const;
    // Where received files are written; empty when it could not be made safely (it is made
    // again before every photo).
    QString getDestinationFolder() const;
    int getState() const;

signals:
    void imageReceived(QString path);
    // A photo that could not be written into `folder`, and why, in one sentence about "it".
    void imageNotReceived(QString folder, QString why);
    void deviceConnected(QString name);
    void deviceDisconnected();
    void searchForCamerasAgainTriggered();

public slots:
    void recievedObjectId(QString objectId);
    void searchForCamerasAgain();
    void startDelayBeforeSearchingForCameras();
    void deviceWasDisconnected();

protected:
    void run() override;

private:
    void searchingForCameras();
    QStringList enumerateLocked();
    bool openAndRegisterLocked(const QString& name);
    bool openDevice(int position, std::shared_ptr<PortableDevice>* opened);
    PortableClientInfo buildClientInformation() const;
    bool isStillImageCaptureDevice(PortableDevice* candidate) const;
    void registerForEvents();
    void unregisterForEvents();
    void releaseDevice();
    void transferObject(const std::shared_ptr<PortableDevice>& source, const QString& objectId);
    bool copyStream(WholeFileWriter& destination, PortableObjectStream& source, quint32 bufferSize, qint64* written);
    // The folder received files go to, made when it is not there; empty, with why, when it
    // cannot be made. Not under the lock.
    QString receivingFolder(QString* why);
    QString readStringProperty(PortableDevice& source, const QString& objectId) const;
    bool isCurrentEventSource() const;
    void wakeLocked();

    std::atomic<bool> running{true};
    mutable QMutex mutex;
    QWaitCondition wakeCondition;
    bool wakePending = false;
    std::shared_ptr<PortableDevice> device;
    QStringList deviceNames;
    std::weak_ptr<CameraEventsCallback> eventCallback;
    const QObject* eventSource = nullptr;   // identity of the registered callback's CameraEvent
    QString incomingFolder;   // set once, by the constructor
    QString destinationFolder;   // the folder, once made
    QQueue<QString> pendingObjects;
    int state = CameraSearch;
    QString lastErrorText;
};
