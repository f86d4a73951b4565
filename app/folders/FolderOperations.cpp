/*
 * Removes, copies, moves and renames whole folders, walking them entry by entry through open
 * RawFolder objects and noting in a Shortfall what had to stay and why. Copies run through
 * TreeCopy: it gets its total from bytesBelow, recurses, hands regular files to the replaceable
 * m_copyFile, and gives the folders it made their rights and times in a separate last step. paste
 * joins both walks: it copies first, then removeTree clears either the unfinished copy or, for a
 * cut, the source. Error numbers travel up as plain ints and become sentences here, 0 meaning
 * success.
 */
#include "app/folders/FolderOperations.h"

#include "app/folders/RawFolder.h"
#include "framework/files/FolderProblem.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
constexpr int KeptInFull = 200;   // entries of a shortfall kept with their path and cause
constexpr int Listed = 6;         // of which a box lists

// A link is never a root, whatever it points at: only the link is worked on.
bool isRoot(const QString& path)
{
    // QDir goes by the text of the path; the canonical form also catches a detour that ends at the
    // root, such as "/usr/..". The symlink test keeps a link to "/" from counting as one.
    return QDir(path).isRoot()
        || (!QFileInfo(path).isSymLink() && QFileInfo(path).canonicalFilePath() == QLatin1String("/"));
}

QString shown(const QString& folder, const QByteArray& name)
{
    return folder + QLatin1Char('/') + QFile::decodeName(name);
}

// The path Qt reaches the entry by; empty when the program's locale codec cannot name it.
QString qtPath(const QByteArray& path)
{
    // Decoding may replace bytes it cannot read, and the changed path would then name another
    // entry or none. Encoding it back and comparing the bytes finds this out before a file is
    // touched.
    const QString decoded = QFile::decodeName(path);
    return QFile::encodeName(decoded) == path ? decoded : QString();
}

QString hidden()
{
    return FolderOperations::tr("It is hidden: hidden files and folders are left as they are.");
}

QString mounted()
{
    return FolderOperations::tr("Another disk or folder is mounted there: it is left as it is.");
}

QString gone()
{
    return FolderOperations::tr("It is gone: it was removed or moved meanwhile.");
}

QString notReadable(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return FolderOperations::tr("It cannot be read: there is no permission to read it.");
    case ENOENT:
        return gone();
    default:
        return FolderOperations::tr("It could not be read from the disk.");
    }
}

// Removing a folder that is not empty may fail with ENOTEMPTY or with EEXIST, depending on the
// file system, so both get the same sentence.
QString notRemoved(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return FolderOperations::tr("There is no permission to remove it.");
    case EBUSY:
        return FolderOperations::tr("It is in use.");
    case EROFS:
        return StorageProblem::sentence(StorageProblem::Kind::ReadOnly);
    case ENOTEMPTY:
    case EEXIST:
        return FolderOperations::tr("Something was put into it meanwhile.");
    default:
        return FolderOperations::tr("It could not be removed.");
    }
}

QString notWritten(int error, const QByteArray& target)
{
    const QString path = QFile::decodeName(target);
    return FolderProblem::sentence(path, StorageProblem::ofError(error, path));
}

// The bytes of the files a copy of the folder copies.
qint64 bytesBelow(const RawFolder& folder)
{
    // Passes over what TreeCopy does not copy as file bytes (hidden, unreadable and mounted
    // entries, links, devices), so the progress is measured against what will be copied: files of
    // 100 and 50 bytes beside a hidden one of 30 give 150. A folder that cannot be read counts as
    // 0 here; the copy answers for it later.
    QVector<RawFolder::Entry> entries;
    int error = 0;
    if (!folder.read(entries, error))
        return 0;
    qint64 total = 0;
    for (const RawFolder::Entry& entry : qAsConst(entries)) {
        if (entry.error || entry.isHidden())
            continue;
        if (entry.kind == RawFolder::Kind::File)
            total += entry.size;
        else if (entry.kind == RawFolder::Kind::Folder && !entry.mounted)
            total += bytesBelow(RawFolder(folder, entry.name));
    }
    return total;
}

