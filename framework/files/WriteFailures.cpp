#include "framework/files/WriteFailures.h"

void WriteFailures::clear()
{
    *this = WriteFailures();
}

void WriteFailures::add(const QString& path, StorageProblem::Kind problem, int files)
{
    m_count += files;
    if (m_firstPath.isEmpty()) {
        m_firstPath = path;
        m_firstProblem = problem;
    }
}

void WriteFailures::skip(int files)
{
    m_count += files;
}

void WriteFailures::written(int files)
{
    m_written += files;
}

QString WriteFailures::text() const
{
    if (m_count == 0)
        return QString();
    QString text = tr("%n file(s) could not be written.", nullptr, m_count);
    if (!m_firstPath.isEmpty())
        text += QLatin1Char('\n') + StorageProblem::notWritten(m_firstPath, m_firstProblem);
    return text;
}
