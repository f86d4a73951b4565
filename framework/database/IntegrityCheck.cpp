/*
 * Runs SQLite's quick check on a worker thread that starts with the object. The worker sleeps
 * first, then opens its own connection, checks the file and publishes one outcome. The flags and
 * the open handle are shared under the mutex, through which waiting shortens the sleep and
 * cancelling ends the sleep or interrupts the statement.
 */
#include "framework/database/IntegrityCheck.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/Common.h"
#include "framework/ui/Trace.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlcipher/sqlite3.h>

namespace {
std::atomic<int> checksMade { 0 };
const std::chrono::milliseconds StartDelay(1000);
const std::chrono::milliseconds LookAgain(10);
}

IntegrityCheck::IntegrityCheck(const QString& filePath, const QString& key)
    : m_filePath(filePath)
{
    // std::thread stores its own copy of key, so the caller's string may go before the worker
    // reads it.
    m_worker = std::thread(&IntegrityCheck::run, this, key);
}

IntegrityCheck::~IntegrityCheck()
{
    cancel();
}

IntegrityCheck::Outcome IntegrityCheck::wait(const std::function<void()>& meanwhile)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hurry = true;
    }
    m_wake.notify_all();
    // What meanwhile does may itself have waited for the check, or cancelled it.
    while (meanwhile && m_outcome == Outcome::Running && m_worker.joinable()) {
        meanwhile();
        std::this_thread::sleep_for(LookAgain);
    }
    if (m_worker.joinable())
        m_worker.join();
    return m_outcome;
}

void IntegrityCheck::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
        if (m_handle)
            sqlite3_interrupt(m_handle);
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void IntegrityCheck::run(const QString& key)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is tested before sleeping, so a hurry or cancel set before the worker gets
        // here is not missed.
        m_wake.wait_for(lock, StartDelay, [this] { return m_hurry || m_cancelled; });
    }
    const QString connectionName = QStringLiteral("integrityCheck%1").arg(++checksMade);
    const Outcome outcome = check(connectionName, key);
    // Qt wants no QSqlDatabase or query left on a connection being removed; those in check() are
    // gone once it returns.
    QSqlDatabase::removeDatabase(connectionName);
    CV_TRACE() << int(outcome);
    // Stored last: whoever sees something other than Running knows the connection is already
    // removed.
    m_outcome = outcome;
}

IntegrityCheck::Outcome IntegrityCheck::check(const QString& connectionName, const QString& key)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), connectionName);
    db.setDatabaseName(m_filePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (m_cancelled || !db.open())
        return Outcome::Unknown;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handle = static_cast<SqlCipherDriver*>(db.driver())->connection();
    }
    Outcome outcome = Outcome::Unknown;
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("pragma key = ") + Common::sqlLiteral(key) + QLatin1Char(';'));
        if (!m_cancelled && query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()) {
            outcome = query.value(0).toString() == QLatin1String("ok") ? Outcome::Sound : Outcome::Damaged;
        } else if (!m_cancelled) {
            const int code = query.lastError().nativeErrorCode().toInt();
            // SQLCipher also reports SQLITE_NOTADB for a wrong key, so Damaged presumes the key is
            // right.
            if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
                outcome = Outcome::Damaged;
        }
    }
    {
        // Cleared before the close, so that cancel() cannot interrupt a closed connection.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handle = nullptr;
    }
    db.close();
    return outcome;
}
