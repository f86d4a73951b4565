#include "platform/capkit/AvLibrary.h"

#include <dlfcn.h>

namespace capkit {

std::string AvLibrary::defaultName()
{
    return "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR);
}

const AvLibrary& AvLibrary::instance()
{
    // Never closed, as a linked library is not: its globals still hold what it allocated
    // once, and a recording may still be finishing while the program's statics go.
    static const AvLibrary* const library = new AvLibrary;
    return *library;
}

template <typename F>
bool AvLibrary::resolve(F& function, const char* name)
{
    // The handle reaches libavcodec and libavutil too: libavformat depends on them.
    function = reinterpret_cast<F>(dlsym(m_handle, name));
    if (!function)
        m_error = "the video library has no function " + std::string(name);
    return function != nullptr;
}

AvLibrary::AvLibrary(const std::string& soname)
{
    m_handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* reason = dlerror();
        m_error = "cannot load the video library " + soname + " (FFmpeg), needed for recordings"
            + (reason ? ": " + std::string(reason) : std::string());
        return;
    }
    const bool all = resolve(errorText, "av_strerror") && resolve(d2q, "av_d2q")
        && resolve(optSetInt, "av_opt_set_int") && resolve(allocOutputContext, "avformat_alloc_output_context2")
        && resolve(newStream, "avformat_new_stream") && resolve(freeContext, "avformat_free_context")
        && resolve(writeHeader, "avformat_write_header") && resolve(writeFrame, "av_write_frame")
        && resolve(writeTrailer, "av_write_trailer") && resolve(ioAllocContext, "avio_alloc_context")
        && resolve(ioFreeContext, "avio_context_free") && resolve(ioFlush, "avio_flush")
        && resolve(allocate, "av_malloc") && resolve(freePointer, "av_freep") && resolve(packetAlloc, "av_packet_alloc")
        && resolve(packetFree, "av_packet_free") && resolve(packetRescaleTs, "av_packet_rescale_ts");
    if (!all) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

AvLibrary::~AvLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

} // namespace capkit
