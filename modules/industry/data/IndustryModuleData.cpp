/*
 * Reads and changes the files and notes of one case in the database and exports the whole case to
 * a folder. openCase() comes first: it sets caseId and currentExamination, which the later
 * database calls use as their key. A recording's row holds only a reference to a file on disk,
 * which recordingOnDisk() resolves for playing, deleting and exporting. An export writes the other
 * files at once and leaves recordings to copy helpers; its tally stays in m_exports under its own
 * number until the last copy has ended.
 */
#include "modules/industry/data/IndustryModuleData.h"

#include "framework/files/CopyHelper.h"
#include "framework/files/FileKinds.h"
#include "framework/files/FolderProblem.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/RecordingReference.h"
#include "framework/settings/Common.h"
#include "framework/ui/Trace.h"
#include "modules/industry/database/IndustryDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
// Compares canonical paths, so links and ".." are resolved first. Both paths must exist, because a
// missing one has an empty canonical path. The added "/" keeps "/out/case10" from counting as
// inside "/out/case1".
bool isInside(const QString& path, const QString& root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    return !canonicalRoot.isEmpty() && !canonicalPath.isEmpty()
        && (canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/')));
}

// The whole file or nothing: a shorter export over an earlier one leaves no stale bytes.
// `stored`: it is one of the case's stored files, which the export counts.
// stored false: a file of the export's own (the notes), which is no file of the case.
void writeWhole(const QString& path, const QByteArray& data, WriteFailures& failures, QStringList& made,
    bool stored = true)
{
    // A link at the destination may lead out of the export folder, so it is left as it is and a
    // stored file counts as skipped.
    if (QFileInfo(path).isSymLink()) {
        CV_TRACE() << "link not followed";
        failures.skip(stored ? 1 : 0);
        return;
    }
    // Asked before saving, because announceIfDone() may delete what is listed in made: a file left
    // by an earlier export must not get on that list.
    const bool existed = QFileInfo::exists(path);
    const WholeFileWriter::Saved saved = WholeFileWriter::save(path, data);
    if (saved) {
        if (stored)
            failures.written();
        if (!existed)
            made << path;
    } else {
        CV_TRACE() << "error file open";
        failures.add(path, saved.problem, stored ? 1 : 0);
    }
}
}

IndustryModuleData::IndustryModuleData(IndustryDatabase* database, QString tempFolder)
    : ModuleDataBase(tempFolder)
    , m_database(database)
{
    CV_TRACE() << tempFolder;
}

IndustryModuleData::~IndustryModuleData()
{
    CV_TRACE();
}

QString IndustryModuleData::getName()
{
    return QStringLiteral("Industry");
}

// Opens the first inspection the database lists. A case without one leaves currentExamination
// empty, a state in which saveNotes() refuses to save.
void IndustryModuleData::openCase(int id)
{
    CV_TRACE() << id;
    caseId = id;
    reloadCaseRecord();
    examinations = m_database->getExaminations(id);
    currentExamination = examinations.value(0);
}

// Touches only the case's own fields, so it can run again after an edit without changing the open
// inspection. Missing fields become empty.
void IndustryModuleData::reloadCaseRecord()
{
    CV_TRACE() << caseId;
    const QStringList fields = m_database->getPatientInfo(caseId);
    m_caseName = fields.value(0);
    currentIdNumber = fields.value(1);
    m_company = fields.value(2);
    m_operator = fields.value(3);
}

void IndustryModuleData::openExamination(QString examination)
{
    CV_TRACE();
    currentExamination = examination;
}

// On failure both the list and the open inspection stay as they were. On success the list is read
// again, so its order is the database's.
bool IndustryModuleData::newExamination()
{
    CV_TRACE() << caseId;
    // A second inspection in the same minute gets the next free minute (the database).
    const QString added = m_database->addExamination(caseId);
    if (added.isEmpty())
        return false;
    examinations = m_database->getPatientCases(caseId);
    currentExamination = added;
    return true;
}

// After success currentExamination still holds the deleted name, until openCase(),
// openExamination() or newExamination() sets another.
bool IndustryModuleData::deleteCurrentExamination()
{
    CV_TRACE() << caseId;
    if (!m_database->deleteExamination(caseId, currentExamination)) {
        CV_TRACE() << "not deleted";
        return false;
    }
    examinations.removeAll(currentExamination);
    return true;
}

