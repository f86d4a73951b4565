/*
 * Carries owner, group, permission bits and times from an original to its copy. A constructor or
 * readFrom fills the values from the system's record; the give methods then set them through a
 * descriptor, or by name for a link. giveAccess belongs before the content and giveTimes after it,
 * since a write moves the modification time.
 */
#include "framework/files/FileAttributes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
struct timespec timeOf(const struct statx_timestamp& stamp)
{
    struct timespec time { };
    time.tv_sec = stamp.tv_sec;
    time.tv_nsec = stamp.tv_nsec;
    return time;
}

// Reads errno, so the system call must be the argument itself, with nothing run in between.
int answer(int result) { return result == 0 ? 0 : errno; }
}

FileAttributes::FileAttributes(const struct stat& status)
    : m_mode(status.st_mode)
    , m_owner(status.st_uid)
    , m_group(status.st_gid)
    , m_accessed(status.st_atim)
    , m_modified(status.st_mtim)
{
}

FileAttributes::FileAttributes(const struct statx& status)
    : m_mode(status.stx_mode)
    , m_owner(status.stx_uid)
    , m_group(status.stx_gid)
    , m_accessed(timeOf(status.stx_atime))
    , m_modified(timeOf(status.stx_mtime))
{
}

bool FileAttributes::readFrom(int fd)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        return false;
    *this = FileAttributes(status);
    return true;
}

bool FileAttributes::readFrom(int at, const char* name)
{
    struct stat status { };
    if (::fstatat(at, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    *this = FileAttributes(status);
    return true;
}

int FileAttributes::giveAccess(int fd) const
{
    // The owner only where the system allows it (root, or a group of our own): the copy is
    // then ours, as cp -p leaves it.
    if (::fchown(fd, m_owner, m_group) != 0)
        static_cast<void>(::fchown(fd, uid_t(-1), m_group));
    // Set after the owner, because a change of owner can clear the set-id bits. A file of mode
    // 0104755 gives 0755 here: the file type and set-user-id are gone.
    mode_t bits = m_mode & 07777 & ~mode_t(S_ISUID);
    struct stat copy { };
    // A program that runs with its group's rights keeps them only with that group.
    if (!S_ISDIR(m_mode) && (::fstat(fd, &copy) != 0 || copy.st_gid != m_group))
        bits &= ~mode_t(S_ISGID);
    return answer(::fchmod(fd, bits));
}

int FileAttributes::giveTimes(int fd) const
{
    // futimens wants the access time first, then the modification time.
    const struct timespec times[2] = { m_accessed, m_modified };
    return answer(::futimens(fd, times));
}

int FileAttributes::giveLinkAttributes(int at, const char* name) const
{
    if (::fchownat(at, name, m_owner, m_group, AT_SYMLINK_NOFOLLOW) != 0)
        static_cast<void>(::fchownat(at, name, uid_t(-1), m_group, AT_SYMLINK_NOFOLLOW));
    const struct timespec times[2] = { m_accessed, m_modified };
    return answer(::utimensat(at, name, times, AT_SYMLINK_NOFOLLOW));
}
