#include "modules/capillaroscopy/database/CapiDatabase.h"

#include <QSqlQuery>

#include "framework/ui/Trace.h"

namespace {
const char* const BaseName = "CorvaneData";
const char* const CommentsName = "report.txt";
const int SchemaVersion = 110;
const int NoFlag = 1000;
QString additionalFieldColumns()
{
    QString columns;
    for (int i = 1; i <= 7; ++i)
        columns += QStringLiteral(", title%1 varchar(40), text%1 text").arg(i);
    return columns;
}

}

CapiDatabase::CapiDatabase(QObject* parent)
    : PatientDatabase(parent)
{
    CV_TRACE();
    name = QString::fromLatin1(BaseName);
}

CapiDatabase::~CapiDatabase()
{
    CV_TRACE();
}

// ---- opening

bool CapiDatabase::open()
{
    CV_TRACE();
    // The history popup reads a finger's thumbnails from the last index alone, never
    // through the rows' large data: a thumbnail stored after a picture is reached only by
    // reading every overflow page of that picture. Its few KB a row are cheap beside it.
    return openCaseFile({QStringLiteral("Capillaroscopy/databaseDir"), false,
        QStringLiteral("SELECT id, name, lastname, IdNumber, birthDate FROM cases"), clinicalHeaders(),
        {QStringLiteral("files_finger ON files (caseId, examinationDate, finger)"),
            QStringLiteral("files_thumbnails ON files (caseId, examinationDate, finger, filename, thumbnail)"),
            QStringLiteral("flags_finger ON flags (caseId, examinationDate, finger)"),
            QStringLiteral("report_examination ON report (caseId, examinationDate)"),
            QStringLiteral("summary_examination ON summary (caseId, examinationDate)")},
        QString()});
}

// ---- schema

void CapiDatabase::createDatabase()
{
    CV_TRACE();
    casesTableExisted = false;
    versionTableExisted = false;
    QSqlQuery query(connection());

    if (!query.exec(QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                                   "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))"))) {
        CV_TRACE() << "FAILED CREATING cases";
        casesTableExisted = true;
    }
    if (!query.exec(QStringLiteral("create table examinations (id int primary key, date varchar(40), caseId int)")))
        CV_TRACE() << "FAILED CREATING examinations";

    if (!query.exec(QStringLiteral("create table files (id int primary key, caseId int, examinationDate varchar(40), "
                                   "finger varchar(40), filename varchar(1024), data blob, thumbnail blob)"))) {
        if (!query.exec(QStringLiteral("SELECT thumbnail FROM files LIMIT 1"))) {
            CV_TRACE() << "No thumbnail column from files";
            query.exec(QStringLiteral("ALTER TABLE files ADD thumbnail blob"));
            CV_TRACE() << "Added thumbnail";
        } else {
            CV_TRACE() << "thumbnail already added";
        }
    }

    if (query.exec(QStringLiteral("create table summary (id int primary key, caseId int, "
                                  "examinationDate varchar(40), data blob)"))) {
        query.exec(QStringLiteral("INSERT INTO summary VALUES (1, '0', '0', '0')"));
    } else {
        CV_TRACE() << "Faileed creating summaries";
    }

    if (!query.exec(QStringLiteral("create table flags (id int primary key, caseId int, examinationDate varchar(40), "
                                   "finger varchar(40), flag int)")))
        CV_TRACE() << "FAILED CREATING flag";

    if (query.exec(QStringLiteral("CREATE TABLE report (id int primary key, examinationDate VARCHAR(40), caseId INT, "
                                  "data TEXT, anamnesis TEXT, status TEXT, actions TEXT, printedName TINYTEXT, "
                                  "signed BIT)"))) {
        query.exec(QStringLiteral("INSERT INTO report VALUES (1, '0', 0, '0', '0', '0', '0', '0', 0)"));
    } else {
        if (!query.exec(QStringLiteral("SELECT anamnesis, status, actions, printedName, signed FROM report LIMIT 1"))) {
            CV_TRACE() << "FAILED SELECTING";
            static const char* const columns[][2] = {
                {"ALTER TABLE report ADD anamnesis text", "anamnesis added?"},
                {"ALTER TABLE report ADD status text", "status added?"},
                {"ALTER TABLE report ADD actions text", "actions added?"},
                {"ALTER TABLE report ADD printedName TINYTEXT", "printedName added?"},
                {"ALTER TABLE report ADD signed BIT", "signed added?"},
            };
            for (const auto& column : columns) {
                if (!query.exec(QString::fromLatin1(column[0])))
                    CV_TRACE() << column[1];
            }
            CV_TRACE() << "anamnesis, status, actions, printedName, signed added";
        } else {
            CV_TRACE() << "anamnesis, status, actions, printedName, signed already added";
        }
        CV_TRACE() << "FAILED CREATING report";
    }

    if (!query.exec(QStringLiteral("create table version (id int primary key, number int)"))) {
        CV_TRACE() << "Failed creating version";
        versionTableExisted = true;
    }
    if (!query.exec(QStringLiteral("create table additionalFields (id int primary key, caseId int%1)")
                        .arg(additionalFieldColumns())))
        CV_TRACE() << "Failed creating additionalFields";
}

