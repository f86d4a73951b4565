/*
 * Carries out the data object's operations on the capillaroscopy database, addressing files and
 * flags by case, examination date and finger. m_capi is null for another kind of database, so
 * callers pass hasDatabase() or mayStore() before it is used; the transaction steps rely on their
 * caller having done that. A new examination takes over the follow-up flags of the one before it,
 * and storing and deleting files keep those flags consistent. The export writes one folder per
 * examination and records what was written, failed or skipped in m_exportFailures.
 */
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"

#include <QDir>

#include "framework/files/CopyHelper.h"
#include "framework/files/FileKinds.h"
#include "framework/files/PictureReader.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/settings/Common.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

namespace {
// The finger selected whenever an examination is opened or added.
const char* const NewFinger = "R5";

QByteArray crlf(const QString& text)
{
    return ModuleDataBase::withCrlfLineEnds(text.toUtf8());
}
}

CapillaryModuleDataCapi::CapillaryModuleDataCapi(PatientDatabase* database, QString tempFolder)
    : CapillaryModuleDataBase(database, tempFolder)
    , m_capi(ownDatabase<CapiDatabase>(database))
{
    CV_TRACE();
}

CapillaryModuleDataCapi::~CapillaryModuleDataCapi()
{
    CV_TRACE();
}

QString CapillaryModuleDataCapi::getName()
{
    return QStringLiteral("Capillaroscopy");
}

// ---- case, examinations

void CapillaryModuleDataCapi::reloadCaseRecord()
{
    CV_TRACE() << caseId;
    if (!hasDatabase("reloadCaseRecord"))
        return;
    // The record is read by position, and value() turns a missing entry into an empty text.
    const QStringList info = m_capi->getPatientInfo(caseId);
    firstName = info.value(0);
    lastName = info.value(1);
    currentIdNumber = info.value(2);
    birthDate = info.value(3);
}

void CapillaryModuleDataCapi::openExamination(QString date)
{
    CV_TRACE();
    currentExamination = date;
    currentFinger = QString::fromLatin1(NewFinger);
    // Without the module's database the examination counts as unsigned, but stores are still
    // refused by hasDatabase().
    signedExamination = m_capi ? m_capi->getSigned(caseId, date) : false;
}

bool CapillaryModuleDataCapi::newExamination()
{
    CV_TRACE() << caseId;
    // A signed examination does not stop the next one from being added, hence the true.
    if (!mayStore("newExamination", true))
        return false;
    // Remembered before anything is added, as the source of the flags to carry. It is empty for
    // the first examination of a case, and then there is nothing to carry.
    const QString previous = currentExamination;
    QString added;
    QStringList dates;
    // The examination and the flags carried into it are one commit: a carry cut short
    // would leave an examination that lost its followed-up fingers.
    const bool stored = m_capi->inTransaction([&] {
        added = m_capi->addExamination(caseId);
        if (added.isEmpty())
            return false;
        // A newest date equal to the one before would carry the flags onto themselves.
        dates = m_capi->getPatientCases(caseId);
        if (dates.isEmpty() || dates.first() != added) {
            CV_TRACE() << "the new examination is not the newest";
            return false;
        }
        return previous.isEmpty() || carryFlags(previous, added);
    });
    if (!stored) {
        CV_TRACE() << "no examination added";
        return false;
    }
    // The members change only after the commit, so a failed attempt leaves the previous
    // examination, its finger and the list in place.
    examinations = dates;
    currentExamination = added;
    currentFinger = QString::fromLatin1(NewFinger);
    return true;
}

// Passes follow-ups on, finger by finger. FollowUp stays on the old examination and becomes
// Carried on the new one. Carried also goes on as Carried, but is settled on the old examination
// first: with files there it becomes FollowUp, without files it is deleted. Other flags are not
// passed on. After a full run the old examination therefore holds no Carried flag.
bool CapillaryModuleDataCapi::carryFlags(const QString& previous, const QString& added)
{
    for (int i = 1; i <= 5; ++i) {
        for (const char side : {'L', 'R'}) {
            const QString finger = QLatin1Char(side) + QString::number(i);
            // Example: L2 is Carried in the old examination and has a picture there. It ends as
            // FollowUp in the old one and Carried in the new one; without the picture the old one
            // would end with no flag for L2.
            const int flag = m_capi->getFlag(caseId, previous, finger);
            if (flag == FingerFlag::FollowUp) {
                if (!m_capi->writeFlags(caseId, added, finger, FingerFlag::Carried))
                    return false;
            } else if (flag == FingerFlag::Carried) {
                bool kept = false;
                if (!m_capi->getFileNames(caseId, previous, finger).isEmpty()) {
                    CV_TRACE() << (side == 'L' ? "Left Has Image and followed Up" : "Right Has Image and followed Up");
                    kept = m_capi->writeFlags(caseId, previous, finger, FingerFlag::FollowUp);
                } else {
                    CV_TRACE() << "Has no image delete flag at temp";
                    kept = m_capi->deleteFlag(caseId, previous, finger);
                }
                // Either failure ends the loop, and the false makes newExamination() roll back the
                // flags already changed along with the new examination.
                if (!kept || !m_capi->writeFlags(caseId, added, finger, FingerFlag::Carried))
                    return false;
            }
        }
    }
    return true;
}

