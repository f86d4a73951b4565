#include "app/folders/RawFolder.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <utility>

namespace {
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

int openFolder(int at, const QByteArray& name, int flags, int& error)
{
    const int fd = ::openat(at, name.constData(), flags);
    error = fd < 0 ? errno : 0;
    return fd;
}

bool isMountRoot(const struct statx& status)
{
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
}

RawFolder::RawFolder(const QByteArray& path)
    : m_path(path)
{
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
    m_fd = openFolder(parent.m_fd, name, FolderFlags | O_NOFOLLOW, m_error);
    struct stat status {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0)
        m_device = status.st_dev;
}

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
    return ::fstatat(m_fd, "..", &above, 0) == 0 && above.st_dev != m_device;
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
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        error = errno;
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    for (;;) {
        errno = 0;
        const dirent* found = ::readdir(listing);
        if (!found) {
            error = errno;
            break;
        }
        const QByteArray name(found->d_name);
        if (name == "." || name == "..")
            continue;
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
    } else if (::statx(m_fd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_SIZE,
                   &status)
        != 0) {
        found.error = errno;
    } else {
        found.kind = kindOf(status.stx_mode);
        found.size = qint64(status.stx_size);
        found.mounted = found.kind == Kind::Folder
            && (isMountRoot(status) || makedev(status.stx_dev_major, status.stx_dev_minor) != m_device);
    }
    return found;
}

int RawFolder::makeFolder(const QByteArray& name) const
{
    return isOpen() ? answer(::mkdirat(m_fd, name.constData(), 0777)) : m_error;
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
    return into.isOpen() ? answer(::symlinkat(target.constData(), into.m_fd, name.constData())) : into.m_error;
}

int RawFolder::rename(const QByteArray& from, const QByteArray& to) const
{
    if (!isOpen())
        return m_error;
    if (::renameat2(m_fd, from.constData(), m_fd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system that cannot rename without replacing: only a free name is taken.
    struct stat taken {};
    if (::fstatat(m_fd, to.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return answer(::renameat(m_fd, from.constData(), m_fd, to.constData()));
}

QByteArray RawFolder::parentOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray RawFolder::nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}
