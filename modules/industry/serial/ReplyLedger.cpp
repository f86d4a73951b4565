/*
 * Numbers each request and queues it with its send time. A restart only moves the mark for new
 * numbers, so requests already owed stay queued and use up their own late replies.
 */
#include "modules/industry/serial/ReplyLedger.h"

#include <QDeadlineTimer>

ReplyLedger::ReplyLedger(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDeadlineTimer::current().deadline(); }))
{
}

void ReplyLedger::requestSent()
{
    forgetLost();
    m_owed.push_back({m_next++, m_clock()});
}

void ReplyLedger::restart()
{
    m_firstNew = m_next;
}

bool ReplyLedger::replyIsNew()
{
    forgetLost();
    // A reply nothing was owed for was not asked for since the restart.
    if (m_owed.empty())
        return false;
    // After requests 0 to 2 and a restart the mark is 3, so replies settling those three return
    // false.
    const bool isNew = m_owed.front().number >= m_firstNew;
    m_owed.pop_front();
    return isNew;
}

void ReplyLedger::forgetLost()
{
    const qint64 now = m_clock();
    while (!m_owed.empty() && now - m_owed.front().sentAt > m_limitMs)
        m_owed.pop_front();
}
