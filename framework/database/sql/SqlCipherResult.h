#pragma once
#include <QByteArray>
#include <QList>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;
class SqlCipherDriver;

// One prepared statement. Rows are cached as they are stepped, so a QSqlQueryModel can
// scroll back; a forward-only query keeps only the current row.
class SqlCipherResult : public QSqlResult
{
public:
    explicit SqlCipherResult(const SqlCipherDriver* driver);
    ~SqlCipherResult() override;

    // Releases the statement; called by the driver when the connection closes.
    void finalize();
    // Before the statement moves to another handle: reads the rest of the rows of a query
    // that caches them; false for a forward-only one part-way through its rows.
    bool keepRows();
    // The same statement prepared on `db` (none when there is none); false when it fails.
    bool prepareOn(sqlite3* db, sqlite3_stmt** statement) const;
    // Takes the statement prepareOn made in place of its own; rows and position stay.
    void moveTo(sqlite3_stmt* statement);

protected:
    bool reset(const QString& query) override;
    bool prepare(const QString& query) override;
    bool exec() override;

    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int index) override;
    bool fetchNext() override;
    bool fetchPrevious() override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    QVariant handle() const override;
    void detachFromResultSet() override;

private:
    using Row = QVector<QVariant>;

    SqlCipherDriver* cipherDriver() const;
    void clearRows();
    bool bindAll();
    // Reads the next row from the statement; false at the end or on an error.
    bool stepRow(Row& row);
    void readRow(Row& row) const;
    void setError(const QString& text, int type, int code);

    sqlite3_stmt* m_stmt = nullptr;
    int m_columns = 0;
    bool m_pending = false;  // exec already stepped onto the first row
    bool m_done = true;      // the statement has no further rows
    QVector<Row> m_rows;     // fetched rows, unless forward-only
    Row m_current;           // the current row of a forward-only query
    QSqlRecord m_record;
    QList<QByteArray> m_bound;  // keeps bound text and blob bytes alive until the next exec
};