int IndustryModuleData::writeFile(QString fileName, QByteArray data)
{
    return writeFiles({fileName}, {data}, false);
}

// Names and contents belong together by index; a name without a content is stored with empty data.
// The names are checked before the transaction starts, and inside it the first failing step ends
// the work with false.
int IndustryModuleData::writeFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    CV_TRACE() << caseId << names.size();
    if (!namesAreFree(names, replace))
        return WriteFailed;
    const bool stored = m_database->inTransaction([&] {
        // Only the pair of the first name makes way for the new files; an empty list removes
        // nothing.
        if (replace && !names.isEmpty() && !removePair(names.first()))
            return false;
        for (int i = 0; i < names.size(); ++i) {
            if (!m_database->writeFileToDatabase(caseId, {names.at(i)}, contents.value(i), currentExamination))
                return false;
        }
        return true;
    });
    return stored ? 3 : WriteFailed;
}

// A refused name is reported before any database failure, so calls that check no names must clear
// nameRefusal first.
QString IndustryModuleData::writeFailureText() const
{
    return nameRefusal.isEmpty() ? m_database->writeFailureText() : nameRefusal;
}

// Looks only in the open inspection; the same name in another one does not count.
StoredName IndustryModuleData::storedName(const QString& fileName)
{
    StoredName stored;
    stored.here = m_database->getFileNames(caseId, currentExamination).contains(fileName);
    return stored;
}

// The suffix, in lower case, decides what goes: ".avi" takes its row and the recording on disk,
// ".wav" and ".txt" only their own row, and anything else counts as a picture and takes its
// results text along. "Scan.TIFF" is therefore a picture. A name without a dot is compared whole.
int IndustryModuleData::deleteFile(QString fileName)
{
    CV_TRACE() << caseId;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = (dot >= 0 ? fileName.mid(dot) : fileName).toLower();
    const bool recordingRow = extension == QLatin1String(".avi");
    // The path has to be read before the row is removed, since the row holds the reference to it.
    // A path that is refused stays empty, and the row is still removed.
    const QString recording = recordingRow ? recordingOnDisk(getFileWithName(fileName), m_database->dir) : QString();
    if (recordingRow && recording.isEmpty())
        CV_TRACE() << "recording outside the recordings folder left alone";
    // A results file alone goes alone: its picture stays.
    const bool picture = !recordingRow && extension != QLatin1String(".wav") && extension != QLatin1String(".txt");
    return deleteCommitted(m_database, picture ? 5 : recordingRow ? 3 : 4, recording, [&] {
        return (!picture || removePair(fileName)) && m_database->removeFile(caseId, fileName, currentExamination);
    });
}

// Derives both names from either one. It stops at the first row that cannot be removed, leaving
// the text row untried if the picture's fails.
bool IndustryModuleData::removePair(const QString& name)
{
    QString pictureName;
    QString textName;
    Common::getFileNames(name, pictureName, textName);
    CV_TRACE() << pictureName << textName;
    return m_database->removeFile(caseId, pictureName, currentExamination)
        && m_database->removeFile(caseId, textName, currentExamination);
}

ModuleDataBase::LaidOut IndustryModuleData::getFiles()
{
    CV_TRACE() << caseId;
    const QStringList names = m_database->getFileNames(caseId, currentExamination);
    const QList<QByteArray> files = m_database->getFiles(caseId, currentExamination);
    return layOut(names, files, QStringLiteral("%1/%2").arg(caseId).arg(currentExamination));
}

// Counts the files of all inspections, not only the open one. exportCaseToDir() also uses it to
// report every file as lost when the case folder cannot be used.
int IndustryModuleData::amountOfFilesToExport()
{
    CV_TRACE() << caseId;
    int count = 0;
    const QStringList dates = m_database->getPatientCases(caseId);
    for (const QString& date : dates)
        count += m_database->getFileNames(caseId, date).size();
    return count;
}

