/*
 * Keeps cases, their inspections, files and notes in SQL tables, leaving table creation, inserts,
 * replaces and transactions to helpers inherited from PatientDatabase. The code here supplies the
 * table names, statements and value order, and runs its own queries only for single reads and for
 * removing a file. An open() passes its settings key to openFrom(), and the queries then go
 * through connection(). A case is found by its numeric id, while files and notes hang on the pair
 * of case id and inspection date, so both must be passed exactly as they were stored.
 */
#include "modules/industry/database/IndustryDatabase.h"

#include "framework/ui/Trace.h"

#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// One list serves the opening query, getModel() and searchModel(), so the case list keeps the same
// column order in all three. openFrom() also splits it at the commas, so a space after a comma
// would become part of a column name.
const char* const CaseColumns = "id,caseName,caseID,caseCompany,caseOperator";
const int SchemaVersion = 110;
}

IndustryDatabase::IndustryDatabase()
    : PatientDatabase(nullptr)
{
    // settingsGroup() decides by this name. A derived constructor's body runs after this one and
    // may overwrite it, which has to happen before the database is opened.
    name = QStringLiteral("industryDatabase");
    CV_TRACE();
}

IndustryDatabase::~IndustryDatabase()
{
    CV_TRACE();
}

// ---- opening

bool IndustryDatabase::open()
{
    CV_TRACE();
    return openFrom(QStringLiteral("Industry/databaseDir"));
}

// The group depends on the name alone: "XYZDatabase" gives "XYZMeasurements", every other name
// gives "Industry". A derived class with a new name would therefore share the industrial fields.
QString IndustryDatabase::settingsGroup() const
{
    return name == QLatin1String("XYZDatabase") ? QStringLiteral("XYZMeasurements") : QStringLiteral("Industry");
}

// The five titles stand in the order of the five names in CaseColumns; a column added there needs
// a title at the same place. The index covers the two columns by which loadText() and saveFile()
// find a notes row.
bool IndustryDatabase::openFrom(const QString& folderKey)
{
    CV_TRACE() << name;
    // A stored folder ends in "/"; without one the database lives in the working directory.
    return openCaseFile({folderKey, true, QStringLiteral("SELECT %1 FROM cases").arg(QLatin1String(CaseColumns)),
        {tr("ID"), tr("Case Name"), tr("Case ID"), tr("Case Company"), tr("Case Operator")},
        {QStringLiteral("report_examination ON report (caseId, examinationDate)")}, QLatin1String(CaseColumns),
        QString::fromLatin1(CaseColumns).split(QLatin1Char(','))});
}

// The tables are linked only by the values of caseId and the inspection date, with no foreign
// keys, so deleting a case or an inspection has to name each dependent table itself. In SQLite a
// key declared "int" rather than "integer" is separate from rowid, which is why queries that order
// by rowid do not simply follow id.
bool IndustryDatabase::createDatabase()
{
    CV_TRACE();
    return createTables({
        {QStringLiteral("cases"),
            QStringLiteral("create table cases (id int primary key, caseName varchar(40), caseID varchar(40),"
                           "caseCompany varchar(40),caseOperator varchar(40))"),
            QString(), {}},
        examinationsTable(),
        {QStringLiteral("files"),
            QStringLiteral("create table files(id int primary key ,examinationDate varchar(40), caseId int, "
                           "fileName varchar(1024), data blob)"),
            QString(), {}},
        {QStringLiteral("report"),
            QStringLiteral("create table report(id int primary key ,examinationDate varchar(40), caseId int, data text)"),
            QString(), {}},
        versionTable(),
        additionalFieldsTable(),
    });
}

bool IndustryDatabase::checkDatabase()
{
    // No upgrade steps: the number is written, never compared.
    return storeSchemaVersion(SchemaVersion);
}

// ---- cases

int IndustryDatabase::addCase(QStringList fields)
{
    CV_TRACE() << fields.size();
    // The 1 is the position of the case ID in fields, the value that must not be taken yet. The 4
    // is the number of fields and matches the four question marks, in the order name, ID, company,
    // operator.
    return insertCase(QStringLiteral("caseID"), 1,
        QStringLiteral("INSERT INTO cases (id, caseName, caseID, caseCompany, caseOperator) VALUES (%1, ?, ?, ?, ?)"),
        fields, 4);
}

bool IndustryDatabase::updateCase(int caseId, QStringList fields)
{
    CV_TRACE() << caseId;
    // REPLACE removes the row with this id and inserts a new one, so all four fields must be
    // given, including the unchanged ones. The id stays the same, which keeps inspections and
    // files attached.
    return replaceCase(caseId,
        QStringLiteral("REPLACE INTO cases (id, caseName, caseID, caseCompany, caseOperator) VALUES (?, ?, ?, ?, ?)"),
        fields, 4);
}

// The list holds the tables whose rows belong to a case. A new table with a caseId column has to
// be added here, or its rows would outlive the case.
bool IndustryDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    // All or nothing: a half-deleted case would keep files without its inspections.
    return deleteCaseFrom(caseId,
        {QStringLiteral("files"), QStringLiteral("report"), QStringLiteral("examinations"),
            QStringLiteral("additionalFields")});
}

