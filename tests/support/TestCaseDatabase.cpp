/*
 * Creates a fresh keyed case database and a table model over its cases. open() clears the old
 * database, opens the file, creates the tables, fills the model and then starts the deferred
 * check; each step relies on the one before.
 */
#include "tests/support/TestCaseDatabase.h"

#include <QSqlQueryModel>

TestCaseDatabase::TestCaseDatabase(const QString& filePath, const QString& connectionName)
    : m_filePath(filePath.isEmpty() ? m_dir.filePath(QStringLiteral("testDatabase.dbb2")) : filePath)
{
    name = connectionName;
}

TestCaseDatabase::~TestCaseDatabase() = default;

bool TestCaseDatabase::open()
{
    // As the module databases: a second opening (the case manager's) starts from scratch.
    remove();
    if (!openKeyed(m_filePath)) {
        reportOpenFailure();
        return false;
    }
    // Both failure exits come before `model` is assigned, so use it only after open() returned
    // true.
    if (!createDatabase()) {
        remove();
        return false;
    }
    model = new QSqlQueryModel;
    model->setQuery(QStringLiteral("SELECT id, name, lastname, idNumber, birthDate FROM cases"), connection());
    const char* const titles[] = {"Id", "First Name", "Last Name", "ID Number", "Birth Date"};
    // Headers can be set only for columns the query already has, so this follows setQuery(). The
    // titles match the SELECT by position.
    for (int i = 0; i < 5; ++i)
        model->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(titles[i]));
    startDeferredCheck();
    return true;
}

bool TestCaseDatabase::createDatabase()
{
    // The query in open() names columns of `cases`, so renaming one there means changing both.
    return createTables({
        {QStringLiteral("cases"),
            QStringLiteral("CREATE TABLE cases (id int primary key, name varchar(40), lastname varchar(40), "
                           "gender int, idNumber varchar(40), birthDate varchar(40))"),
            QString(), {}},
        examinationsTable(),
        {QStringLiteral("files"),
            QStringLiteral("CREATE TABLE files (id int primary key, caseId int, examinationDate varchar(40), "
                           "finger varchar(40), filename varchar(1024), data blob)"),
            QString(), {}},
        additionalFieldsTable(),
    });
}
