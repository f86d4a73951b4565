/*
 * Holds a folder open by descriptor and reads, makes, removes, links and renames entries relative
 * to it, by the bytes of their names. Once open, it stays the same folder even if its path is
 * renamed or replaced. An opening that failed is kept in m_error, and later calls answer with that
 * error instead of touching the disk. The functions that change something return 0 or an errno
 * value.
 */
#include "app/folders/RawFolder.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <utility>

namespace {
// O_DIRECTORY refuses anything but a folder, and O_CLOEXEC keeps the descriptor out of programs
// started meanwhile. Links are followed unless the caller adds O_NOFOLLOW.
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

int openFolder(int at, const QByteArray& name, int flags, int& error)
{
    const int fd = ::openat(at, name.constData(), flags);
    error = fd < 0 ? errno : 0;
    return fd;
}

bool isMountRoot(const struct statx& status)
{
    // The mask says whether the kernel reports this attribute at all; without it a cleared bit
    // would prove nothing.
    return (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (status.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

RawFolder::Kind kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return RawFolder::Kind::Folder;
    if (S_ISREG(mode))
        return RawFolder::Kind::File;
    if (S_ISLNK(mode))
        return RawFolder::Kind::Link;
    return RawFolder::Kind::Other;
}

int answer(int result)
{
    return result == 0 ? 0 : errno;
}

// Renames without taking the place of an entry there.
int renameFree(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    // The kernel checks and renames in one step. EINVAL also stands for a file system without this
    // flag, so only then is the name looked up first.
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system that cannot rename without replacing: only a free name is taken.
    struct stat taken {};
    if (::fstatat(toFolder, to.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return answer(::renameat(fromFolder, from.constData(), toFolder, to.constData()));
}

// A mount point as the kernel's table writes it: blanks, tabs, line ends and backslashes
// as three octal digits after a backslash.
QByteArray unescaped(const QByteArray& field)
{
    // For example "/mnt/My\040Disk" has the octal digits 040, which is 32, a blank, and becomes
    // "/mnt/My Disk". A backslash without three octal digits after it is kept as it is.
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field.at(i);
    }
    return out;
}
}

RawFolder::RawFolder(const QByteArray& path)
    : m_path(path)
{
    // The device is remembered because entry and isMounted compare against it to find other disks.
    m_fd = openFolder(AT_FDCWD, path, FolderFlags, m_error);
    struct stat status {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0)
        m_device = status.st_dev;
}

RawFolder::RawFolder(const RawFolder& parent, const QByteArray& name)
    : m_path(parent.pathOf(name))
{
    if (!parent.isOpen()) {
        m_error = parent.error();
        return;
    }
    // Unlike opening by path, a link of that name is not followed, so a walk down the tree cannot
    // be led out of it.
    m_fd = openFolder(parent.m_fd, name, FolderFlags | O_NOFOLLOW, m_error);
    struct stat status {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0)
        m_device = status.st_dev;
}

// The source is left with -1, so the descriptor is closed once, by the new owner.
RawFolder::RawFolder(RawFolder&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_error(other.m_error)
    , m_device(other.m_device)
    , m_path(std::move(other.m_path))
{
}

RawFolder::~RawFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray RawFolder::pathOf(const QByteArray& name) const
{
    return m_path.endsWith('/') ? m_path + name : m_path + '/' + name;
}

bool RawFolder::isMounted() const
{
    if (!isOpen())
        return false;
    struct statx status {};
    if (::statx(m_fd, "", AT_EMPTY_PATH | AT_NO_AUTOMOUNT, STATX_TYPE, &status) == 0 && isMountRoot(status))
        return true;
    // Without the kernel's word: the folder above lies on another disk.
    struct stat above {};
    // At the root ".." is the folder itself, so the devices are equal there and the answer is no.
    return ::fstatat(m_fd, "..", &above, 0) == 0 && above.st_dev != m_device;
}

int RawFolder::enterError() const
{
    if (!isOpen())
        return m_error;
    struct stat status {};
    // Looking up "." needs the right to enter: a folder with read permission alone opens, yet
    // gives EACCES here.
    return answer(::fstatat(m_fd, ".", &status, 0));
}

bool RawFolder::holdsMounts(const QByteArray& path)
{
    // The table lists resolved paths, so links in path are resolved before comparing. A folder
    // that is itself a mount point counts too. For "/home/a" the slash in below keeps "/home/ab"
    // from matching.
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return false;
    const QByteArray folder(resolved);
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray below = folder.endsWith('/') ? folder : folder + '/';
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray point = unescaped(fields.at(4));
        if (point == folder || point.startsWith(below))
            return true;
    }
    return false;
}

bool RawFolder::read(QVector<Entry>& entries, int& error) const
{
    entries.clear();
    error = 0;
    if (!isOpen()) {
        error = m_error;
        return false;
    }
    // The listing has a descriptor of its own; the folder's stays for the *at calls.
    const int listed = ::openat(m_fd, ".", FolderFlags);
    // closedir closes the descriptor it was given, so m_fd must not be handed over. Opening "."
    // anew, rather than duplicating m_fd, also gives a reading position of its own, so each
    // listing starts at the beginning.
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        error = errno;
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent* found = ::readdir(listing);
        if (!found) {
            error = errno;
            break;
        }
        const QByteArray name(found->d_name);
        if (name == "." || name == "..")
            continue;
        // An entry that cannot be examined is still listed, with its error set; it does not make
        // the reading fail.
        entries.append(entry(name));
    }
    ::closedir(listing);
    return error == 0;
}

RawFolder::Entry RawFolder::entry(const QByteArray& name) const
{
    Entry found;
    found.name = name;
    struct statx status {};
    if (!isOpen()) {
        found.error = m_error;
    } else if (::statx(m_fd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &status)
        != 0) {
        found.error = errno;
    } else {
        found.kind = kindOf(status.stx_mode);
        found.size = qint64(status.stx_size);
        found.attributes = FileAttributes(status);
        // The device comparison finds a mounted disk even where the kernel does not report mount
        // roots; a folder of the same disk mounted there is found by the attribute alone.
        found.mounted = found.kind == Kind::Folder
            && (isMountRoot(status) || makedev(status.stx_dev_major, status.stx_dev_minor) != m_device);
    }
    return found;
}

int RawFolder::makeFolder(const QByteArray& name, mode_t mode) const
{
    return isOpen() ? answer(::mkdirat(m_fd, name.constData(), mode)) : m_error;
}

int RawFolder::removeEntry(const QByteArray& name) const
{
    return isOpen() ? answer(::unlinkat(m_fd, name.constData(), 0)) : m_error;
}

int RawFolder::removeEmptyFolder(const QByteArray& name) const
{
    return isOpen() ? answer(::unlinkat(m_fd, name.constData(), AT_REMOVEDIR)) : m_error;
}

int RawFolder::copyLink(const QByteArray& name, const RawFolder& into) const
{
    if (!isOpen())
        return m_error;
    // readlinkat cuts a long target without an error, so a full buffer may mean a cut one. A
    // target of 300 bytes fills 256, the buffer grows to 512, and the next call returns 300.
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlinkat(m_fd, name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return errno;
        if (length < target.size()) {
            target.truncate(int(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (!into.isOpen())
        return into.m_error;
    FileAttributes attributes;
    const bool known = attributes.readFrom(m_fd, name.constData());
    if (::symlinkat(target.constData(), into.m_fd, name.constData()) != 0)
        return errno;
    // The link already exists here, so attributes that cannot be given do not turn the copy into a
    // failure.
    if (known)
        static_cast<void>(attributes.giveLinkAttributes(into.m_fd, name.constData()));
    return 0;
}

int RawFolder::moveTo(const QByteArray& name, const RawFolder& into) const
{
    if (!isOpen())
        return m_error;
    if (!into.isOpen())
        return into.m_error;
    return renameFree(m_fd, name, into.m_fd, name);
}

int RawFolder::rename(const QByteArray& from, const QByteArray& to) const
{
    return isOpen() ? renameFree(m_fd, from, m_fd, to) : m_error;
}

QByteArray RawFolder::parentOf(const QByteArray& path)
{
    // "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".", the current folder.
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray RawFolder::nameOf(const QByteArray& path)
{
    // Without a slash lastIndexOf gives -1, so the name starts at 0 and is the whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}
