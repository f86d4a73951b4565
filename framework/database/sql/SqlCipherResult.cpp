/*
 * Runs one SQL statement through SQLite's C API and hands its rows to Qt SQL. prepare compiles the
 * statement, exec binds the values and takes the first step, and the fetch methods pull further
 * rows through stepRow. A scrollable query appends rows to m_rows and moves about in that cache; a
 * forward-only one overwrites m_current. m_pending and m_done carry the statement's state from
 * exec to the fetches. keepRows, prepareOn and moveTo, in that order, bring a live result over to
 * another handle.
 */
#include "framework/database/sql/SqlCipherResult.h"

#include "framework/database/sql/SqlCipherDriver.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QVariant>

#include <sqlcipher/sqlite3.h>

namespace {
// Looks for substrings in the declared type, and the first match wins: "BIGINT" gives LongLong,
// and so does "FLOATING POINT", because "point" contains "int". An expression such as count(*) has
// no declared type, arrives as null and ends as String. This only describes the column in
// m_record; readRow goes by how each value is stored.
QVariant::Type typeOfColumn(const char* declared)
{
    const QString t = QString::fromUtf8(declared ? declared : "").toLower();
    if (t.contains(QLatin1String("int")))
        return QVariant::LongLong;
    if (t.contains(QLatin1String("real")) || t.contains(QLatin1String("floa")) || t.contains(QLatin1String("doub")))
        return QVariant::Double;
    if (t.contains(QLatin1String("blob")))
        return QVariant::ByteArray;
    return QVariant::String;
}

// Decides whether the text after the first statement can be ignored: "select 1; ;" passes, "select
// 1; select 2" does not. A null text counts as blank.
bool onlyBlanks(const char* text)
{
    for (; text && *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r' && *text != ';')
            return false;
    }
    return true;
}
}

SqlCipherResult::SqlCipherResult(const SqlCipherDriver* driver)
    : QSqlResult(driver)
{
    // The driver comes in as const, yet it must list this result so that closing can finalize the
    // statement.
    const_cast<SqlCipherDriver*>(driver)->m_results.append(this);
}

SqlCipherResult::~SqlCipherResult()
{
    if (SqlCipherDriver* drv = cipherDriver())
        drv->m_results.removeAll(this);
    finalize();
}

SqlCipherDriver* SqlCipherResult::cipherDriver() const
{
    return const_cast<SqlCipherDriver*>(static_cast<const SqlCipherDriver*>(driver()));
}

// The statement goes before m_bound is cleared, because its bindings point straight into those
// byte arrays. A second call finds m_stmt null and only clears again.
void SqlCipherResult::finalize()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_bound.clear();
    clearRows();
    m_columns = 0;
    m_record.clear();
}

// A statement that is not busy has no unread rows, so it passes even when forward-only. Otherwise
// the rest is read into m_rows, and reaching the end resets the statement.
bool SqlCipherResult::keepRows()
{
    if (!m_stmt || !sqlite3_stmt_busy(m_stmt))
        return true;
    if (isForwardOnly())
        return false;
    Row row;
    while (stepRow(row))
        m_rows.append(row);
    return !sqlite3_stmt_busy(m_stmt);
}

bool SqlCipherResult::prepareOn(sqlite3* db, sqlite3_stmt** statement) const
{
    *statement = nullptr;
    // sqlite3_sql gives the text with its placeholders unfilled, so bound values do not come
    // along; the next exec binds them anew.
    return !m_stmt || sqlite3_prepare_v2(db, sqlite3_sql(m_stmt), -1, statement, nullptr) == SQLITE_OK;
}

void SqlCipherResult::moveTo(sqlite3_stmt* statement)
{
    // The new statement has not been stepped, and m_done is left as it is. It must already be
    // true, as it is once keepRows has read everything, or the next stepRow would run the query
    // again from its first row.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = statement;
}

void SqlCipherResult::clearRows()
{
    m_rows.clear();
    m_current.clear();
    m_pending = false;
    m_done = true;
}

