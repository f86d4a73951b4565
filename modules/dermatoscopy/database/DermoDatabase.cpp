#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/ui/Trace.h"

#include <QSqlQuery>

namespace {
const char* const SettingsGroup = "Capillaroscopy Perlan";

// The creation statements in their order, with the trace of a failure (as a rule: the
// table exists already).
const char* const CreateStatements[][2] = {
    {"create table cases (id int primary key, name varchar(40), lastname varchar(40), gender int, "
     "idNumber varchar(40),birthDate varchar(40))",
        "FAILED CREATING cases"},
    {"create table examinations (id int primary key , date varchar(40), caseId int)",
        "FAILED CREATING examinations"},
    {"create table views(id int primary key ,examinationDate varchar(40), caseId int, imageId int, data blob)",
        "FAILED CREATING views"},
    {"create table images(id int primary key ,examinationDate varchar(40), caseId int, imageId int, "
     "filename varchar(1024), data blob)",
        "FAILED CREATING images"},
    {"create table files(id int primary key ,examinationDate varchar(40), caseId int, imageId int, x int, y int, "
     "filename varchar(1024), data blob, thumbnail blob)",
        "FAILED CREATING files"},
    {"create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, data TEXT, anamnesis TEXT, "
     "hereditary TEXT, skinType TEXT, prevSkinDis TEXT, status TEXT, actions TEXT, printedName TINYTEXT, "
     "acceptPhoto BIT, signed BIT)",
        "FAILED CREATING report"},
    {"create table flags(id int primary key ,examinationDate varchar(40), caseId int, imageId int, x int, y int, "
     "flag int)",
        "FAILED CREATING flag"},
    {"CREATE TABLE version(id int primary key, number int)", "Failed creating version"},
    {"CREATE TABLE additionalFields(id int primary key ,caseId int, title1 varchar(40), text1 text, "
     "title2 varchar(40), text2 text,title3 varchar(40), text3 text, title4 varchar(40), text4 text, "
     "title5 varchar(40), text5 text,title6 varchar(40), text6 text, title7 varchar(40), text7 text)",
        "Failed creating additionalFields"},
    {"create table summary(id int primary key, caseId int, examinationDate varchar(40),data blob)",
        "Faileed creating summaries"},
};
enum Table { Cases, Examinations, Views, Images, Files, Report, Flags, Version, AdditionalFields, Summary };

// The note columns an old report table lacks, each with its type.
const char* const ReportColumns[][2] = {
    {"anamnesis", "text"}, {"hereditary", "text"}, {"skinType", "text"}, {"prevSkinDis", "text"},
    {"status", "text"}, {"actions", "text"}, {"printedName", "TINYTEXT"}, {"acceptPhoto", "BIT"},
    {"signed", "BIT"},
};
}

DermoDatabase::DermoDatabase(QObject*)
    : PatientDatabase(nullptr)
{
    CV_TRACE();
    name = QStringLiteral("dermoDatabase");
}

DermoDatabase::~DermoDatabase()
{
    CV_TRACE();
}

// ---- opening

bool DermoDatabase::open()
{
    CV_TRACE();
    // A mole's history thumbnails are read from the last index alone, never through the
    // rows' large data.
    return openCaseFile({QString::fromLatin1(SettingsGroup) + QStringLiteral("/databaseDir"), false,
        QStringLiteral("SELECT id, name,lastname,idNumber,birthDate FROM cases"), clinicalHeaders(),
        {QStringLiteral("files_view ON files (caseId, examinationDate, imageId)"),
            QStringLiteral("files_thumbnails ON files (caseId, examinationDate, imageId, x, y, filename, thumbnail)"),
            QStringLiteral("flags_view ON flags (caseId, examinationDate, imageId)"),
            QStringLiteral("views_examination ON views (caseId, examinationDate)"),
            QStringLiteral("images_view ON images (caseId, examinationDate, imageId)"),
            QStringLiteral("report_examination ON report (caseId, examinationDate)"),
            QStringLiteral("summary_examination ON summary (caseId, examinationDate)")},
        QString()});
}