// ---- files

QStringList CapillaryModuleDataCapi::getFileNames(QString finger)
{
    if (!hasDatabase("getFileNames"))
        return QStringList();
    return m_capi->getFileNames(caseId, currentExamination, finger);
}

StoredName CapillaryModuleDataCapi::storedName(const QString& fileName)
{
    StoredName stored;
    if (!hasDatabase("storedName"))
        return stored;
    // Several fingers can hold the same name. With R5 current and the holders R5, L1 and L3, here
    // is true and elsewhere names L1 alone, as the loop stops at the first other holder. "NA"
    // stands for files kept with the examination's notes instead of a finger.
    const QStringList fingers = m_capi->fingersHolding(caseId, currentExamination, fileName);
    stored.here = fingers.contains(currentFinger);
    for (const QString& finger : fingers) {
        if (finger == currentFinger)
            continue;
        stored.elsewhere = finger == QLatin1String("NA") ? tr("the examination's notes") : tr("finger %1").arg(finger);
        break;
    }
    return stored;
}

bool CapillaryModuleDataCapi::removeStoredPair(const QString& name)
{
    QString picture;
    QString results;
    Common::getFileNames(name, picture, results);
    // The picture is not tried once deleting the results has failed. Nothing is restored here: the
    // false has to reach a caller that rolls back.
    return m_capi->deleteFile(caseId, currentExamination, currentFinger, results)
        && m_capi->deleteFile(caseId, currentExamination, currentFinger, picture);
}

bool CapillaryModuleDataCapi::storeFile(const QString& name, const QByteArray& data)
{
    return m_capi->writeFileToDatabase(caseId, {name, currentExamination, currentFinger}, data);
}

bool CapillaryModuleDataCapi::storeFileFlag()
{
    // FollowUp and Carried must survive a new picture, since Taken would end the follow-up. A
    // Carried finger that gets a picture stays Carried, and carryFlags() later turns it into
    // FollowUp because it now has files.
    const int flag = m_capi->getFlag(caseId, currentExamination, currentFinger);
    return flag == FingerFlag::FollowUp || flag == FingerFlag::Carried
        || m_capi->writeFlags(caseId, currentExamination, currentFinger, FingerFlag::Taken);
}

int CapillaryModuleDataCapi::deleteFile(QString fileName)
{
    CV_TRACE() << caseId;
    // A refused delete answers 0, and for a signed examination mayStore() has left the reason for
    // writeFailureText().
    if (!mayStore("deleteFile"))
        return 0;
    const bool recordingRow = FileKinds::hasSuffix(fileName, "avi");
    // A results text chosen alone goes alone: its picture is no part of it.
    const bool alone = recordingRow || FileKinds::hasSuffix(fileName, "wav") || FileKinds::hasSuffix(fileName, "txt");
    // The row holds the reference to the recording, so the path has to be read before the row is
    // deleted. It stays empty for other files and for a recording recordingPath() refuses.
    const QString recording = recordingRow
        ? recordingPath(m_capi->getFile(caseId, currentExamination, currentFinger, fileName))
        : QString();
    // The number handed over tells the kinds of deletion apart: 3 for a recording, 4 for a "wav"
    // or "txt" file alone, 5 for a picture with its results. The row and the finger's flag are
    // handled in the same function, so a failure in either one answers false for both.
    return deleteCommitted(m_capi, alone ? (recordingRow ? 3 : 4) : 5, recording, [&] {
        if (!(alone ? m_capi->deleteFile(caseId, currentExamination, currentFinger, fileName)
                    : removeStoredPair(fileName)))
            return false;
        // A carried follow-up stays without pictures; any other marker goes with the last file.
        return !getFileNames(currentFinger).isEmpty()
            || m_capi->getFlag(caseId, currentExamination, currentFinger) == FingerFlag::Carried
            || m_capi->deleteFlag(caseId, currentExamination, currentFinger);
    });
}