void CapiDatabase::checkDatabase()
{
    CV_TRACE();
    if (storedSchemaVersion() == 100)
        updateDatabaseFromV100();
    storeSchemaVersion(SchemaVersion);
}

void CapiDatabase::updateDatabaseFromV100()
{
    CV_TRACE();
    QSqlDatabase db = connection();
    struct Row {
        qint64 rowid;
        int caseId;
        QString examination;
        QString finger;
        QString fileName;
    };
    QList<Row> pictures;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT rowid, caseId, examinationDate, finger, filename FROM files "
                                       "ORDER BY rowid"))) {
            CV_TRACE() << "ERROR SELECTING FROM files";
        } else {
            while (query.next()) {
                if (!query.value(4).toString().contains(QLatin1String(".txt")))
                    pictures.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toString(),
                        query.value(3).toString(), query.value(4).toString()});
            }
        }
    }
    // One transaction for the whole upgrade: thousands of single commits would take minutes.
    const bool inTransaction = db.transaction();
    for (const Row& row : qAsConst(pictures)) {
        storeThumbnail(row.rowid, row.fileName);
        if (!writeFlags(row.caseId, row.examination, row.finger, 0))
            CV_TRACE() << "ERROR writing flag";
    }

    struct Comments {
        int caseId;
        QString examination;
        QString text;
    };
    QList<Comments> comments;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT caseId, examinationDate, data FROM files WHERE filename = ? "
                                     "ORDER BY rowid"));
        query.addBindValue(QString::fromLatin1(CommentsName));
        if (!query.exec()) {
            CV_TRACE() << "ERROR SELECTING FROM reports";
        } else {
            while (query.next())
                comments.append({query.value(0).toInt(), query.value(1).toString(),
                    storedText(query.value(2).toByteArray())});
        }
    }
    for (const Comments& row : qAsConst(comments)) {
        QSqlQuery query(db);
        bool ok = false;
        const bool empty = tableIsEmpty(query, QStringLiteral("report"), &ok);
        if (!ok) {
            // Taking id 1 blindly would replace a row of another examination.
            CV_TRACE() << "ERROR SELECTING FROM report";
            continue;
        }
        if (!query.prepare(QStringLiteral("INSERT OR REPLACE INTO report (id, examinationDate, caseId, data) "
                                          "VALUES (%1, ?, ?, ?)")
                               .arg(newIdSql(QStringLiteral("report"), empty)))) {
            CV_TRACE() << "Error preparing query";
            continue;
        }
        query.addBindValue(textValue(row.examination));
        query.addBindValue(row.caseId);
        query.addBindValue(textValue(row.text));
        if (!query.exec())
            CV_TRACE() << "ERROR moving report";
    }
    if (inTransaction && !db.commit())
        CV_TRACE() << "ERROR committing the upgrade";
    CV_TRACE() << pictures.size() << comments.size();
}

// ---- cases

int CapiDatabase::addCase(QStringList record)
{
    CV_TRACE() << record.size();
    return insertCase(QStringLiteral("idNumber"), 2,
        QStringLiteral("INSERT INTO cases (id, name, lastname, idNumber, birthDate, caseFolder) "
                       "VALUES (%1, ?, ?, ?, ?, '')"),
        record, 4);
}

bool CapiDatabase::updateCase(int caseId, QStringList record)
{
    CV_TRACE() << caseId;
    return replaceCase(caseId,
        QStringLiteral("INSERT OR REPLACE INTO cases (id, name, lastname, idNumber, birthDate, caseFolder) "
                       "VALUES (?, ?, ?, ?, ?, '')"),
        record, 4);
}