QStringList IndustryDatabase::getCaseInfo(int caseId)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT caseName, caseID, caseCompany, caseOperator FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec())
        CV_TRACE() << "FALSE SELECTING";
    // A failed exec() leaves the query inactive, so a failure and an unknown id both end as not
    // found. The result has four entries either way, empty ones in that case, and can be indexed
    // without checking its size.
    const bool found = query.isActive() && query.next();
    QStringList result;
    for (int column = 0; column < 4; ++column)
        result << (found ? query.value(column).toString() : QString());
    return result;
}

int IndustryDatabase::getId(QString caseName, QString caseID, QString caseCompany, QString caseOperator)
{
    CV_TRACE();
    // All four fields must match. When several cases share them, the one with the lowest rowid is
    // taken.
    return findCase(QStringLiteral("SELECT id FROM cases WHERE caseName = ? AND caseID = ? AND caseCompany = ? AND "
                                   "caseOperator = ? ORDER BY rowid LIMIT 1"),
        {caseName, caseID, caseCompany, caseOperator});
}

// ---- case list

QSqlQueryModel* IndustryDatabase::getModel()
{
    CV_TRACE();
    // Setting the query again runs the select anew, which brings added, changed or deleted cases
    // into the list while the model object stays the same.
    if (model)
        model->setQuery(QStringLiteral("SELECT %1 FROM cases").arg(QLatin1String(CaseColumns)), connection());
    return model;
}

QSqlQueryModel* IndustryDatabase::searchModel(QString text, QString sortColumn, QString searchColumn, bool ascending)
{
    // The typed text is case data: only the column names are traced.
    CV_TRACE() << sortColumn << searchColumn << ascending;
    return searchCases(QLatin1String(CaseColumns), settingsGroup(), text, sortColumn, searchColumn, ascending);
}

// ---- inspections

QStringList IndustryDatabase::getExaminations(int caseId)
{
    CV_TRACE() << caseId;
    return openExamination(caseId);
}

bool IndustryDatabase::deleteExamination(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    // The three statements share one list of bound values, so each must have its placeholders in
    // the order case, then date. The date column is called "date" in examinations and
    // "examinationDate" in the other two.
    return deleteInTransaction(
        {
            {QStringLiteral("DELETE FROM files WHERE caseId = ? AND examinationDate = ?"),
                "FALSE DELETING files, SQL:"},
            {QStringLiteral("DELETE FROM report WHERE caseId = ? AND examinationDate = ?"), "FALSE DELETING report"},
            {QStringLiteral("DELETE FROM examinations WHERE caseId = ? AND date = ?"),
                "FALSE DELETING examinations, SQL:"},
        },
        {caseId, textValue(examinationDate)});
}

// ---- files

bool IndustryDatabase::writeFileToDatabase(int caseId, QStringList names, QByteArray data, QString examinationDate)
{
    CV_TRACE() << caseId << data.size();
    // names.at(0) below needs at least one entry. Further names are ignored.
    if (names.isEmpty()) {
        CV_TRACE() << "no name";
        return false;
    }
    return insertRow(QStringLiteral("files"),
        {QStringLiteral("examinationDate"), QStringLiteral("caseId"), QStringLiteral("fileName"), QStringLiteral("data")},
        {textValue(examinationDate), caseId, textValue(names.at(0)), blobValue(data)});
}

// An empty answer can mean a failed query, no such row or a file stored without data. The table
// itself allows several rows with one name: this reads the one with the lowest rowid, while
// removeFile() deletes them all.
QByteArray IndustryDatabase::getFile(int caseId, QString examinationDate, QString fileName)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND fileName = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    // Texts go through textValue() when written and when searched, so that both sides of the
    // comparison have the same form.
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(fileName));
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

bool IndustryDatabase::removeFile(int caseId, QString fileName, QString examinationDate)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM files WHERE caseId = ? AND fileName = ? AND examinationDate = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(fileName));
    query.addBindValue(textValue(examinationDate));
    // Only a failed statement counts as an error; deleting zero rows is a success.
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

// ---- notes

bool IndustryDatabase::saveFile(int caseId, QString examinationDate, QByteArray notes)
{
    CV_TRACE() << caseId << notes.size();
    // One notes row per inspection, replaced in place.
    const QStringList key = {QStringLiteral("caseId"), QStringLiteral("examinationDate")};
    // Case and date form the key, so saving twice for the same inspection leaves the second text
    // in its one row. The notes are bound as bytes, and loadText() reads bytes back before
    // storedText() makes a string of them.
    const bool stored
        = replaceRow(QStringLiteral("report"), key, {caseId, textValue(examinationDate)}, {QStringLiteral("data")}, {blobValue(notes)});
    CV_TRACE() << stored;
    return stored;
}

QString IndustryDatabase::loadText(int caseId, QString examinationDate)
{
    CV_TRACE() << "id: " << caseId << "date: " << examinationDate;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT data FROM report WHERE caseId = ? AND examinationDate = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    // No notes yet and a failed query look the same to the caller: an empty text.
    if (!query.exec() || !query.next())
        return QString();
    return storedText(query.value(0).toByteArray());
}