// Empties the folder shown as `path`, leaving what it may not remove and answering for it.
void removeContents(const RawFolder& folder, const QString& path, FolderOperations::Shortfall& left)
{
    // The whole listing is in memory before the first removal, so removing entries cannot disturb
    // the reading of the folder.
    QVector<RawFolder::Entry> entries;
    int error = 0;
    if (!folder.read(entries, error)) {
        left.add(path, notReadable(error));
        return;
    }
    for (const RawFolder::Entry& entry : qAsConst(entries)) {
        const QString at = shown(path, entry.name);
        // Gone since the listing is what a removal wants anyway, so ENOENT is no shortfall,
        // neither here nor after the remove calls below.
        if (entry.error == ENOENT)
            continue;
        if (entry.error) {
            left.add(at, notReadable(entry.error));
        } else if (entry.isHidden()) {
            left.add(at, hidden(), true);
        } else if (entry.kind == RawFolder::Kind::Folder) {
            if (entry.mounted) {
                left.add(at, mounted());
                continue;
            }
            // Opened relative to the folder's descriptor and without following links: should a
            // link have replaced the folder since the listing, the opening fails and the link's
            // target keeps its contents.
            const RawFolder inner(folder, entry.name);
            if (!inner.isOpen()) {
                left.add(at, notReadable(inner.error()));
                continue;
            }
            // The count tells whether anything below stayed. If it was 2 and is 3 afterwards, the
            // inner folder still holds something: it is not removed, and it gets no line of its
            // own beside the entry that caused it. An unchanged count means it should be empty.
            const int before = left.count();
            removeContents(inner, at, left);
            if (left.count() == before)
                if (const int failed = folder.removeEmptyFolder(entry.name); failed && failed != ENOENT)
                    left.add(at, notRemoved(failed));
        } else if (entry.kind == RawFolder::Kind::Other) {
            left.add(at, FolderOperations::tr("It is neither a file, a folder nor a link (a device or a pipe, say): "
                                              "it is left as it is."));
        } else if (const int failed = folder.removeEntry(entry.name); failed && failed != ENOENT) {
            left.add(at, notRemoved(failed));
        }
    }
}

// One copy of a whole folder: the bytes so far, what it could not take.
class TreeCopy
{
public:
    // The copier, the progress function, the cancel flag and the result are held by reference, so
    // they must outlive this object; the result is filled in while the copy runs.
    TreeCopy(const FolderOperations::CopyFile& copyFile, const FileCopier::Progress& progress,
        std::atomic<int>& cancel, qint64 total, FolderOperations::Copied& copied)
        : m_copyFile(copyFile)
        , m_progress(progress)
        , m_cancel(cancel)
        , m_total(total)
        , m_copied(copied)
    {
    }

    // Goes on past what it cannot take; ends at once when cancelled.
    void copy(const RawFolder& source, const RawFolder& destination, const QString& path)
    {
        QVector<RawFolder::Entry> entries;
        int error = 0;
        if (!source.read(entries, error)) {
            leave(path, notReadable(error));
            return;
        }
        for (const RawFolder::Entry& entry : qAsConst(entries)) {
            // The flag is looked at before each entry, and the file copier gets the same flag to
            // stop within a file. What is already copied stays in place: clearing it is the
            // caller's part.
            if (m_cancel.load() != 0) {
                m_copied.cancelled = true;
                return;
            }
            const QString at = shown(path, entry.name);
            if (entry.error) {
                leave(at, notReadable(entry.error));
            } else if (entry.isHidden()) {
                m_copied.notCopied.add(at, hidden(), true);
            } else if (entry.kind == RawFolder::Kind::Link) {
                // The link is made anew with the same target bytes, so a relative target may lead
                // elsewhere from the new place.
                if (const int failed = source.copyLink(entry.name, destination))
                    leave(at, notWritten(failed, destination.pathOf(entry.name)));
            } else if (entry.kind == RawFolder::Kind::Folder) {
                copyFolder(source, destination, entry, at);
            } else if (entry.kind == RawFolder::Kind::File) {
                copyFile(source, destination, entry, at);
            } else {
                leave(at, FolderOperations::tr("It is neither a file, a folder nor a link (a device or a pipe, say): "
                                               "it is not copied."));
            }
            // Carries a stop out of a file or an inner folder up through every level of the
            // recursion, so that no further entry is begun.
            if (m_copied.cancelled)
                return;
        }
    }

