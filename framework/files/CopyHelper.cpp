/*
 * Ties a CopierWorker to its owner's thread: both constructors create and connect the worker,
 * start launches it once, and its signals are passed on as the helper's own.
 */
#include "framework/files/CopyHelper.h"

#include "framework/files/CopierWorker.h"
#include "framework/ui/Trace.h"

CopyHelper::CopyHelper(const QString& source, const QString& destination)
    : m_worker(new CopierWorker(source, destination))
{
    CV_TRACE();
    connectWorker();
}

CopyHelper::CopyHelper(CopierWorker::Job job, const QString& destination)
    : m_worker(new CopierWorker(std::move(job), destination))
{
    CV_TRACE();
    connectWorker();
}

void CopyHelper::connectWorker()
{
    connect(m_worker, &QThread::finished, m_worker, &QObject::deleteLater);
    // run emits these on the worker thread; being queued, they arrive in the helper's thread in
    // the order sent, failed ahead of finished.
    connect(m_worker, &CopierWorker::status, this, &CopyHelper::newStatus, Qt::QueuedConnection);
    connect(m_worker, &CopierWorker::failed, this, &CopyHelper::failed, Qt::QueuedConnection);
    connect(m_worker, &CopierWorker::copyResult, this, &CopyHelper::finished, Qt::QueuedConnection);
}

CopyHelper::~CopyHelper()
{
    CV_TRACE();
    // A started worker finishes its copy and deletes itself; its reports to us are dropped.
    if (m_worker && !m_started)
        delete m_worker;
}

void CopyHelper::start()
{
    CV_TRACE();
    if (!m_worker || m_started)
        return;
    m_started = true;
    m_worker->start(QThread::InheritPriority);
}

void CopyHelper::stop()
{
    CV_TRACE();
    // A stop before start is kept: the job still runs, and finds the flag set.
    if (m_worker)
        m_worker->cancelFlag = 1;
}