// Returns the folder's path even when the export failed; the outcome comes later with
// exportCopiesFinished(). Files other than recordings are written before it returns, while
// recordings may still be copying.
QString IndustryModuleData::exportCaseToDir(QString directory)
{
    CV_TRACE() << caseId;
    // A number for each run keeps the tallies of overlapping exports apart. The entry must exist
    // before exportInspection() takes references into it.
    const int exportId = m_nextExport++;
    m_exports.insert(exportId, ExportCopies());
    // Name "Weld A/B" with ID "17" gives the folder "Weld A_B_17".
    const QString caseFolder = QDir(directory).filePath(safeFolderName(m_caseName + QLatin1Char('_') + currentIdNumber));
    // Into the folder chosen, never one made where it went (an unplugged disk's mount point);
    // an export of the case before goes on in its folder.
    const bool created = ::mkdir(QFile::encodeName(caseFolder).constData(), 0777) == 0;
    // errno has to be read right after mkdir(), before another call can overwrite it.
    const int error = created ? 0 : errno;
    // EEXIST is also reported for a plain file of that name, hence the check for a directory.
    const bool made = created || (error == EEXIST && QFileInfo(caseFolder).isDir());
    if (created)
        m_exports[exportId].made << caseFolder;
    // An existing folder may be a link that leads elsewhere, which isInside() finds out.
    if (!made || !isInside(caseFolder, directory)) {
        CV_TRACE() << "case folder not usable";
        const QString cause = made ? StorageProblem::sentence(StorageProblem::ofDisk(caseFolder))
                                   : FolderProblem::ofNewFolder(caseFolder, error);
        m_exports[exportId].files.add(caseFolder, cause, amountOfFilesToExport());
    } else {
        const QStringList dates = m_database->getExaminations(caseId);
        for (const QString& date : dates)
            exportInspection(caseFolder, date, exportId);
        // While copies are pending they still need the folder, so it is left alone.
        if (m_exports[exportId].pending == 0)
            m_exports[exportId].files.dropIfUnused(caseFolder, 0);
    }
    // Ends a run without copies. With copies pending this call does nothing, and the last
    // copyEnded() ends the run.
    announceIfDone(exportId);
    return caseFolder;
}

void IndustryModuleData::exportInspection(const QString& caseFolder, const QString& examination, int exportId)
{
    const QStringList names = m_database->getFileNames(caseId, examination);
    const QList<QByteArray> files = m_database->getFiles(caseId, examination);
    const QString folder = QDir(caseFolder).filePath(safeFolderName(examination));
    // Both references point into the m_exports entry, so nothing below may add or remove entries
    // while they are in use.
    WriteFailures& failures = m_exports[exportId].files;
    QStringList& made = m_exports[exportId].made;
    // mkpath() also succeeds for a folder that is already there; only one made by this run may be
    // listed for removal.
    const bool existed = QFileInfo::exists(folder);
    const bool usable = QDir().mkpath(folder);
    if (usable && !existed)
        made << folder;
    if (!usable || !isInside(folder, caseFolder)) {
        CV_TRACE() << "inspection folder not usable";
        failures.add(folder, StorageProblem::ofDisk(folder), names.size());
        return;
    }
    // Both counts are totals of the whole run, so their values from before this inspection are
    // needed to tell whether it added anything.
    const int writtenBefore = failures.writtenCount();
    const int copiesBefore = m_exports[exportId].pending;
    const QDir dir(folder);
    writeWhole(dir.filePath(QStringLiteral("notes.txt")),
        withCrlfLineEnds(m_database->loadText(caseId, examination).toUtf8()), failures, made, false);
    // Names and contents come from two queries and are paired by index, so both must list the
    // files in the same order.
    for (int i = 0; i < qMin(names.size(), files.size()); ++i) {
        const QString& name = names.at(i);
        if (!isPlainFileName(name)) {
            CV_TRACE() << "name skipped" << i;
            failures.skip();
            continue;
        }
        if (name.endsWith(QLatin1String(".avi")))
            copyRecording(files.at(i), dir.filePath(name), exportId);
        else if (name.endsWith(QLatin1String(".txt")))
            writeWhole(dir.filePath(name), withCrlfLineEnds(files.at(i)), failures, made);
        else
            writeWhole(dir.filePath(name), files.at(i), failures, made);
    }
    // A copy started there holds the folder.
    if (m_exports[exportId].pending == copiesBefore)
        failures.dropIfUnused(folder, writtenBefore);
}