bool CapiDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    // All or nothing: a half-deleted case would keep rows nobody can reach. The base's
    // steps again, with this module's own tables among them.
    return deleteInTransaction(
        {
            {QStringLiteral("DELETE FROM files WHERE caseId = ?"), "FALSE DELETING files, SQL:"},
            {QStringLiteral("DELETE FROM flags WHERE caseId = ?"), "FALSE DELETING flags"},
            {QStringLiteral("DELETE FROM report WHERE caseId = ?"), "FALSE DELETING report"},
            {QStringLiteral("DELETE FROM examinations WHERE caseId = ?"), "FALSE DELETING examinations, SQL:"},
            {QStringLiteral("DELETE FROM summary WHERE caseId = ?"), "FALSE DELETING summary"},
            {QStringLiteral("DELETE FROM additionalFields WHERE caseId = ?"), "FALSE DELETING additionalFields"},
            {QStringLiteral("DELETE FROM cases WHERE id = ?"), "FALSE DELETING cases"},
        },
        {caseId});
}

// ---- examinations

bool CapiDatabase::deleteExamination(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return deleteInTransaction(
        {
            {QStringLiteral("DELETE FROM files WHERE caseId = ? AND examinationDate = ?"),
                "FALSE DELETING files, SQL:"},
            {QStringLiteral("DELETE FROM summary WHERE caseId = ? AND examinationDate = ?"),
                "FALSE DELETING summary"},
            {QStringLiteral("DELETE FROM flags WHERE caseId = ? AND examinationDate = ?"), "FALSE DELETING flags"},
            {QStringLiteral("DELETE FROM report WHERE caseId = ? AND examinationDate = ?"), "FALSE DELETING report"},
            {QStringLiteral("DELETE FROM examinations WHERE caseId = ? AND date = ?"),
                "FALSE DELETING examinations, SQL:"},
        },
        {caseId, textValue(examinationDate)});
}

// ---- files

bool CapiDatabase::writeFileToDatabase(int caseId, QStringList file, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    QSqlQuery query(connection());
    applyKey(query);
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("files"), &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    while (file.size() < 3)
        file << QString();
    const QByteArray thumbnail = makeThumbnail(file.at(0), data);
    query.prepare(QStringLiteral("INSERT INTO files (id, caseId, examinationDate, finger, filename, data, thumbnail) "
                                 "VALUES (%1, ?, ?, ?, ?, ?, ?)")
                      .arg(newIdSql(QStringLiteral("files"), empty)));
    query.addBindValue(caseId);
    query.addBindValue(textValue(file.at(1)));
    query.addBindValue(textValue(file.at(2)));
    query.addBindValue(textValue(file.at(0)));
    query.addBindValue(blobValue(data));
    query.addBindValue(blobValue(thumbnail));
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

QStringList CapiDatabase::fingersHolding(int caseId, QString examinationDate, QString fileName)
{
    CV_TRACE() << caseId;
    return fingerColumn(QStringLiteral(" AND filename = ?"), caseId, examinationDate, {textValue(fileName)});
}

QStringList CapiDatabase::getFileFingers(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return fingerColumn(QString(), caseId, examinationDate, {});
}

QStringList CapiDatabase::fingerColumn(
    const QString& condition, int caseId, const QString& examinationDate, const QVariantList& values)
{
    QStringList fingers;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT finger FROM files WHERE caseId = ? AND examinationDate = ?") + condition
        + QStringLiteral(" ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return fingers;
    }
    while (query.next())
        fingers << query.value(0).toString();
    return fingers;
}

bool CapiDatabase::deleteFile(int caseId, QString examinationDate, QString finger, QString fileName)
{
    CV_TRACE() << caseId << finger;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral(
        "DELETE FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ? AND filename = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    query.addBindValue(textValue(fileName));
    if (query.exec())
        return true;
    CV_TRACE() << "FALSE DELETING files";
    return false;
}

bool CapiDatabase::changeDataOfFile(
    int caseId, QString examinationDate, QString finger, QString fileName, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("UPDATE files SET data = ? WHERE caseId = ? AND examinationDate = ? AND finger = ? "
                                 "AND filename = ?"));
    query.addBindValue(blobValue(data));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    query.addBindValue(textValue(fileName));
    if (!query.exec()) {
        CV_TRACE() << "FALSE UPDATING files";
        return false;
    }
    return query.numRowsAffected() > 0;
}

QByteArray CapiDatabase::getFile(int caseId, QString examinationDate, QString finger, QString fileName)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ? "
                                 "AND filename = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    query.addBindValue(textValue(fileName));
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return QByteArray();
    }
    return query.next() ? query.value(0).toByteArray() : QByteArray();
}

