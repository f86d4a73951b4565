// Whole cases and examinations: deletion, the notes row, the summary form and the view
// pictures of the photo slots.
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/ui/Trace.h"

#include <QSqlQuery>

namespace {
// Tail of the statements that cover a whole examination; its placeholders take the case id first,
// then the date. The examinations table cannot use it, because its date column is called date.
const char* const ByExamination = " WHERE caseId = ? AND examinationDate = ?";
// Serves both directions: getNotes selects this text as it stands and reads the result by index,
// writeNotes splits it at comma plus space into column names. The order is therefore fixed: 0 to 7
// are the texts, 8 is acceptPhoto, 9 is signed.
const char* const ReportColumns =
    "data, anamnesis, hereditary, skinType, prevSkinDis, status, actions, printedName, acceptPhoto, signed";
const QStringList ExaminationKey = {QStringLiteral("caseId"), QStringLiteral("examinationDate")};
// Must equal the number of text columns at the head of ReportColumns; getNotes also uses it as the
// offset of the first flag.
constexpr int NoteTexts = 8;
constexpr int NoteFlags = 2;
}

// ---- deletion

bool DermoDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    // Summary rows go too: case ids are given out again, and a kept row would show one
    // patient's summary under another.
    return deleteCaseFrom(caseId,
        {QStringLiteral("files"), QStringLiteral("views"), QStringLiteral("images"), QStringLiteral("flags"),
            QStringLiteral("report"), QStringLiteral("examinations"), QStringLiteral("additionalFields"),
            QStringLiteral("summary")});
}

// Refuses a signed examination before any delete runs, then hands the base one list of seven
// statements. One pair of values serves them all, so each statement must have exactly two
// placeholders, case id before date. A new table with rows per examination needs a step here and
// an entry in deleteCase.
bool DermoDatabase::deleteExamination(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    if (getSigned(caseId, examinationDate)) {
        CV_TRACE() << "signed";
        return false;
    }
    const QString where = QLatin1String(ByExamination);
    const QList<QPair<QString, const char*>> steps = {
        {QStringLiteral("DELETE FROM files") + where, "FALSE DELETING files, SQL:"},
        {QStringLiteral("DELETE FROM views") + where, "FALSE DELETING views"},
        {QStringLiteral("DELETE FROM images") + where, "FALSE DELETING images"},
        {QStringLiteral("DELETE FROM flags") + where, "FALSE DELETING flags"},
        {QStringLiteral("DELETE FROM report") + where, "FALSE DELETING report"},
        {QStringLiteral("DELETE FROM summary") + where, "FALSE DELETING summary"},
        {QStringLiteral("DELETE FROM examinations WHERE caseId = ? AND date = ?"),
            "FALSE DELETING examinations, SQL:"},
    };
    return deleteInTransaction(steps, {caseId, textValue(examinationDate)});
}

// ---- rows kept once per examination

bool DermoDatabase::writeNotes(int caseId, QString examinationDate, QStringList texts, QList<bool> flags)
{
    // The texts are clinical notes: only the flags are traced.
    CV_TRACE() << caseId << flags;
    // Must come before the loops, as at() may not be given an index past the end. Longer lists
    // pass, and their surplus entries are ignored.
    if (texts.size() < NoteTexts || flags.size() < NoteFlags)
        return false;
    // Filled in the column order of ReportColumns, texts first: flags {true, false} land at 8 and
    // 9, so acceptPhoto is true and signed false.
    QVariantList values;
    for (int i = 0; i < NoteTexts; ++i)
        values << textValue(texts.at(i));
    for (int i = 0; i < NoteFlags; ++i)
        values << flags.at(i);
    return writeExaminationRow(QStringLiteral("report"), caseId, examinationDate,
        QString::fromLatin1(ReportColumns).split(QStringLiteral(", ")), values);
}