    // The folders copied get their originals' rights and times, the deepest first; only
    // once the copy is kept (a copy removed again stays ours to remove).
    void keepFolderAttributes() const
    {
        // The list holds inner folders before the ones around them, and each is opened by its full
        // path. With "a/b", b comes first: were a given rights without entry first, b could no
        // longer be reached. Rights that cannot be set also skip the times of that folder; it is
        // only traced, and the copy still counts as done.
        for (const auto& made : m_made) {
            const RawFolder folder(made.first);
            if (!folder.isOpen() || made.second.giveAccess(folder.descriptor()) != 0
                || made.second.giveTimes(folder.descriptor()) != 0)
                CV_TRACE() << "folder attributes not kept";
        }
    }

private:
    void copyFolder(const RawFolder& source, const RawFolder& destination, const RawFolder::Entry& entry,
        const QString& at)
    {
        if (entry.mounted) {
            leave(at, mounted());
            return;
        }
        // Opened first: a folder that cannot be read or entered leaves no empty copy.
        const RawFolder inner(source, entry.name);
        // Opening needs only the right to read; enterError also asks for the right to enter,
        // without which the names could be listed but nothing below them reached.
        if (const int unreachable = inner.isOpen() ? inner.enterError() : inner.error()) {
            leave(at, notReadable(unreachable));
            return;
        }
        // Private until it is whole; then it gets the original's own rights.
        if (const int failed = destination.makeFolder(entry.name, 0700)) {
            leave(at, notWritten(failed, destination.pathOf(entry.name)));
            return;
        }
        const RawFolder made(destination, entry.name);
        if (!made.isOpen()) {
            leave(at, notWritten(made.error(), made.path()));
            return;
        }
        // Noted after its contents are copied, which is what puts the deepest folders first in
        // m_made. The attributes are those read with the listing of the source.
        copy(inner, made, at);
        m_made.append({made.path(), entry.attributes});
    }

    void copyFile(const RawFolder& source, const RawFolder& destination, const RawFolder::Entry& entry,
        const QString& at)
    {
        // Folders and links are worked on by their bytes, but the file copier takes QString paths,
        // so both paths must survive the decoding.
        const QString from = qtPath(source.pathOf(entry.name));
        const QString to = qtPath(destination.pathOf(entry.name));
        if (from.isEmpty() || to.isEmpty()) {
            leave(at, FolderOperations::tr("Its name is not valid text: the program cannot copy it."));
            return;
        }
        // The copier reports bytes of the current file, the caller wants bytes of the whole tree.
        // With 100 bytes done before and 50 of this file copied, m_progress gets 150 of m_total.
        const qint64 before = m_done;
        const FileCopier::Result copied = m_copyFile(from, to,
            [this, before](qint64, qint64 done) {
                if (m_progress)
                    m_progress(m_total, before + done);
            },
            m_cancel);
        // Moves on by the size from the listing, whether or not the file was copied whole, because
        // bytesBelow counted it in the total too. A failed file thus does not hold the progress
        // back.
        m_done = before + entry.size;
        // A stop comes first, so the file it interrupted is not listed as a failure. An error in
        // reading the source is told apart from one in writing the copy, as each has its own
        // sentences.
        if (copied.cancelled)
            m_copied.cancelled = true;
        else if (copied.readError)
            leave(at, notReadable(copied.readError));
        else if (!copied)
            leave(at, FolderProblem::sentence(to, copied.problem));
        else
            ++m_copied.files;
    }

    void leave(const QString& path, const QString& why) { m_copied.notCopied.add(path, why); }

