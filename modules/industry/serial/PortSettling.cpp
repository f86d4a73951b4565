/*
 * Keeps the send times of open requests and learns reply delays from the replies that close them.
 * requestSent() adds a time, replied() removes the best match and classifies the reply, and
 * expire() drops those past the time-out. The longest delay learnt sets how much quiet settled()
 * demands once no request is open.
 */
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
}

void PortSettling::forgetRequests()
{
    // The learnt delays stay, so the next connection starts with them.
    m_open.clear();
    m_newestAnswered = -1;
}

void PortSettling::requestSent()
{
    const qint64 now = m_clock();
    expire(now);
    m_open.append(now);
    m_askedSinceReply = true;
}

void PortSettling::bytesArrived()
{
    if (m_settling)
        m_quietSince = m_clock();
}

PortSettling::Reply PortSettling::replied(const QByteArray& reply, bool unread)
{
    const qint64 now = m_clock();
    if (m_settling)
        m_quietSince = now;
    // Equal text alone is no repeat: an object at rest gives the same reply to each new request.
    const bool repeat = !m_askedSinceReply && reply == m_lastReply;
    m_lastReply = reply;
    m_askedSinceReply = false;
    if (repeat)
        return Reply::Repeat;
    if (m_open.isEmpty()) {
        m_longestDelay = m_timeoutMs;
        return Reply::Late;
    }
    // Measured before the old ones expire, from the oldest request still open: a reply past
    // the time-out makes the whole time-out the delay, and one matched to the wrong request
    // (a repeat not told as one) never makes a delay look shorter.
    if (!unread)
        m_longestDelay = qMax(m_longestDelay, qMin<qint64>(now - m_open.first(), m_timeoutMs));
    // With requests open from 0, 400 and 800, an in-order delay of 300 and a reply at 1100, the
    // gaps are 800, 400 and 0, so 800 is taken. The two older ones stay open, and a reply matched
    // to them later is Older.
    const qint64 asked = m_open.takeAt(matchFor(now, unread));
    const qint64 delay = now - asked;
    expire(now);
    if (asked <= m_newestAnswered)
        return Reply::Older;
    m_newestAnswered = asked;
    if (!unread)
        m_inOrderDelay = delay;
    return Reply::Answer;
}

int PortSettling::matchFor(qint64 now, bool unread) const
{
    if (unread || m_inOrderDelay < 0)
        return 0;
    int best = 0;
    qint64 bestGap = qAbs(now - m_open.first() - m_inOrderDelay);
    for (int i = 1; i < m_open.size(); ++i) {
        const qint64 gap = qAbs(now - m_open.at(i) - m_inOrderDelay);
        // On a tie the older request wins.
        if (gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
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
    // With periods of 400 and 5000, a longest delay of 300 gives 800, and one of 1200 gives 1200.
    return int(qBound<qint64>(2 * qint64(m_requestMs), m_longestDelay, m_timeoutMs));
}

void PortSettling::expire(qint64 now)
{
    // Times are in sending order, so the loop can stop at the first request still within the
    // limit.
    while (!m_open.isEmpty() && now - m_open.first() > m_timeoutMs)
        m_open.removeFirst();
}
