// The mole files, flags and slot images of one view of an examination.
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/ui/Trace.h"

#include <QSqlQuery>

namespace {
// Recordings and sound notes by name, case-sensitive (instr, unlike LIKE, respects case).
const char* const IsRecording = "(instr(filename, 'avi') > 0 OR instr(filename, 'wav') > 0)";
// The leading space lets this be appended directly to a condition in the tail given to viewQuery.
const char* const ByStorage = " ORDER BY rowid";
// The rowid settles equal y values, so the order is the same on each call. amountOfMoles and
// getFilesSortedByY share this order and the same filter: entry i of one belongs to entry i of the
// other as long as the table is unchanged between the calls.
const char* const ByY = " ORDER BY y, rowid";

// Expects a query that has been executed but not yet stepped, with the name in column 0 and the
// contents in column 1. Either list may be null; the other is still filled.
void appendNamesAndData(QSqlQuery& query, QStringList* names, QList<QByteArray>* data)
{
    while (query.next()) {
        if (names)
            names->append(query.value(0).toString());
        if (data)
            data->append(query.value(1).toByteArray());
    }
}
}

// ---- writer

bool DermoDatabase::writeImagesToDatabase(int caseId, QString examinationDate, int imageId, QString fileName,
    QByteArray data)
{
    CV_TRACE() << caseId << imageId << data.size();
    QSqlQuery query(connection());
    bool ok = false;
    // Asked before the insert because newIdSql needs the answer to form the id. The separate ok
    // flag keeps a failed check from being taken for an answer about the table.
    const bool empty = tableIsEmpty(query, QStringLiteral("images"), &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    // The id goes into the text as an SQL expression, while the other five values are bound in
    // column order. Here the view comes before the date, the reverse of the key order in
    // viewQuery.
    query.prepare(QStringLiteral("insert or replace into images(id,caseId,imageId,examinationDate,filename,data) "
                                 "values (%1,?,?,?,?,?)")
                      .arg(newIdSql(QStringLiteral("images"), empty)));
    query.addBindValue(caseId);
    query.addBindValue(imageId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(fileName));
    query.addBindValue(blobValue(data));
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

// ---- changers

bool DermoDatabase::changeDataOfFile(int caseId, QString examinationDate, int imageId, int x, int y,
    QString fileName, QByteArray data)
{
    CV_TRACE() << caseId << imageId << x << y << data.size();
    // Placeholders are filled by position: first the new data as head value, then the three keys,
    // both inside viewQuery, then x, y and name below. A change to the tail's order must be
    // repeated in the bindings. A position or name that matches no row still gives true.
    QSqlQuery query = viewQuery(QStringLiteral("UPDATE files SET data = ?"), caseId, examinationDate, imageId,
        QStringLiteral(" AND x = ? AND y = ? AND filename = ?"), {blobValue(data)});
    query.addBindValue(x);
    query.addBindValue(y);
    query.addBindValue(textValue(fileName));
    if (!query.exec()) {
        CV_TRACE() << "FALSE UPDATING files";
        return false;
    }
    return true;
}

bool DermoDatabase::changeFilesXY(int caseId, QString examinationDate, int imageId, int x, int y, int oldX, int oldY,
    QString fileName)
{
    CV_TRACE() << caseId << imageId << x << y << oldX << oldY;
    // By position too: files of one name may sit on several moles of a view.
    QSqlQuery query = viewQuery(QStringLiteral("UPDATE files SET x = ?, y = ?"), caseId, examinationDate, imageId,
        QStringLiteral(" AND x = ? AND y = ? AND filename = ?"), {x, y});
    // The new position went in as head values; the old one, bound here, selects the rows. Moving a
    // file from (10, 20) to (12, 25) binds 12, 25, the three keys, then 10, 20 and the name.
    query.addBindValue(oldX);
    query.addBindValue(oldY);
    query.addBindValue(textValue(fileName));
    if (!query.exec()) {
        CV_TRACE() << "Error updating x and y from FILES";
        return false;
    }
    return true;
}

// Moves flags stored at exactly the old position; moleTolerance plays no part, so a caller with an
// approximate point must first get the stored one, for instance from getFlagXY. The statement
// touches flags alone: the files of the mole are moved by changeFilesXY, one name per call.
bool DermoDatabase::changeFlagsXY(int caseId, QString examinationDate, int imageId, int x, int y, int oldX, int oldY)
{
    CV_TRACE() << caseId << imageId << x << y << oldX << oldY;
    QSqlQuery query = viewQuery(QStringLiteral("UPDATE flags SET x = ?, y = ?"), caseId, examinationDate, imageId,
        QStringLiteral(" AND x = ? AND y = ?"), {x, y});
    query.addBindValue(oldX);
    query.addBindValue(oldY);
    if (!query.exec()) {
        CV_TRACE() << "Error updating id from flags";
        return false;
    }
    return true;
}

// ---- deleters

bool DermoDatabase::deleteFile(int caseId, QString examinationDate, int imageId, int x, int y, QString fileName)
{
    CV_TRACE() << caseId << imageId << x << y;
    // The position must be the stored one, as a point that is merely near matches nothing and
    // still gives true. fileXYNear turns an approximate point into the stored position.
    QSqlQuery query = viewQuery(QStringLiteral("DELETE FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND x = ? AND y = ? AND filename = ?"));
    query.addBindValue(x);
    query.addBindValue(y);
    query.addBindValue(textValue(fileName));
    if (!query.exec()) {
        CV_TRACE() << "FALSE DELETING files";
        return false;
    }
    return true;
}

// Recordings go as well, as no name filter applies. The statement leaves the flags table alone, so
// getFileNumbers still counts the view's moles until their flags are deleted too.
bool DermoDatabase::deleteFiles(int caseId, QString examinationDate, int imageId)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("DELETE FROM files"), caseId, examinationDate, imageId);
    if (!query.exec()) {
        CV_TRACE() << "FALSE DELETING files";
        return false;
    }
    return true;
}