ModuleDataBase::LaidOut CapillaryModuleDataCapi::getFiles()
{
    CV_TRACE() << caseId;
    if (!hasDatabase("getFiles"))
        return layOut(QStringList(), QList<QByteArray>(), QString());
    // A snapshot adds two rows to a finger of maybe a hundred: only those are read again.
    const QString place = QStringLiteral("%1/%2/%3").arg(caseId).arg(currentExamination, currentFinger);
    // The two reads are passed as functions, so neither runs unless showFiles() calls it: the
    // first loads the whole finger, the second a single file. The place ties the rows to case,
    // examination and finger.
    return showFiles(place, m_capi->getFileNames(caseId, currentExamination, currentFinger),
        [this] { return m_capi->getFiles(caseId, currentExamination, currentFinger); },
        [this](const QString& name) { return m_capi->getFile(caseId, currentExamination, currentFinger, name); });
}

QStringList CapillaryModuleDataCapi::getMenuFingerFiles()
{
    return getFileNames(menuFinger);
}

QByteArray CapillaryModuleDataCapi::getFileData(QString fileName)
{
    if (!hasDatabase("getFileData"))
        return QByteArray();
    return m_capi->getFile(caseId, currentExamination, currentFinger, fileName);
}

QByteArray CapillaryModuleDataCapi::getHistoryFileData(QString date, QString fileName)
{
    if (!hasDatabase("getHistoryFileData"))
        return QByteArray();
    // The finger is the one of the history popup, not the current one; only the date comes from
    // the caller.
    return m_capi->getFile(caseId, date, historyFinger, fileName);
}

bool CapillaryModuleDataCapi::changeFileWithData(QString fileName, QByteArray data)
{
    CV_TRACE() << data.size();
    if (!mayStore("changeFileWithData"))
        return false;
    const bool stored = m_capi->changeDataOfFile(caseId, currentExamination, currentFinger, fileName, data);
    // New data under an old name leaves the list of names as it was, so getFiles() could not tell
    // from the names that the file has to be read again.
    forgetShownFiles();
    return stored;
}

void CapillaryModuleDataCapi::getImageAndText(QString fileName, QByteArray* text, QPixmap* picture)
{
    // On this return both outputs keep whatever the caller put in them.
    if (!hasDatabase("getImageAndText"))
        return;
    // Only the last suffix is replaced: "a.b.png" leads to "a.b.txt", and a name without a dot
    // simply gets ".txt" added.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString results = (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".txt");
    *text = m_capi->getFile(caseId, currentExamination, currentFinger, results);
    *picture = QPixmap::fromImage(
        PictureReader::fromData(m_capi->getFile(caseId, currentExamination, currentFinger, fileName)));
}

// ---- flags

QList<int> CapillaryModuleDataCapi::getExaminationFlags()
{
    QList<int> flags;
    // The list has ten entries even without a database, each then None. The left finger i is at 2
    // * (i - 1) and the right one follows it, so R3 is at index 5.
    for (int i = 1; i <= 5; ++i) {
        for (const char side : {'L', 'R'})
            flags << getFlagForExamAndFinger(currentExamination, QLatin1Char(side) + QString::number(i));
    }
    return flags;
}

int CapillaryModuleDataCapi::getCurrentFingerFlag()
{
    return getFlagForExamAndFinger(currentExamination, currentFinger);
}

int CapillaryModuleDataCapi::getMenuFingerFlag()
{
    return getFlagForExamAndFinger(currentExamination, menuFinger);
}

int CapillaryModuleDataCapi::getFlagForExamAndFinger(QString date, QString finger)
{
    if (!hasDatabase("getFlagForExamAndFinger"))
        return FingerFlag::None;
    return m_capi->getFlag(caseId, date, finger);
}

bool CapillaryModuleDataCapi::setMenuFingerFlag(int flag)
{
    CV_TRACE() << flag;
    // The check has to stand on the left: when it fails, m_capi may be null and is not touched.
    return mayStore("setMenuFingerFlag") && m_capi->writeFlags(caseId, currentExamination, menuFinger, flag);
}

bool CapillaryModuleDataCapi::deleteMenuFingerFlag()
{
    CV_TRACE();
    return mayStore("deleteMenuFingerFlag") && m_capi->deleteFlag(caseId, currentExamination, menuFinger);
}

// ---- notes, summary, history

