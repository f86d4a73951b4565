#include "framework/files/WriteFailures.h"

#include <QDir>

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

void WriteFailures::add(const QString& path, const QString& cause, int files)
{
    const bool first = m_firstPath.isEmpty();
    add(path, StorageProblem::Kind::Unknown, files);
    if (first)
        m_firstCause = cause;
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
    if (!m_firstCause.isEmpty())
        text += QLatin1Char('\n')
            + tr("\"%1\" could not be written. %2").arg(QDir::toNativeSeparators(m_firstPath), m_firstCause);
    else if (!m_firstPath.isEmpty())
        text += QLatin1Char('\n') + StorageProblem::notWritten(m_firstPath, m_firstProblem);
    return text;
}
