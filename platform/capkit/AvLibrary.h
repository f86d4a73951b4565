#pragma once
#include <string>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

namespace capkit {

// The part of FFmpeg that AviWriter uses, opened with dlopen on the first recording: the
// library and the hundred more it pulls in would otherwise be loaded at every start.
class AvLibrary
{
public:
    // Opens the given library (libavformat of the version built against by default) and
    // finds every function; on failure ok() is false and error() says why.
    explicit AvLibrary(const std::string& soname = defaultName());
    ~AvLibrary();
    AvLibrary(const AvLibrary&) = delete;
    AvLibrary& operator=(const AvLibrary&) = delete;

    // The one shared for the process, opened on first use (thread-safe) and kept open.
    static const AvLibrary& instance();
    static std::string defaultName();

    bool ok() const { return m_handle != nullptr; }
    const std::string& error() const { return m_error; }

    decltype(&::av_strerror) errorText = nullptr;
    decltype(&::av_d2q) d2q = nullptr;
    decltype(&::av_opt_set_int) optSetInt = nullptr;
    decltype(&::avformat_alloc_output_context2) allocOutputContext = nullptr;
    decltype(&::avformat_new_stream) newStream = nullptr;
    decltype(&::avformat_free_context) freeContext = nullptr;
    decltype(&::avformat_write_header) writeHeader = nullptr;
    decltype(&::av_write_frame) writeFrame = nullptr;
    decltype(&::av_write_trailer) writeTrailer = nullptr;
    decltype(&::avio_alloc_context) ioAllocContext = nullptr;
    decltype(&::avio_context_free) ioFreeContext = nullptr;
    decltype(&::avio_flush) ioFlush = nullptr;
    decltype(&::av_malloc) allocate = nullptr;
    decltype(&::av_freep) freePointer = nullptr;
    decltype(&::av_packet_alloc) packetAlloc = nullptr;
    decltype(&::av_packet_free) packetFree = nullptr;
    decltype(&::av_packet_rescale_ts) packetRescaleTs = nullptr;

private:
    template <typename F>
    bool resolve(F& function, const char* name);

    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace capkit
