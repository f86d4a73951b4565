#include "modules/capillaroscopy/database/CapiDatabase.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"

namespace {
const char* const BaseName = "CorvaneData";
const char* const CommentsName = "report.txt";
const int SchemaVersion = 110;
const int NoFlag = 1000;
const QStringList ExaminationKey = {QStringLiteral("caseId"), QStringLiteral("examinationDate")};

// Texts are stored as text, never as NULL.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(value);
}

QVariant blob(const QByteArray& data)
{
    return data.isNull() ? QVariant(QByteArray("", 0)) : QVariant(data);
}

QString additionalFieldColumns()
{
    QString columns;
    for (int i = 1; i <= 7; ++i)
        columns += QStringLiteral(", title%1 varchar(40), text%1 text").arg(i);
    return columns;
}

// A stored text, read up to its first NUL.
QString storedText(QByteArray data)
{
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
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
    {
        AppSettings s;
        dir = s.value(QStringLiteral("Capillaroscopy/databaseDir")).toString();
    }
    // The folder setting ends with a separator: the names join it directly.
    const QString legacyPath = dir + name + QStringLiteral(".dbb");
    const QString filePath = dir + name + QStringLiteral(".dbb2");
    if (QFileInfo::exists(legacyPath)) {
        if (QFileInfo::exists(filePath)) {
            // Both present: the enciphered file is the database; the plain one is left alone.
            CV_TRACE() << "legacy file kept";
        } else {
            const Migration migration = migrateLegacyFile(legacyPath, filePath,
                {tr("Cannot create database"), tr("Cannot export database"), tr("Cannot detached database")});
            if (migration == Migration::Unreadable)
                reportOpenFailure();
            if (migration != Migration::Done)
                return false;
        }
    }
    if (!openKeyed(filePath)) {
        reportOpenFailure();
        return false;
    }
    createDatabase();
    // The history popup reads a finger's thumbnails from the last index alone, never
    // through the rows' large data.
    createIndexes({QStringLiteral("files_finger ON files (caseId, examinationDate, finger)"),
        QStringLiteral("files_thumbnails ON files (caseId, examinationDate, finger, filename, thumbnail)"),
        QStringLiteral("flags_finger ON flags (caseId, examinationDate, finger)"),
        QStringLiteral("report_examination ON report (caseId, examinationDate)"),
        QStringLiteral("summary_examination ON summary (caseId, examinationDate)")});
    model = new QSqlQueryModel;
    model->setQuery(QStringLiteral("SELECT id, name, lastname, IdNumber, birthDate FROM cases"), connection());
    const char* const headers[] = {
        QT_TR_NOOP("ID"), QT_TR_NOOP("First Name"), QT_TR_NOOP("Last Name"), QT_TR_NOOP("ID Number"),
        QT_TR_NOOP("Birth Date")};
    for (int column = 0; column < 5; ++column)
        model->setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::EditRole);
    checkDatabase();
    return true;
}

// ---- schema

void CapiDatabase::createDatabase()
{
    CV_TRACE();
    m_casesExisted = false;
    m_versionExisted = false;
    QSqlQuery query(connection());

    if (!query.exec(QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                                   "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))"))) {
        CV_TRACE() << "FAILED CREATING cases";
        m_casesExisted = true;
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
        m_versionExisted = true;
    }
    if (!query.exec(QStringLiteral("create table additionalFields (id int primary key, caseId int%1)")
                        .arg(additionalFieldColumns())))
        CV_TRACE() << "Failed creating additionalFields";
}

void CapiDatabase::checkDatabase()
{
    CV_TRACE();
    QSqlQuery query(connection());
    int version = 0;
    if (!query.exec(QStringLiteral("SELECT number FROM version")))
        CV_TRACE() << "ERROR SELECTING number FROM version";
    if (m_casesExisted && !m_versionExisted)
        version = 100;
    else if (query.isActive() && query.next())
        version = query.value(0).toInt();
    query.finish();
    CV_TRACE() << "databaseVersion" << version;
    if (version == 100)
        updateDatabaseFromV100();
    if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO version VALUES (0, %1)").arg(SchemaVersion)))
        CV_TRACE() << "Couldn't add version of database";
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
                        query.value(3).toString()});
            }
        }
    }
    // One transaction for the whole upgrade: thousands of single commits would take minutes.
    const bool inTransaction = db.transaction();
    for (const Row& row : qAsConst(pictures)) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT filename, data FROM files WHERE rowid = ?"));
        query.addBindValue(row.rowid);
        if (!query.exec() || !query.next())
            continue;
        const QByteArray thumbnail = makeThumbnail(query.value(0).toString(), query.value(1).toByteArray());
        query.finish();
        // By row: equal names in other cases or examinations have pictures of their own.
        query.prepare(QStringLiteral("UPDATE files SET thumbnail = ? WHERE rowid = ?"));
        query.addBindValue(blob(thumbnail));
        query.addBindValue(row.rowid);
        if (!query.exec())
            CV_TRACE() << "ERROR Updating files";
        writeFlags(row.caseId, row.examination, row.finger, 0);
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
        query.addBindValue(text(row.examination));
        query.addBindValue(row.caseId);
        query.addBindValue(text(row.text));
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
    if (record.size() < 4)
        return -1;
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE idNumber = ?"));
    query.addBindValue(text(record.at(2)));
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
    query.prepare(QStringLiteral("INSERT INTO cases (id, name, lastname, idNumber, birthDate, caseFolder) "
                                 "VALUES (%1, ?, ?, ?, ?, '')")
                      .arg(newIdSql(QStringLiteral("cases"), empty)));
    for (int i = 0; i < 4; ++i)
        query.addBindValue(text(record.at(i)));
    if (!query.exec()) {
        CV_TRACE() << "FALSE INSERTING";
        return -1;
    }
    if (!query.exec(QStringLiteral("SELECT max(id) FROM cases")) || !query.next()) {
        CV_TRACE() << "false selecting max id";
        return -1;
    }
    const int id = query.value(0).toInt();
    CV_TRACE() << id;
    return id;
}

