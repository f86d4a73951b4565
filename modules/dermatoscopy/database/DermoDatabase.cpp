/*
 * Keeps the cases, view pictures, files and mole flags of examinations in one SQLite file,
 * creating the tables and bringing older schemas up to version 120. A mole has no number of its
 * own: it is a position in a view, found again by a square window of moleTolerance around a point.
 * Files are therefore moved onto an existing flag's position when stored, and flags are updated by
 * window rather than by exact point. The tolerance is shared state that must be set before such a
 * call. Most statements on one view start from viewQuery, whose values are bound strictly in the
 * order of their placeholders.
 */
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/ui/Trace.h"

#include <QSqlQuery>

namespace {
// Forms the settings key for the database folder together with "/databaseDir"; with another text
// here the folder would be looked up under a different key.
const char* const SettingsGroup = "Capillaroscopy Perlan";
}

// The argument is ignored and the base class gets a null pointer, so passing a parent here does
// not hand over ownership.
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
    // The indexes on files, flags and images begin with case, examination and view, the three
    // columns viewQuery filters by, so the rows of one view are found without scanning the table.
    CV_TRACE();
    // A mole's history thumbnails are read from the last index alone, never through the
    // rows' large data.
    return openCaseFile(clinicalCaseFile(QString::fromLatin1(SettingsGroup) + QStringLiteral("/databaseDir"),
        {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("gender"),
            QStringLiteral("idNumber"), QStringLiteral("birthDate")},
        {QStringLiteral("files_view ON files (caseId, examinationDate, imageId)"),
            QStringLiteral("files_thumbnails ON files (caseId, examinationDate, imageId, x, y, filename, thumbnail)"),
            QStringLiteral("flags_view ON flags (caseId, examinationDate, imageId)"),
            QStringLiteral("views_examination ON views (caseId, examinationDate)"),
            QStringLiteral("images_view ON images (caseId, examinationDate, imageId)")}));
}

// ---- schema

bool DermoDatabase::createDatabase()
{
    // The id columns are declared int, not integer, so SQLite neither ties them to rowid nor fills
    // them in, and a writer must supply the id itself. In files and report, the columns listed
    // after the create statement also stand inside it; a change to one of them has to be made in
    // both places.
    CV_TRACE();
    return createTables({
        {QStringLiteral("cases"),
            QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), gender int, "
                           "idNumber varchar(40),birthDate varchar(40))"),
            QString(), {}},
        examinationsTable(),
        {QStringLiteral("views"),
            QStringLiteral("create table views(id int primary key ,examinationDate varchar(40), caseId int, "
                           "imageId int, data blob)"),
            QString(), {}},
        {QStringLiteral("images"),
            QStringLiteral("create table images(id int primary key ,examinationDate varchar(40), caseId int, "
                           "imageId int, filename varchar(1024), data blob)"),
            QString(), {}},
        {QStringLiteral("files"),
            QStringLiteral("create table files(id int primary key ,examinationDate varchar(40), caseId int, "
                           "imageId int, x int, y int, filename varchar(1024), data blob, thumbnail blob)"),
            QString(), {QStringLiteral("thumbnail blob")}},
        {QStringLiteral("report"),
            QStringLiteral("create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, "
                           "data TEXT, anamnesis TEXT, hereditary TEXT, skinType TEXT, prevSkinDis TEXT, status TEXT, "
                           "actions TEXT, printedName TINYTEXT, acceptPhoto BIT, signed BIT)"),
            QString(),
            {QStringLiteral("anamnesis text"), QStringLiteral("hereditary text"), QStringLiteral("skinType text"),
                QStringLiteral("prevSkinDis text"), QStringLiteral("status text"), QStringLiteral("actions text"),
                QStringLiteral("printedName TINYTEXT"), QStringLiteral("acceptPhoto BIT"),
                QStringLiteral("signed BIT")}},
        {QStringLiteral("flags"),
            QStringLiteral("create table flags(id int primary key ,examinationDate varchar(40), caseId int, "
                           "imageId int, x int, y int, flag int)"),
            QString(), {}},
        versionTable(),
        additionalFieldsTable(),
        {QStringLiteral("summary"),
            QStringLiteral("create table summary(id int primary key, caseId int, examinationDate varchar(40),data blob)"),
            QStringLiteral("insert into summary Values(1,'0','0','0')"), {}},
    });
}

bool DermoDatabase::checkDatabase()
{
    CV_TRACE() << casesTableExisted << versionTableExisted;
    int version = 0;
    if (!storedSchemaVersion(&version))
        return false;
    // Version 100 runs both steps, since the first ends by calling the second; 110 runs only the
    // second, and any other number runs none. The new number is stored only after success, so a
    // failed upgrade leaves the old one in place.
    const bool upgraded = version == 100 ? updateDatabaseFromV100() : version == 110 ? updateDatabaseFromV110() : true;
    return upgraded && storeSchemaVersion(120);
}

