#pragma once
#include "framework/files/FileCopier.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// Copies one file, or does one copy job (a whole folder), on its own thread. It reports
// only through its own signals, which its CopyHelper connects queued to itself, so reports
// to a helper that is gone are dropped. It deletes itself (deleteLater on finished()) once
// its thread has ended.
class CopierWorker : public QThread
{
    Q_OBJECT
public:
    // Runs on the worker thread: reports progress, stops soon after cancel is set, and
    // answers what it came to (a cancelled job leaves nothing of its own behind).
    using Job = std::function<FileCopier::Result(const FileCopier::Progress& progress, std::atomic<int>& cancel)>;

    CopierWorker(const QString& source, const QString& destination, QObject* parent = nullptr);
    // destination: what the job writes, of which a failure is told.
    CopierWorker(Job job, const QString& destination, QObject* parent = nullptr);

    // Nonzero asks the copy to stop; written by the owner's thread. Cleared only here at
    // construction, so a cancel between start() and run() is not lost.
    std::atomic<int> cancelFlag{0};

signals:
    void status(const QString& text);
    // A copy that was not cancelled did not reach the destination: why, in the user's
    // terms, about the destination ("it") or the file to copy. Comes before copyResult.
    void failed(const QString& cause);
    void copyResult(uint result);

protected:
    void run() override;

private:
    const Job m_job;
    const QString m_destination;
};
