/*
 * Tallies a run of writes and words the result. Each call adds to a running count, while a path
 * and cause are kept for the first failure alone; text() turns them into one line per kind of
 * loss.
 */
#include "framework/files/WriteFailures.h"

#include "framework/files/FolderProblem.h"
#include "framework/ui/Trace.h"

#include <QDir>

void WriteFailures::clear()
{
    *this = WriteFailures();
}

void WriteFailures::add(const QString& path, StorageProblem::Kind problem, int files)
{
    // Judged now: a folder the run removes later is no cause of this.
    add(path, FolderProblem::sentence(path, problem), files);
}

void WriteFailures::add(const QString& path, const QString& cause, int files)
{
    m_count += files;
    // Later failures still raise the count but are not named. With files at 0 the failure is named
    // and the count stays as it was.
    if (m_firstPath.isEmpty()) {
        m_firstPath = path;
        m_firstCause = cause;
    }
}

void WriteFailures::skip(int files)
{
    m_skipped += files;
}

void WriteFailures::written(int files)
{
    m_written += files;
}

QString WriteFailures::text() const
{
    QStringList lines;
    if (m_count > 0)
        lines << tr("%n file(s) could not be written.", nullptr, m_count);
    if (!m_firstPath.isEmpty())
        lines << tr("\"%1\" could not be written. %2").arg(QDir::toNativeSeparators(m_firstPath), m_firstCause);
    if (m_skipped > 0)
        lines << tr("%n file(s) were left out: under their stored names they would have been written outside the "
                    "case's folder.",
            nullptr, m_skipped);
    return lines.join(QLatin1Char('\n'));
}

void WriteFailures::dropIfUnused(const QString& path, int writtenBefore) const
{
    // rmdir refuses a folder that still holds something, so files already there are never lost.
    if (m_written == writtenBefore && QDir().rmdir(path))
        CV_TRACE() << "empty folder removed";
}