    const FolderOperations::CopyFile& m_copyFile;
    const FileCopier::Progress& m_progress;
    std::atomic<int>& m_cancel;
    const qint64 m_total;
    qint64 m_done = 0;
    FolderOperations::Copied& m_copied;
    // Paths rather than open descriptors, so the number of folders in a tree is not bound by the
    // limit on open files.
    QVector<QPair<QByteArray, FileAttributes>> m_made;
};
}

void FolderOperations::Shortfall::add(const QString& path, const QString& why, bool hidden)
{
    // Counting goes on when the list is full: after 250 entries count() is 250 and entries() holds
    // the first 200. removeContents compares counts, so they must not stop at the limit.
    ++m_count;
    m_hidden += hidden ? 1 : 0;
    if (m_entries.size() < KeptInFull)
        m_entries.append({path, why, hidden});
}

QString FolderOperations::Shortfall::lines(bool withHidden) const
{
    QStringList listed;
    for (const Left& entry : m_entries) {
        if (listed.size() == Listed)
            break;
        if (withHidden || !entry.hidden)
            listed << QStringLiteral("%1: %2").arg(entry.path, entry.why);
    }
    // Taken from the counters, not the stored entries, so those past the storage limit are
    // included. Of 10 entries with 3 hidden, and hidden ones not wanted, 7 are visible: 6 are
    // listed and the last line says 1 more.
    const int more = (withHidden ? m_count : visibleCount()) - listed.size();
    if (more > 0)
        listed << FolderOperations::tr("… and %1 more.").arg(more);
    return listed.join(QLatin1Char('\n'));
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
    // isDir follows a link, so a link to a folder passes and a broken link or a link to a file
    // does not.
    return !path.isEmpty() && !isRoot(path) && QFileInfo(path).isDir();
}

bool FolderOperations::isInside(const QString& path, const QString& folder)
{
    // The canonical form of something that does not exist is empty, and the answer is then no. The
    // slash added before comparing keeps "/a/bc" from counting as inside "/a/b".
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalPath.isEmpty() || canonicalFolder.isEmpty())
        return false;
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

QString FolderOperations::followRename(const QString& path, const QString& folder, const QString& renamed)
{
    // Works on the text alone, as the old path may no longer exist after the rename. With folder
    // "/a/b" renamed to "/a/x", "/a/b/c" becomes "/a/x/c" while "/a/bc" stays.
    if (folder.isEmpty() || !(path == folder || path.startsWith(folder + QLatin1Char('/'))))
        return path;
    return renamed + path.mid(folder.size());
}

FolderOperations::Made FolderOperations::makeFolder(const QString& path)
{
    // What follows the last slash is the new folder's name, so path comes without a slash at its
    // end. A parent that cannot be opened needs no check: its error comes back from the call.
    const QByteArray bytes = QFile::encodeName(path);
    const RawFolder parent(RawFolder::parentOf(bytes));
    if (const int error = parent.makeFolder(RawFolder::nameOf(bytes)))
        return {false, FolderProblem::ofNewFolder(path, error)};
    return {true, QString()};
}

namespace {
QString notRenamed(int error, const QString& path)
{
    switch (error) {
    case EEXIST:
    case ENOTEMPTY:
        return FolderOperations::tr("Something of that name is there already.");
    case ENOENT:
        return FolderProblem::gone();
    case EBUSY:
        return FolderOperations::tr("Another disk or folder is mounted on it, or it is in use.");
    default:
        return StorageProblem::sentence(StorageProblem::ofError(error, path));
    }
}
}

FolderOperations::Made FolderOperations::rename(const QString& path, const QString& name)
{
    // Old and new name are both taken in the one parent folder, so name is a bare name and not a
    // path.
    const QByteArray bytes = QFile::encodeName(path);
    const RawFolder parent(RawFolder::parentOf(bytes));
    if (const int error = parent.rename(RawFolder::nameOf(bytes), QFile::encodeName(name)))
        return {false, notRenamed(error, path)};
    return {true, QString()};
}

