#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "framework/files/CopierWorker.h"

// One file copy on its own CopierWorker thread. The helper holds its worker only through
// a guarded pointer: a started worker deletes itself when its thread ends, so a helper
// destroyed after start() only detaches and the copy still completes; a worker never
// started is deleted with the helper. Only stop() cancels.
class CopyHelper : public QObject
{
    Q_OBJECT
public:
    CopyHelper(const QString& source, const QString& destination);
    // A copy job of a worker's own (CopierWorker::Job) that writes destination.
    CopyHelper(CopierWorker::Job job, const QString& destination);
    ~CopyHelper() override;

    void start();
    CopierWorker* worker() const { return m_worker; }

public slots:
    void stop();

signals:
    void newStatus(const QString& text);
    // As CopierWorker::failed; before finished.
    void failed(const QString& cause);
    void finished(uint result);

private:
    void connectWorker();

    QPointer<CopierWorker> m_worker;
    bool m_started = false;
};
