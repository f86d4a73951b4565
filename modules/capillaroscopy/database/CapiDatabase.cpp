/*
 * Keeps capillaroscopy cases in SQLite tables whose rows are tied together by case id, examination
 * date and, for files and flags, finger. Opening names the file and its indexes, the table list
 * defines the schema, and the version check moves version 100 data into the newer tables before
 * the new version number is stored. After that each call builds its own statement on the shared
 * connection and binds its values by position, so the order of the binds has to follow the order
 * of the placeholders. Failed statements are traced and come back as false, an empty result or the
 * "no flag" number.
 */
#include "modules/capillaroscopy/database/CapiDatabase.h"

#include <QSqlQuery>

#include "framework/ui/Trace.h"

namespace {
const char* const BaseName = "CorvaneData";
// Rows of this name hold text, not a picture: the version 100 upgrade turns them into notes in
// table report.
const char* const CommentsName = "report.txt";
// Stored by checkDatabase() once any upgrade has succeeded. A new schema step needs a higher
// number here and its own branch there.
const int SchemaVersion = 110;
// Has to stay equal to FingerFlag::None, which stands for a finger without a row.
const int NoFlag = 1000;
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
    return openCaseFile(clinicalCaseFile(QStringLiteral("Capillaroscopy/databaseDir"),
        {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("idNumber"),
            QStringLiteral("birthDate"), QStringLiteral("caseFolder")},
        {QStringLiteral("files_finger ON files (caseId, examinationDate, finger)"),
            QStringLiteral("files_thumbnails ON files (caseId, examinationDate, finger, filename, thumbnail)"),
            QStringLiteral("flags_finger ON flags (caseId, examinationDate, finger)")}));
}

// ---- schema

bool CapiDatabase::createDatabase()
{
    CV_TRACE();
    // Each entry holds the table name, its create statement, an optional first row and a list of
    // columns that the create statement contains as well, so a column named in both places has to
    // be changed in both. In SQLite "int primary key" is not an alias of rowid (only "integer
    // primary key" is), so id and rowid are separate numbers: inserts have to supply an id
    // themselves, while storage order is read from rowid. The first rows of summary and report
    // take id 1 with case 0.
    return createTables({
        {QStringLiteral("cases"),
            QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                           "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))"),
            QString(), {}},
        examinationsTable(),
        {QStringLiteral("files"),
            QStringLiteral("create table files (id int primary key, caseId int, examinationDate varchar(40), "
                           "finger varchar(40), filename varchar(1024), data blob, thumbnail blob)"),
            QString(), {QStringLiteral("thumbnail blob")}},
        {QStringLiteral("summary"),
            QStringLiteral("create table summary (id int primary key, caseId int, examinationDate varchar(40), data blob)"),
            QStringLiteral("INSERT INTO summary VALUES (1, '0', '0', '0')"), {}},
        {QStringLiteral("flags"),
            QStringLiteral("create table flags (id int primary key, caseId int, examinationDate varchar(40), "
                           "finger varchar(40), flag int)"),
            QString(), {}},
        {QStringLiteral("report"),
            QStringLiteral("CREATE TABLE report (id int primary key, examinationDate VARCHAR(40), caseId INT, "
                           "data TEXT, anamnesis TEXT, status TEXT, actions TEXT, printedName TINYTEXT, signed BIT)"),
            QStringLiteral("INSERT INTO report VALUES (1, '0', 0, '0', '0', '0', '0', '0', 0)"),
            {QStringLiteral("anamnesis text"), QStringLiteral("status text"), QStringLiteral("actions text"),
                QStringLiteral("printedName TINYTEXT"), QStringLiteral("signed BIT")}},
        versionTable(),
        additionalFieldsTable(),
    });
}

bool CapiDatabase::checkDatabase()
{
    CV_TRACE();
    int version = 0;
    // An unreadable version stops here, so no version number is written over a file whose state is
    // unknown.
    if (!storedSchemaVersion(&version))
        return false;
    // Only version 100 has data to move; any other version goes straight to storing 110. The &&
    // order matters: when the upgrade fails, 110 is not stored, so the file still counts as
    // version 100 and the next check runs the upgrade again.
    return (version != 100 || updateDatabaseFromV100()) && storeSchemaVersion(SchemaVersion);
}

