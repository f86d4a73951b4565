#include "app/database/LegacyDatabase.h"

#include "framework/database/BlowFishEnc.h"
#include "framework/database/CheckedFileStamp.h"
#include "framework/database/PatientDatabase.h"
#include "framework/database/PlainDatabaseExport.h"
#include "framework/module/PrivateFolder.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"

#include <QFile>
#include <QFileInfo>

namespace {
// What every plain database file starts with, its terminating zero included.
const QByteArray PlainHeader("SQLite format 3", 16);
// Below the private root, which the start-up empties.
const char* const ScratchFolder = "Legacy";

bool looksLikeDatabase(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(PlainHeader.size()) == PlainHeader;
}
}

QString LegacyDatabase::scratchFolder()
{
    return PrivateFolder::root() + QLatin1Char('/') + QLatin1String(ScratchFolder);
}

LegacyDatabase::LegacyDatabase(const QString& folder, const QString& baseName)
    : m_folder(folder)
    , m_baseName(baseName)
{
}

QString LegacyDatabase::settingsKey() const
{
    return QStringLiteral("Legacy/") + m_baseName;
}

QStringList LegacyDatabase::finishedNote() const
{
    return {QFileInfo(legacyPath()).absoluteFilePath(), CheckedFileStamp::stampOf(legacyPath()),
        CheckedFileStamp::stampOf(currentPath())};
}

bool LegacyDatabase::finishedEarlier() const
{
    return AppSettings().value(settingsKey()).toStringList() == finishedNote();
}

void LegacyDatabase::removeLegacyFile()
{
    // The note stays while the ".ebb" does, so that the next opening tries again.
    if (QFile::remove(legacyPath()))
        AppSettings().remove(settingsKey());
    else
        CV_TRACE() << "legacy file not removed";
}

LegacyDatabase::Step LegacyDatabase::takeOver()
{
    CV_TRACE() << m_baseName;
    {
        QFile plain(plainPath());
        if (plain.open(QIODevice::ReadOnly))
            return Step::None;
    }
    if (!QFileInfo(legacyPath()).isFile())
        return Step::None;
    if (QFileInfo::exists(currentPath())) {
        if (!finishedEarlier())
            return Step::CurrentExists;
        CV_TRACE() << "taken over by an earlier run";
        removeLegacyFile();
        return Step::TakenOver;
    }
    return decipherAndExport();
}

LegacyDatabase::Step LegacyDatabase::decipherAndExport()
{
    m_privateFolderFailed = false;
    const QString scratch = PrivateFolder::make(QLatin1String(ScratchFolder));
    if (scratch.isEmpty()) {
        m_privateFolderFailed = true;
        m_problem = StorageProblem::ofDisk(PrivateFolder::root());
        return Step::NotWritten;
    }
    const QString plain = scratch + m_baseName + QStringLiteral(".dbb");
    const BlowFishEnc::Deciphered deciphered = decipherLegacyFile(legacyPath(), plain);
    if (!deciphered) {
        QFile::remove(plain);
        // A scratch file that could not be written says why at the moment it failed (a
        // full disk has room again once it is gone); anything else lies in the ".ebb".
        if (deciphered.outcome == BlowFishEnc::Deciphered::Outcome::NotRead)
            return Step::Undecipherable;
        m_privateFolderFailed = true;
        m_problem = deciphered.problem;
        return Step::NotWritten;
    }
    if (!looksLikeDatabase(plain)) {
        QFile::remove(plain);
        return Step::Undecipherable;
    }
    // Judged before anything is made of it: the ".ebb" goes only once the ".dbb2" holds it.
    if (PatientDatabase::lacksCaseTable(plain, m_baseName + QStringLiteral("_legacyLayout"))) {
        CV_TRACE() << "no case database";
        QFile::remove(plain);
        return Step::NotACaseDatabase;
    }
    CV_TRACE() << "deciphered";
    PlainDatabaseExport exporting(plain, currentPath());
    const PlainDatabaseExport::Step exported = exporting.exportFile(m_baseName + QStringLiteral("_legacy"));
    QFile::remove(plain);
    if (exported == PlainDatabaseExport::Step::Unreadable)
        return Step::Undecipherable;
    if (exported == PlainDatabaseExport::Step::Done) {
        CV_TRACE() << "exported";
        // The export keeps its size and time when it takes the new name.
        QStringList note = finishedNote();
        note.last() = CheckedFileStamp::stampOf(exporting.exportPath());
        AppSettings().setValue(settingsKey(), note);
        if (exporting.moveIntoPlace() == PlainDatabaseExport::Step::Done) {
            CV_TRACE() << "in place";
            removeLegacyFile();
            return Step::TakenOver;
        }
        AppSettings().remove(settingsKey());
    }
    m_problem = exporting.problem();
    return Step::NotWritten;
}
