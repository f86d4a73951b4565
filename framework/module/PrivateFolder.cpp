#include "framework/module/PrivateFolder.h"

#include "framework/ui/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
}

QString PrivateFolder::root()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/module-files");
}

bool PrivateFolder::ensure(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkdir(path))
            return false;
        info.refresh();
    }
    // Checked on the entry itself: a planted link or someone else's folder is never used.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(::getuid()))
        return false;
    if (QFile::permissions(path) != OwnerOnly)
        return QFile::setPermissions(path, OwnerOnly);
    return true;
}

QString PrivateFolder::make(const QString& name)
{
    // Patient files go to a folder only this user can enter, never a shared, guessable
    // one; and the name must be one folder below the root, never the root itself.
    const QString base = root();
    const bool plainName = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    QDir().mkpath(QFileInfo(base).path());
    if (!plainName || !ensure(base) || !ensure(base + QLatin1Char('/') + name)) {
        CV_TRACE() << "failed";
        return QString();
    }
    return base + QLatin1Char('/') + name + QLatin1Char('/');
}

void PrivateFolder::emptyRoot()
{
    const QString base = root();
    const QFileInfo info(base);
    // Never through a planted link, never someone else's folder.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(::getuid()))
        return;
    QDir folder(base);
    int removed = 0;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
             | QDir::NoDotAndDotDot)) {
        // A link goes itself; what it points to stays.
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                              : folder.remove(entry.fileName());
        removed += gone ? 1 : 0;
    }
    CV_TRACE() << removed;
}
