/*
 * Keeps three ends of one file apart: how far data was written (m_size), how far room is held
 * (m_heldEnd) and how long the file is on disk (m_length). A successful open comes first, as it
 * resets all three and reads the size limit once. write and reserve then push the ends outwards,
 * and closeFile cuts the file back to m_size.
 */
#include "platform/capkit/ReservedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace capkit {
namespace {

int64_t fileSizeLimit()
{
    // No limit, an unreadable one and one too large for int64_t all become the int64_t maximum, so
    // callers compare without a special case.
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur > rlim_t(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    return int64_t(limit.rlim_cur);
}

// A file system that cannot hold room past the end without writing there.
bool cannotHold(int errorNumber)
{
    return errorNumber == EOPNOTSUPP || errorNumber == ENOSYS || errorNumber == EINVAL;
}

} // namespace

ReservedFile::~ReservedFile()
{
    // Nobody is left to tell how it went: an owner that needs to know closes the file itself.
    if (isOpen())
        static_cast<void>(closeFile());
}

bool ReservedFile::fail(int errorNumber)
{
    m_error = errorNumber != 0 ? errorNumber : EIO;
    return false;
}

bool ReservedFile::open(const std::string& path)
{
    // The old descriptor is released even when its closing fails, but the new file is then not
    // created.
    if (isOpen() && !closeFile())
        return false;
    m_position = m_size = m_heldEnd = m_length = 0;
    m_zeros = false;
    m_error = 0;
    m_limit = fileSizeLimit();
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return m_fd >= 0 || fail(errno);
}

bool ReservedFile::write(const uint8_t* data, size_t size)
{
    if (!isOpen())
        return fail(EBADF);
    // Past the limit the system would end the process (SIGXFSZ).
    if (m_position > m_limit || int64_t(size) > m_limit - m_position)
        return fail(EFBIG);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(m_fd, data + done, size - done, m_position + int64_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Bytes that arrived before the failure still count: if 300 of 1000 were written, the
        // position moves on by 300.
        if (n <= 0) {
            const int cause = n < 0 ? errno : ENOSPC;
            m_position += int64_t(done);
            m_size = std::max(m_size, m_position);
            m_length = std::max(m_length, m_position);
            return fail(cause);
        }
        done += size_t(n);
    }
    m_position += int64_t(size);
    m_size = std::max(m_size, m_position);
    m_length = std::max(m_length, m_position);
    return true;
}

bool ReservedFile::seek(int64_t position)
{
    if (position < 0)
        return fail(EINVAL);
    m_position = position;
    return true;
}

bool ReservedFile::reserve(int64_t bytes)
{
    if (!isOpen())
        return fail(EBADF);
    // This also keeps the sum below from overflowing, since m_size + bytes stays within m_limit.
    if (bytes > m_limit - m_size)
        return fail(EFBIG);
    const int64_t end = m_size + std::max<int64_t>(bytes, 0);
    if (end <= std::max(m_heldEnd, m_size))
        return true;
    if (!m_zeros) {
        // With 100 bytes written and room held to 150, reserve(40) has already returned true,
        // while reserve(80) allocates only 150 to 180.
        const int64_t from = std::max(m_heldEnd, m_size);
        if (::fallocate(m_fd, FALLOC_FL_KEEP_SIZE, from, end - from) == 0) {
            m_heldEnd = end;
            return true;
        }
        if (!cannotHold(errno))
            return fail(errno);
        // Remembered until the next open, so later calls go straight to writing zeros.
        m_zeros = true;
    }
    return holdWithZeros(end);
}

bool ReservedFile::holdWithZeros(int64_t end)
{
    static const uint8_t zeros[64 * 1024] = {};
    // Starting past both the file's length and the held room keeps the zeros off written data.
    int64_t at = std::max(m_length, m_heldEnd);
    while (at < end) {
        const size_t chunk = size_t(std::min<int64_t>(end - at, int64_t(sizeof zeros)));
        const ssize_t n = ::pwrite(m_fd, zeros, chunk, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_length = m_heldEnd = at;
            return fail(n < 0 ? errno : ENOSPC);
        }
        at += n;
    }
    m_length = std::max(m_length, at);
    m_heldEnd = end;
    return true;
}

bool ReservedFile::close()
{
    return closeFile();
}

bool ReservedFile::closeFile()
{
    if (!isOpen())
        return fail(EBADF);
    bool ok = true;
    if (m_heldEnd > m_size || m_length > m_size) {
        // Truncating to the same size also frees blocks held past the end.
        if (::ftruncate(m_fd, m_size) != 0)
            ok = fail(errno);
    }
    // Syncing and closing go on after a failed truncation, so the descriptor is released in any
    // case.
    if (::fdatasync(m_fd) != 0)
        ok = fail(errno);
    if (::close(m_fd) != 0 && ok)
        ok = fail(errno);
    m_fd = -1;
    m_heldEnd = m_length = m_size;
    return ok;
}

} // namespace capkit
