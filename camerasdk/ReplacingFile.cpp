/*
 * Builds a file's new content under a temporary name in the target's folder and swaps it in with
 * one rename. The order is create, write through path(), close, commit. A non-empty m_temporary
 * means that this object owns a file on disk, which either commit or the destructor has to dispose
 * of.
 */
#include "camerasdk/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file system that cannot sync (some virtual ones) still took the bytes.
bool synced(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

// write may take only part of the data, so the loop moves on by what was accepted: 100 bytes might
// go as 60 and then 40. A result of 0 counts as failure, which prevents endless retries.
bool writeAll(int fd, const char* data, size_t count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, data, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        count -= size_t(n);
    }
    return true;
}

bool copyInto(int to, const std::string& from)
{
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return errno == ENOENT; // nothing to keep
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(source, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A read of 0 is the end of the file; a negative one is an error and spoils the copy.
            ok = n == 0;
            break;
        }
        if (!writeAll(to, buffer, size_t(n))) {
            ok = false;
            break;
        }
    }
    ::close(source);
    return ok;
}

// A link is followed, so that the file it names is replaced and the link stays.
std::string resolved(const char* target)
{
    char real[PATH_MAX];
    struct stat st;
    if (::lstat(target, &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(target, real))
        return real;
    return target;
}

} // namespace

ReplacingFile::ReplacingFile(const char* target)
    : m_target(target ? resolved(target) : std::string())
{
}

ReplacingFile::~ReplacingFile()
{
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

bool ReplacingFile::create(bool copyTarget)
{
    // A null target leaves m_target empty and is refused here, as is a second create while a
    // temporary is still pending.
    if (m_target.empty() || !m_temporary.empty())
        return false;
    // The counter separates objects within the process and the pid separates processes; O_EXCL
    // settles what remains, and only a name already taken leads to another attempt.
    static std::atomic<unsigned> counter{0};
    const size_t slash = m_target.rfind('/');
    // Keeps the temporary in the target's folder, because rename cannot cross file systems.
    // "a/b.jpg" splits into "a/" and "b.jpg"; without a slash the folder is empty, meaning the
    // current one.
    const std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    int fd = -1;
    std::string candidate;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        // Hidden, and not named like a picture: folder watchers and listings pass it by.
        candidate = folder + "." + name + "." + std::to_string(::getpid()) + "-"
            + std::to_string(counter.fetch_add(1)) + "-" + std::to_string(tick & 0xffffff) + ".tmp";
        // 0666 less the umask, as a new file of the user's gets.
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    m_temporary = candidate;
    struct stat st;
    // A replaced file keeps its own permissions.
    bool ok = ::stat(m_target.c_str(), &st) != 0 || ::fchmod(fd, st.st_mode & 07777) == 0;
    if (ok && copyTarget)
        ok = copyInto(fd, m_target);
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    return ok;
}

bool ReplacingFile::commit()
{
    if (m_temporary.empty())
        return false;
    // This descriptor exists only for fsync, which flushes the file's data whichever handle wrote
    // it. Syncing before the rename keeps a crash from leaving the target's name on incomplete
    // content.
    const int fd = ::open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && synced(fd);
    if (fd >= 0)
        ::close(fd);
    if (ok)
        ok = std::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    if (!ok)
        ::unlink(m_temporary.c_str());
    // Cleared on success and failure alike, so the destructor has nothing to remove and a second
    // commit returns false.
    m_temporary.clear();
    return ok;
}