FolderOperations::Shortfall FolderOperations::removeTree(const QString& folder) const
{
    Shortfall left;
    const QString name = QFileInfo(folder).fileName();
    // A relative path would depend on the program's current folder, so it is refused before
    // anything is opened, like the empty path and a root.
    if (folder.isEmpty() || QDir::isRelativePath(folder) || isRoot(folder)) {
        left.add(folder, tr("It is not a folder the tree works on."));
        return left;
    }
    // Cleaning drops a slash at the end, with which nameOf would give an empty name.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    const RawFolder parent(RawFolder::parentOf(path));
    // Looked up from the parent without following links, so a link shows up as a link and goes by
    // removeEntry, its target untouched.
    const RawFolder::Entry self = parent.entry(RawFolder::nameOf(path));
    if (self.error == ENOENT)
        return left;
    if (self.error) {
        left.add(name, notReadable(self.error));
    } else if (self.kind == RawFolder::Kind::Link) {
        if (const int failed = parent.removeEntry(self.name); failed && failed != ENOENT)
            left.add(name, notRemoved(failed));
    } else if (self.kind != RawFolder::Kind::Folder) {
        left.add(name, tr("It is not a folder the tree works on."));
    } else if (self.mounted) {
        left.add(name, mounted());
    } else {
        const RawFolder top(parent, self.name);
        // If the top folder cannot be opened, the reading inside fails and adds to left, so the
        // removal of the folder itself below is not tried either.
        removeContents(top, name, left);
        if (left.isEmpty())
            if (const int failed = parent.removeEmptyFolder(self.name); failed && failed != ENOENT)
                left.add(name, notRemoved(failed));
    }
    return left;
}

FolderOperations::Copied FolderOperations::copyTree(const QString& source, const QString& destination,
    const FileCopier::Progress& progress, std::atomic<int>& cancel) const
{
    Copied copied;
    const QString name = QFileInfo(source).fileName();
    // Opened by path, which follows a link: the contents of the folder it points at are copied.
    // The same holds for the destination.
    const RawFolder from(QFile::encodeName(source));
    if (!from.isOpen()) {
        // Nothing there, nothing to copy.
        if (from.error() != ENOENT)
            copied.notCopied.add(name, notReadable(from.error()));
        return copied;
    }
    const RawFolder into(QFile::encodeName(destination));
    if (!into.isOpen()) {
        copied.notCopied.add(name, notWritten(into.error(), into.path()));
        return copied;
    }
    // Walks the whole source once for the total before the first byte is copied; on a large tree
    // the first progress call comes only after that.
    TreeCopy tree(m_copyFile, progress, cancel, bytesBelow(from), copied);
    tree.copy(from, into, name);
    // After a stop the folders made keep their private rights, so the caller can still enter and
    // remove them.
    if (!copied.cancelled)
        tree.keepFolderAttributes();
    return copied;
}

std::optional<FolderOperations::Pasted> FolderOperations::moveInPlace(const QString& source, const QString& copy)
{
    const QByteArray from = QFile::encodeName(QDir::cleanPath(source));
    const QByteArray to = QFile::encodeName(QDir::cleanPath(copy));
    // What is mounted inside stays where it is: a copy leaves it out and names it.
    const bool link = QFileInfo(source).isSymLink();
    // holdsMounts resolves links and would judge the target, which a moved link leaves where it
    // is; so a link is not asked about.
    if (!link && RawFolder::holdsMounts(from))
        return std::nullopt;
    Pasted pasted;
    const RawFolder oldPlace(RawFolder::parentOf(from));
    const RawFolder newPlace(RawFolder::parentOf(to));
    // The entry keeps its own name: of copy only the parent folder is used, so its last part must
    // equal that of source.
    const int error = oldPlace.moveTo(RawFolder::nameOf(from), newPlace);
    // A rename cannot cross file systems. Nothing has been changed at this point, so the caller
    // can still fall back on a copy.
    if (error == EXDEV)
        return std::nullopt;
    // EEXIST is about the entry already in the new place, so the message is made with that path;
    // other errors are put down to the source.
    if (error)
        pasted.failure = notRenamed(error, error == EEXIST ? copy : source);
    pasted.moved = error == 0;
    return pasted;
}