void CapillaryModuleDataCapi::getReportNotes(
    QStringList* notes, QList<bool>* states, QStringList* titles, QStringList* texts)
{
    if (!hasDatabase("getReportNotes"))
        return;
    // The notes belong to the examination, the additional fields to the case.
    m_capi->getNotes(caseId, currentExamination, notes, states);
    m_capi->getAdditionalFields(caseId, titles, texts);
}

QByteArray CapillaryModuleDataCapi::getSummary()
{
    if (!hasDatabase("getSummary"))
        return QByteArray();
    return m_capi->getSummary(caseId, currentExamination);
}

bool CapillaryModuleDataCapi::saveSummary(QByteArray data)
{
    CV_TRACE() << data.size();
    return mayStore("saveSummary") && m_capi->writeSummary(caseId, currentExamination, data);
}

void CapillaryModuleDataCapi::getNotes(QStringList* notes, QList<bool>* states)
{
    if (!hasDatabase("getNotes"))
        return;
    m_capi->getNotes(caseId, currentExamination, notes, states);
}

bool CapillaryModuleDataCapi::writeNotes(QStringList notes, QList<bool> states)
{
    CV_TRACE() << states.value(0);
    // The signed check is put off until the record has been compared, because sending an unchanged
    // record must succeed on a signed examination too.
    if (!mayStore("writeNotes", true))
        return false;
    // The notes window sends the record it was given again: nothing to store, also when signed.
    QStringList storedNotes;
    QList<bool> storedStates;
    m_capi->getNotes(caseId, currentExamination, &storedNotes, &storedStates);
    // Of the states sent only the first is compared. With equal texts, {true, true} against a
    // stored {true} counts as the same record, and nothing is written.
    if (sameRecord(notes, states.mid(0, 1), storedNotes, storedStates))
        return true;
    // From here on the record differs from the stored one, and a signed examination refuses it
    // with the text for writeFailureText().
    if (refusedWhenSigned("writeNotes"))
        return false;
    const bool stored = m_capi->writeNotes(caseId, currentExamination, notes, states);
    // Signed only once the database holds the signature.
    signedExamination = m_capi->getSigned(caseId, currentExamination);
    return stored;
}

void CapillaryModuleDataCapi::getHistoryFiles(
    QString date, QString finger, QStringList* names, QList<QByteArray>* thumbnails)
{
    if (hasDatabase("getHistoryFiles"))
        m_capi->getThumbnails(caseId, date, finger, names, thumbnails);
}

// ---- export

int CapillaryModuleDataCapi::amountOfFilesToExport()
{
    if (!hasDatabase("amountOfFilesToExport"))
        return 0;
    // With its stored files each examination gets its notes.txt; a case without files has
    // nothing to export.
    int count = 0;
    // Three examinations with 4, 0 and 2 files give 6, and their three notes files make it 9. An
    // examination without files still counts one, in step with exportExamination().
    for (const QString& date : qAsConst(examinations))
        count += m_capi->getFileNames(caseId, date).size();
    if (count > 0)
        count += examinations.size();
    CV_TRACE() << count;
    return count;
}

QString CapillaryModuleDataCapi::exportCaseToDir(QString directory)
{
    CV_TRACE() << caseId;
    // The failures describe one export, so those of the run before go first, even when this one is
    // refused.
    m_exportFailures.clear();
    if (!hasDatabase("exportCaseToDir"))
        return QString();
    const QString caseFolder = makeExportFolder(directory, m_exportFailures);
    if (caseFolder.isEmpty())
        return QString();
    // A problem in one examination does not stop the others. The folder's path is returned even
    // when files were left out, and m_exportFailures tells which.
    for (const QString& date : qAsConst(examinations))
        exportExamination(caseFolder, date);
    CV_TRACE() << "left out" << m_exportFailures.count() << m_exportFailures.skippedCount();
    // The 0 stands where exportExamination() passes its count: no file had been written when this
    // folder was made.
    m_exportFailures.dropIfUnused(caseFolder, 0);
    return caseFolder;
}

