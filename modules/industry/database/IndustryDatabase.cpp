#include "modules/industry/database/IndustryDatabase.h"

#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
const char* const CaseColumns = "id,caseName,caseID,caseCompany,caseOperator";
const int SchemaVersion = 110;

// Texts are stored as text, never as NULL.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(value);
}

QVariant bytes(const QByteArray& data)
{
    return data.isNull() ? QVariant(QByteArray("", 0)) : QVariant(data);
}
}

IndustryDatabase::IndustryDatabase()
    : PatientDatabase(nullptr)
{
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
    return openFrom(QStringLiteral("Industry/databaseDir"), openTexts());
}

IndustryDatabase::OpenTexts IndustryDatabase::openTexts() const
{
    return {tr("Cannot create database"), tr("Cannot export database"), tr("Cannot detached database"),
        {tr("ID"), tr("Case Name"), tr("Case ID"), tr("Case Company"), tr("Case Operator")}};
}

QString IndustryDatabase::settingsGroup() const
{
    return name == QLatin1String("XYZDatabase") ? QStringLiteral("XYZMeasurements") : QStringLiteral("Industry");
}

bool IndustryDatabase::openFrom(const QString& folderKey, const OpenTexts& texts)
{
    CV_TRACE() << name;
    // A second opening starts from scratch: one connection, one case model.
    remove();
    {
        AppSettings s;
        dir = s.value(folderKey).toString();
    }
    // A stored folder ends in "/"; without one the database lives in the working directory.
    if (dir.isEmpty())
        dir = QDir::currentPath() + QLatin1Char('/');
    const QString legacyPath = dir + name + QStringLiteral(".dbb");
    const QString targetPath = dir + name + QStringLiteral(".dbb2");

    if (QFileInfo(legacyPath).isFile()) {
        // Both files present: the enciphered one is the current one; nothing is merged, and
        // no box, which would come back at every opening.
        if (QFileInfo::exists(targetPath))
            CV_TRACE() << "legacy file kept";
        else {
            const Migration migration = migrateLegacyFile(legacyPath, targetPath,
                {texts.cannotCreate, texts.cannotExport, texts.cannotDetach});
            if (migration == Migration::Unreadable)
                reportOpenFailure();
            if (migration != Migration::Done)
                return false;
        }
    }

    if (!openKeyed(targetPath)) {
        reportOpenFailure();
        return false;
    }
    createSchema();
    createIndexes({QStringLiteral("report_examination ON report (caseId, examinationDate)")}, QLatin1String(CaseColumns));
    CV_TRACE() << "databaseName: " << name;

    model = new QSqlQueryModel;
    model->setQuery(QStringLiteral("SELECT %1 FROM cases").arg(QLatin1String(CaseColumns)), connection());
    for (int section = 0; section < texts.headers.size(); ++section)
        model->setHeaderData(section, Qt::Horizontal, texts.headers.at(section), Qt::EditRole);
    return true;
}

void IndustryDatabase::createSchema()
{
    static const char* const statements[][2] = {
        {"create table cases (id int primary key, caseName varchar(40), caseID varchar(40),caseCompany "
         "varchar(40),caseOperator varchar(40))",
            "FAILED CREATING cases"},
        {"create table examinations (id int primary key , date varchar(40), caseId int)",
            "FAILED CREATING examinations"},
        {"create table files(id int primary key ,examinationDate varchar(40), caseId int, fileName varchar(1024), "
         "data blob)",
            "FAILED CREATING files"},
        {"create table report(id int primary key ,examinationDate varchar(40), caseId int, data text)", ""},
        {"CREATE TABLE version(id int primary key, number int)", "Failed creating version"},
        {nullptr, "Failed to input version"},
        {"CREATE TABLE additionalFields(id int primary key ,caseId int, title1 varchar(40), text1 text, title2 "
         "varchar(40), text2 text,title3 varchar(40), text3 text, title4 varchar(40), text4 text, title5 "
         "varchar(40), text5 text,title6 varchar(40), text6 text, title7 varchar(40), text7 text)",
            "Failed creating additionalFields"},
    };
    QSqlQuery query(connection());
    for (const auto& statement : statements) {
        const QString sql = statement[0]
            ? QString::fromLatin1(statement[0])
            : QStringLiteral("INSERT OR REPLACE INTO version(id, number) VALUES(0,") + QString::number(SchemaVersion)
                + QLatin1Char(')');
        if (!query.exec(sql))
            CV_TRACE() << statement[1];
    }
    query.finish();
}

// ---- cases

