#pragma once
#include <QList>
#include <QSqlDriver>

#include <functional>

struct sqlite3;
class SqlCipherResult;

// Registers SqlCipherDriver with Qt SQL under "QSQLCIPHER". Safe to call more than once.
// Call it before the first addDatabase("QSQLCIPHER", ...): at program start and in the
// main of every test that touches a database.
void registerSqlCipherDriver();

// Qt SQL driver over libsqlcipher's C API. The database name is the file path; the key is
// given by the caller as a "pragma key" statement (or sqlite3_key), never by the driver.
// The connect option "QSQLITE_OPEN_READONLY" opens the file for reading only.
// The driver owns the sqlite3 handle; close() finalizes the statements of every result
// still alive, so the connection can be removed while queries linger.
class SqlCipherDriver : public QSqlDriver
{
    Q_OBJECT
    friend class SqlCipherResult;

public:
    explicit SqlCipherDriver(QObject* parent = nullptr);
    ~SqlCipherDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
        const QString& connOpts) override;
    void close() override;
    QSqlResult* createResult() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& tableName) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    QVariant handle() const override;

    sqlite3* connection() const { return m_db; }

    // Asked before every statement that would change the file; when it answers false the
    // statement fails as on a damaged file (SQLITE_CORRUPT). Empty: every write runs.
    void setWriteGuard(std::function<bool()> guard) { m_writeGuard = std::move(guard); }
    // SQLite's result code of the last statement that failed on this connection, 0 for none.
    int lastFailure() const { return m_lastFailure; }
    // True when SQLite could only open the file for reading (its disk or folder took no
    // writes then); it stays so for as long as the handle is open.
    bool isReadOnly() const;
    // Opens the same file afresh for writing, never creating it, runs keyStatement on the
    // new handle and moves every statement over (the rows read so far stay). Only between
    // statements and transactions, and not while a forward-only query is part-way through
    // its rows; false, and the old handle kept, when any of it fails.
    bool reopenWritable(const QByteArray& keyStatement);

private:
    bool execSimple(const char* sql, const QString& what);
    bool mayWrite() const { return !m_writeGuard || m_writeGuard(); }

    sqlite3* m_db = nullptr;
    QByteArray m_path;
    bool m_readOnlyAsked = false;   // "QSQLITE_OPEN_READONLY"
    std::function<bool()> m_writeGuard;
    int m_lastFailure = 0;
    QList<SqlCipherResult*> m_results;  // not owned; they unregister themselves
};
