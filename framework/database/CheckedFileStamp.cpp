/*
 * Remembers a file's size and modification time as one settings entry per path and later compares
 * them with the file on disk. Remembering and comparing build the text through the same helper, so
 * the two forms cannot drift apart.
 */
#include "framework/database/CheckedFileStamp.h"

#include "framework/settings/AppSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const Group = "Database Checks/";
}

QString CheckedFileStamp::key(const QString& path)
{
    // Paths hold separators the settings file would read as groups.
    const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return QLatin1String(Group)
        + QString::fromLatin1(QCryptographicHash::hash(absolute, QCryptographicHash::Sha1).toHex());
}

QString CheckedFileStamp::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    // A 4096-byte file last modified one second after the epoch gives "4096 1000".
    return QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

void CheckedFileStamp::remember(const QString& path)
{
    const QString stamp = stampOf(path);
    if (stamp.isEmpty())
        forget(path);
    else
        AppSettings().setValue(key(path), stamp);
}

void CheckedFileStamp::forget(const QString& path)
{
    AppSettings().remove(key(path));
}

bool CheckedFileStamp::isUnchanged(const QString& path)
{
    const QString stamp = stampOf(path);
    // Without the emptiness test, a missing file would match a path that has no entry, since both
    // give an empty string.
    return !stamp.isEmpty() && AppSettings().value(key(path)).toString() == stamp;
}
