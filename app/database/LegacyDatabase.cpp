#include "app/database/LegacyDatabase.h"

#include "framework/database/BlowFishEnc.h"
#include "framework/ui/Trace.h"

#include <QFile>
#include <QFileInfo>

namespace {
// What every plain database file starts with, its terminating zero included.
const QByteArray PlainHeader("SQLite format 3", 16);

bool looksLikeDatabase(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(PlainHeader.size()) == PlainHeader;
}
}

LegacyDatabase::LegacyDatabase(const QString& folder, const QString& baseName)
    : m_folder(folder)
    , m_baseName(baseName)
{
}

LegacyDatabase::Step LegacyDatabase::decipher()
{
    CV_TRACE() << m_baseName;
    {
        QFile plain(plainPath());
        if (plain.open(QIODevice::ReadOnly))
            return Step::None;
    }
    if (!QFileInfo(legacyPath()).isFile())
        return Step::None;
    // Nothing would take the plain file over.
    if (QFileInfo::exists(currentPath()))
        return Step::CurrentExists;
    const bool written = decipherLegacyFile(legacyPath(), plainPath());
    if (!written || !looksLikeDatabase(plainPath())) {
        if (written)
            QFile::remove(plainPath());
        return Step::Undecipherable;
    }
    m_deciphered = true;
    return Step::Deciphered;
}

bool LegacyDatabase::finish()
{
    CV_TRACE() << m_deciphered;
    if (!m_deciphered)
        return false;
    m_deciphered = false;
    // There was no current file before: one now is the migration's.
    const bool takenOver = QFileInfo::exists(currentPath());
    if (QFileInfo::exists(plainPath()) && !QFile::remove(plainPath()))
        CV_TRACE() << "plain file not removed";
    if (takenOver && !QFile::remove(legacyPath()))
        CV_TRACE() << "legacy file not removed";
    return takenOver;
}
