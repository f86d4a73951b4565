#pragma once
#include "platform/capkit/RecordError.h"

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVStream;

namespace capkit {

// An uncompressed AVI file through libavformat: raw BGRA frames (BI_RGB), bottom row first
// with a positive height, OpenDML past 1 GB. Nothing ever throws: a failure stops writing,
// finalises what was written and is told by lastError().
class AviWriter
{
public:
    AviWriter() = default;
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // Creates the file; false with lastError() set when it cannot be created.
    bool open(const std::string& path, int width, int height, double fps);
    bool isOpen() const { return m_context != nullptr; }
    // One frame of width × 4 × height bytes, rows bottom-up.
    bool write(const uint8_t* data, size_t size);
    // Writes the index and closes; nothing when not open.
    void finish();
    const std::string& lastError() const { return m_error.text; }
    const RecordError& lastFailure() const { return m_error; }
    // Frames that reached the file whole; a frame cut by a failed write is not one.
    int64_t framesWritten() const { return m_frames; }

private:
    void fail(const std::string& what, int code);

    AVFormatContext* m_context = nullptr;
    AVStream* m_stream = nullptr;
    int64_t m_frames = 0;
    size_t m_frameSize = 0;
    RecordError m_error;
};

} // namespace capkit
