#pragma once
#include <memory>
#include <mutex>

#include <QList>
#include <QPair>
#include <QString>

class PortableDeviceEventSink;
struct PortableDeviceEvent;

// The sinks registered on one device and the delivery of its events, shared by the
// backends. A delivery holds the delivery lock while it calls the sinks; remove() and
// clear() pass through that lock after taking the sinks out, so once they return no
// delivery to those sinks begins and none is in progress. The lock is recursive, so a sink
// may unregister itself from inside onEvent.
class PortableEventSinks
{
public:
    // Keeps the sink and answers its cookie, distinct within the process.
    QString add(std::shared_ptr<PortableDeviceEventSink> sink);
    bool remove(const QString& cookie);
    void clear();
    void deliver(const PortableDeviceEvent& event);
    int count() const;

private:
    mutable std::mutex m_mutex;
    std::recursive_mutex m_delivery;
    QList<QPair<QString, std::shared_ptr<PortableDeviceEventSink>>> m_sinks;
};