// ---- schema

void DermoDatabase::createDatabase()
{
    CV_TRACE();
    casesTableExisted = false;
    versionTableExisted = false;
    QSqlQuery query(connection());
    bool summaryCreated = false;
    for (int table = Cases; table <= Summary; ++table) {
        if (query.exec(QString::fromLatin1(CreateStatements[table][0]))) {
            summaryCreated = summaryCreated || table == Summary;
            continue;
        }
        switch (table) {
        case Cases:
            casesTableExisted = true;
            break;
        case Files:
            if (query.exec(QStringLiteral("SELECT thumbnail FROM files"))) {
                CV_TRACE() << "thumbnail already added";
            } else {
                CV_TRACE() << "No thumbnail column from files";
                query.exec(QStringLiteral("ALTER TABLE files ADD thumbnail blob"));
                CV_TRACE() << "Added thumbnail";
            }
            break;
        case Report:
            if (query.exec(QStringLiteral("SELECT anamnesis, hereditary, skinType, prevSkinDis, status, actions, "
                                          "printedName, acceptPhoto, signed FROM report"))) {
                CV_TRACE() << "anamnesis, hereditary, skinType, prevSkinDis, status, actions, printedName, signed "
                              "already added";
            } else {
                CV_TRACE() << "FAILED SELECTING";
                for (const auto& column : ReportColumns) {
                    if (!query.exec(QStringLiteral("ALTER TABLE report ADD %1 %2")
                                        .arg(QLatin1String(column[0]), QLatin1String(column[1]))))
                        CV_TRACE() << column[0] << " added?";
                }
                CV_TRACE() << "anamnesis, hereditary, skinType, prevSkinDis, status, actions, printedName, signed "
                              "added";
            }
            break;
        case Version:
            versionTableExisted = true;
            break;
        default:
            break;
        }
        CV_TRACE() << CreateStatements[table][1];
    }
    if (summaryCreated)
        query.exec(QStringLiteral("insert into summary Values(1,'0','0','0')"));
    query.finish();
}

void DermoDatabase::checkDatabase()
{
    CV_TRACE() << casesTableExisted << versionTableExisted;
    const int version = storedSchemaVersion();
    if (version == 100)
        updateDatabaseFromV100();
    else if (version == 110)
        updateDatabaseFromV110();
    storeSchemaVersion(120);
}

void DermoDatabase::updateDatabaseFromV100()
{
    CV_TRACE();
    struct Row {
        qint64 rowId;
        int caseId;
        QString examinationDate;
        int imageId;
        QString fileName;
        int x;
        int y;
    };
    QList<Row> rows;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT rowid, caseId, examinationDate, imageId, filename, x, y FROM files "
                                   "ORDER BY rowid")))
        CV_TRACE() << "ERROR SELECTING FROM files";
    while (query.isActive() && query.next()) {
        rows.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toString(),
            query.value(3).toInt(), query.value(4).toString(), query.value(5).toInt(), query.value(6).toInt()});
    }
    query.finish();
    CV_TRACE() << rows.size();

    // One commit for the whole upgrade instead of one per statement: opening an old file
    // with a thousand pictures would otherwise wait on thousands of disk syncs.
    QSqlDatabase db = connection();
    const bool inTransaction = db.transaction();
    for (const Row& row : qAsConst(rows)) {
        if (!row.fileName.contains(QLatin1String(".txt")))
            storeThumbnail(row.rowId, row.fileName);
        writeFlags(row.caseId, row.examinationDate, row.imageId, row.x, row.y, 0);
    }
    updateDatabaseFromV110();
    if (inTransaction && !db.commit()) {
        CV_TRACE() << "ERROR COMMITTING upgrade";
        db.rollback();
    }
}

void DermoDatabase::updateDatabaseFromV110()
{
    CV_TRACE();
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("DELETE FROM views WHERE imageId = 0 OR imageId = 1")))
        CV_TRACE() << "ERROR DELETING views";
}

