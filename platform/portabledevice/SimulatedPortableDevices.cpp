/*
 * Plays portable devices from memory: script calls change a device under the shared mutex and
 * queue an event, and the dispatcher thread takes events off the queue and hands them to that
 * device's sinks. Opened handles and streams keep the shared state and the device alive and
 * remember the generation they were opened in, which tells them later whether they are still
 * valid. The shared mutex is released before sinks or the read hook run, so both may call back
 * into the simulator. Destroying the simulator ends the dispatcher, and no events are delivered
 * after that.
 */
#include "platform/portabledevice/SimulatedPortableDevices.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <QHash>

#include "platform/portabledevice/PortableEventSinks.h"
#include "platform/portabledevice/PortableObjectStream.h"

namespace {
struct SimObject
{
    QByteArray data;
    std::optional<QString> originalName;
};

// plugged, generation and objects are guarded by State::mutex. The description is filled in before
// the device is listed and only read after that, so handles read it without the lock; sinks has
// locks of its own.
struct SimDevice
{
    QString id;
    SimulatedPortableDevices::DeviceDescription description;
    bool plugged = true;
    int generation = 0;   // grows with every unplug; handles of an older one are gone
    QHash<QString, SimObject> objects;
    PortableEventSinks sinks;
};

QString nameOf(const SimDevice& device)
{
    return device.description.friendlyName.value_or(device.id);
}
}

// Shared by the simulator, its handles and streams, so a handle outliving the simulator
// stays safe. One dispatcher thread delivers the queued events in order.
struct SimulatedPortableDevices::State
{
    struct Queued
    {
        std::shared_ptr<SimDevice> device;
        PortableDeviceEvent event;
        // True for an unplug: the sinks get the event first and are dropped after it.
        bool dropSinks = false;
    };

    mutable std::mutex mutex;
    QList<std::shared_ptr<SimDevice>> devices;
    // Read limits by object id alone, so one limit holds for that id on every device.
    QHash<QString, qint64> failAfter;
    ReadHook hook;
    std::atomic<int> enumerations{0};
    std::atomic<int> openings{0};
    std::atomic<int> adviseCalls{0};
    std::atomic<int> unadviseCalls{0};

    std::deque<Queued> queue;
    // Covers the time when the last event is off the queue but its sinks are still running;
    // without it waitForEvents() could return too early.
    bool delivering = false;
    bool stop = false;
    std::condition_variable work;
    std::condition_variable idle;
    std::thread dispatcher;

    // The caller holds mutex; find() does not lock, and gives null for an unknown id. Unplugged
    // devices are found too.
    std::shared_ptr<SimDevice> find(const QString& id) const
    {
        for (const auto& device : devices) {
            if (device->id == id)
                return device;
        }
        return nullptr;
    }

    void enqueue(std::shared_ptr<SimDevice> device, const PortableDeviceEvent& event, bool dropSinks)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back({std::move(device), event, dropSinks});
        }
        work.notify_one();
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return stop || !queue.empty(); });
            if (queue.empty())
                return;
            Queued next = queue.front();
            queue.pop_front();
            delivering = true;
            // Sinks run without the lock, so onEvent may add objects or unplug devices; what it
            // queues is delivered after this event.
            lock.unlock();
            next.device->sinks.deliver(next.event);
            if (next.dropSinks)
                next.device->sinks.clear();
            lock.lock();
            delivering = false;
            if (queue.empty())
                idle.notify_all();
        }
    }

    // Being plugged in again does not revive an old handle: opened at generation 0, it sees
    // generation 1 after an unplug and stays gone though plugged is true again.
    bool gone(const SimDevice& device, int generation) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return !device.plugged || device.generation != generation;
    }
};

