#include "app/folders/FolderOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "framework/files/FileCopier.h"

namespace {
// Files, folders and links, without "." and "..", hidden and system entries.
QFileInfoList entries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

bool isRoot(const QString& path)
{
    return QDir(path).isRoot() || QFileInfo(path).canonicalFilePath() == QLatin1String("/");
}
}

FolderOperations::FolderOperations()
    : m_copyFile(&FileCopier::copyToNew)
{
}

void FolderOperations::setCopyFile(CopyFile copyFile)
{
    m_copyFile = std::move(copyFile);
}

bool FolderOperations::isOperableFolder(const QString& path)
{
    return !path.isEmpty() && !isRoot(path) && QFileInfo(path).isDir();
}

bool FolderOperations::isInside(const QString& path, const QString& folder)
{
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalPath.isEmpty() || canonicalFolder.isEmpty())
        return false;
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

QString FolderOperations::followRename(const QString& path, const QString& folder, const QString& renamed)
{
    if (folder.isEmpty() || !(path == folder || path.startsWith(folder + QLatin1Char('/'))))
        return path;
    return renamed + path.mid(folder.size());
}

bool FolderOperations::removeTree(const QString& folder) const
{
    if (folder.isEmpty())
        return true;
    const QFileInfo info(folder);
    if (info.isSymLink())
        return !QFile::remove(folder);
    if (!info.exists())
        return false;
    if (!isOperableFolder(folder))
        return true;
    for (const QFileInfo& entry : entries(folder)) {
        if (entry.isDir() && !entry.isSymLink())
            removeTree(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    QDir().rmdir(info.absoluteFilePath());
    return QFileInfo::exists(info.absoluteFilePath());
}

bool FolderOperations::copyTree(const QString& source, const QString& destination) const
{
    if (!QFileInfo::exists(source))
        return false;
    if (!QFileInfo(source).isDir() || !QFileInfo(destination).isDir())
        return true;
    bool failed = false;
    for (const QFileInfo& entry : entries(source)) {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            failed |= !QFile::link(entry.symLinkTarget(), target);
        } else if (entry.isDir()) {
            if (!QDir().mkdir(target))
                failed = true;
            else
                failed |= copyTree(entry.absoluteFilePath(), target);
        } else {
            failed |= !m_copyFile(entry.absoluteFilePath(), target);
        }
    }
    return failed;
}