void CapiDatabase::updateCase(int caseId, QStringList record)
{
    CV_TRACE() << caseId;
    if (record.size() < 4)
        return;
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec()) {
        CV_TRACE() << "FALSE id";
        return;
    }
    query.finish();
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO cases (id, name, lastname, idNumber, birthDate, caseFolder) "
                                 "VALUES (?, ?, ?, ?, ?, '')"));
    query.addBindValue(caseId);
    for (int i = 0; i < 4; ++i)
        query.addBindValue(text(record.at(i)));
    if (!query.exec())
        CV_TRACE() << "FALSE updating";
}

bool CapiDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    QSqlQuery key(connection());
    applyKey(key);
    key.finish();
    // All or nothing: a half-deleted case would keep rows nobody can reach.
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
    QSqlQuery key(connection());
    applyKey(key);
    key.finish();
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
        {caseId, text(examinationDate)});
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
    query.addBindValue(text(file.at(1)));
    query.addBindValue(text(file.at(2)));
    query.addBindValue(text(file.at(0)));
    query.addBindValue(blob(data));
    query.addBindValue(blob(thumbnail));
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

void CapiDatabase::changeDataOfFile(
    int caseId, QString examinationDate, QString finger, QString fileName, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("UPDATE files SET data = ? WHERE caseId = ? AND examinationDate = ? AND finger = ? "
                                 "AND filename = ?"));
    query.addBindValue(blob(data));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(finger));
    query.addBindValue(text(fileName));
    if (!query.exec())
        CV_TRACE() << "FALSE UPDATING files";
}

QByteArray CapiDatabase::getFile(int caseId, QString examinationDate, QString finger, QString fileName)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ? "
                                 "AND filename = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(finger));
    query.addBindValue(text(fileName));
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
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(finger));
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
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(finger));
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
        query.addBindValue(text(examinationDate));
        query.addBindValue(text(finger));
        if (query.exec() && query.next()) {
            CV_TRACE() << "has that finger returning";
            query.finish();
            query.prepare(QStringLiteral("UPDATE flags SET flag = ? WHERE caseId = ? AND examinationDate = ? "
                                         "AND finger = ?"));
            query.addBindValue(flag);
            query.addBindValue(caseId);
            query.addBindValue(text(examinationDate));
            query.addBindValue(text(finger));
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
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(finger));
    query.addBindValue(flag);
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

void CapiDatabase::deleteFlag(int caseId, QString examinationDate, QString finger)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM flags WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    query.addBindValue(text(finger));
    if (!query.exec())
        CV_TRACE() << "FALSE DELETING flags";
}

// ---- notes record and summary

void CapiDatabase::getNotes(int caseId, QString examinationDate, QStringList* notes, QList<bool>* states)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data, anamnesis, status, actions, printedName, signed FROM report "
                                 "WHERE caseId = ? AND examinationDate = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    const bool read = query.exec();
    if (!read)
        CV_TRACE() << "FALSE SELECTING report";
    const bool found = read && query.next();
    for (int i = 0; i < 5; ++i)
        notes->append(found ? query.value(i).toString() : QString::fromLatin1(""));
    states->append(found && query.value(5).toInt() != 0);
}

bool CapiDatabase::getSigned(int caseId, QString examinationDate)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT signed FROM report WHERE caseId = ? AND examinationDate = ? "
                                 "ORDER BY rowid LIMIT 1"));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    if (!query.exec()) {
        CV_TRACE() << "FALSE SELECTING report";
        return false;
    }
    return query.next() && query.value(0).toInt() != 0;
}

void CapiDatabase::writeNotes(int caseId, QString examinationDate, QStringList notes, QList<bool> states)
{
    CV_TRACE() << caseId << states.value(0);
    QVariantList values;
    for (int i = 0; i < 5; ++i)
        values << text(notes.value(i));
    values << (states.value(0) ? 1 : 0);
    replaceRow(QStringLiteral("report"), ExaminationKey, {caseId, text(examinationDate)},
        {QStringLiteral("data"), QStringLiteral("anamnesis"), QStringLiteral("status"), QStringLiteral("actions"),
            QStringLiteral("printedName"), QStringLiteral("signed")},
        values);
}

QByteArray CapiDatabase::getSummary(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM summary WHERE caseId = ? AND examinationDate = ? ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(text(examinationDate));
    QByteArray data;
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return data;
    }
    // Several rows of one examination: the last one read wins.
    while (query.next())
        data = query.value(0).toByteArray();
    return data;
}

void CapiDatabase::writeSummary(int caseId, QString examinationDate, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    replaceRow(QStringLiteral("summary"), ExaminationKey, {caseId, text(examinationDate)}, {QStringLiteral("data")},
        {blob(data)});
}