// ---- cases

bool DermoDatabase::updateCase(int caseId, QStringList record)
{
    CV_TRACE() << caseId << record.size();
    return replaceCase(caseId,
        QStringLiteral(
            "INSERT OR REPLACE INTO cases (id, name, lastname, gender, idNumber, birthDate) VALUES (?, ?, ?, ?, ?, ?)"),
        record, 5);
}

int DermoDatabase::getGender(int caseId)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT gender FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec()) {
        CV_TRACE() << "FALSE SELECTING gender";
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

QSqlQuery DermoDatabase::viewQuery(const QString& head, int caseId, const QString& examinationDate, int imageId,
    const QString& tail, const QVariantList& headValues) const
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(head + QStringLiteral(" WHERE caseId = ? AND examinationDate = ? AND imageId = ?") + tail);
    for (const QVariant& value : headValues)
        query.addBindValue(value);
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(imageId);
    return query;
}

// ---- mole window

QString DermoDatabase::windowCondition()
{
    return QStringLiteral(" AND x BETWEEN ? AND ? AND y BETWEEN ? AND ?");
}

void DermoDatabase::bindWindow(QSqlQuery& query, int x, int y) const
{
    // With no picture on show the module sets -1; a mole is still found at its own point.
    const int t = qMax(0, moleTolerance);
    query.addBindValue(x - t);
    query.addBindValue(x + t);
    query.addBindValue(y - t);
    query.addBindValue(y + t);
}

// ---- writers

bool DermoDatabase::writeFileToDatabase(int caseId, QString examinationDate, int imageId, int x, int y,
    QString fileName, QByteArray data)
{
    CV_TRACE() << caseId << imageId << x << y << data.size();
    QSqlQuery query(connection());
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("files"), &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }

    QSqlQuery snap = viewQuery(QStringLiteral("SELECT x, y FROM flags"), caseId, examinationDate, imageId,
        windowCondition() + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    bindWindow(snap, x, y);
    if (snap.exec() && snap.next()) {
        x = snap.value(0).toInt();
        y = snap.value(1).toInt();
    }
    snap.finish();

    query.prepare(QStringLiteral("insert or replace into files(id,caseId,imageId,examinationDate,x,y,filename,data,"
                                 "thumbnail) values (%1,?,?,?,?,?,?,?,?)")
                      .arg(newIdSql(QStringLiteral("files"), empty)));
    query.addBindValue(caseId);
    query.addBindValue(imageId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(x);
    query.addBindValue(y);
    query.addBindValue(textValue(fileName));
    query.addBindValue(blobValue(data));
    query.addBindValue(blobValue(makeThumbnail(fileName, data)));
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

bool DermoDatabase::writeFlags(int caseId, QString examinationDate, int imageId, int x, int y, int flag)
{
    CV_TRACE() << caseId << imageId << x << y << flag;
    QSqlQuery query(connection());
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("flags"), &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    if (!empty) {
        QSqlQuery inWindow = viewQuery(QStringLiteral("SELECT x, y FROM flags"), caseId, examinationDate, imageId,
            windowCondition() + QStringLiteral(" LIMIT 1"));
        bindWindow(inWindow, x, y);
        const bool found = inWindow.exec() && inWindow.next();
        inWindow.finish();
        if (found) {
            QSqlQuery update = viewQuery(QStringLiteral("UPDATE flags SET flag = ?"), caseId, examinationDate,
                imageId, windowCondition(), {flag});
            bindWindow(update, x, y);
            if (!update.exec()) {
                CV_TRACE() << "ERROR";
                return false;
            }
            return true;
        }
    }
    query.prepare(QStringLiteral("insert or replace into flags(id,caseId,imageId,examinationDate,x,y,flag) "
                                 "values (%1,?,?,?,?,?,?)")
                      .arg(newIdSql(QStringLiteral("flags"), empty)));
    query.addBindValue(caseId);
    query.addBindValue(imageId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(x);
    query.addBindValue(y);
    query.addBindValue(flag);
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}