void CapiDatabase::getThumbnails(
    int caseId, QString examinationDate, QString finger, QStringList* names, QList<QByteArray>* thumbnails)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // Without ORDER BY the covering index answers alone; the rows are put in order here.
    query.prepare(QStringLiteral("SELECT rowid, filename, thumbnail FROM files WHERE caseId = ? "
                                 "AND examinationDate = ? AND finger = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return;
    }
    const int before = names->size();
    appendInStorageOrder(query, names, thumbnails);
    CV_TRACE() << names->size() - before;
}

// ---- flags

int CapiDatabase::getFlag(int caseId, QString examinationDate, QString finger)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT flag FROM flags WHERE caseId = ? AND examinationDate = ? AND finger = ? "
                                 "ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return NoFlag;
    }
    return query.next() ? query.value(0).toInt() : NoFlag;
}

bool CapiDatabase::writeFlags(int caseId, QString examinationDate, QString finger, int flag)
{
    CV_TRACE() << caseId << flag;
    QSqlQuery query(connection());
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("flags"), &ok);
    if (!ok) {
        // Taking id 1 blindly could replace another finger's row.
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    if (!empty) {
        query.prepare(QStringLiteral("SELECT id FROM flags WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
        query.addBindValue(caseId);
        query.addBindValue(textValue(examinationDate));
        query.addBindValue(textValue(finger));
        if (query.exec() && query.next()) {
            CV_TRACE() << "has that finger returning";
            query.finish();
            query.prepare(QStringLiteral("UPDATE flags SET flag = ? WHERE caseId = ? AND examinationDate = ? "
                                         "AND finger = ?"));
            query.addBindValue(flag);
            query.addBindValue(caseId);
            query.addBindValue(textValue(examinationDate));
            query.addBindValue(textValue(finger));
            if (!query.exec()) {
                CV_TRACE() << "ERROR";
                return false;
            }
            return true;
        }
        query.finish();
    }
    if (!query.prepare(QStringLiteral("INSERT INTO flags (id, caseId, examinationDate, finger, flag) "
                                      "VALUES (%1, ?, ?, ?, ?)")
                           .arg(newIdSql(QStringLiteral("flags"), empty)))) {
        CV_TRACE() << "Error preparing query";
        return false;
    }
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    query.addBindValue(flag);
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

bool CapiDatabase::deleteFlag(int caseId, QString examinationDate, QString finger)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM flags WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    if (!query.exec()) {
        CV_TRACE() << "FALSE DELETING flags";
        return false;
    }
    return true;
}

// ---- notes record and summary

void CapiDatabase::getNotes(int caseId, QString examinationDate, QStringList* notes, QList<bool>* states)
{
    CV_TRACE() << caseId;
    const QVariantList row = examinationRow(QStringLiteral("report"),
        QStringLiteral("data, anamnesis, status, actions, printedName, signed"), caseId, examinationDate);
    const bool found = !row.isEmpty();
    for (int i = 0; i < 5; ++i)
        notes->append(found ? row.at(i).toString() : QString::fromLatin1(""));
    states->append(found && row.at(5).toInt() != 0);
}

bool CapiDatabase::getSigned(int caseId, QString examinationDate)
{
    return examinationRow(QStringLiteral("report"), QStringLiteral("signed"), caseId, examinationDate).value(0).toInt()
        != 0;
}

bool CapiDatabase::writeNotes(int caseId, QString examinationDate, QStringList notes, QList<bool> states)
{
    CV_TRACE() << caseId << states.value(0);
    QVariantList values;
    for (int i = 0; i < 5; ++i)
        values << textValue(notes.value(i));
    values << (states.value(0) ? 1 : 0);
    return writeExaminationRow(QStringLiteral("report"), caseId, examinationDate,
        {QStringLiteral("data"), QStringLiteral("anamnesis"), QStringLiteral("status"), QStringLiteral("actions"),
            QStringLiteral("printedName"), QStringLiteral("signed")},
        values);
}

QByteArray CapiDatabase::getSummary(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    // Several rows of one examination: the last one stored wins.
    return examinationRow(QStringLiteral("summary"), QStringLiteral("data"), caseId, examinationDate, true)
        .value(0)
        .toByteArray();
}

bool CapiDatabase::writeSummary(int caseId, QString examinationDate, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    return writeExaminationRow(QStringLiteral("summary"), caseId, examinationDate, {QStringLiteral("data")}, {blobValue(data)});
}