// Removes the flag rows at exactly this position and leaves the files there to deleteFile.
bool DermoDatabase::deleteFlag(int caseId, QString examinationDate, int imageId, int x, int y)
{
    CV_TRACE() << caseId << imageId << x << y;
    QSqlQuery query = viewQuery(QStringLiteral("DELETE FROM flags"), caseId, examinationDate, imageId,
        QStringLiteral(" AND x = ? AND y = ?"));
    query.addBindValue(x);
    query.addBindValue(y);
    if (!query.exec()) {
        CV_TRACE() << "FALSE DELETING flags";
        return false;
    }
    return true;
}

bool DermoDatabase::deleteFlags(int caseId, QString examinationDate, int imageId)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("DELETE FROM flags"), caseId, examinationDate, imageId);
    if (!query.exec()) {
        CV_TRACE() << "FALSE DELETING flags";
        return false;
    }
    return true;
}

bool DermoDatabase::deleteImage(int caseId, QString examinationDate, int imageId, QString fileName)
{
    // The star counts only as the whole name and is no pattern: "a*" deletes just images called
    // exactly that.
    const bool all = fileName == QLatin1String("*");
    CV_TRACE() << caseId << imageId << all;
    QSqlQuery query = viewQuery(QStringLiteral("DELETE FROM images"), caseId, examinationDate, imageId,
        all ? QString() : QStringLiteral(" AND filename = ?"));
    // The name may be bound only when the tail holds a placeholder for it; for the star the tail
    // is empty and the three keys are the whole condition.
    if (!all)
        query.addBindValue(textValue(fileName));
    if (!query.exec()) {
        CV_TRACE() << "ERROR DELETING";
        return false;
    }
    return true;
}

// ---- getters

QList<QPoint> DermoDatabase::amountOfMoles(int caseId, QString examinationDate, int imageId)
{
    CV_TRACE() << caseId << imageId;
    QList<QPoint> points;
    // Reads file rows, not flags, and does not merge equal points: a mole with three pictures
    // appears three times, and a flagged mole without files not at all.
    QSqlQuery query = viewQuery(QStringLiteral("SELECT x, y FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND NOT %1").arg(QLatin1String(IsRecording)) + QLatin1String(ByY));
    if (query.exec()) {
        while (query.next())
            points.append(QPoint(query.value(0).toInt(), query.value(1).toInt()));
    }
    return points;
}

// Counts rows of flags, not of files, so a mole with one flag and five pictures adds 1. A failed
// count gives 0, just like a view without flags.
int DermoDatabase::getFileNumbers(int caseId, QString examinationDate, int imageId)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT count(*) FROM flags"), caseId, examinationDate, imageId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

QByteArray DermoDatabase::getFile(int caseId, QString examinationDate, int imageId, QString fileName, int x, int y)
{
    CV_TRACE() << caseId << imageId << x << y;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT data FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND filename = ? AND x = ? AND y = ?") + QLatin1String(ByStorage) + QStringLiteral(" LIMIT 1"));
    // The name is bound before the position here, following this tail; in deleteFile and
    // changeDataOfFile it comes last.
    query.addBindValue(textValue(fileName));
    query.addBindValue(x);
    query.addBindValue(y);
    return query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
}

// When the name sits on several moles of the view, the position stored first is returned. A file
// really stored at (0, 0) looks the same as an unknown name; fileXYNear keeps the two apart with
// its optional.
QPointF DermoDatabase::getFileXY(int caseId, QString examinationDate, int imageId, QString fileName)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT x, y FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND filename = ?") + QLatin1String(ByStorage) + QStringLiteral(" LIMIT 1"));
    query.addBindValue(textValue(fileName));
    if (query.exec() && query.next())
        return QPointF(query.value(0).toInt(), query.value(1).toInt());
    return QPointF(0, 0);
}