FolderOperations::Pasted FolderOperations::paste(const QString& source, const QString& copy, bool cut,
    const FileCopier::Progress& progress, std::atomic<int>& cancel) const
{
    Pasted pasted;
    const QString name = QFileInfo(source).fileName();
    const RawFolder from(QFile::encodeName(source));
    // Tested before the new folder is made, so a source that cannot be read or entered leaves
    // nothing to clear away.
    if (const int unreachable = from.isOpen() ? from.enterError() : from.error()) {
        pasted.failure = unreachable == ENOENT ? FolderProblem::gone() : notReadable(unreachable);
        return pasted;
    }
    FileAttributes original;
    if (!original.readFrom(from.descriptor())) {
        pasted.failure = notReadable(errno);
        return pasted;
    }
    const QByteArray copyPath = QFile::encodeName(QDir::cleanPath(copy));
    // Making the folder fails if the name is taken, so a paste does not merge into a folder
    // already there, and the removal further down meets only a folder made here.
    const RawFolder parent(RawFolder::parentOf(copyPath));
    // Private until it is whole, as every folder of the copy.
    if (const int failed = parent.makeFolder(RawFolder::nameOf(copyPath), 0700)) {
        pasted.failure = FolderProblem::ofNewFolder(copy, failed);
        return pasted;
    }
    const RawFolder into(parent, RawFolder::nameOf(copyPath));
    Copied copied;
    TreeCopy tree(m_copyFile, progress, cancel, bytesBelow(from), copied);
    tree.copy(from, into, name);
    pasted.cancelled = copied.cancelled;
    pasted.notCopied = copied.notCopied;
    pasted.files = copied.files;
    // A cut that cannot take everything moves nothing: the source stays whole, the part
    // copied goes again.
    if (pasted.cancelled || (cut && !pasted.notCopied.isEmpty())) {
        // One hidden entry is enough to get here with a cut: it is in notCopied, and removing the
        // source would have to leave it behind. A plain copy with the same shortfall goes on and
        // keeps what it has.
        pasted.copyLeft = removeTree(copy);
        return pasted;
    }
    // The folders inside go first, since they are opened by paths through the new top folder,
    // which its original rights might close. The top itself is reached by its open descriptor.
    tree.keepFolderAttributes();
    if (into.isOpen()
        && (original.giveAccess(into.descriptor()) != 0 || original.giveTimes(into.descriptor()) != 0))
        CV_TRACE() << "folder attributes not kept";
    if (cut) {
        // Reached only when notCopied is empty, so each entry the walk found has its copy before
        // the source is touched. If some of the source stays, the copy is kept and moved stays
        // false.
        pasted.stays = removeTree(source);
        pasted.moved = pasted.stays.isEmpty();
    }
    return pasted;
}

FolderOperations::Pasted FolderOperations::pasteLink(const QString& source, const QString& copy, bool cut)
{
    Pasted pasted;
    const QByteArray link = QFile::encodeName(QDir::cleanPath(source));
    const QByteArray copyPath = QFile::encodeName(QDir::cleanPath(copy));
    const RawFolder oldPlace(RawFolder::parentOf(link));
    // The new link takes the old one's name in the parent of copy; the last part of copy serves
    // only the message.
    if (const int failed = oldPlace.copyLink(RawFolder::nameOf(link), RawFolder(RawFolder::parentOf(copyPath)))) {
        pasted.failure = FolderProblem::sentence(copy, StorageProblem::ofError(failed, copy));
        return pasted;
    }
    // The old link goes only after the new one exists. If it cannot be removed, both remain, and
    // this is told in stays rather than failure, as the paste itself worked.
    if (cut)
        if (const int failed = oldPlace.removeEntry(RawFolder::nameOf(link)))
            pasted.stays.add(QFileInfo(source).fileName(), notRemoved(failed));
    pasted.moved = cut && pasted.stays.isEmpty();
    return pasted;
}
