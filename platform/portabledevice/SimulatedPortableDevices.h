#pragma once
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/portabledevice/PortableDevice.h"
#include "platform/portabledevice/PortableDeviceEvent.h"
#include "platform/portabledevice/PortableDeviceManager.h"

// Scripted portable devices for tests: devices are added, plugged and unplugged, objects
// added and events sent by the script; streams can be slowed or broken. Events go out in
// script order from one thread of the simulator. Install it with PortableDevices::install.
class SimulatedPortableDevices : public PortableDeviceManager
{
public:
    enum class Access {
        ReadWrite,      // opens for reading and writing
        ReadOnlyOnly,   // refuses read-write opening, accepts read-only
        Refuses,        // refuses every opening
    };
    struct DeviceDescription
    {
        std::optional<QString> friendlyName = QStringLiteral("Simulated Camera");   // none: unreadable
        QList<PortableCategory> categories{PortableCategory::StillImageCapture};
        Access access = Access::ReadWrite;
        quint32 optimalBufferSize = 4096;
        bool adviseFails = false;
    };
    // Runs on the reading thread before every read of an object's stream.
    using ReadHook = std::function<void(const QString& objectId, qint64 offset)>;

    SimulatedPortableDevices();
    ~SimulatedPortableDevices() override;

    // The new device is plugged and listed after the ones added before.
    QString addDevice(const DeviceDescription& description);
    // A device keeps its place in the list while it is unplugged; unplugging sends
    // DeviceRemoved to its sinks and drops them, and its opened handles answer DeviceGone.
    void plug(const QString& deviceId);
    void unplug(const QString& deviceId);
    // Stores the object and sends ObjectAdded with its name and id.
    void addObject(const QString& deviceId, const QString& objectId, const QString& objectName,
        const QByteArray& data, const std::optional<QString>& originalName);
    void sendEvent(const QString& deviceId, const PortableDeviceEvent& event);
    // Reads of the object fail once this many bytes have been read.
    void failReadAfter(const QString& objectId, qint64 bytes);
    void setReadHook(ReadHook hook);

    int enumerations() const;    // deviceIds calls
    int openings() const;        // successful opens
    int activeSinks() const;     // sinks registered now, on all devices
    int adviseCalls() const;
    int unadviseCalls() const;
    // Waits until every event sent so far has been delivered. Tests only.
    void waitForEvents();

    PortableStatus deviceIds(QStringList* ids) override;
    PortableStatus friendlyName(const QString& id, QString* name) override;
    PortableStatus open(const QString& id, const PortableClientInfo& info,
        std::shared_ptr<PortableDevice>* device) override;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