// The window includes its edges: with a tolerance of 4, the point (100, 50) accepts x from 96 to
// 104 and y from 46 to 54. Within it storage order decides, not distance: if a file at (97, 50)
// was stored before one of the same name at (100, 50), the result is (97, 50).
std::optional<QPoint> DermoDatabase::fileXYNear(
    int caseId, QString examinationDate, int imageId, QString fileName, int x, int y)
{
    CV_TRACE() << caseId << imageId << x << y << moleTolerance;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT x, y FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND filename = ?") + windowCondition() + QLatin1String(ByStorage) + QStringLiteral(" LIMIT 1"));
    // The name stands before the window in the tail, so it has to be bound before bindWindow adds
    // its four values.
    query.addBindValue(textValue(fileName));
    bindWindow(query, x, y);
    if (query.exec() && query.next())
        return QPoint(query.value(0).toInt(), query.value(1).toInt());
    return std::nullopt;
}

// Returns pictures and recordings alike; getFilesSortedByY and getRecordedFiles split the same
// rows into those two groups.
void DermoDatabase::getFiles(int caseId, QString examinationDate, int imageId, QStringList* names,
    QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT filename, data FROM files"), caseId, examinationDate, imageId,
        QLatin1String(ByStorage));
    if (query.exec())
        appendNamesAndData(query, names, data);
}

// When moles lie closer together than the window reaches, files of several of them are returned
// mixed, in storage order. The result depends on moleTolerance at the time of the call.
void DermoDatabase::getFiles(int caseId, QString examinationDate, int imageId, int x, int y, QStringList* names,
    QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId << x << y << moleTolerance;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT filename, data FROM files"), caseId, examinationDate, imageId,
        windowCondition() + QLatin1String(ByStorage));
    // Comes after viewQuery, which has already bound the three keys; the four window values fill
    // the placeholders left in the tail.
    bindWindow(query, x, y);
    if (query.exec())
        appendNamesAndData(query, names, data);
}

// Ignores moleTolerance, so the position must be the stored one; a point one pixel off finds
// nothing.
void DermoDatabase::getFilesForXY(int caseId, QString examinationDate, int imageId, int x, int y,
    QStringList* names, QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId << x << y;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT filename, data FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND x = ? AND y = ?") + QLatin1String(ByStorage));
    query.addBindValue(x);
    query.addBindValue(y);
    if (query.exec())
        appendNamesAndData(query, names, data);
}

void DermoDatabase::getFilesSortedByY(int caseId, QString examinationDate, int imageId, QStringList* names,
    QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT filename, data FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND NOT %1").arg(QLatin1String(IsRecording)) + QLatin1String(ByY));
    if (query.exec())
        appendNamesAndData(query, names, data);
}

void DermoDatabase::getRecordedFiles(int caseId, QString examinationDate, int imageId, QStringList* names,
    QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId;
    // The parentheses inside IsRecording are needed here: AND binds tighter than OR, so without
    // them each file with "wav" in its name would match, whatever its case, examination or view.
    QSqlQuery query = viewQuery(QStringLiteral("SELECT filename, data FROM files"), caseId, examinationDate, imageId,
        QStringLiteral(" AND %1").arg(QLatin1String(IsRecording)) + QLatin1String(ByY));
    if (query.exec())
        appendNamesAndData(query, names, data);
}

void DermoDatabase::getFilesXY(int caseId, QString examinationDate, int imageId, QStringList* names,
    QList<QPointF>* positions, QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId;
    // Without data wanted the files' contents are not read at all.
    QSqlQuery query = viewQuery(QString::fromLatin1(data ? "SELECT filename, x, y, data FROM files"
                                                         : "SELECT filename, x, y FROM files"),
        caseId, examinationDate, imageId, QLatin1String(ByStorage));
    // On failure the lists stay as they were, so the caller sees the same as for a view without
    // files.
    if (!query.exec())
        return;
    while (query.next()) {
        if (names)
            names->append(query.value(0).toString());
        if (positions)
            positions->append(QPointF(query.value(1).toInt(), query.value(2).toInt()));
        // The contents are column 3, behind the name and the two coordinates, and are selected
        // only when this list is given.
        if (data)
            data->append(query.value(3).toByteArray());
    }
}

