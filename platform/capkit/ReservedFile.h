#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace capkit {

// A file written at positions of the writer's choosing that holds disk room past what is
// written: what must still come when the disk fills up meanwhile (an index, a header's
// sizes) lands in room already held, so the file can always be finished. Room is held
// without changing the file's size where the file system can (fallocate, keeping the size);
// elsewhere zeros past the end hold it, and the file looks longer until it is closed.
// Closing gives back the room held and not used. A file-size limit of the process is met
// by reserve, never in the middle of a write. Not thread-safe; nothing throws.
class ReservedFile
{
public:
    ReservedFile() = default;
    // Closes a file still open; a caller that needs to know whether it closed whole calls close().
    ~ReservedFile();
    ReservedFile(const ReservedFile&) = delete;
    ReservedFile& operator=(const ReservedFile&) = delete;

    // Creates or empties the file.
    [[nodiscard]] bool open(const std::string& path);
    bool isOpen() const { return m_fd >= 0; }
    // All of data at the position, which moves past it.
    [[nodiscard]] bool write(const uint8_t* data, size_t size);
    // False for a position before the start (EINVAL).
    [[nodiscard]] bool seek(int64_t position);
    int64_t position() const { return m_position; }
    // The end of what is written.
    int64_t size() const { return m_size; }
    // Holds room for `bytes` past the end of what is written (room held before counts);
    // false when the disk or the file-size limit has not that much room left.
    [[nodiscard]] bool reserve(int64_t bytes);
    // The room held past the end of what is written.
    int64_t held() const { return m_heldEnd > m_size ? m_heldEnd - m_size : 0; }
    // Gives back the unused room, syncs and closes; false unless every byte reached the disk.
    [[nodiscard]] bool close();
    // The system's error number of the last failure.
    int error() const { return m_error; }

private:
    [[nodiscard]] bool holdWithZeros(int64_t end);
    [[nodiscard]] bool closeFile();
    // Keeps the cause (EIO for none) and answers false.
    bool fail(int errorNumber);

    int m_fd = -1;
    int64_t m_position = 0;
    int64_t m_size = 0;
    int64_t m_heldEnd = 0;   // room is held up to here
    int64_t m_length = 0;    // the file's length on the disk, zeros included
    int64_t m_limit = 0;     // the process's file-size limit
    bool m_zeros = false;    // the file system cannot hold room without writing
    int m_error = 0;
};

} // namespace capkit