void DermoDatabase::getNotes(int caseId, QString examinationDate, QStringList* texts, QList<bool>* flags)
{
    CV_TRACE() << caseId;
    const QVariantList row
        = examinationRow(QStringLiteral("report"), QLatin1String(ReportColumns), caseId, examinationDate);
    // Both loops run in full even without a row, so the lists grow by a fixed number of entries;
    // at() is reached only when a row was found.
    const bool found = !row.isEmpty();
    for (int i = 0; i < NoteTexts; ++i) {
        if (texts)
            texts->append(found ? row.at(i).toString() : QString());
    }
    for (int i = 0; i < NoteFlags; ++i) {
        // The flags sit behind the texts: i = 1 reads column 9, signed.
        const bool flag = found && row.at(NoteTexts + i).toBool();
        CV_TRACE() << flag;
        if (flags)
            flags->append(flag);
    }
}

// Without a notes row, value(0) gives an invalid variant, which toBool() turns into false. An
// examination without notes thus counts as unsigned, and deleteExamination will delete it.
bool DermoDatabase::getSigned(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return examinationRow(QStringLiteral("report"), QStringLiteral("signed"), caseId, examinationDate)
        .value(0)
        .toBool();
}

// A missing row and a stored empty form both come back as an empty array.
QByteArray DermoDatabase::getSummary(int caseId, QString examinationDate)
{
    return examinationRow(QStringLiteral("summary"), QStringLiteral("data"), caseId, examinationDate, true)
        .value(0)
        .toByteArray();
}

bool DermoDatabase::writeSummary(int caseId, QString examinationDate, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    return writeExaminationRow(
        QStringLiteral("summary"), caseId, examinationDate, {QStringLiteral("data")}, {blobValue(data)});
}

// ---- view pictures

QByteArray DermoDatabase::getView(int caseId, QString examinationDate, int imageId)
{
    CV_TRACE() << caseId << imageId;
    // Should several rows match, the one with the lowest rowid is returned.
    QSqlQuery query = viewQuery(QStringLiteral("SELECT data FROM views"), caseId, examinationDate, imageId,
        QStringLiteral(" ORDER BY rowid LIMIT 1"));
    return query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
}

QList<int> DermoDatabase::getViewIds(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    QList<int> ids;
    QSqlQuery query(connection());
    // The rows are read once from front to back, so Qt need not cache those already passed.
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT imageId FROM views") + QLatin1String(ByExamination)
        + QStringLiteral(" ORDER BY imageId"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    if (query.exec()) {
        while (query.next())
            ids.append(query.value(0).toInt());
    }
    return ids;
}

// Both lists grow by one entry per row, so equal indexes belong together if the lists had equal
// length before the call. A failed statement appends nothing.
void DermoDatabase::getViews(int caseId, QString examinationDate, QList<int>* imageIds, QList<QByteArray>* data)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // Without data wanted the pictures are not read at all.
    query.prepare(QString::fromLatin1(data ? "SELECT imageId, data FROM views" : "SELECT imageId FROM views")
        + QLatin1String(ByExamination) + QStringLiteral(" ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    if (!query.exec())
        return;
    while (query.next()) {
        if (imageIds)
            imageIds->append(query.value(0).toInt());
        // Column 1 exists only in the statement chosen for a non-null data list, so this test must
        // stay the same as the one above.
        if (data)
            data->append(query.value(1).toByteArray());
    }
}

bool DermoDatabase::writeViewsToDatabase(int caseId, QString examinationDate, int imageId, QByteArray data)
{
    CV_TRACE() << "id:" << caseId << "imageId:" << imageId << data.size();
    // The key values must follow the key columns: case and date from ExaminationKey, then the view
    // appended to them.
    if (!replaceRow(QStringLiteral("views"), ExaminationKey + QStringList{QStringLiteral("imageId")},
            {caseId, textValue(examinationDate), imageId}, {QStringLiteral("data")}, {blobValue(data)})) {
        CV_TRACE() << "view not stored";
        return false;
    }
    return true;
}

// Deleting from a slot that holds no picture also gives true, since only a failed statement is
// reported.
bool DermoDatabase::deleteView(int caseId, QString examinationDate, int imageId)
{
    CV_TRACE() << caseId << imageId;
    QSqlQuery query = viewQuery(QStringLiteral("DELETE FROM views"), caseId, examinationDate, imageId);
    if (!query.exec()) {
        CV_TRACE() << "ERROR DELETING VIEW";
        return false;
    }
    return true;
}