void CapillaryModuleDataCapi::exportExamination(const QString& caseFolder, const QString& date)
{
    // The three lists are read separately and matched by index, so entry i of each has to belong
    // to the same file.
    const QStringList names = m_capi->getFileNames(caseId, date);
    const QList<QByteArray> contents = m_capi->getFiles(caseId, date);
    const QStringList fingers = m_capi->getFileFingers(caseId, date);
    // A stored date becomes a folder name: never a path.
    // Its files as the export counts them: the stored ones and the notes.
    const int files = names.size() + 1;
    // The date comes from the database and could hold separators. An examination refused here is
    // skipped with all its files, so the totals still add up.
    if (!isPlainFileName(date)) {
        CV_TRACE() << "examination folder skipped";
        m_exportFailures.skip(files);
        return;
    }
    QDir folder(caseFolder);
    // mkpath() also succeeds for a folder that is already there, as when an export goes on in an
    // existing case folder. After cd() the variable stands for the examination's folder, and the
    // paths below are built from it.
    if (!folder.mkpath(date) || !folder.cd(date)) {
        CV_TRACE() << "error file open";
        // A failed cd() leaves the folder at the case folder, so this still gives the
        // examination's path.
        const QString path = folder.filePath(date);
        m_exportFailures.add(path, StorageProblem::ofDisk(path), files);
        return;
    }
    // Taken before the notes are written, so that the check at the end sees only this
    // examination's files.
    const int writtenBefore = m_exportFailures.writtenCount();

    QStringList notes;
    QList<bool> states;
    m_capi->getNotes(caseId, date, &notes, &states);
    static const char* const labels[] = {"Notes:", "Anamnesis:", "Status:", "Actions:", "Printed name:"};
    QByteArray text = "Current document includes the notes\r\n\r\n";
    // The labels match the notes by position. A missing note leaves its heading with an empty
    // text, so the file has all five headings even for an examination without notes.
    for (int i = 0; i < 5; ++i)
        text += QByteArray(labels[i]) + "\r\n" + crlf(notes.value(i)) + "\r\n\r\n";
    const QString notesPath = folder.filePath(QStringLiteral("notes.txt"));
    const WholeFileWriter::Saved notesSaved = WholeFileWriter::save(notesPath, text);
    // Failing to write the notes does not end the export; the stored files are still tried.
    if (notesSaved) {
        m_exportFailures.written();
    } else {
        CV_TRACE() << "error file open";
        m_exportFailures.add(notesPath, notesSaved.problem);
    }

    // Unsafe stored names are left out; a name older versions repeated across fingers, or
    // the notes' own, takes its finger.
    QList<int> plain;
    QStringList plainNames;
    QStringList plainFingers;
    // Bounded by both lists, so a name without contents is not read past the end. A missing finger
    // only becomes an empty text.
    for (int i = 0; i < names.size() && i < contents.size(); ++i) {
        if (!isPlainFileName(names.at(i))) {
            CV_TRACE() << "file name skipped" << i;
            m_exportFailures.skip();
            continue;
        }
        // Keeps the way back to the full lists: if the second of three names is skipped, plain is
        // {0, 2}, and the second exported file takes its contents from index 2.
        plain << i;
        plainNames << names.at(i);
        plainFingers << fingers.value(i);
    }
    QSet<QString> taken{QStringLiteral("notes.txt")};
    const QStringList exported = exportNames(plainNames, plainFingers, taken);
    for (int k = 0; k < plain.size(); ++k) {
        const QString& name = plainNames.at(k);
        const QByteArray& content = contents.at(plain.at(k));
        const QString target = folder.filePath(exported.at(k));
        // The suffix is taken from the stored name. An "avi" row holds a reference to the
        // recording and not the video itself, so the file it refers to is copied.
        if (FileKinds::hasSuffix(name, "avi")) {
            const QString recording = recordingPath(content);
            if (recording.isEmpty()) {
                m_exportFailures.add(target, recordingElsewhere());
                continue;
            }
            // Runs on in the background; a started copy finishes even when the helper goes.
            auto* copy = new CopyHelper(recording, target);
            // Owned by this data object, because the copy goes on after this method has returned.
            copy->setParent(this);
            copy->start();
            // Counted when the copy starts, so the folder already counts as used at the end of
            // this method while the copy may still be running.
            m_exportFailures.written();
            continue;
        }
        // Only texts get their line ends changed; pictures and other contents have to be written
        // byte for byte.
        const WholeFileWriter::Saved saved
            = WholeFileWriter::save(target, FileKinds::hasSuffix(name, "txt") ? withCrlfLineEnds(content) : content);
        if (saved) {
            m_exportFailures.written();
        } else {
            CV_TRACE() << "error file open";
            m_exportFailures.add(target, saved.problem);
        }
    }
    // Compared with the count from the start: 7 before and 7 now means nothing went into this
    // folder, whatever earlier examinations wrote into theirs.
    m_exportFailures.dropIfUnused(folder.path(), writtenBefore);
}
