/*
 * Holds the state the hand-map data objects share and the checks their stores go through, while
 * derived classes supply the actual reads and writes. A store first needs the module's own kind of
 * database and, as a rule, an unsigned examination; writeFiles() then runs the derived steps
 * inside one transaction. The reason for a signed refusal waits in nameRefusal, which
 * writeFailureText() prefers to the database's own text. Recording paths are also checked here and
 * export folders created.
 */
#include "modules/capillaroscopy/data/CapillaryModuleDataBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

#include "framework/database/PatientDatabase.h"
#include "framework/files/FileKinds.h"
#include "framework/files/FolderProblem.h"
#include "framework/files/WriteFailures.h"
#include "framework/module/RecordingReference.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/CaseInitials.h"

CapillaryModuleDataBase::CapillaryModuleDataBase(PatientDatabase* database, QString tempFolder)
    : ModuleDataBase(tempFolder)
    , database(database)
    , clock([] { return QDateTime::currentDateTime(); })
{
    CV_TRACE();
}

CapillaryModuleDataBase::~CapillaryModuleDataBase()
{
    CV_TRACE();
}

void CapillaryModuleDataBase::setCurrentFinger(QString finger)
{
    CV_TRACE() << finger;
    currentFinger = finger;
}

void CapillaryModuleDataBase::setMenuFinger(QString finger)
{
    CV_TRACE() << finger;
    menuFinger = finger;
}

void CapillaryModuleDataBase::setHistoryFinger(QString finger)
{
    CV_TRACE() << finger;
    historyFinger = finger;
}

void CapillaryModuleDataBase::setClock(std::function<QDateTime()> clock)
{
    this->clock = std::move(clock);
}

QString CapillaryModuleDataBase::recordingPath(const QByteArray& stored) const
{
    // Both paths are made canonical before they are compared, which resolves links and ".." and
    // gives an empty text for a path that does not exist. The folder name is appended to dir as it
    // stands, so dir has to end with a slash.
    const QString location = RecordingReference::pathIn(stored);
    const QString folder = database ? database->dir : QString();
    const QString videos = QFileInfo(folder + QStringLiteral("Videos")).canonicalFilePath();
    const QFileInfo recording(location);
    const QString canonical = recording.canonicalFilePath();
    // The slash after the folder keeps a neighbour such as "Videos2" from matching "Videos". With
    // dir "/data/", a stored "/data/Videos/../x.avi" has become "/data/x.avi" and is refused.
    if (videos.isEmpty() || canonical.isEmpty() || !canonical.startsWith(videos + QLatin1Char('/'))
        || !QFileInfo(canonical).isFile() || !FileKinds::hasSuffix(canonical, "avi")) {
        CV_TRACE() << "recording outside the videos folder refused";
        return QString();
    }
    return canonical;
}

QString CapillaryModuleDataBase::recordingElsewhere()
{
    return tr("The recording it stands for is not in the case database's folder.");
}

// Reached through ownDatabase(). Until a derived constructor has called that, the flag is false
// and hasDatabase() refuses everything.
void CapillaryModuleDataBase::noteOwnDatabase(bool own)
{
    m_ownDatabase = own;
    if (!own)
        CV_TRACE() << "the database is not the module's own kind";
}

bool CapillaryModuleDataBase::hasDatabase(const char* operation) const
{
    if (m_ownDatabase)
        return true;
    CV_TRACE() << operation << "without the module's database";
    return false;
}

bool CapillaryModuleDataBase::refusedWhenSigned(const char* operation)
{
    if (!signedExamination)
        return false;
    CV_TRACE() << operation << "refused: the examination is signed";
    nameRefusal = signedRefusal();
    return true;
}

QString CapillaryModuleDataBase::signedRefusal()
{
    return tr("Current examination is signed, therefore it cannot be changed.");
}

bool CapillaryModuleDataBase::mayStore(const char* operation, bool whileSigned)
{
    // Cleared before the checks, so that writeFailureText() cannot repeat the reason of an earlier
    // store. With whileSigned the signed check is left to the caller, which can make it later with
    // refusedWhenSigned().
    nameRefusal.clear();
    return hasDatabase(operation) && (whileSigned || !refusedWhenSigned(operation));
}

