#pragma once
#include "platform/capkit/RecordError.h"
#include "platform/capkit/ReservedFile.h"

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVIOContext;
struct AVStream;

namespace capkit {

// An uncompressed AVI file through libavformat: raw BGRA frames (BI_RGB), bottom row first
// with a positive height, OpenDML past 1 GB. The file holds room for its index and header
// from the start and for each frame before the frame is written, so a disk that fills up
// (or a stream that ends) never leaves a file without its index or with a cut frame: the
// file is finished at its last whole frame and readers find every frame and the duration.
// Nothing ever throws: a failure stops writing, finishes what was written and is told by
// lastError().
class AviWriter
{
public:
    AviWriter() = default;
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // Creates the file; false with lastError() set when it cannot be created or the disk has
    // no room for the header and the index.
    [[nodiscard]] bool open(const std::string& path, int width, int height, double fps);
    bool isOpen() const { return m_context != nullptr; }
    // One frame of width × 4 × height bytes, rows bottom-up. False when it was not written
    // (the file is then finished without it).
    [[nodiscard]] bool write(const uint8_t* data, size_t size);
    // Writes the index and the header's sizes and closes; false, with lastError() set, when
    // the file could not be finished whole and synced. True when not open.
    [[nodiscard]] bool finish();
    const std::string& lastError() const { return m_error.text; }
    const RecordError& lastFailure() const { return m_error; }
    // Frames that reached the file whole.
    int64_t framesWritten() const { return m_frames; }

    // Room held for what follows the frames of a file of that many frames: the index (16
    // bytes a frame, 8 more in the OpenDML index past 1 GB), chunk headers, slack.
    static int64_t indexRoom(int64_t frames);

private:
    static int writePacket(void* writer, const uint8_t* data, int size);
    static int64_t seekFile(void* writer, int64_t offset, int whence);
    void fail(const std::string& what, int code);
    // What finish does; false when the file was not finished whole.
    [[nodiscard]] bool finishFile();
    // Frees the contexts and closes the file; false when the file did not close whole.
    [[nodiscard]] bool release();
    // After a failure already told, which stays the one told: ends the file at its last whole
    // frame (finishFile), or lets go of what a failed open made (release).
    void finishAfterFailure();
    void releaseAfterFailure();

    ReservedFile m_file;
    AVFormatContext* m_context = nullptr;
    AVIOContext* m_io = nullptr;
    AVStream* m_stream = nullptr;
    int64_t m_frames = 0;
    size_t m_frameSize = 0;
    RecordError m_error;
};

} // namespace capkit