namespace {
PortableStatus goneStatus(const SimDevice& device)
{
    return PortableStatus::failure(PortableStatus::DeviceGone,
        QStringLiteral("The portable device '%1' is no longer connected.").arg(nameOf(device)));
}

class SimStream : public PortableObjectStream
{
public:
    SimStream(std::shared_ptr<SimulatedPortableDevices::State> state, std::shared_ptr<SimDevice> device,
        int generation, QString objectId, QByteArray data)
        : m_state(std::move(state))
        , m_device(std::move(device))
        , m_generation(generation)
        , m_objectId(std::move(objectId))
        , m_data(std::move(data))
    {
    }

    // Takes hook and limit under the lock, runs the hook without it, then checks the device. With
    // 10 bytes of data, a limit of 6 and a buffer of 4, reads give 4 and 2 bytes and the third
    // fails. A limit of 10 fails the read that would have ended the data with 0 bytes; a larger
    // one never takes effect.
    PortableStatus read(char* buffer, quint32 size, quint32* bytesRead) override
    {
        *bytesRead = 0;
        SimulatedPortableDevices::ReadHook hook;
        qint64 limit = -1;
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            hook = m_state->hook;
            limit = m_state->failAfter.value(m_objectId, -1);
        }
        if (hook)
            hook(m_objectId, m_offset);
        // Checked after the hook, so an unplug made by the hook already fails this read.
        if (m_state->gone(*m_device, m_generation))
            return goneStatus(*m_device);
        if (limit >= 0 && m_offset >= limit)
            return PortableStatus::failure(PortableStatus::Failed,
                QStringLiteral("Reading '%1' from the portable device '%2' failed.").arg(m_objectId, nameOf(*m_device)));
        qint64 n = qMin<qint64>(size, m_data.size() - m_offset);
        // Cuts the read at the limit, so the failure comes at exactly that offset whatever the
        // buffer size.
        if (limit >= 0)
            n = qMin(n, limit - m_offset);
        std::memcpy(buffer, m_data.constData() + m_offset, size_t(n));
        m_offset += n;
        *bytesRead = quint32(n);
        return PortableStatus::success();
    }

private:
    std::shared_ptr<SimulatedPortableDevices::State> m_state;
    std::shared_ptr<SimDevice> m_device;
    int m_generation;
    QString m_objectId;
    // A copy taken at opening; replacing the object later does not change a stream already open.
    QByteArray m_data;
    qint64 m_offset = 0;
};

// A handle to one device at one generation. m_mutex guards only m_closed and m_cookies and is
// never held while the sinks or the shared state are locked.
class SimHandle : public PortableDevice
{
public:
    SimHandle(std::shared_ptr<SimulatedPortableDevices::State> state, std::shared_ptr<SimDevice> device, int generation)
        : m_state(std::move(state))
        , m_device(std::move(device))
        , m_generation(generation)
    {
    }
    ~SimHandle() override { close(); }

    PortableStatus functionalCategories(QList<PortableCategory>* categories) override
    {
        if (unusable())
            return goneStatus(*m_device);
        *categories = m_device->description.categories;
        return PortableStatus::success();
    }

    PortableStatus advise(std::shared_ptr<PortableDeviceEventSink> sink, QString* cookie) override
    {
        ++m_state->adviseCalls;
        if (unusable())
            return goneStatus(*m_device);
        if (m_device->description.adviseFails)
            return PortableStatus::failure(PortableStatus::Failed,
                QStringLiteral("The portable device '%1' refuses event registration.").arg(nameOf(*m_device)));
        *cookie = m_device->sinks.add(std::move(sink));
        std::lock_guard<std::mutex> lock(m_mutex);
        // Remembered so that close() can remove the sinks this handle registered and leave those
        // of other handles alone.
        m_cookies.append(*cookie);
        return PortableStatus::success();
    }