// A recording whose reference does not resolve, or whose destination is a link, counts as a failed
// copy at once and starts no helper.
void IndustryModuleData::copyRecording(const QByteArray& stored, const QString& destination, int exportId)
{
    ExportCopies& copies = m_exports[exportId];
    const QString source = recordingOnDisk(stored, m_database->dir);
    if (source.isEmpty() || QFileInfo(destination).isSymLink()) {
        CV_TRACE() << "recording not copied";
        ++copies.failed;
        return;
    }
    CV_TRACE() << source << destination;
    // Counted before start(), so the end of even the shortest copy finds it in the tally.
    ++copies.pending;
    auto* helper = new CopyHelper(source, destination);
    helper->setParent(this);
    // With this object as the context the lambda runs in its thread and not after its end, so
    // m_exports needs no lock. The helper is still inside its own signal, hence deleteLater(). Any
    // result but 0 means copied.
    connect(helper, &CopyHelper::finished, this, [this, helper, exportId](uint result) {
        helper->deleteLater();
        copyEnded(exportId, result != 0);
    });
    helper->start();
}

// A copy that succeeded counts as a written file, so one good recording is enough to keep
// announceIfDone() from undoing the export.
void IndustryModuleData::copyEnded(int exportId, bool copied)
{
    auto found = m_exports.find(exportId);
    if (found == m_exports.end())
        return;
    --found->pending;
    if (copied)
        found->files.written();
    else
        ++found->failed;
    announceIfDone(exportId);
}

// Does nothing until the last copy has ended. Then it undoes a run that got no file out, forgets
// the entry and announces the result.
void IndustryModuleData::announceIfDone(int exportId)
{
    const auto found = m_exports.constFind(exportId);
    if (found == m_exports.constEnd() || found->pending > 0)
        return;
    // Taken as copies, because the entry is gone by the time the queued lambda runs.
    const int failed = found->failed;
    const WriteFailures files = found->files;
    // None of the case's files got out (a full or read-only disk): what the run made goes
    // again, the notes with it, so a failed export leaves nothing behind.
    if (files.writtenCount() == 0 && (files.any() || failed > 0)) {
        // Backwards, because a folder is listed before its contents: with case folder, inspection
        // folder and "notes.txt" listed, the notes go first and the case folder last.
        // QFile::remove() fails on a folder, and rmdir() takes only an empty one, so anything else
        // in it keeps it in place.
        for (auto made = found->made.crbegin(); made != found->made.crend(); ++made) {
            if (!QFile::remove(*made))
                QDir().rmdir(*made);
        }
    }
    m_exports.remove(exportId);
    // Always after exportCaseToDir() has returned, whether or not copies ran.
    QMetaObject::invokeMethod(
        this,
        [this, failed, files] {
            // Set only just before the signal, so a directly connected slot reads the failures of
            // the run it is told about, even when two runs end close together.
            m_finishedExportFailures = files;
            emit exportCopiesFinished(failed);
        },
        Qt::QueuedConnection);
}

void IndustryModuleData::getAdditionalFields(QStringList& titles, QStringList& texts)
{
    CV_TRACE() << caseId;
    m_database->getAdditionalFields(caseId, &titles, &texts);
}

// For a recording these bytes are the stored reference and not the video; getRecordingPath() turns
// them into a path.
QByteArray IndustryModuleData::getFileWithName(QString fileName)
{
    CV_TRACE() << caseId;
    return m_database->getFile(caseId, currentExamination, fileName);
}

QString IndustryModuleData::getRecordingPath(QString fileName)
{
    CV_TRACE() << caseId;
    return recordingOnDisk(getFileWithName(fileName), m_database->dir);
}

QString IndustryModuleData::getNotes()
{
    CV_TRACE() << caseId;
    return m_database->loadText(caseId, currentExamination);
}

bool IndustryModuleData::saveNotes(QString text)
{
    CV_TRACE() << caseId << currentExamination << text.size();
    // Notes belong to an inspection; without one there is nowhere to put them.
    if (currentExamination.isEmpty())
        return false;
    // A refusal of names before says nothing about this store.
    nameRefusal.clear();
    return m_database->saveFile(caseId, currentExamination, text.toUtf8());
}

