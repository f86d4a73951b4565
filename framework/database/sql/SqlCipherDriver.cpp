/*
 * Lets Qt's SQL classes work on SQLCipher databases through a driver registered under its own
 * name. The driver owns one sqlite3 handle, and the results it creates hold statements on that
 * handle, so closing or exchanging it must deal with the listed results first. Transactions run
 * directly on the handle, while the schema queries go through ordinary results. A handle that
 * turned out read-only can be exchanged for a writable one, with its statements carried over. The
 * last failure code is kept apart from Qt's error and is cleared when a database is opened,
 * reopened or a transaction begins.
 */
#include "framework/database/sql/SqlCipherDriver.h"

#include "framework/database/sql/SqlCipherResult.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriverCreator>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <sqlcipher/sqlite3.h>

namespace {
const char* const DriverName = "QSQLCIPHER";

// The first match wins, and the test is for a part of the word: "BIGINT" gives LongLong, "DOUBLE
// PRECISION" gives Double, and "DECIMAL(10,2)" or an empty declaration falls through to String.
QVariant::Type typeOfDeclaration(const QString& declared)
{
    const QString t = declared.toLower();
    if (t.contains(QLatin1String("int")))
        return QVariant::LongLong;
    if (t.contains(QLatin1String("real")) || t.contains(QLatin1String("floa")) || t.contains(QLatin1String("doub")))
        return QVariant::Double;
    if (t.contains(QLatin1String("blob")))
        return QVariant::ByteArray;
    if (t.contains(QLatin1String("bool")))
        return QVariant::Bool;
    return QVariant::String;
}
}

void registerSqlCipherDriver()
{
    // The check makes repeated calls harmless. Qt takes ownership of the creator object.
    if (!QSqlDatabase::drivers().contains(QLatin1String(DriverName)))
        QSqlDatabase::registerSqlDriver(QLatin1String(DriverName), new QSqlDriverCreator<SqlCipherDriver>);
}

SqlCipherDriver::SqlCipherDriver(QObject* parent)
    : QSqlDriver(parent)
{
}

SqlCipherDriver::~SqlCipherDriver()
{
    close();
}

bool SqlCipherDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case BLOB:
    case Transactions:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case FinishQuery:
        return true;
    default:
        // Named placeholders are turned into positional ones by Qt before prepare().
        return false;
    }
}

// User, password, host and port are ignored. SQLite reads the file lazily, so success here does
// not show that it is a database or that a key fits; the first statement that reads it does.
bool SqlCipherDriver::open(
    const QString& db, const QString&, const QString&, const QString&, int, const QString& connOpts)
{
    if (isOpen())
        close();
    m_lastFailure = 0;
    // The file system's own bytes: a folder named in any encoding is opened.
    const QByteArray path = QFile::encodeName(db);
    const bool readOnly = connOpts.split(QLatin1Char(';'), Qt::SkipEmptyParts)
                              .contains(QLatin1String("QSQLITE_OPEN_READONLY"));
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Both are kept for reopenWritable, which opens the same path again and must respect a caller
    // who asked for read-only.
    m_path = path;
    m_readOnlyAsked = readOnly;
    const int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        setLastError(QSqlError(tr("Error opening database"),
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc)),
            QSqlError::ConnectionError, QString::number(rc)));
        // SQLite usually hands out a handle even when opening fails. It carries the error message,
        // so it is closed only after that was read.
        if (m_db) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        setOpenError(true);
        return false;
    }
    // A statement that meets another connection's lock retries for up to 5 seconds before it fails
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
    setOpen(true);
    setOpenError(false);
    return true;
}

void SqlCipherDriver::close()
{
    if (!m_db)
        return;
    // Statements keep the handle busy; finalize them so the close succeeds.
    for (SqlCipherResult* result : qAsConst(m_results))
        result->finalize();
    m_results.clear();
    if (sqlite3_close(m_db) != SQLITE_OK)
        setLastError(QSqlError(tr("Error closing database"), QString::fromUtf8(sqlite3_errmsg(m_db)),
            QSqlError::ConnectionError));
    m_db = nullptr;
    setOpen(false);
    setOpenError(false);
}