// Call this while the failed call is still the connection's latest, since sqlite3_errmsg describes
// that one; the callers therefore report before they reset or finalize.
void SqlCipherResult::setError(const QString& text, int type, int code)
{
    // SQLite's own message only: the statement may hold a key.
    SqlCipherDriver* drv = cipherDriver();
    if (drv)
        drv->m_lastFailure = code;
    const QString message = drv && drv->connection() ? QString::fromUtf8(sqlite3_errmsg(drv->connection()))
                                                      : QString::fromUtf8(sqlite3_errstr(code));
    setLastError(QSqlError(text, message, QSqlError::ErrorType(type), QString::number(code)));
}

bool SqlCipherResult::reset(const QString& query)
{
    return prepare(query) && exec();
}

bool SqlCipherResult::prepare(const QString& query)
{
    finalize();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    SqlCipherDriver* drv = cipherDriver();
    if (!drv || !drv->isOpen() || drv->isOpenError() || !drv->connection()) {
        setLastError(QSqlError(QStringLiteral("Driver not loaded"), QStringLiteral("Database is not open"),
            QSqlError::ConnectionError));
        return false;
    }
    const QByteArray sql = query.toUtf8();
    const char* tail = nullptr;
    // The length counts the closing zero byte, which lets SQLite read the text without copying it
    // first. tail points into sql and is good only while sql lives.
    const int rc = sqlite3_prepare_v2(drv->connection(), sql.constData(), sql.size() + 1, &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        setError(QStringLiteral("Unable to execute statement"), QSqlError::StatementError, rc);
        finalize();
        return false;
    }
    if (!onlyBlanks(tail)) {
        setLastError(QSqlError(QStringLiteral("Unable to execute multiple statements at a time"),
            QStringLiteral("only one statement is allowed"), QSqlError::StatementError, QString::number(SQLITE_MISUSE)));
        finalize();
        return false;
    }
    if (!m_stmt) {
        // Only blanks or a comment: nothing to run.
        setLastError(QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("empty statement"),
            QSqlError::StatementError, QString::number(SQLITE_MISUSE)));
        return false;
    }
    m_columns = sqlite3_column_count(m_stmt);
    for (int i = 0; i < m_columns; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        m_record.append(QSqlField(name, typeOfColumn(sqlite3_column_decltype(m_stmt, i))));
    }
    return true;
}

// Binds by position, with Qt's list counted from 0 and SQLite's parameters from 1. SQLITE_STATIC
// makes SQLite keep only the pointer, so text and blob bytes are held in m_bound; their heap data
// stays put while the list grows.
bool SqlCipherResult::bindAll()
{
    const QVector<QVariant> values = boundValues();
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (values.size() != expected) {
        setLastError(QSqlError(QStringLiteral("Unable to bind parameters"), QStringLiteral("Parameter count mismatch"),
            QSqlError::StatementError, QString::number(SQLITE_RANGE)));
        return false;
    }
    m_bound.clear();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        const int pos = i + 1;
        int rc = SQLITE_OK;
        // A null QString or QByteArray is stored as NULL, whereas one that is merely empty goes on
        // to become empty text or a zero-length blob.
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, pos);
        } else {
            switch (v.userType()) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                if (bytes.isEmpty()) {
                    // A zero-length blob, not NULL (a null pointer would bind NULL).
                    rc = sqlite3_bind_zeroblob(m_stmt, pos, 0);
                } else {
                    m_bound.append(bytes);
                    rc = sqlite3_bind_blob(m_stmt, pos, bytes.constData(), bytes.size(), SQLITE_STATIC);
                }
                break;
            }
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_stmt, pos, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::UChar:
            case QMetaType::SChar:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(m_stmt, pos, v.toLongLong());
                break;
            case QMetaType::ULongLong:
                // SQLite integers are signed, so values above 9223372036854775807 turn negative:
                // 18446744073709551615 is stored as -1.
                rc = sqlite3_bind_int64(m_stmt, pos, static_cast<sqlite3_int64>(v.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, pos, v.toDouble());
                break;
            case QMetaType::QDateTime:
                m_bound.append(v.toDateTime().toString(Qt::ISODateWithMs).toUtf8());
                rc = sqlite3_bind_text(m_stmt, pos, m_bound.last().constData(), m_bound.last().size(), SQLITE_STATIC);
                break;
            default: {
                m_bound.append(v.toString().toUtf8());
                const QByteArray& text = m_bound.last();
                // constData() of an empty array is "", so an empty text stays text.
                rc = sqlite3_bind_text(m_stmt, pos, text.constData(), text.size(), SQLITE_STATIC);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            setError(QStringLiteral("Unable to bind parameters"), QSqlError::StatementError, rc);
            return false;
        }
    }
    return true;
}

