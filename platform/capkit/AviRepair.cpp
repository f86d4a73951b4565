/*
 * Finishes an interrupted AVI recording in place. repair() reads the positions of the header
 * fields into a Header, then looks for the first RIFF chunk that is not complete. An unfinished
 * first chunk goes to finishSingle(), a later one to finishExtended(); both collect the whole
 * frames with framesOf(), write an index behind them, patch sizes and counts and cut the file
 * there. File keeps its first system error and refuses further work after it, so a run of writes
 * needs only one check, at finish().
 */
#include "platform/capkit/AviRepair.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace capkit {
namespace {

// What the writer leaves in a size it has not written yet.
const uint32_t Unsized = 0xFFFFFFFF;
const uint32_t KeyFrame = 0x10;         // AVIIF_KEYFRAME
const uint8_t IndexOfChunks = 0x01;     // AVI_INDEX_OF_CHUNKS
const int64_t SuperIndexHead = 24;      // before the super index's entries
const int64_t SuperIndexEntry = 16;

bool isTag(const char* bytes, const char* tag)
{
    return std::memcmp(bytes, tag, 4) == 0;
}

// AVI numbers are little-endian; building them from bytes works for unaligned positions and on any
// host byte order.
uint32_t le32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void put16(std::vector<char>& out, uint16_t value)
{
    out.push_back(char(value & 0xFF));
    out.push_back(char(value >> 8));
}

void put32(std::vector<char>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

void put64(std::vector<char>& out, uint64_t value)
{
    put32(out, uint32_t(value & 0xFFFFFFFF));
    put32(out, uint32_t(value >> 32));
}

void putTag(std::vector<char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// The file, read and written at positions; the first failure is kept.
class File
{
public:
    File(const std::string& path, bool writable)
    {
        // O_NOFOLLOW makes the open fail when the path's last part is a symbolic link, and the
        // check below accepts regular files only.
        m_fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
        struct stat status {};
        if (m_fd < 0 || ::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
            fail();
        else
            m_size = int64_t(status.st_size);
    }
    ~File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool ok() const { return m_error == 0; }
    int error() const { return m_error; }
    int64_t size() const { return m_size; }

    bool read(int64_t at, char* into, size_t bytes)
    {
        // A position outside the file answers false without recording an error, so a header that
        // is cut short counts as missing data and not as a system failure. m_size stays the size
        // at opening, so bytes appended later cannot be read back here.
        if (!ok() || at < 0 || at + int64_t(bytes) > m_size)
            return false;
        size_t done = 0;
        while (done < bytes) {
            const ssize_t n = ::pread(m_fd, into + done, bytes - done, at + int64_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail();
            done += size_t(n);
        }
        return true;
    }
    // Gives 0 for a value that cannot be read, the same as for a stored 0.
    uint32_t read32(int64_t at)
    {
        char bytes[4] = {};
        return read(at, bytes, 4) ? le32(bytes) : 0;
    }
    bool write(int64_t at, const char* from, size_t bytes)
    {
        size_t done = 0;
        // pwrite may store fewer bytes than asked, so the loop goes on from where it stopped. A
        // result of 0 sets no errno and is reported as a full disk.
        while (ok() && done < bytes) {
            const ssize_t n = ::pwrite(m_fd, from + done, bytes - done, at + int64_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail(n < 0 ? errno : ENOSPC);
            done += size_t(n);
        }
        return ok();
    }
    bool write(int64_t at, const std::vector<char>& bytes) { return write(at, bytes.data(), bytes.size()); }
    bool write32(int64_t at, uint32_t value)
    {
        std::vector<char> bytes;
        put32(bytes, value);
        return write(at, bytes);
    }
    bool writeTag(int64_t at, const char* tag) { return write(at, tag, 4); }
    // Ends the file at `end` and syncs it.
    bool finish(int64_t end)
    {
        if (ok() && ::ftruncate(m_fd, end) != 0)
            return fail();
        if (ok() && ::fsync(m_fd) != 0)
            return fail();
        return ok();
    }

private:
    // The default argument is evaluated at each call, so it picks up the errno of the moment. Zero
    // is replaced by EIO because an m_error of 0 means that nothing failed.
    bool fail(int error = errno)
    {
        if (m_error == 0)
            m_error = error != 0 ? error : EIO;
        return false;
    }

    int m_fd = -1;
    int64_t m_size = 0;
    int m_error = 0;
};

// Where the header keeps what a finished file holds.
struct Header {
    int64_t mainHeader = -1;    // avih's data
    int64_t streamHeader = -1;  // the video stream's strh data
    int64_t superIndex = -1;    // its indx (or the JUNK that holds its room), chunk start
    int64_t odml = -1;          // the odml list (or the JUNK that holds its room), chunk start
    int64_t movi = -1;          // the first RIFF chunk's movi list, chunk start
    uint32_t frameSize = 0;
    double fps = 0;
};

// The chunks of a list from `at` to `end`, each handed to `visit` (tag, start, size);
// stops where a chunk would pass the end or visit answers false.
template <typename Visit>
void eachChunk(File& file, int64_t at, int64_t end, Visit visit)
{
    char head[12];
    while (at + 8 <= end && file.read(at, head, 8)) {
        const uint32_t size = le32(head + 4);
        if (!visit(head, at, size))
            return;
        // The visitor still sees an unsized chunk, but without a size there is no way to step over
        // it.
        if (size == Unsized)
            return;
        // Chunks are padded to an even length and the pad byte is not counted in the size: a size
        // of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + int64_t(size) + int64_t(size & 1);
    }
}

// Reads one strl list and answers whether it describes a video stream. It relies on strh coming
// first, since the format and index chunks are looked at only once video is set. Positions are
// stored as the start of the data for strh, but as the start of the chunk for the super index,
// whose tag may have to be rewritten.
bool readStreamList(File& file, int64_t at, int64_t end, Header& header)
{
    bool video = false;
    eachChunk(file, at, end, [&](const char* head, int64_t start, uint32_t size) {
        if (isTag(head, "strh") && size >= 36) {
            char type[4];
            video = file.read(start + 8, type, 4) && isTag(type, "vids");
            if (video) {
                header.streamHeader = start + 8;
                const uint32_t scale = file.read32(start + 8 + 20);
                const uint32_t rate = file.read32(start + 8 + 24);
                // The rate is a fraction: 30000 over a scale of 1001 gives about 29.97 frames a
                // second. A scale of 0 leaves it at 0, which outcome() turns into a duration of 0.
                header.fps = scale ? double(rate) / scale : 0;
            }
        } else if (video && isTag(head, "strf") && size >= 40) {
            const uint32_t width = file.read32(start + 8 + 4);
            const int32_t height = int32_t(file.read32(start + 8 + 8));
            const uint32_t bits = file.read32(start + 8 + 14) & 0xFFFF;
            const uint32_t image = file.read32(start + 8 + 20);
            // The image size may be 0 in the format header and is then computed: 640 x 480 at 24
            // bits gives 921600 bytes. A negative height only marks rows stored from the top down,
            // so its absolute value counts.
            header.frameSize = image ? image : uint32_t(uint64_t(width) * uint64_t(height < 0 ? -height : height) * bits / 8);
        } else if (video && (isTag(head, "indx") || isTag(head, "JUNK")) && header.superIndex < 0
            && size >= SuperIndexHead + SuperIndexEntry) {
            header.superIndex = start;
        }
        return true;
    });
    return video;
}

// The first RIFF chunk's header lists, up to its movi list.
bool readHeader(File& file, Header& header)
{
    char head[12];
    if (!file.read(0, head, 12) || !isTag(head, "RIFF") || !isTag(head + 8, "AVI "))
        return false;
    // The walk is bounded by the file's size, because the RIFF chunk's own size may not have been
    // written yet.
    eachChunk(file, 12, file.size(), [&](const char* chunk, int64_t start, uint32_t size) {
        char kind[4] = {};
        const bool list = isTag(chunk, "LIST") && file.read(start + 8, kind, 4);
        if (list && isTag(kind, "movi")) {
            header.movi = start;
            // Stopping here matters: the movi list may still be unsized, and its frames are left
            // to framesOf().
            return false;
        }
        if (list && isTag(kind, "hdrl")) {
            // A list's chunks begin after its tag, size and kind, 12 bytes in, while its size
            // counts from byte 8.
            eachChunk(file, start + 12, start + 8 + size, [&](const char* inner, int64_t at, uint32_t length) {
                char innerKind[4] = {};
                if (isTag(inner, "avih") && length >= 56)
                    header.mainHeader = at + 8;
                else if (isTag(inner, "LIST") && file.read(at + 8, innerKind, 4) && isTag(innerKind, "strl")
                    && header.streamHeader < 0)
                    readStreamList(file, at + 12, at + 8 + length, header);
                else if ((isTag(inner, "JUNK") || isTag(inner, "LIST")) && length >= 16 && header.odml < 0) {
                    // Reserved room is recognised by its content: the JUNK chunk already carries
                    // the odml and dmlh tags, so changing its own tag is enough to bring it to
                    // life.
                    char odml[8];
                    if (file.read(at + 8, odml, 8) && isTag(odml, "odml") && isTag(odml + 4, "dmlh"))
                        header.odml = at;
                }
                return true;
            });
        }
        return true;
    });
    // superIndex and odml may be missing here; only finishExtended() requires them.
    return header.mainHeader >= 0 && header.streamHeader >= 0 && header.movi >= 0 && header.frameSize > 0;
}

// The whole frames of a movi list whose chunk starts at `movi`: where each chunk starts;
// `end` becomes the end of the last one (or of the list's head).
std::vector<int64_t> framesOf(File& file, int64_t movi, uint32_t frameSize, int64_t& end)
{
    std::vector<int64_t> frames;
    end = movi + 12;
    eachChunk(file, movi + 12, file.size(), [&](const char* head, int64_t start, uint32_t size) {
        // Each frame must have exactly the expected size, so zeros, an index or a damaged chunk
        // head ends the search at the last good frame.
        const bool frame = (isTag(head, "00dc") || isTag(head, "00db")) && size == frameSize;
        const bool whole = size != Unsized && start + 8 + int64_t(size) <= file.size();
        if (!frame || !whole)
            return false;
        frames.push_back(start);
        // The pad byte of an odd-sized last frame may not have reached the disk; writing the index
        // at this position then leaves a zero in its place.
        end = start + 8 + int64_t(size) + int64_t(size & 1);
        return true;
    });
    return frames;
}

AviRepair::Result outcome(AviRepair::Outcome kind, int64_t frames, const Header& header, int error = 0)
{
    AviRepair::Result result;
    result.outcome = kind;
    result.frames = frames;
    result.seconds = header.fps > 0 ? double(frames) / header.fps : 0;
    result.error = error;
    return result;
}

// A file under 1 GB: one RIFF chunk, its frames listed in idx1 after its movi list.
AviRepair::Result finishSingle(File& file, const Header& header)
{
    int64_t end = 0;
    const std::vector<int64_t> frames = framesOf(file, header.movi, header.frameSize, end);
    if (frames.empty())
        return outcome(AviRepair::Outcome::Empty, 0, header);
    // Offsets in idx1 count from the movi tag, 8 bytes into the list. With frames of 100 bytes the
    // first two chunks start at movi + 12 and movi + 120, so their offsets are 4 and 112; the list
    // ends at movi + 228 and its size becomes 220.
    const int64_t base = header.movi + 8;
    std::vector<char> index;
    putTag(index, "idx1");
    put32(index, uint32_t(16 * frames.size()));
    for (const int64_t frame : frames) {
        putTag(index, "00dc");
        put32(index, KeyFrame);
        put32(index, uint32_t(frame - base));
        put32(index, header.frameSize);
    }
    // The index follows the movi list and is not part of it, so the list's size stops at end while
    // the RIFF size runs to fileEnd, less its own 8-byte head.
    const int64_t fileEnd = end + int64_t(index.size());
    const auto count = uint32_t(frames.size());
    file.write(end, index);
    file.write32(header.movi + 4, uint32_t(end - base));
    file.write32(4, uint32_t(fileEnd - 8));
    // The frame count is stored twice, in the main header and in the stream header; the stream
    // header also gets the frame size as its suggested buffer size.
    file.write32(header.mainHeader + 16, count);
    file.write32(header.streamHeader + 32, count);
    file.write32(header.streamHeader + 36, header.frameSize);
    // A file that ended before its first gigabyte lists no OpenDML index.
    char tag[4];
    if (header.superIndex >= 0 && file.read(header.superIndex, tag, 4) && isTag(tag, "indx"))
        file.writeTag(header.superIndex, "JUNK");
    if (!file.finish(fileEnd))
        return outcome(AviRepair::Outcome::Damaged, 0, header, file.error());
    return outcome(AviRepair::Outcome::Repaired, int64_t(frames.size()), header);
}

// Past 1 GB: the RIFF chunks before the last one are finished and listed in the super
// index; the last one gets its chunk index and its entry there.
AviRepair::Result finishExtended(File& file, const Header& header, int64_t riff)
{
    if (header.superIndex < 0 || header.odml < 0)
        return outcome(AviRepair::Outcome::Damaged, 0, header);
    // The count of used entries follows the first 4 bytes of the super index. Each entry holds a
    // 64-bit position, a size and a frame count, so the count sits 12 bytes in; the sum gives the
    // frames of the earlier RIFF chunks.
    const int64_t entries = file.read32(header.superIndex + 8 + 4);
    const uint32_t room = file.read32(header.superIndex + 4);
    int64_t before = 0;
    for (int64_t i = 0; i < entries; ++i)
        before += file.read32(header.superIndex + 8 + SuperIndexHead + SuperIndexEntry * i + 12);
    char head[12];
    const bool extension = file.read(riff, head, 12) && isTag(head, "RIFF") && isTag(head + 8, "AVIX");
    // Holds when the last RIFF chunk's head or movi list is not readable, so that the file is cut
    // back to where this chunk began.
    int64_t end = riff;
    std::vector<int64_t> frames;
    char movi[12];
    if (extension && file.read(riff + 12, movi, 12) && isTag(movi, "LIST") && isTag(movi + 8, "movi"))
        frames = framesOf(file, riff + 12, header.frameSize, end);
    if (frames.empty()) {
        // Nothing whole in the last RIFF chunk: the file ends with the one before.
        end = riff;
    } else {
        // A full super index cannot take another entry: room for 56 bytes holds two, since 24 + 2
        // * 16 = 56, and a third would need 72. This is checked before the first write, so the
        // file is still unchanged on return.
        if (SuperIndexHead + SuperIndexEntry * (entries + 1) > int64_t(room))
            return outcome(AviRepair::Outcome::Damaged, 0, header);
        // The movi list follows the 12-byte RIFF head and its tag lies 8 bytes further. This base
        // is stored with 64 bits because the file may pass 4 GB, while the offsets of the frames
        // from it stay within 32 bits.
        const int64_t base = riff + 12 + 8;
        std::vector<char> index;
        putTag(index, "ix00");
        put32(index, uint32_t(24 + 8 * frames.size()));
        put16(index, 2);
        index.push_back(0);
        index.push_back(char(IndexOfChunks));
        put32(index, uint32_t(frames.size()));
        putTag(index, "00dc");
        put64(index, uint64_t(base));
        put32(index, 0);
        for (const int64_t frame : frames) {
            // Unlike in idx1, the offset points at the frame's data and not at its chunk head: the
            // first frame starts at riff + 24, so its offset is 24 + 8 - 20 = 12.
            put32(index, uint32_t(frame + 8 - base));
            put32(index, header.frameSize);
        }
        const int64_t indexAt = end;
        file.write(indexAt, index);
        // This index lies inside the movi list, so end moves past it before the list and RIFF
        // sizes are computed.
        end = indexAt + int64_t(index.size());
        file.write32(riff + 12 + 4, uint32_t(end - base));
        file.write32(riff + 4, uint32_t(end - riff - 8));
        std::vector<char> entry;
        put64(entry, uint64_t(indexAt));
        put32(entry, uint32_t(index.size()));
        put32(entry, uint32_t(frames.size()));
        // The new entry goes behind the used ones, with the index's size including its 8-byte
        // head; raising the count afterwards makes it part of the table.
        file.write(header.superIndex + 8 + SuperIndexHead + SuperIndexEntry * entries, entry);
        file.write32(header.superIndex + 8 + 4, uint32_t(entries + 1));
    }
    // The stream header and the odml list count the frames of the whole file. The main header's
    // count is not touched here.
    const int64_t total = before + int64_t(frames.size());
    file.write32(header.streamHeader + 32, uint32_t(total));
    file.write32(header.streamHeader + 36, header.frameSize);
    file.writeTag(header.odml, "LIST");
    // The total follows the list's 12-byte head and the 8-byte head of dmlh, hence 20 bytes from
    // the chunk's start.
    file.write32(header.odml + 20, uint32_t(total));
    if (!file.finish(end))
        return outcome(AviRepair::Outcome::Damaged, 0, header, file.error());
    return outcome(AviRepair::Outcome::Repaired, total, header);
}

// Where the RIFF chunk left unfinished starts; -1 when every one is finished.
int64_t unfinishedRiff(File& file)
{
    int64_t at = 0;
    char head[8];
    while (at < file.size()) {
        if (!file.read(at, head, 8) || !isTag(head, "RIFF"))
            return at;
        const uint32_t size = le32(head + 4);
        if (size == Unsized || at + 8 + int64_t(size) > file.size())
            return at;
        at += 8 + int64_t(size) + int64_t(size & 1);
    }
    return -1;
}

} // namespace

AviRepair::Result AviRepair::repair(const std::string& path)
{
    File file(path, true);
    Header header;
    // An error of 0 in this result means that the content was not recognised, not that a system
    // call failed.
    if (!file.ok() || !readHeader(file, header))
        return outcome(Outcome::Damaged, 0, header, file.error());
    const int64_t riff = unfinishedRiff(file);
    // Nothing has been written up to here, so a finished file keeps its bytes; its frame count
    // comes from the stream header.
    if (riff < 0)
        return outcome(Outcome::Whole, file.read32(header.streamHeader + 32), header);
    return riff == 0 ? finishSingle(file, header) : finishExtended(file, header, riff);
}

} // namespace capkit
