#pragma once
#include <QList>
#include <QSqlDriver>

struct sqlite3;
class SqlCipherResult;

// Registers SqlCipherDriver with Qt SQL under "QSQLCIPHER". Safe to call more than once.
// Call it before the first addDatabase("QSQLCIPHER", ...): at program start and in the
// main of every test that touches a database.
void registerSqlCipherDriver();

// Qt SQL driver over libsqlcipher's C API. The database name is the file path; the key is
// given by the caller as a "pragma key" statement (or sqlite3_key), never by the driver.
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

private:
    bool execSimple(const char* sql, const QString& what);

    sqlite3* m_db = nullptr;
    QList<SqlCipherResult*> m_results;  // not owned; they unregister themselves
};