bool SqlCipherResult::exec()
{
    if (!m_stmt) {
        // A failed prepare has already left its own, more precise error, which must not be
        // overwritten.
        if (!lastError().isValid())
            setLastError(QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("No statement"),
                QSqlError::StatementError));
        return false;
    }
    clearRows();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    // The reset comes before the guard is asked, so that keepRows no longer finds this statement
    // busy if the guard has it moved. SQLite also refuses to bind to a statement that is part-way
    // through its rows.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (!sqlite3_stmt_readonly(m_stmt) && !cipherDriver()->mayWrite()) {
        cipherDriver()->m_lastFailure = SQLITE_CORRUPT;
        setLastError(QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("writes refused"),
            QSqlError::StatementError, QString::number(SQLITE_CORRUPT)));
        return false;
    }
    // Bound after the guard, which may have moved the statement to a handle opened afresh.
    if (!bindAll())
        return false;

    // The first step is taken here, so errors in running the statement already show in exec. When
    // it lands on a row, m_pending keeps that row for the first stepRow, which then reads it
    // without stepping.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_pending = true;
        m_done = false;
    } else if (rc == SQLITE_DONE) {
        m_done = true;
        sqlite3_reset(m_stmt);
    } else {
        setError(QStringLiteral("Unable to fetch row"), QSqlError::StatementError, rc);
        sqlite3_reset(m_stmt);
        return false;
    }
    // The columns decide, not the rows: a select that finds nothing is still a select.
    setSelect(m_columns > 0);
    setActive(true);
    return true;
}

void SqlCipherResult::readRow(Row& row) const
{
    row.resize(m_columns);
    for (int i = 0; i < m_columns; ++i) {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            row[i] = QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
            break;
        case SQLITE_FLOAT:
            row[i] = QVariant(sqlite3_column_double(m_stmt, i));
            break;
        case SQLITE_BLOB: {
            const void* data = sqlite3_column_blob(m_stmt, i);
            const int size = sqlite3_column_bytes(m_stmt, i);
            // SQLite gives a null pointer for a zero-length blob; the explicit "" makes a
            // QByteArray that is empty but not null, so isNull still tells it from NULL.
            row[i] = QVariant(size > 0 ? QByteArray(static_cast<const char*>(data), size) : QByteArray("", 0));
            break;
        }
        case SQLITE_NULL:
            row[i] = QVariant();
            break;
        default: {
            // The text is asked for before its size, because this call may convert the value to
            // UTF-8 and the size must be that of the converted text.
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
            const int size = sqlite3_column_bytes(m_stmt, i);
            row[i] = QVariant(QString::fromUtf8(text ? text : "", size));
            break;
        }
        }
    }
}

bool SqlCipherResult::stepRow(Row& row)
{
    // Once the rows have ended the statement is reset, so another sqlite3_step would start the
    // query over; m_done prevents that.
    if (!m_stmt || m_done)
        return false;
    if (m_pending) {
        m_pending = false;
        readRow(row);
        return true;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        readRow(row);
        return true;
    }
    m_done = true;
    if (rc != SQLITE_DONE)
        setError(QStringLiteral("Unable to fetch row"), QSqlError::ConnectionError, rc);
    // Releases the statement's read lock as soon as the rows are exhausted.
    sqlite3_reset(m_stmt);
    return false;
}