    PortableStatus unadvise(const QString& cookie) override
    {
        ++m_state->unadviseCalls;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_cookies.removeAll(cookie);
        }
        if (!m_device->sinks.remove(cookie))
            return PortableStatus::failure(PortableStatus::NotFound,
                QStringLiteral("No registration '%1' on the portable device '%2'.").arg(cookie, nameOf(*m_device)));
        return PortableStatus::success();
    }

    PortableStatus openObjectStream(const QString& objectId, std::unique_ptr<PortableObjectStream>* stream,
        quint32* optimalBufferSize) override
    {
        if (unusable())
            return goneStatus(*m_device);
        QByteArray data;
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            if (!m_device->objects.contains(objectId))
                return notFound(objectId);
            data = m_device->objects.value(objectId).data;
        }
        *stream = std::make_unique<SimStream>(m_state, m_device, m_generation, objectId, data);
        *optimalBufferSize = m_device->description.optimalBufferSize;
        return PortableStatus::success();
    }

    PortableStatus originalFileName(const QString& objectId, QString* name) override
    {
        if (unusable())
            return goneStatus(*m_device);
        std::lock_guard<std::mutex> lock(m_state->mutex);
        const auto found = m_device->objects.constFind(objectId);
        if (found == m_device->objects.cend() || !found->originalName)
            return notFound(objectId);
        *name = *found->originalName;
        return PortableStatus::success();
    }

    PortableStatus close() override
    {
        QStringList cookies;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closed = true;
            cookies.swap(m_cookies);
        }
        // Outside m_mutex, since remove() waits for a running delivery whose sink may be calling
        // this handle and need that lock. The swap leaves a second close(), such as the one from
        // the destructor, nothing to remove.
        for (const QString& cookie : cookies)
            m_device->sinks.remove(cookie);
        return PortableStatus::success();
    }

private:
    bool unusable()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_closed)
                return true;
        }
        return m_state->gone(*m_device, m_generation);
    }
    PortableStatus notFound(const QString& objectId) const
    {
        return PortableStatus::failure(PortableStatus::NotFound,
            QStringLiteral("The portable device '%1' has no object '%2'.").arg(nameOf(*m_device), objectId));
    }

    std::shared_ptr<SimulatedPortableDevices::State> m_state;
    std::shared_ptr<SimDevice> m_device;
    const int m_generation;
    std::mutex m_mutex;
    bool m_closed = false;
    QStringList m_cookies;
};
}

SimulatedPortableDevices::SimulatedPortableDevices()
    : m_state(std::make_shared<State>())
{
    // A raw pointer is enough: the destructor joins the thread before m_state is released.
    m_state->dispatcher = std::thread([state = m_state.get()] { state->run(); });
}

SimulatedPortableDevices::~SimulatedPortableDevices()
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
        // Events not yet started are dropped; one in progress is finished, since join() waits for
        // it. The simulator therefore must not be destroyed from inside onEvent.
        m_state->queue.clear();
    }
    m_state->work.notify_all();
    m_state->dispatcher.join();
}

QString SimulatedPortableDevices::addDevice(const DeviceDescription& description)
{
    auto device = std::make_shared<SimDevice>();
    device->description = description;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Devices are not taken off the list, so its size gives a fresh id: sim:1, then sim:2.
    device->id = QStringLiteral("sim:%1").arg(m_state->devices.size() + 1);
    m_state->devices.append(device);
    return device->id;
}

void SimulatedPortableDevices::plug(const QString& deviceId)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (const auto device = m_state->find(deviceId))
        device->plugged = true;
}

// The device is gone for its handles at once, while DeviceRemoved waits behind the events already
// queued.
void SimulatedPortableDevices::unplug(const QString& deviceId)
{
    std::shared_ptr<SimDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        device = m_state->find(deviceId);
        // A second unplug must not raise the generation or send another DeviceRemoved.
        if (!device || !device->plugged)
            return;
        device->plugged = false;
        ++device->generation;
    }
    PortableDeviceEvent removed;
    removed.kind = PortableDeviceEvent::Kind::DeviceRemoved;
    m_state->enqueue(device, removed, true);
}

void SimulatedPortableDevices::addObject(const QString& deviceId, const QString& objectId, const QString& objectName,
    const QByteArray& data, const std::optional<QString>& originalName)
{
    std::shared_ptr<SimDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        device = m_state->find(deviceId);
        if (!device)
            return;
        // Stored before the event is queued, so a sink can open the object as soon as it hears of
        // it. An id already present is replaced, and an unplugged device takes objects as well.
        device->objects.insert(objectId, SimObject{data, originalName});
    }
    PortableDeviceEvent added;
    added.kind = PortableDeviceEvent::Kind::ObjectAdded;
    added.objectName = objectName;
    added.objectId = objectId;
    m_state->enqueue(device, added, false);
}