bool CapillaryModuleDataBase::sameRecord(const QStringList& notes, const QList<bool>& states,
    const QStringList& storedNotes, const QList<bool>& storedStates)
{
    // Comparing up to the longer list makes a missing entry equal to an empty text or false: {"a"}
    // matches {"a", ""} but not {"a", "b"}.
    const int texts = qMax(notes.size(), storedNotes.size());
    for (int i = 0; i < texts; ++i) {
        if (notes.value(i) != storedNotes.value(i))
            return false;
    }
    const int flags = qMax(states.size(), storedStates.size());
    for (int i = 0; i < flags; ++i) {
        if (states.value(i, false) != storedStates.value(i, false))
            return false;
    }
    return true;
}

void CapillaryModuleDataBase::openCase(int caseId)
{
    CV_TRACE() << caseId;
    if (!hasDatabase("openCase"))
        return;
    // The id has to be set first, because reloadCaseRecord() reads the record of the member
    // caseId.
    this->caseId = caseId;
    reloadCaseRecord();
    examinations = database->getPatientCases(caseId);
    // A case without examinations gets an empty current examination. The finger and the signed
    // state are not touched here.
    currentExamination = examinations.value(0);
    CV_TRACE() << caseId << examinations.size();
}

bool CapillaryModuleDataBase::deleteCurrentExamination()
{
    CV_TRACE() << caseId;
    if (!mayStore("deleteCurrentExamination"))
        return false;
    // The current examination stays current: the caller opens another one.
    if (!database->deleteExamination(caseId, currentExamination))
        return false;
    // Reached only after the database deleted the examination, so a failed delete leaves the list
    // as it was.
    examinations.removeAll(currentExamination);
    return true;
}

int CapillaryModuleDataBase::writeFile(QString fileName, QByteArray data)
{
    return writeFiles({fileName}, {data}, false);
}

int CapillaryModuleDataBase::writeFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    CV_TRACE() << caseId << names.size();
    if (signedExamination) {
        // A snapshot is a picture and its results: one message for the pair.
        int result = 0;
        for (int i = 0; i < names.size(); ++i) {
            // The count lasts from one call to the next. Starting at 0, a pair sent in one call
            // answers 2 at once, while two single writeFile() calls answer 0 and then 2.
            if (++refusedWrites >= 2) {
                refusedWrites = 0;
                result = 2;
            }
        }
        return result;
    }
    if (!hasDatabase("writeFiles") || !namesAreFree(names, replace))
        return WriteFailed;
    // The files and their marker together, or nothing: no marker without a file, no
    // results without their picture, no replaced picture gone without its successor.
    const bool stored = database->inTransaction([&] {
        // Only the first name is passed on, since removeStoredPair() works out the names of both
        // the picture and its results. It has to run before the new files are stored, or it would
        // remove them again.
        if (replace && !names.isEmpty() && !removeStoredPair(names.first()))
            return false;
        for (int i = 0; i < names.size(); ++i) {
            if (!storeFile(names.at(i), contents.value(i)))
                return false;
        }
        return storeFileFlag();
    });
    if (!stored) {
        CV_TRACE() << "files not stored";
        return WriteFailed;
    }
    return 3;
}

QString CapillaryModuleDataBase::writeFailureText() const
{
    if (!nameRefusal.isEmpty())
        return nameRefusal;
    return database ? database->writeFailureText() : ModuleDataBase::writeFailureText();
}

QString CapillaryModuleDataBase::makeExportFolder(const QString& directory, WriteFailures& failures)
{
    const QDateTime now = clock();
    const QString name = CaseInitials::of(firstName, lastName) + QLatin1Char(' ')
        + now.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') + now.toString(QStringLiteral("hh.mm.ss"));
    const QString path = QDir(directory).filePath(name);
    // QDir takes an empty path for the working directory, so without this check the case folder
    // would be created there.
    if (directory.isEmpty()) {
        failures.add(path, FolderProblem::gone(), amountOfFilesToExport());
        return QString();
    }
    // An export of the same second before goes on in its folder.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && !(errno == EEXIST && QFileInfo(path).isDir())) {
        // An existing directory does not end up here, but an existing plain file of that name
        // does. The cause is worked out before the trace, which could overwrite errno.
        const QString cause = FolderProblem::ofNewFolder(path, errno);
        CV_TRACE() << "case folder not created";
        failures.add(path, cause, amountOfFilesToExport());
        return QString();
    }
    return path;
}