bool DermoDatabase::updateDatabaseFromV100()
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
    // All rows are collected before anything is changed, because the loop below writes to the same
    // table. The data column is not selected, so just the small columns of every file are in
    // memory at once.
    QList<Row> rows;
    {
        // The inner block ends the query, and with it the open read on files, before the writes
        // begin.
        QSqlQuery query(connection());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT rowid, caseId, examinationDate, imageId, filename, x, y FROM files "
                                       "ORDER BY rowid"))) {
            CV_TRACE() << "ERROR SELECTING FROM files";
            return false;
        }
        while (query.next()) {
            rows.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toString(),
                query.value(3).toInt(), query.value(4).toString(), query.value(5).toInt(), query.value(6).toInt()});
        }
    }
    CV_TRACE() << rows.size();
    // Every mole ends with a flags row: one of 0 where it has none inside its window, while
    // a stored flag (a follow-up, a surgical removal) stays as it is.
    const QString moleRow = QStringLiteral("caseId = ? AND examinationDate = ? AND imageId = ?") + windowCondition();
    const QStringList flagColumns = {QStringLiteral("caseId"), QStringLiteral("imageId"),
        QStringLiteral("examinationDate"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("flag")};
    // A tolerance of -1 must become 0: for x = 100 the range would otherwise run from 101 to 99,
    // match nothing, and give every file a flag row of its own.
    const int t = qMax(0, moleTolerance);
    for (const Row& row : qAsConst(rows)) {
        // A name with ".txt" anywhere in it counts as text and gets no thumbnail.
        if (!row.fileName.contains(QLatin1String(".txt")) && !storeThumbnail(row.rowId, row.fileName))
            return false;
        // The order follows the placeholders of moleRow: the three keys, then the x range, then
        // the y range.
        const QVariantList window = {row.caseId, textValue(row.examinationDate), row.imageId, row.x - t, row.x + t,
            row.y - t, row.y + t};
        // Rows come oldest first, so a mole's first file fixes its flag position. With a tolerance
        // of 10, a file at (100, 100) adds a flag there; the next at (105, 98) searches 95 to 115
        // and 88 to 108, finds it and adds none.
        if (!insertRowUnless(QStringLiteral("flags"), moleRow, window, flagColumns,
                {row.caseId, row.imageId, textValue(row.examinationDate), row.x, row.y, 0}))
            return false;
    }
    return updateDatabaseFromV110();
}

bool DermoDatabase::updateDatabaseFromV110()
{
    CV_TRACE();
    QSqlQuery query(connection());
    // Views 0 and 1 are the body pictures, which the module takes from its own set and not from
    // this table, so stored rows for them serve no purpose. Their files and flags stay.
    if (query.exec(QStringLiteral("DELETE FROM views WHERE imageId = 0 OR imageId = 1")))
        return true;
    CV_TRACE() << "ERROR DELETING views";
    return false;
}

// ---- cases

bool DermoDatabase::updateCase(int caseId, QStringList record)
{
    CV_TRACE() << caseId << record.size();
    // The six placeholders take the case id and then the five fields of the record in column
    // order. REPLACE works through the primary key, so an existing case with this id is
    // overwritten as a whole.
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
    // A case that does not exist, an empty column and a failed query all give 0, the same as a
    // stored 0.
    return query.next() ? query.value(0).toInt() : 0;
}

// Returns the query prepared and partly bound, not yet run. The caller binds the values of the
// tail afterwards and then executes it. Head and tail become SQL text as they are, so values
// belong in placeholders.
QSqlQuery DermoDatabase::viewQuery(const QString& head, int caseId, const QString& examinationDate, int imageId,
    const QString& tail, const QVariantList& headValues) const
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(head + QStringLiteral(" WHERE caseId = ? AND examinationDate = ? AND imageId = ?") + tail);
    // Head values go first because binding is by position. For the flag update the order is flag,
    // case, examination, view, and then the four window bounds from bindWindow.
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
    // The leading space and AND let this follow a WHERE clause directly. BETWEEN includes both
    // ends, so the window is a square whose border still belongs to the mole.
    return QStringLiteral(" AND x BETWEEN ? AND ? AND y BETWEEN ? AND ?");
}

void DermoDatabase::bindWindow(QSqlQuery& query, int x, int y) const
{
    // With no picture on show the module sets -1; a mole is still found at its own point.
    const int t = qMax(0, moleTolerance);
    // Same order as in windowCondition: for (100, 50) and a tolerance of 10 these are 90, 110, 40
    // and 60.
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
    // Takes the oldest flag row when several lie in the window, so that repeated captures end up
    // at the same mole.
    QSqlQuery snap = viewQuery(QStringLiteral("SELECT x, y FROM flags"), caseId, examinationDate, imageId,
        windowCondition() + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    bindWindow(snap, x, y);
    // The file takes over the flag's exact position, which keeps one mole's files together: with a
    // flag at (100, 100) and a tolerance of 10, a file at (106, 95) is stored at (100, 100). With
    // no flag found, the given point stays.
    if (snap.exec() && snap.next()) {
        x = snap.value(0).toInt();
        y = snap.value(1).toInt();
    }
    // Ends the read before the insert; LIMIT 1 alone would leave the statement open.
    snap.finish();

    // Columns and values are matched by position, so both lists must change together. The
    // thumbnail is made now, which lets later lists do without the large data.
    return insertRow(QStringLiteral("files"),
        {QStringLiteral("caseId"), QStringLiteral("imageId"), QStringLiteral("examinationDate"), QStringLiteral("x"),
            QStringLiteral("y"), QStringLiteral("filename"), QStringLiteral("data"), QStringLiteral("thumbnail")},
        {caseId, imageId, textValue(examinationDate), x, y, textValue(fileName), blobValue(data),
            blobValue(makeThumbnail(fileName, data))});
}

bool DermoDatabase::writeFlags(int caseId, QString examinationDate, int imageId, int x, int y, int flag)
{
    CV_TRACE() << caseId << imageId << x << y << flag;
    QSqlQuery query(connection());
    bool ok = false;
    // The answer is used twice: an empty table needs no search for the mole, and newIdSql needs it
    // to form the new row's id.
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
            // Only the flag changes; the row keeps its position, so files already moved onto it
            // still match. Every flag row inside the window gets the new value, not just the one
            // found.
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
    // Reached when no flag row was found in the window: the mole starts at exactly the given
    // point. The id expression is put into the text as SQL, while the six values are bound in the
    // order of the columns after id.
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
