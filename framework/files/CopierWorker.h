#pragma once
#include <QString>
#include <QThread>

#include <atomic>

// Copies one file on its own thread. It reports only through its own signals, which its
// CopyHelper connects queued to itself, so reports to a helper that is gone are dropped.
// It deletes itself (deleteLater on finished()) once its thread has ended.
class CopierWorker : public QThread
{
    Q_OBJECT
public:
    CopierWorker(const QString& source, const QString& destination, QObject* parent = nullptr);

    // Nonzero asks the copy to stop; written by the owner's thread. Cleared only here at
    // construction, so a cancel between start() and run() is not lost.
    std::atomic<int> cancelFlag{0};

signals:
    void status(const QString& text);
    // A copy that was not cancelled did not reach the destination: why, in the user's
    // terms, about the destination ("it"). Comes before copyResult.
    void failed(const QString& cause);
    void copyResult(uint result);

protected:
    void run() override;

private:
    const QString m_source;
    const QString m_destination;
};