bool IndustryModuleData::changeFileWithData(QString fileName, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    // An earlier refusal would otherwise hide the database's own text in writeFailureText().
    nameRefusal.clear();
    return m_database->changeDataOfFile(caseId, currentExamination, fileName, data);
}

// Brings the working copy in the temporary folder up to date. True also means there was nothing to
// do: no such folder, "report.txt", or a name that is no plain file name.
bool IndustryModuleData::rewriteCopy(const QString& fileName, const QByteArray& data)
{
    CV_TRACE() << data.size();
    if (tempFolder.isEmpty() || fileName == QLatin1String("report.txt") || !isPlainFileName(fileName))
        return true;
    const QString path = QDir(tempFolder).filePath(fileName);
    // Text gets the same line ends as in an export.
    const QByteArray copy = FileKinds::hasSuffix(fileName, "txt") ? withCrlfLineEnds(data) : data;
    if (WholeFileWriter::save(path, copy, WholeFileWriter::Access::OwnerOnly))
        return true;
    CV_TRACE() << "copy not written";
    // Better no copy than one with the old content; the caller still gets false.
    QFile::remove(path);
    return false;
}

// Returns the names whose copies are still there. A copy that never existed is no failure, and a
// repeated name is listed once.
QStringList IndustryModuleData::removeCopies(const QStringList& names)
{
    QStringList left;
    if (tempFolder.isEmpty())
        return left;
    const QDir dir(tempFolder);
    for (const QString& name : names) {
        if (!isPlainFileName(name) || left.contains(name))
            continue;
        const QString path = dir.filePath(name);
        const QFileInfo copy(path);
        // exists() follows a link and is false when its target is gone, so links are asked for
        // separately. remove() deletes the link and not its target.
        if ((copy.exists() || copy.isSymLink()) && !QFile::remove(path))
            left << name;
    }
    return left;
}

// Finds names that have a copy in the temporary folder but no row in the open inspection. With no
// names the database is not asked.
QSet<QString> IndustryModuleData::notStoredCopies(const QSet<QString>& names)
{
    QSet<QString> left;
    if (names.isEmpty() || tempFolder.isEmpty())
        return left;
    const QStringList stored = m_database->getFileNames(caseId, currentExamination);
    const QDir dir(tempFolder);
    for (const QString& name : names) {
        if (QFileInfo::exists(dir.filePath(name)) && !stored.contains(name))
            left.insert(name);
    }
    return left;
}

// Gives the path only if it is an existing ".avi" file below the "Videos" folder, otherwise an
// empty string. databaseFolder must end in a separator. With "/data/" a stored
// "/data/Videos/../x.avi" resolves to "/data/x.avi" and is refused.
QString IndustryModuleData::recordingOnDisk(const QByteArray& stored, const QString& databaseFolder)
{
    if (databaseFolder.isEmpty())
        return QString();
    const QString recordings = QFileInfo(databaseFolder + QStringLiteral("Videos")).canonicalFilePath();
    const QString path = RecordingReference::pathIn(stored);
    // A relative path would depend on the working directory.
    if (recordings.isEmpty() || path.isEmpty() || QFileInfo(path).isRelative())
        return QString();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QFileInfo target(canonical);
    // Tested on the canonical path, so a link is judged by its target. The added "/" keeps out a
    // neighbour such as "/data/Videos2".
    if (canonical.isEmpty() || !target.isFile() || target.suffix().compare(QLatin1String("avi"), Qt::CaseInsensitive) != 0
        || !canonical.startsWith(recordings + QLatin1Char('/')))
        return QString();
    return canonical;
}

// Makes one folder name out of free text: "..\a:b" becomes ".._a_b" and then "_a_b". Different
// texts can give the same name, as "A/B" and "A:B" both give "A_B".
QString IndustryModuleData::safeFolderName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control;
        name += unsafe ? QChar(QLatin1Char('_')) : c;
    }
    // Leading dots go, since ".." would name the parent folder. If nothing is left, "_" stands in,
    // because an empty name would mean the outer folder itself.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("_") : name;
}
