#include "tests/support/TestCaseDatabase.h"

#include <QSqlQuery>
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
    createDatabase();
    model = new QSqlQueryModel;
    model->setQuery(QStringLiteral("SELECT id, name, lastname, idNumber, birthDate FROM cases"), connection());
    const char* const titles[] = {"Id", "First Name", "Last Name", "ID Number", "Birth Date"};
    for (int i = 0; i < 5; ++i)
        model->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(titles[i]));
    startDeferredCheck();
    return true;
}

void TestCaseDatabase::createDatabase()
{
    QSqlQuery query(connection());
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS cases (id int primary key, name varchar(40), "
                              "lastname varchar(40), gender int, idNumber varchar(40), birthDate varchar(40))"));
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS examinations (id int primary key, date varchar(40), caseId int)"));
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS files (id int primary key, caseId int, "
                              "examinationDate varchar(40), finger varchar(40), filename varchar(1024), data blob)"));
    QString fields;
    for (int i = 1; i <= 7; ++i)
        fields += QStringLiteral(", title%1 varchar(40), text%1 text").arg(i);
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS additionalFields (id int primary key, caseId int%1)").arg(fields));
}