void SimulatedPortableDevices::sendEvent(const QString& deviceId, const PortableDeviceEvent& event)
{
    std::shared_ptr<SimDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        device = m_state->find(deviceId);
    }
    if (device)
        m_state->enqueue(device, event, false);
}

void SimulatedPortableDevices::failReadAfter(const QString& objectId, qint64 bytes)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // 0 fails the first read; a negative count lifts the limit, because read() takes a value below
    // 0 as none.
    m_state->failAfter.insert(objectId, bytes);
}

void SimulatedPortableDevices::setReadHook(ReadHook hook)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // An empty hook switches it off; a read that has already copied the old hook still runs that
    // one.
    m_state->hook = std::move(hook);
}

int SimulatedPortableDevices::enumerations() const
{
    return m_state->enumerations;
}

int SimulatedPortableDevices::openings() const
{
    return m_state->openings;
}

int SimulatedPortableDevices::activeSinks() const
{
    QList<std::shared_ptr<SimDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        devices = m_state->devices;
    }
    int count = 0;
    for (const auto& device : devices)
        count += device->sinks.count();
    return count;
}

int SimulatedPortableDevices::adviseCalls() const
{
    return m_state->adviseCalls;
}

int SimulatedPortableDevices::unadviseCalls() const
{
    return m_state->unadviseCalls;
}

// Must not be called from onEvent: delivering stays true until the sink returns, so the wait would
// never end.
void SimulatedPortableDevices::waitForEvents()
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->idle.wait(lock, [this] { return m_state->queue.empty() && !m_state->delivering; });
}

PortableStatus SimulatedPortableDevices::deviceIds(QStringList* ids)
{
    ++m_state->enumerations;
    ids->clear();
    std::lock_guard<std::mutex> lock(m_state->mutex);
    for (const auto& device : m_state->devices) {
        if (device->plugged)
            ids->append(device->id);
    }
    return PortableStatus::success();
}

PortableStatus SimulatedPortableDevices::friendlyName(const QString& id, QString* name)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto device = m_state->find(id);
    if (!device)
        return PortableStatus::failure(PortableStatus::NotFound, QStringLiteral("No portable device '%1'.").arg(id));
    if (!device->description.friendlyName)
        return PortableStatus::failure(PortableStatus::Failed,
            QStringLiteral("The name of the portable device '%1' cannot be read.").arg(id));
    *name = *device->description.friendlyName;
    return PortableStatus::success();
}

PortableStatus SimulatedPortableDevices::open(const QString& id, const PortableClientInfo& info,
    std::shared_ptr<PortableDevice>* device)
{
    std::shared_ptr<SimDevice> found;
    int generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        found = m_state->find(id);
        if (!found)
            return PortableStatus::failure(PortableStatus::NotFound, QStringLiteral("No portable device '%1'.").arg(id));
        if (!found->plugged)
            return goneStatus(*found);
        // Read together with plugged under one lock, so if an unplug follows before the handle is
        // made, the handle carries the old generation and is gone from the start.
        generation = found->generation;
    }
    const Access access = found->description.access;
    // ReadOnlyOnly accepts only a client with readOnly set; the default client info asks for
    // writing and gets AccessDenied.
    if (access == Access::Refuses || (access == Access::ReadOnlyOnly && !info.readOnly))
        return PortableStatus::failure(PortableStatus::AccessDenied,
            QStringLiteral("The portable device '%1' refuses %2 access.")
                .arg(nameOf(*found), info.readOnly ? QStringLiteral("read") : QStringLiteral("read-write")));
    *device = std::make_shared<SimHandle>(m_state, found, generation);
    ++m_state->openings;
    return PortableStatus::success();
}
