#pragma once
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

// SQLite's quick check of a case database file, run on a worker thread over a read-only
// connection of its own: a file opened without the check (unchanged since the program's
// last close) is still examined, without holding up the opening. The check starts a second
// after the object (at once when someone waits for it), so that the opening's first screen
// has the machine to itself and a database closed again at once costs nothing.
//
// Threads and connections: the worker thread alone creates, uses and removes the check's
// "QSQLCIPHER" connection (a name of its own); the opening connection stays on the GUI
// thread and is never touched here. The GUI thread starts the check, reads the outcome,
// may wait for it, and cancels it; cancel interrupts SQLite through the worker's handle,
// which is only reached under m_mutex while the connection is open. The destructor cancels
// and joins, so the object may go at any time.
class IntegrityCheck
{
public:
    enum class Outcome {
        Running,
        Sound,     // the check answered "ok"
        Damaged,   // the check found broken pages or structure
        Unknown    // it could not run to its end (cancelled, the file went, an I/O error)
    };

    // key: the database key the file opens with (never traced).
    IntegrityCheck(const QString& filePath, const QString& key);
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck&) = delete;
    IntegrityCheck& operator=(const IntegrityCheck&) = delete;

    Outcome outcome() const { return m_outcome; }
    // Starts the check now if it has not started, and blocks until it has ended; its outcome.
    // `meanwhile` runs again and again until then (on the caller's thread).
    Outcome wait(const std::function<void()>& meanwhile = {});
    // Stops the check (its outcome is then Unknown unless it had ended) and joins the worker.
    void cancel();

private:
    void run(const QString& key);
    Outcome check(const QString& connectionName, const QString& key);

    QString m_filePath;
    std::atomic<Outcome> m_outcome { Outcome::Running };
    std::atomic<bool> m_cancelled { false };
    std::mutex m_mutex;
    std::condition_variable m_wake;   // ends the worker's wait before the check
    bool m_hurry = false;             // under m_mutex: someone waits for the outcome
    sqlite3* m_handle = nullptr;      // the worker's open connection, under m_mutex
    std::thread m_worker;
};
