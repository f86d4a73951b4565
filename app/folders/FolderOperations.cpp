#include "app/folders/FolderOperations.h"

#include "framework/files/FolderProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
// Files, folders and links, without "." and "..", hidden and system entries.
QFileInfoList entries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// A link is never a root, whatever it points at: only the link is worked on.
bool isRoot(const QString& path)
{
    return QDir(path).isRoot()
        || (!QFileInfo(path).isSymLink() && QFileInfo(path).canonicalFilePath() == QLatin1String("/"));
}

// 0 once the folder is made, else the system's error number.
int madeOrError(const QString& path)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? 0 : errno;
}

// The bytes of the files a copy of the folder copies.
qint64 bytesBelow(const QString& folder)
{
    qint64 total = 0;
    for (const QFileInfo& entry : entries(folder)) {
        if (entry.isSymLink())
            continue;
        total += entry.isDir() ? bytesBelow(entry.absoluteFilePath()) : entry.size();
    }
    return total;
}

FileCopier::Result notWritten(const QString& path, StorageProblem::Kind problem)
{
    FileCopier::Result result;
    result.error = QStringLiteral("not written");
    result.problem = problem;
    result.failedPath = path;
    return result;
}

// One copy of a whole folder: the bytes so far, the first failure.
class TreeCopy
{
public:
    TreeCopy(const FolderOperations::CopyFile& copyFile, const FileCopier::Progress& progress,
        std::atomic<int>& cancel, qint64 total)
        : m_copyFile(copyFile)
        , m_progress(progress)
        , m_cancel(cancel)
        , m_total(total)
    {
        m_result.ok = true;
    }

    // Goes on after a failure, as far as it can; ends at once when cancelled.
    void copy(const QString& source, const QString& destination)
    {
        for (const QFileInfo& entry : entries(source)) {
            if (m_cancel.load() != 0) {
                m_result = {false, FileCopier::abortedText(), true};
                return;
            }
            const QString target = destination + QLatin1Char('/') + entry.fileName();
            if (entry.isSymLink()) {
                if (!QFile::link(entry.symLinkTarget(), target))
                    fail(notWritten(target, StorageProblem::ofDisk(target)));
            } else if (entry.isDir()) {
                if (const int error = madeOrError(target))
                    fail(notWritten(target, StorageProblem::ofError(error, target)));
                else
                    copy(entry.absoluteFilePath(), target);
            } else {
                copyFile(entry, target);
            }
            if (m_result.cancelled)
                return;
        }
    }

    const FileCopier::Result& result() const { return m_result; }

private:
    void copyFile(const QFileInfo& entry, const QString& target)
    {
        const qint64 before = m_done;
        const FileCopier::Result copied = m_copyFile(entry.absoluteFilePath(), target,
            [this, before](qint64, qint64 done) {
                if (m_progress)
                    m_progress(m_total, before + done);
            },
            m_cancel);
        m_done = before + entry.size();
        if (copied.cancelled) {
            m_result = copied;
        } else if (!copied) {
            FileCopier::Result failure = copied;
            if (failure.failedPath.isEmpty())
                failure.failedPath = target;
            fail(failure);
        }
    }

    void fail(const FileCopier::Result& failure)
    {
        if (m_result.ok)
            m_result = failure;
    }

    const FolderOperations::CopyFile& m_copyFile;
    const FileCopier::Progress& m_progress;
    std::atomic<int>& m_cancel;
    const qint64 m_total;
    qint64 m_done = 0;
    FileCopier::Result m_result;
};
}

FolderOperations::FolderOperations()
    : m_copyFile(qOverload<const QString&, const QString&, const FileCopier::Progress&, std::atomic<int>&>(
        &FileCopier::copyToNew))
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

FolderOperations::Made FolderOperations::makeFolder(const QString& path)
{
    if (const int error = madeOrError(path))
        return {false, FolderProblem::ofNewFolder(path, error)};
    return {true, QString()};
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

FileCopier::Result FolderOperations::copyTree(const QString& source, const QString& destination,
    const FileCopier::Progress& progress, std::atomic<int>& cancel) const
{
    FileCopier::Result result;
    if (!QFileInfo::exists(source)) {
        result.ok = true;
        return result;
    }
    if (!QFileInfo(source).isDir() || !QFileInfo(destination).isDir())
        return notWritten(destination, StorageProblem::Kind::Unknown);
    TreeCopy copy(m_copyFile, progress, cancel, bytesBelow(source));
    copy.copy(source, destination);
    return copy.result();
}

FolderOperations::Pasted FolderOperations::paste(const QString& source, const QString& copy, bool cut,
    const FileCopier::Progress& progress, std::atomic<int>& cancel) const
{
    Pasted pasted;
    pasted.copy = copyTree(source, copy, progress, cancel);
    if (pasted.copy.cancelled)
        pasted.copyLeft = removeTree(copy);
    else if (pasted.copy && cut)
        pasted.sourceLeft = removeTree(source);
    return pasted;
}

FolderOperations::Pasted FolderOperations::pasteLink(const QString& source, const QString& copy, bool cut)
{
    Pasted pasted;
    if (!QFile::link(QFileInfo(source).symLinkTarget(), copy)) {
        pasted.copy = notWritten(copy, StorageProblem::ofDisk(copy));
        return pasted;
    }
    pasted.copy.ok = true;
    pasted.sourceLeft = cut && !QFile::remove(source);
    return pasted;
}
