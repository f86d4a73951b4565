#include "modules/industry/serial/PortSettling.h"

#include <QDeadlineTimer>

PortSettling::PortSettling(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDeadlineTimer::current().deadline(); }))
{
    m_quietSince = m_clock();
}

void PortSettling::setPeriods(int requestMs, int timeoutMs)
{
    m_requestMs = requestMs;
    m_timeoutMs = timeoutMs;
}

void PortSettling::startAfresh(int unreadReplies)
{
    m_settling = true;
    m_quietSince = m_clock();
    for (int i = 0; i < unreadReplies && !m_open.isEmpty(); ++i)
        m_open.removeFirst();
}

void PortSettling::forgetRequests()
{
    m_open.clear();
}

void PortSettling::requestSent()
{
    const qint64 now = m_clock();
    expire(now);
    m_open.append(now);
}

void PortSettling::bytesArrived(int replies)
{
    const qint64 now = m_clock();
    if (m_settling)
        m_quietSince = now;
    // Paired before the old ones expire: a reply to a request past the time-out makes the
    // whole time-out the delay, never a younger request's shorter one.
    for (int i = 0; i < replies && !m_open.isEmpty(); ++i)
        m_longestDelay = qMax(m_longestDelay, qMin<qint64>(now - m_open.takeFirst(), m_timeoutMs));
    expire(now);
}

bool PortSettling::settled()
{
    if (!m_settling)
        return true;
    const qint64 now = m_clock();
    expire(now);
    if (m_open.isEmpty() && now - m_quietSince > quietNeeded())
        m_settling = false;
    return !m_settling;
}

int PortSettling::quietNeeded() const
{
    return int(qBound<qint64>(2 * qint64(m_requestMs), m_longestDelay, m_timeoutMs));
}

void PortSettling::expire(qint64 now)
{
    while (!m_open.isEmpty() && now - m_open.first() > m_timeoutMs)
        m_open.removeFirst();
}