// Works in two passes, each reading its rows into a list before writing anything: first thumbnails
// and flag rows for the pictures, then the comments into table report. Flags and notes are
// inserted only where no row exists, so a repeated run adds no second one.
bool CapiDatabase::updateDatabaseFromV100()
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
    // Filled inside a block of its own, so the reading query is destroyed before the loop below
    // starts to store through the same connection. Only the keys are kept, not the picture data,
    // which keeps the list small even for a large database; rowid is what later identifies the
    // single row.
    QList<Row> pictures;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT rowid, caseId, examinationDate, finger, filename FROM files "
                                       "ORDER BY rowid"))) {
            CV_TRACE() << "ERROR SELECTING FROM files";
            return false;
        }
        while (query.next()) {
            // Any name containing ".txt" counts as text: "report.txt" gets neither a thumbnail nor
            // a flag row, so a finger that holds nothing else stays without a marker.
            if (!query.value(4).toString().contains(QLatin1String(".txt")))
                pictures.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toString(),
                    query.value(3).toString(), query.value(4).toString()});
        }
    }
    // A finger with a picture gets a flag row of 0 where it has none; a stored flag (a
    // follow-up) stays as it is.
    const QString fingerRow = QStringLiteral("caseId = ? AND examinationDate = ? AND finger = ?");
    // Same order as the values passed below: the three key values, then the flag 0.
    const QStringList flagColumns = {QStringLiteral("caseId"), QStringLiteral("examinationDate"),
        QStringLiteral("finger"), QStringLiteral("flag")};
    for (const Row& row : qAsConst(pictures)) {
        const QVariantList finger = {row.caseId, textValue(row.examination), textValue(row.finger)};
        // With two pictures of one finger the first adds the flag row and the second finds it, so
        // the finger ends with one row. The first failure ends the upgrade before the version is
        // stored.
        if (!storeThumbnail(row.rowid, row.fileName)
            || !insertRowUnless(QStringLiteral("flags"), fingerRow, finger, flagColumns, finger + QVariantList{0}))
            return false;
    }

    struct Comments {
        int caseId;
        QString examination;
        QString text;
    };
    // Read in storage order, which decides between duplicates: of two comment rows in one
    // examination the earlier becomes the notes, because the later one then finds a row in report.
    QList<Comments> comments;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT caseId, examinationDate, data FROM files WHERE filename = ? "
                                     "ORDER BY rowid"));
        query.addBindValue(QString::fromLatin1(CommentsName));
        if (!query.exec()) {
            CV_TRACE() << "ERROR SELECTING FROM reports";
            return false;
        }
        while (query.next())
            comments.append({query.value(0).toInt(), query.value(1).toString(), storedText(query.value(2).toByteArray())});
    }
    // The comments become the examination's notes where it has none yet.
    for (const Comments& row : qAsConst(comments)) {
        // The condition takes case then date, the inserted columns take date then case, so the two
        // value lists differ on purpose. The columns not named here stay NULL, which getNotes()
        // gives as empty text and as not signed.
        if (!insertRowUnless(QStringLiteral("report"), QStringLiteral("caseId = ? AND examinationDate = ?"),
                {row.caseId, textValue(row.examination)},
                {QStringLiteral("examinationDate"), QStringLiteral("caseId"), QStringLiteral("data")},
                {textValue(row.examination), row.caseId, textValue(row.text)})) {
            CV_TRACE() << "ERROR moving report";
            return false;
        }
    }
    CV_TRACE() << pictures.size() << comments.size();
    return true;
}

// ---- cases

int CapiDatabase::addCase(QStringList record)
{
    // Traces only the number of fields, which keeps the patient's details out of the trace.
    CV_TRACE() << record.size();
    // The record runs name, lastname, idNumber, birthDate: 2 is the index of idNumber in it, and 4
    // the number of fields that fill the question marks. The %1 is left for the new id, and
    // caseFolder starts empty.
    return insertCase(QStringLiteral("idNumber"), 2,
        QStringLiteral("INSERT INTO cases (id, name, lastname, idNumber, birthDate, caseFolder) "
                       "VALUES (%1, ?, ?, ?, ?, '')"),
        record, 4);
}

// The row is replaced as a whole under the same id, so files, flags and notes that refer to the
// case by caseId still match. Because of the replacement every column has to be in the statement;
// one left out would become NULL. caseFolder is written as empty text.
bool CapiDatabase::updateCase(int caseId, QStringList record)
{
    CV_TRACE() << caseId;
    return replaceCase(caseId,
        QStringLiteral("INSERT OR REPLACE INTO cases (id, name, lastname, idNumber, birthDate, caseFolder) "
                       "VALUES (?, ?, ?, ?, ?, '')"),
        record, 4);
}

// Names the tables whose rows belong to a case. A new table with a caseId column has to be added
// here, and to deleteExamination() if its rows also carry an examination date.
bool CapiDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    // All or nothing: a half-deleted case would keep rows nobody can reach.
    return deleteCaseFrom(caseId,
        {QStringLiteral("files"), QStringLiteral("flags"), QStringLiteral("report"), QStringLiteral("examinations"),
            QStringLiteral("summary"), QStringLiteral("additionalFields")});
}

// ---- examinations

bool CapiDatabase::deleteExamination(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    // The two values at the end serve all the statements, so each needs exactly two placeholders,
    // case first and date second. Table examinations calls its date column "date", unlike the
    // others.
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
    {
        QSqlQuery query(connection());
        applyKey(query);
    }
    // QList::at() needs a valid index, so a shorter list is filled up with null strings before
    // at(0) to at(2) are read.
    while (file.size() < 3)
        file << QString();
    // The list arrives as name, examination, finger, but the columns are examination, finger,
    // filename, hence the order 1, 2, 0. The thumbnail is made from the same data and goes into
    // the same row, so getThumbnails() never needs the full picture.
    return insertRow(QStringLiteral("files"),
        {QStringLiteral("caseId"), QStringLiteral("examinationDate"), QStringLiteral("finger"), QStringLiteral("filename"),
            QStringLiteral("data"), QStringLiteral("thumbnail")},
        {caseId, textValue(file.at(1)), textValue(file.at(2)), textValue(file.at(0)), blobValue(data),
            blobValue(makeThumbnail(file.at(0), data))});
}

