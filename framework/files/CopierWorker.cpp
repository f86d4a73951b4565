/*
 * Runs one copy job on a thread of its own and turns its result into signals. The constructor that
 * takes a source wraps FileCopier::copy as a job, so run deals with jobs alone. It sends progress
 * as status texts, then the cause if the job failed, and copyResult last.
 */
#include "framework/files/CopierWorker.h"

#include "framework/files/FolderProblem.h"
#include "framework/ui/Trace.h"

#include <cerrno>

CopierWorker::CopierWorker(const QString& source, const QString& destination, QObject* parent)
    : CopierWorker(
        [source, destination](const FileCopier::Progress& progress, std::atomic<int>& cancel) {
            return FileCopier::copy(source, destination, progress, cancel);
        },
        destination, parent)
{
}

CopierWorker::CopierWorker(Job job, const QString& destination, QObject* parent)
    : QThread(parent)
    , m_job(std::move(job))
    , m_destination(destination)
{
    CV_TRACE();
}

void CopierWorker::run()
{
    CV_TRACE();
    const FileCopier::Result result = m_job(
        [this](qint64 total, qint64 done) {
            // An empty file counts as fully transferred.
            const qint64 percent = total > 0 ? done * 100 / total : 100;
            emit status(QStringLiteral("Transferred %1 %, total %2 bytes").arg(percent).arg(total));
        },
        cancelFlag);
    CV_TRACE() << "result" << result.ok << result.error;
    // A cancelled job sends no failed signal, only its status text and a copyResult of 0.
    if (result.cancelled) {
        emit status(result.error);
    } else if (!result.ok) {
        const QString written = result.failedPath.isEmpty() ? m_destination : result.failedPath;
        // The destination is blamed first; a read error then replaces that sentence, since the
        // trouble lay with the source.
        QString cause = FolderProblem::sentence(written, result.problem);
        if (result.readError == ENOENT)
            cause = tr("The file to copy is gone: it was removed or moved.");
        else if (result.readError)
            cause = tr("The file to copy could not be read.");
        emit status(cause);
        emit failed(cause);
    }
    emit copyResult(result.ok ? 1u : 0u);
}
