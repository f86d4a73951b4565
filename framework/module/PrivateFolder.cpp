#include "framework/module/PrivateFolder.h"

#include "framework/database/StorageProblem.h"
#include "framework/files/FolderProblem.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool isOwnFolder(const QFileInfo& info)
{
    return !info.isSymLink() && info.isDir() && info.ownerId() == uint(::getuid());
}

// Nothing there yet, or a folder of ours: what may become a private folder.
bool mayBecomePrivate(const QString& path)
{
    const QFileInfo info(path);
    return (!info.exists() && !info.isSymLink()) || isOwnFolder(info);
}

bool refused(QString* why, const QString& sentence)
{
    if (why)
        *why = sentence;
    return false;
}
}

QString PrivateFolder::root()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/module-files");
}

bool PrivateFolder::ensure(const QString& path, QString* why)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0)
            return refused(why, FolderProblem::ofNewFolder(path, errno));
        info.refresh();
    }
    // Checked on the entry itself: a planted link or someone else's folder is never used.
    if (!info.isSymLink() && !info.isDir())
        return refused(why, FolderProblem::ofNewFolder(path, EEXIST));
    if (!isOwnFolder(info))
        return refused(why, FolderProblem::notOwn());
    errno = 0;
    if (QFile::permissions(path) != OwnerOnly && !QFile::setPermissions(path, OwnerOnly))
        return refused(why, StorageProblem::sentence(StorageProblem::ofError(errno, path)));
    return true;
}

bool PrivateFolder::ensureModuleFolder(const QString& path, QString* why)
{
    const QString folder = QDir::cleanPath(path);
    const QString base = root();
    if (QFileInfo(folder).path() == base) {
        QDir().mkpath(QFileInfo(base).path());
        if (!ensure(base, why))
            return false;
    }
    return ensure(folder, why);
}

QString PrivateFolder::make(const QString& name)
{
    // Patient files go to a folder only this user can enter, never a shared, guessable
    // one; and the name must be one folder below the root, never the root itself.
    if (!isPlainName(name) || !ensureModuleFolder(root() + QLatin1Char('/') + name)) {
        CV_TRACE() << "failed";
        return QString();
    }
    return root() + QLatin1Char('/') + name + QLatin1Char('/');
}

QString PrivateFolder::pathFor(const QString& name)
{
    const QString base = root();
    const QString folder = base + QLatin1Char('/') + name;
    if (!isPlainName(name) || !mayBecomePrivate(base) || !mayBecomePrivate(folder))
        return QString();
    return folder + QLatin1Char('/');
}

void PrivateFolder::emptyRoot()
{
    const QString base = root();
    // Never through a planted link, never someone else's folder.
    if (!isOwnFolder(QFileInfo(base)))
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