int IndustryDatabase::addCase(QStringList fields)
{
    CV_TRACE() << fields.size();
    if (fields.size() < 4)
        return -1;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE caseID = ?"));
    query.addBindValue(text(fields.at(1)));
    if (query.exec() && query.next()) {
        CV_TRACE() << "FALSE SELECTING";
        return -1;
    }
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("cases"), &ok);
    if (!ok) {
        CV_TRACE() << "FALSE SELECTING";
        return -1;
    }
    query.prepare(QStringLiteral(
        "INSERT INTO cases (id, caseName, caseID, caseCompany, caseOperator) VALUES (%1, ?, ?, ?, ?)")
                      .arg(newIdSql(QStringLiteral("cases"), empty)));
    for (int i = 0; i < 4; ++i)
        query.addBindValue(text(fields.at(i)));
    if (!query.exec()) {
        CV_TRACE() << "FALSE INSERTING";
        return -1;
    }
    if (!query.exec(QStringLiteral("SELECT max(id) FROM cases"))) {
        CV_TRACE() << "false selecting max id";
        return -1;
    }
    if (!query.next() || query.value(0).isNull())
        return 1;
    return query.value(0).toInt();
}

void IndustryDatabase::updateCase(int caseId, QStringList fields)
{
    CV_TRACE() << caseId;
    if (fields.size() < 4)
        return;
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec()) {
        CV_TRACE() << "FALSE id";
        return;
    }
    query.prepare(QStringLiteral(
        "REPLACE INTO cases (id, caseName, caseID, caseCompany, caseOperator) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(caseId);
    for (int i = 0; i < 4; ++i)
        query.addBindValue(text(fields.at(i)));
    if (!query.exec())
        CV_TRACE() << "FALSE updating";
}

bool IndustryDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    // All or nothing: a half-deleted case would keep files without its inspections.
    return deleteInTransaction(
        {
            {QStringLiteral("DELETE FROM files WHERE caseId = ?"), "FALSE DELETING files, SQL:"},
            {QStringLiteral("DELETE FROM report WHERE caseId = ?"), "FALSE DELETING report"},
            {QStringLiteral("DELETE FROM examinations WHERE caseId = ?"), "FALSE DELETING examinations, SQL:"},
            {QStringLiteral("DELETE FROM additionalFields WHERE caseId = ?"), ""},
            {QStringLiteral("DELETE FROM cases WHERE id = ?"), "FALSE DELETING cases"},
        },
        {caseId});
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
    const bool found = query.isActive() && query.next();
    QStringList result;
    for (int column = 0; column < 4; ++column)
        result << (found ? query.value(column).toString() : QString());
    return result;
}

int IndustryDatabase::getId(QString caseName, QString caseID, QString caseCompany, QString caseOperator)
{
    CV_TRACE();
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE caseName = ? AND caseID = ? AND caseCompany = ? AND "
                                 "caseOperator = ? ORDER BY rowid LIMIT 1"));
    for (const QString& value : {caseName, caseID, caseCompany, caseOperator})
        query.addBindValue(text(value));
    if (!query.exec()) {
        CV_TRACE() << "FALSE SELECTING id";
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

// ---- case list

QSqlQueryModel* IndustryDatabase::getModel()
{
    CV_TRACE();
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
    return deleteInTransaction(
        {
            {QStringLiteral("DELETE FROM files WHERE caseId = ? AND examinationDate = ?"),
                "FALSE DELETING files, SQL:"},
            {QStringLiteral("DELETE FROM report WHERE caseId = ? AND examinationDate = ?"), "FALSE DELETING report"},
            {QStringLiteral("DELETE FROM examinations WHERE caseId = ? AND date = ?"),
                "FALSE DELETING examinations, SQL:"},
        },
        {caseId, text(examinationDate)});
}

// ---- files

bool IndustryDatabase::writeFileToDatabase(int caseId, QStringList names, QByteArray data, QString examinationDate)
{
    CV_TRACE() << caseId << data.size();
    if (names.isEmpty()) {
        CV_TRACE() << "no name";
        return false;
    }
    QSqlQuery query(connection());
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("files"), &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    query.prepare(QStringLiteral("insert or replace into files(id,examinationDate,caseId,fileName,data) values "
                                 "(%1,:examinationDate,:caseId,:fileName,:data)")
                      .arg(newIdSql(QStringLiteral("files"), empty)));
    query.bindValue(QStringLiteral(":examinationDate"), text(examinationDate));
    query.bindValue(QStringLiteral(":caseId"), caseId);
    query.bindValue(QStringLiteral(":fileName"), text(names.at(0)));
    query.bindValue(QStringLiteral(":data"), bytes(data));
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

QByteArray IndustryDatabase::getFile(int caseId, QString examinationDate, QString fileName)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND fileName = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(fileName));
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
    query.addBindValue(text(fileName));
    query.addBindValue(text(examinationDate));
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
    const bool stored
        = replaceRow(QStringLiteral("report"), key, {caseId, text(examinationDate)}, {QStringLiteral("data")}, {bytes(notes)});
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
    query.addBindValue(text(examinationDate));
    if (!query.exec() || !query.next())
        return QString();
    QByteArray data = query.value(0).toByteArray();
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}
