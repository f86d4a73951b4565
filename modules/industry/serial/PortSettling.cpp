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

void PortSettling::startAfresh()
{
    m_settling = true;
    m_quietSince = m_clock();
    m_askedSince.reset();
}

void PortSettling::bytesArrived()
{
    if (m_settling)
        m_quietSince = m_clock();
}

bool PortSettling::settled()
{
    if (m_settling && m_clock() - m_quietSince > quietNeeded())
        m_settling = false;
    return !m_settling;
}

void PortSettling::requestSent()
{
    if (!m_askedSince)
        m_askedSince = m_clock();
}

void PortSettling::replyArrived()
{
    if (!m_askedSince)
        return;
    m_longestDelay = qMax(m_longestDelay, m_clock() - *m_askedSince);
    m_askedSince.reset();
}

int PortSettling::quietNeeded() const
{
    return int(qMax<qint64>(2 * qint64(m_requestMs), qMin<qint64>(m_longestDelay, m_timeoutMs / 2)));
}