bool SqlCipherDriver::isReadOnly() const
{
    // SQLite falls back to read-only when a file opened for writing is write-protected, so this
    // can be true although the caller never asked for it. Without a handle it is false.
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

// Exchanges a handle that fell back to read-only for a writable one. Refused when the handle is
// already writable, when read-only was asked for, or inside a transaction, which could not be
// carried to another handle. On false the driver goes on with its old handle.
bool SqlCipherDriver::reopenWritable(const QByteArray& keyStatement)
{
    if (!isReadOnly() || m_readOnlyAsked || !sqlite3_get_autocommit(m_db))
        return false;
    for (SqlCipherResult* result : qAsConst(m_results)) {
        if (!result->keepRows())
            return false;
    }
    sqlite3* fresh = nullptr;
    // No SQLITE_OPEN_CREATE here: if the file has left its path, opening must fail and not put an
    // empty database there.
    bool opened = sqlite3_open_v2(m_path.constData(), &fresh, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (opened) {
        sqlite3_busy_timeout(fresh, 5000);
        // The order matters: the key has to be set before the first read, the SELECT forces that
        // read and so proves the key, and the last test catches another silent fall-back to
        // read-only.
        opened = (keyStatement.isEmpty() || sqlite3_exec(fresh, keyStatement.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            && sqlite3_exec(fresh, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_db_readonly(fresh, "main") == 0;
    }
    // All statements move, or none: the old handle stays as it was.
    QVector<sqlite3_stmt*> moved;
    // The entries of moved line up with m_results by index, as the exchange below relies on. A
    // failed prepare may append a null, which sqlite3_finalize accepts.
    for (int i = 0; opened && i < m_results.size(); ++i) {
        sqlite3_stmt* statement = nullptr;
        opened = m_results.at(i)->prepareOn(fresh, &statement);
        moved.append(statement);
    }
    if (!opened) {
        for (sqlite3_stmt* statement : qAsConst(moved))
            sqlite3_finalize(statement);
        sqlite3_close(fresh);
        return false;
    }
    for (int i = 0; i < m_results.size(); ++i)
        m_results.at(i)->moveTo(moved.at(i));
    // Closed only after the results have moved, since sqlite3_close refuses a handle that still
    // has unfinalized statements.
    sqlite3_close(m_db);
    m_db = fresh;
    m_lastFailure = 0;
    return true;
}

QSqlResult* SqlCipherDriver::createResult() const
{
    return new SqlCipherResult(this);
}

bool SqlCipherDriver::execSimple(const char* sql, const QString& what)
{
    if (!isOpen() || isOpenError())
        return false;
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        m_lastFailure = rc;
        // SQLite allocates the message and may leave it null, hence the fallback to the handle's
        // own text; sqlite3_free accepts null as well.
        setLastError(QSqlError(what, QString::fromUtf8(message ? message : sqlite3_errmsg(m_db)),
            QSqlError::TransactionError, QString::number(rc)));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqlCipherDriver::beginTransaction()
{
    // What failed before has nothing to say about this transaction.
    m_lastFailure = 0;
    return execSimple("BEGIN", tr("Unable to begin transaction"));
}

bool SqlCipherDriver::commitTransaction()
{
    // A COMMIT that fails with SQLITE_BUSY leaves the transaction open, so it can be tried again
    // or rolled back.
    return execSimple("COMMIT", tr("Unable to commit transaction"));
}

bool SqlCipherDriver::rollbackTransaction()
{
    // A statement that failed for want of room may have rolled the transaction back itself:
    // then there is nothing to undo, and its cause stays the last failure.
    if (m_db && sqlite3_get_autocommit(m_db))
        return true;
    return execSimple("ROLLBACK", tr("Unable to rollback transaction"));
}

QStringList SqlCipherDriver::tables(QSql::TableType type) const
{
    QStringList result;
    if (!isOpen())
        return result;
    QStringList kinds;
    if (type & QSql::Tables)
        kinds << QStringLiteral("'table'");
    if (type & QSql::Views)
        kinds << QStringLiteral("'view'");
    if (!kinds.isEmpty()) {
        QSqlQuery q(createResult());
        q.setForwardOnly(true);
        // The underscore is escaped because LIKE takes it for any character: "sqlite_sequence" is
        // left out, while a table named "sqlites" stays in the list.
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN (%1) AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")
                   .arg(kinds.join(QLatin1Char(','))));
        while (q.next())
            result << q.value(0).toString();
    }
    if (type & QSql::SystemTables)
        result << QStringLiteral("sqlite_master");
    return result;
}

QSqlRecord SqlCipherDriver::record(const QString& tableName) const
{
    QSqlRecord rec;
    if (!isOpen())
        return rec;
    QSqlQuery q(createResult());
    q.setForwardOnly(true);
    // table_info cannot take a bound table name; the name goes in as a quoted identifier.
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(tableName, TableName))))
        return rec;
    while (q.next()) {
        // Columns of table_info by position: 1 is the name, 2 the declared type, 3 the NOT NULL
        // flag, 4 the default as SQL text. An unknown table gives no rows, and so an empty record.
        QSqlField field(q.value(1).toString(), typeOfDeclaration(q.value(2).toString()), tableName);
        field.setRequired(q.value(3).toInt() != 0);
        field.setDefaultValue(q.value(4));
        rec.append(field);
    }
    return rec;
}

QString SqlCipherDriver::escapeIdentifier(const QString& identifier, IdentifierType) const
{
    QString id = identifier;
    // A name already in quotes is returned unchanged, so escaping twice does no harm. Otherwise
    // inner quotes are doubled: a"b becomes "a""b". The size test keeps a lone quote from passing
    // as a quoted name.
    if (id.size() > 1 && id.startsWith(QLatin1Char('"')) && id.endsWith(QLatin1Char('"')))
        return id;
    id.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + id + QLatin1Char('"');
}

QVariant SqlCipherDriver::handle() const
{
    // The raw pointer holds only until close() or a successful reopenWritable(); fetch it anew
    // after either.
    return QVariant::fromValue(static_cast<void*>(m_db));
}
