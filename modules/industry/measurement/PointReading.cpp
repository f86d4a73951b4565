/*
 * Matches readings to presses: arrived() records every reading but hands it over only to a waiting
 * press, while fresh() serves a press at once.
 */
#include "modules/industry/measurement/PointReading.h"

#include <QDeadlineTimer>

PointReading::PointReading(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDeadlineTimer::current().deadline(); }))
{
}

std::optional<double> PointReading::arrived(double value)
{
    m_reading = value;
    m_readAt = m_clock();
    if (!isWaiting())
        return std::nullopt;
    stopWaiting();
    return value;
}

std::optional<double> PointReading::fresh() const
{
    if (m_reading && m_clock() - m_readAt <= FreshMs)
        return m_reading;
    return std::nullopt;
}

void PointReading::startWaiting()
{
    if (!isWaiting())
        m_pressedAt = m_clock();
}

int PointReading::waitLeft() const
{
    if (!isWaiting())
        return 0;
    // Pressed at 1000 and asked at 3500, 2500 ms are left; from 6000 on it is 0.
    return int(qBound<qint64>(0, WaitMs - (m_clock() - *m_pressedAt), WaitMs));
}

void PointReading::forget()
{
    m_reading.reset();
    stopWaiting();
}
