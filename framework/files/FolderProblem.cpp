/*
 * Turns a failed write or a failed making of a folder into one sentence for the user. What the
 * path itself shows now (no holder, a name taken) is judged first; the rest is left to
 * StorageProblem.
 */
#include "framework/files/FolderProblem.h"

#include <QFileInfo>

#include <cerrno>

namespace {
bool holderIsGone(const QString& path)
{
    // For "/a/b/c.txt" this looks for "/a/b".
    return !QFileInfo::exists(QFileInfo(path).absolutePath());
}
}

QString FolderProblem::sentence(const QString& path, StorageProblem::Kind kind)
{
    if (holderIsGone(path))
        return tr("The folder that would hold it is gone: it was removed or moved.");
    return StorageProblem::sentence(kind);
}

QString FolderProblem::ofNewFolder(const QString& path, int errorNumber)
{
    // EEXIST tells only that the name is taken; isDir tells by what.
    if (errorNumber == EEXIST && !QFileInfo(path).isDir())
        return tr("A file of that name is there already.");
    if (errorNumber == EEXIST)
        return tr("A folder of that name is there already.");
    if (errorNumber == ENOENT || holderIsGone(path))
        return sentence(path, StorageProblem::Kind::Unknown);
    // A file stands where the folder that would hold it should be.
    if (errorNumber == ENOTDIR)
        return StorageProblem::sentence(StorageProblem::Kind::NoFolder);
    return StorageProblem::sentence(StorageProblem::ofError(errorNumber, path));
}

QString FolderProblem::gone()
{
    return tr("The folder is gone: it was removed or moved.");
}

QString FolderProblem::notOwn()
{
    return tr("A link or another user's folder has its name: the program keeps nothing there.");
}