bool SqlCipherResult::fetch(int index)
{
    if (index < 0)
        return false;
    // Moves by stepping: from before the first row (-1), index 2 takes three fetchNext calls. The
    // current index succeeds without a step, and an earlier row is gone.
    if (isForwardOnly()) {
        if (index < at())
            return false;
        while (at() < index) {
            if (!fetchNext())
                return false;
        }
        return true;
    }
    // With rows 0 to 2 cached, index 5 steps three more. If the rows run out first, those read
    // stay cached and the position does not move.
    while (m_rows.size() <= index) {
        Row row;
        if (!stepRow(row))
            return false;
        m_rows.append(row);
    }
    setAt(index);
    return true;
}

bool SqlCipherResult::fetchNext()
{
    if (!isForwardOnly())
        return fetch(at() < 0 ? (at() == QSql::BeforeFirstRow ? 0 : -1) : at() + 1);
    if (at() == QSql::AfterLastRow)
        return false;
    Row row;
    if (!stepRow(row))
        return false;
    m_current = row;
    setAt(at() < 0 ? 0 : at() + 1);
    return true;
}

bool SqlCipherResult::fetchPrevious()
{
    if (isForwardOnly() || at() <= 0)
        return false;
    return fetch(at() - 1);
}

bool SqlCipherResult::fetchFirst()
{
    if (isForwardOnly()) {
        if (at() != QSql::BeforeFirstRow)
            return at() == 0;
        return fetchNext();
    }
    return fetch(0);
}

bool SqlCipherResult::fetchLast()
{
    if (isForwardOnly()) {
        if (at() == QSql::AfterLastRow)
            return false;
        bool any = false;
        // Counts on from the current row: standing on row 2 with two more to come ends at index 4.
        // If nothing is left to step, a current row is itself the last one and the call succeeds.
        int index = at() < 0 ? -1 : at();
        Row row;
        while (stepRow(row)) {
            m_current = row;
            ++index;
            any = true;
        }
        if (any)
            setAt(index);
        return any || at() >= 0;
    }
    Row row;
    while (stepRow(row))
        m_rows.append(row);
    if (m_rows.isEmpty())
        return false;
    setAt(m_rows.size() - 1);
    return true;
}

// A field out of range gives an invalid QVariant, so isNull answers true for it as well.
QVariant SqlCipherResult::data(int field)
{
    const Row* row = nullptr;
    if (isForwardOnly())
        row = &m_current;
    else if (at() >= 0 && at() < m_rows.size())
        row = &m_rows.at(at());
    if (!row || field < 0 || field >= row->size())
        return QVariant();
    return row->at(field);
}

bool SqlCipherResult::isNull(int field)
{
    return data(field).isNull();
}

// -1 means unknown to Qt: rows are stepped on demand, so their number is not known beforehand.
int SqlCipherResult::size()
{
    return -1;
}

// The count belongs to the connection, not to this statement: it is that of the latest completed
// insert, update or delete, and a select leaves it unchanged.
int SqlCipherResult::numRowsAffected()
{
    SqlCipherDriver* drv = cipherDriver();
    return drv && drv->connection() ? sqlite3_changes(drv->connection()) : -1;
}

QSqlRecord SqlCipherResult::record() const
{
    if (!isActive() || !isSelect())
        return QSqlRecord();
    return m_record;
}

QVariant SqlCipherResult::lastInsertId() const
{
    SqlCipherDriver* drv = cipherDriver();
    if (!drv || !drv->connection())
        return QVariant();
    return QVariant(qlonglong(sqlite3_last_insert_rowid(drv->connection())));
}

QVariant SqlCipherResult::handle() const
{
    return QVariant::fromValue(static_cast<void*>(m_stmt));
}

// Rows already cached stay, but m_done stops further stepping until the next exec.
void SqlCipherResult::detachFromResultSet()
{
    // finish(): the rows are no longer wanted; the statement stays prepared.
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_done = true;
    m_pending = false;
}
