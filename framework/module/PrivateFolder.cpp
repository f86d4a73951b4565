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
