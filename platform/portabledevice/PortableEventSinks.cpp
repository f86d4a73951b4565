/*
 * Keeps pairs of cookie and sink and calls the sinks from a copy of that list. Two locks split the
 * work: m_mutex covers the list for short moments, m_delivery a whole delivery, which makes
 * concurrent deliveries take turns.
 */
#include "platform/portabledevice/PortableEventSinks.h"

#include <atomic>

#include "platform/portabledevice/PortableDeviceEventSink.h"

namespace {
std::atomic<quint64> nextCookie{1};
}

QString PortableEventSinks::add(std::shared_ptr<PortableDeviceEventSink> sink)
{
    const QString cookie = QStringLiteral("cookie-%1").arg(nextCookie++);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.append({cookie, std::move(sink)});
    return cookie;
}

bool PortableEventSinks::remove(const QString& cookie)
{
    std::shared_ptr<PortableDeviceEventSink> removed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = 0; i < m_sinks.size(); ++i) {
            if (m_sinks.at(i).first == cookie) {
                removed = m_sinks.takeAt(i).second;
                break;
            }
        }
    }
    // Waits out a delivery on another thread. m_mutex has to be released by now: deliver() takes
    // it while holding m_delivery, so the opposite order could deadlock.
    std::lock_guard<std::recursive_mutex> barrier(m_delivery);
    return removed != nullptr;
}

void PortableEventSinks::clear()
{
    // Declared ahead of the barrier, so the list and the references in it are destroyed only after
    // the barrier has been released.
    QList<QPair<QString, std::shared_ptr<PortableDeviceEventSink>>> removed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        removed.swap(m_sinks);
    }
    std::lock_guard<std::recursive_mutex> barrier(m_delivery);
}

void PortableEventSinks::deliver(const PortableDeviceEvent& event)
{
    std::lock_guard<std::recursive_mutex> delivering(m_delivery);
    QList<QPair<QString, std::shared_ptr<PortableDeviceEventSink>>> sinks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sinks = m_sinks;
    }
    for (const auto& entry : sinks) {
        // A sink removed by an earlier sink of this delivery gets nothing more.
        bool still = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& current : m_sinks)
                still = still || current.first == entry.first;
        }
        if (still)
            entry.second->onEvent(event);
    }
}

int PortableEventSinks::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sinks.size();
}
