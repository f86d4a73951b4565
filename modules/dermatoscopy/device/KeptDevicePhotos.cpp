/*
 * Keeps photos as files whose names alone record where they belong, so no index is needed. Hashes
 * of the case and the examination date form the start of each name, and every lookup or deletion
 * lists the folder by such a start. Keeping renames the received file into the folder; the stored
 * name is later read back out of the file name.
 */
#include "modules/dermatoscopy/device/KeptDevicePhotos.h"

#include <algorithm>
#include <cstdio>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "framework/module/PrivateFolder.h"
#include "framework/ui/Trace.h"

namespace {
// "<examination>_<stored name without .jpg>_<number>.jpg": the stored name holds no "_".
const QLatin1Char Separator('_');
const QLatin1String Suffix(".jpg");
}

KeptDevicePhotos::KeptDevicePhotos(QString folder)
    : m_folder(QDir::cleanPath(folder))
{
}

QString KeptDevicePhotos::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/device-photos");
}

// The line break keeps the two parts apart: database "a1" with case 2 and "a" with case 12 would
// otherwise both give "a12". Sixteen hex digits of the hash are used.
QString KeptDevicePhotos::casePrefix(const QString& database, int caseId)
{
    // A name of its own for every case of every database, whatever its texts.
    const QByteArray key = database.toUtf8() + '\n' + QByteArray::number(caseId);
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

// The case's 16 digits come first and the date's 16 follow, so the case part alone matches all
// examinations of that case.
QString KeptDevicePhotos::prefix(const Examination& examination)
{
    const QByteArray date = examination.date.toUtf8();
    return casePrefix(examination.database, examination.caseId)
        + QString::fromLatin1(QCryptographicHash::hash(date, QCryptographicHash::Sha1).toHex().left(16));
}

bool KeptDevicePhotos::keep(const QString& path, const Examination& examination, const QString& storedName)
{
    // An underscore in the stored name would give more than the three parts that of() expects, and
    // a slash would lead out of the folder.
    if (examination.caseId <= 0 || examination.date.isEmpty() || !storedName.endsWith(Suffix)
        || storedName.contains(Separator) || storedName.contains(QLatin1Char('/')))
        return false;
    // Makes the missing parents; the folder itself is left to PrivateFolder.
    QDir().mkpath(QFileInfo(m_folder).path());
    if (!PrivateFolder::ensure(m_folder)) {
        CV_TRACE() << "no private folder to keep photos in";
        return false;
    }
    const QString stem = prefix(examination) + Separator + storedName.chopped(Suffix.size()) + Separator;
    // Photos with the same stored name get the next free number, from 000 to 999; with all taken,
    // the photo is not kept.
    for (int number = 0; number < 1000; ++number) {
        const QString target = m_folder + QLatin1Char('/') + stem + QString::number(number).rightJustified(3, '0') + Suffix;
        // Tested first because a rename may silently replace an existing file on some platforms.
        if (QFileInfo::exists(target))
            continue;
        // A patient's picture: the owner's alone before it is in the keep (the receiver's
        // file was made as the user's other files are).
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            CV_TRACE() << "kept as received:" << path;
        // Only a rename, which copies nothing and cannot leave a photo half-written (QFile's
        // would copy to another disk).
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0)
            return true;
        CV_TRACE() << "not kept:" << path;
        return false;
    }
    return false;
}

QList<KeptDevicePhotos::Photo> KeptDevicePhotos::of(const Examination& examination) const
{
    QList<Photo> photos;
    // The prefix is all hex digits, so it holds no wildcard for the name filter.
    const QString start = prefix(examination) + Separator;
    // Sorted by name: by the time each arrived, then by number.
    const QStringList names = QDir(m_folder).entryList({start + QLatin1Char('*') + Suffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // "<prefix>_<name>_007.jpg" splits into three parts, and the middle one gets its suffix
        // back. The padded number makes 002 sort before 010.
        const QStringList parts = name.split(Separator);
        if (parts.size() == 3)
            photos.append({m_folder + QLatin1Char('/') + name, parts.at(1) + Suffix});
    }
    return photos;
}

bool KeptDevicePhotos::remove(const Photo& photo) const
{
    // Deletes only a file lying directly in this folder; a photo path from elsewhere gives false.
    return QFileInfo(photo.path).absolutePath() == QFileInfo(m_folder).absoluteFilePath() && QFile::remove(photo.path);
}

bool KeptDevicePhotos::removeStartingWith(const QString& start) const
{
    bool removed = true;
    // remove() stands before the && so that one failure does not stop the remaining files from
    // being tried. With no match the result is true.
    for (const QString& name : QDir(m_folder).entryList({start + QLatin1Char('*') + Suffix}, QDir::Files))
        removed = QFile::remove(m_folder + QLatin1Char('/') + name) && removed;
    if (!removed)
        CV_TRACE() << "a kept photo of a deleted examination stays";
    return removed;
}

bool KeptDevicePhotos::forgetExamination(const Examination& examination) const
{
    return removeStartingWith(prefix(examination) + Separator);
}

bool KeptDevicePhotos::forgetCase(const QString& database, int caseId) const
{
    // No separator is added here, as the date's digits follow the case's directly in the name.
    return removeStartingWith(casePrefix(database, caseId));
}

bool KeptDevicePhotos::forgetOtherExaminations(const QString& database, int caseId, const QStringList& dates) const
{
    // With no dates nothing would count as held, and every photo of the case would be deleted.
    if (dates.isEmpty())
        return true;
    QStringList held;
    for (const QString& date : dates)
        held << prefix({database, caseId, date}) + Separator;
    bool removed = true;
    const QString start = casePrefix(database, caseId);
    for (const QString& name : QDir(m_folder).entryList({start + QLatin1Char('*') + Suffix}, QDir::Files)) {
        // Held prefixes include the date's digits and the separator, so a file stays only if it
        // belongs to one of the given dates.
        const bool kept = std::any_of(held.cbegin(), held.cend(), [&name](const QString& p) { return name.startsWith(p); });
        if (!kept)
            removed = QFile::remove(m_folder + QLatin1Char('/') + name) && removed;
    }
    return removed;
}