void DermoDatabase::getThumbnailsForXY(int caseId, QString examinationDate, int imageId, int x, int y,
    QStringList* names, QList<QByteArray>* thumbnails)
{
    CV_TRACE() << caseId << imageId << x << y;
    // Without ORDER BY the covering index answers alone; the rows are put in order there.
    QSqlQuery query = viewQuery(QStringLiteral("SELECT rowid, filename, thumbnail FROM files"), caseId,
        examinationDate, imageId, QStringLiteral(" AND x = ? AND y = ?"));
    query.addBindValue(x);
    query.addBindValue(y);
    // The rowid is selected as the first column for the sake of this helper, which orders the rows
    // after they are read.
    if (query.exec())
        appendInStorageOrder(query, names, thumbnails);
}

// Returns a list because the window can cover more than one flag. An empty list means no flag was
// found or the statement failed, whereas a stored flag of 0 appears as an entry.
QList<int> DermoDatabase::getFlag(int caseId, QString examinationDate, int imageId, int x, int y)
{
    CV_TRACE() << caseId << imageId << x << y << moleTolerance;
    QList<int> flags;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT flag FROM flags"), caseId, examinationDate, imageId,
        windowCondition() + QLatin1String(ByStorage));
    bindWindow(query, x, y);
    if (query.exec()) {
        while (query.next())
            flags.append(query.value(0).toInt());
    }
    return flags;
}

// Uses the same window and order as getFlag, so the position belongs to the first entry of that
// list when both are called with the same point and tolerance.
QPoint DermoDatabase::getFlagXY(int caseId, QString examinationDate, int imageId, int x, int y)
{
    CV_TRACE() << caseId << imageId << x << y << moleTolerance;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT x, y FROM flags"), caseId, examinationDate, imageId,
        windowCondition() + QLatin1String(ByStorage) + QStringLiteral(" LIMIT 1"));
    bindWindow(query, x, y);
    if (query.exec() && query.next())
        return QPoint(query.value(0).toInt(), query.value(1).toInt());
    return QPoint(0, 0);
}

// The returned points start from an empty list, but flags is appended to: the indexes of the two
// match only if the caller passes an empty list.
QList<QPoint> DermoDatabase::getFlags(int caseId, QString examinationDate, int imageId, QList<int>* flags)
{
    CV_TRACE() << caseId << imageId;
    QList<QPoint> points;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT x, y, flag FROM flags"), caseId, examinationDate, imageId,
        QLatin1String(ByStorage));
    if (!query.exec())
        return points;
    while (query.next()) {
        points.append(QPoint(query.value(0).toInt(), query.value(1).toInt()));
        if (flags)
            flags->append(query.value(2).toInt());
    }
    return points;
}

// A name can appear more than once, since writeImagesToDatabase adds a row for each call.
void DermoDatabase::getImages(int caseId, QString examinationDate, int imageId, QStringList* names,
    QList<QByteArray>* data)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("SELECT filename, data FROM images"), caseId, examinationDate, imageId,
        QLatin1String(ByStorage));
    if (query.exec())
        appendNamesAndData(query, names, data);
}

// Recordings count too, as no name filter is applied.
int DermoDatabase::getAmountOfFiles(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return countExaminationRows(QStringLiteral("files"), caseId, examinationDate);
}

int DermoDatabase::getAmountOfImages(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return countExaminationRows(QStringLiteral("images"), caseId, examinationDate);
}

// Both lists must be given: unlike the out-lists of the other getters, they are used without a
// null test. The name must match in full, and one view can appear several times, once for each
// matching row.
void DermoDatabase::namePlaces(int caseId, QString examinationDate, QString fileName,
    QList<QPair<int, QPoint>>* files, QList<int>* images)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // `table` and `columns` are our own.
    auto select = [&](const char* columns, const char* table) {
        // Column and table names cannot be bound as values, so they are put into the text, while
        // the case, date and name stay bound. Each call prepares the one shared query anew, which
        // drops the previous result; the file rows must therefore be read to the end before the
        // images are selected.
        query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE caseId = ? AND examinationDate = ? AND filename = ?")
                          .arg(QLatin1String(columns), QLatin1String(table))
            + QLatin1String(ByStorage));
        query.addBindValue(caseId);
        query.addBindValue(textValue(examinationDate));
        query.addBindValue(textValue(fileName));
        return query.exec();
    };
    if (select("imageId, x, y", "files")) {
        while (query.next())
            files->append({query.value(0).toInt(), QPoint(query.value(1).toInt(), query.value(2).toInt())});
    }
    // Runs even if the files could not be read, so one list may be filled while the other stays as
    // it was.
    if (select("imageId", "images")) {
        while (query.next())
            images->append(query.value(0).toInt());
    }
}

// The table name becomes part of the SQL text, so callers must pass a fixed name and no outside
// input. A failed statement gives 0, the same as an examination without rows.
int DermoDatabase::countExaminationRows(const QString& table, int caseId, const QString& examinationDate) const
{
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE caseId = ? AND examinationDate = ?").arg(table));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}