// The same name may be stored under several fingers, so more than one entry can come back; a
// finger with two rows of that name is listed twice.
QStringList CapiDatabase::fingersHolding(int caseId, QString examinationDate, QString fileName)
{
    CV_TRACE() << caseId;
    return fingerColumn(QStringLiteral(" AND filename = ?"), caseId, examinationDate, {textValue(fileName)});
}

// Gives one entry per row, not per finger: three files of one finger list it three times. That
// keeps the result usable index by index beside the list of file names.
QStringList CapiDatabase::getFileFingers(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return fingerColumn(QString(), caseId, examinationDate, {});
}

// The condition is pasted into the SQL, so it has to be fixed text that begins with " AND" and has
// one question mark per entry in values; the values themselves are only bound. A failed statement
// gives an empty list, the same as an examination without files.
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

// Succeeds also when no row matched, since deleting something absent is not an SQL error. Several
// rows of the same name under the finger all go at once.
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

// Writes only the data column; the thumbnail stays as it was stored with the file.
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
    // An update that matches nothing still runs without an error, so the row count has to decide.
    // SQLite counts matched rows, so storing identical bytes again is also a success.
    return query.numRowsAffected() > 0;
}

// With several rows of the same name the earliest stored one is returned. An empty result can mean
// no such row, a failed statement or a file stored empty; a caller that has to tell them apart
// needs another query.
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
    // The lists are appended to, not cleared, so the trace subtracts what the caller had already
    // put in. rowid is selected for the ordering; SQLite keeps it in every index entry, so asking
    // for it does not lead back to the table.
    const int before = names->size();
    appendInStorageOrder(query, names, thumbnails);
    CV_TRACE() << names->size() - before;
}

// ---- flags

int CapiDatabase::getFlag(int caseId, QString examinationDate, QString finger)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // Should a finger have several rows, the earliest counts, so repeated reads agree. A failed
    // read gives the same 1000 as a missing row.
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

// Keeps one row per finger by updating an existing row and inserting only when none is found. For
// example, writing 1 for a finger marked 0 changes that row, while writing it for an unmarked
// finger adds one.
bool CapiDatabase::writeFlags(int caseId, QString examinationDate, QString finger, int flag)
{
    CV_TRACE() << caseId << flag;
    QSqlQuery query(connection());
    bool ok = false;
    // The answer is used twice: an empty table needs no search for the finger, and newIdSql() is
    // told of it when the new id is chosen. ok separates an empty table from a failed check.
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
            // Ends the lookup's open read before the same query object is prepared for the update.
            query.finish();
            // Matches by finger rather than by the id just found, so any duplicate rows get the
            // same flag.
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
    // The id is put in as SQL text, not bound, so the four question marks start at caseId. It has
    // to be supplied because SQLite would leave an omitted id NULL.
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

// Afterwards getFlag() gives 1000, no marker, which differs from storing 0, pictures taken. A
// finger without a row also gives true.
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
    // The column order is the index order used below, 0 to 4 for the texts and 5 for signed, and
    // has to match writeNotes().
    const QVariantList row = examinationRow(QStringLiteral("report"),
        QStringLiteral("data, anamnesis, status, actions, printedName, signed"), caseId, examinationDate);
    const bool found = !row.isEmpty();
    // Five texts and one state are appended even without a record, so callers can index the result
    // without checking its size. The lists are not cleared first.
    for (int i = 0; i < 5; ++i)
        notes->append(found ? row.at(i).toString() : QString::fromLatin1(""));
    // found is tested first because at(5) must not be reached on an empty row.
    states->append(found && row.at(5).toInt() != 0);
}

bool CapiDatabase::getSigned(int caseId, QString examinationDate)
{
    // Without a row, value(0) is an invalid QVariant whose toInt() is 0, so an examination without
    // notes counts as unsigned.
    return examinationRow(QStringLiteral("report"), QStringLiteral("signed"), caseId, examinationDate).value(0).toInt()
        != 0;
}

bool CapiDatabase::writeNotes(int caseId, QString examinationDate, QStringList notes, QList<bool> states)
{
    CV_TRACE() << caseId << states.value(0);
    QVariantList values;
    // value(i) gives a null string past the end, so a short list still fills all five text
    // columns; entries after the fifth are ignored.
    for (int i = 0; i < 5; ++i)
        values << textValue(notes.value(i));
    // The signed column is written on each call, and an empty states list stores 0. A caller that
    // changes only the texts has to pass the current state along.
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

// Goes through the same helper as writeNotes(), with data as its single column; the value is bound
// as a blob, so the bytes of the document are not treated as text.
bool CapiDatabase::writeSummary(int caseId, QString examinationDate, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    return writeExaminationRow(QStringLiteral("summary"), caseId, examinationDate, {QStringLiteral("data")}, {blobValue(data)});
}
