#include "platform/capkit/AviWriter.h"

#include <cerrno>
#include <cstdio>

#include "platform/capkit/AvLibrary.h"

namespace capkit {
namespace {

// The header with its reserved OpenDML index takes about 6 KB.
const int64_t HeaderRoom = 64 * 1024;
const int IoBufferSize = 64 * 1024;

// A frame's chunk: its tag and size, the data, a pad byte to an even length.
int64_t chunkBytes(size_t frameSize)
{
    return 8 + int64_t(frameSize) + int64_t(frameSize & 1);
}

} // namespace

int64_t AviWriter::indexRoom(int64_t frames)
{
    return 64 * 1024 + 32 * frames;
}

AviWriter::~AviWriter()
{
    // Nobody is left to tell how it went: an owner that needs to know finishes the file itself.
    static_cast<void>(finishFile());
}

void AviWriter::fail(const std::string& what, int code)
{
    // The file's own error number, else FFmpeg's (the negated error number for the system's).
    int system = m_file.error();
    if (system == 0 && code < 0 && -code < 4096)
        system = -code;
    std::string reason;
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        AvLibrary::instance().errorText(code, text, sizeof text);
        reason = text;
    } else if (system != 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        AvLibrary::instance().errorText(AVERROR(system), text, sizeof text);
        reason = text;
    }
    m_error = {RecordError::Kind::File, system, what + (reason.empty() ? std::string() : ": " + reason)};
}

int AviWriter::writePacket(void* writer, const uint8_t* data, int size)
{
    auto* self = static_cast<AviWriter*>(writer);
    if (!self->m_file.write(data, size_t(size)))
        return AVERROR(self->m_file.error());
    return size;
}

int64_t AviWriter::seekFile(void* writer, int64_t offset, int whence)
{
    auto* self = static_cast<AviWriter*>(writer);
    ReservedFile& file = self->m_file;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file.size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file.position();
        break;
    case SEEK_END:
        offset += file.size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file.seek(offset) ? offset : AVERROR(EINVAL);
}

bool AviWriter::open(const std::string& path, int width, int height, double fps)
{
    if (m_context)
        return false;   // one file at a time
    m_error = {};
    m_frames = 0;
    const AvLibrary& av = AvLibrary::instance();
    if (!av.ok()) {
        m_error = {RecordError::Kind::Library, 0, av.error()};
        return false;
    }
    if (!m_file.open(path)) {
        fail("cannot create " + path, 0);
        return false;
    }
    // Room for the header and for the index of a file without frames: a file that starts is
    // always finished.
    if (!m_file.reserve(HeaderRoom + indexRoom(0))) {
        fail("no room for the header of " + path, 0);
        releaseAfterFailure();
        return false;
    }
    int r = av.allocOutputContext(&m_context, nullptr, "avi", path.c_str());
    if (r < 0 || !m_context) {
        fail("cannot start the AVI file " + path, r);
        m_context = nullptr;
        releaseAfterFailure();
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(av.allocate(IoBufferSize));
    m_io = buffer ? av.ioAllocContext(buffer, IoBufferSize, 1, this, nullptr,
                        [](void* writer, auto* data, int size) { return writePacket(writer, data, size); }, seekFile)
                  : nullptr;
    if (!m_io) {
        av.freePointer(&buffer);
        fail("cannot start the AVI file " + path, AVERROR(ENOMEM));
        releaseAfterFailure();
        return false;
    }
    m_io->seekable = AVIO_SEEKABLE_NORMAL;
    m_io->direct = 1;   // frames go to the file in one write, not through the buffer
    m_context->pb = m_io;
    m_context->flags |= AVFMT_FLAG_CUSTOM_IO;
    m_stream = av.newStream(m_context, nullptr);
    const AVRational rate = av.d2q(fps > 0 ? fps : 15.0, 1001);
    m_stream->time_base = av_inv_q(rate);
    m_stream->avg_frame_rate = rate;
    m_stream->r_frame_rate = rate;
    AVCodecParameters* par = m_stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_RAWVIDEO;
    par->codec_tag = 0;   // BI_RGB
    par->format = AV_PIX_FMT_BGRA;
    par->bits_per_coded_sample = 32;
    par->width = width;
    par->height = height;
    m_frameSize = size_t(width) * size_t(height) * 4;
    av.optSetInt(m_context->priv_data, "flipped_raw_rgb", 1, 0);
    // Each frame leaves the I/O buffer as it is written, so a frame is counted only once all
    // of it reached the file.
    m_context->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    r = av.writeHeader(m_context, nullptr);
    if (r >= 0) {
        av.ioFlush(m_io);
        r = m_io->error;
    }
    if (r < 0) {
        fail("cannot write the header of " + path, r);
        releaseAfterFailure();
        return false;
    }
    return true;
}

bool AviWriter::write(const uint8_t* data, size_t size)
{
    if (!m_context || size != m_frameSize)
        return false;
    // The room for this frame and for the index that will list it, before the muxer takes the
    // frame: on a full disk the file ends at the frame before, with its index.
    if (!m_file.reserve(chunkBytes(size) + indexRoom(m_frames + 1))) {
        fail("no room for frame " + std::to_string(m_frames + 1), 0);
        finishAfterFailure();
        return false;
    }
    const AvLibrary& av = AvLibrary::instance();
    AVPacket* packet = av.packetAlloc();
    packet->data = const_cast<uint8_t*>(data);
    packet->size = int(size);
    packet->stream_index = m_stream->index;
    packet->pts = packet->dts = m_frames;
    packet->duration = 1;
    packet->flags |= AV_PKT_FLAG_KEY;
    av.packetRescaleTs(packet, m_stream->time_base, m_stream->time_base);
    int r = av.writeFrame(m_context, packet);
    av.packetFree(&packet);
    if (r >= 0)
        r = m_io->error;
    if (r < 0) {
        fail("writing the video failed", r);
        finishAfterFailure();
        return false;
    }
    ++m_frames;
    return true;
}

void AviWriter::finishAfterFailure()
{
    static_cast<void>(finishFile());
}

void AviWriter::releaseAfterFailure()
{
    static_cast<void>(release());
}

bool AviWriter::finish()
{
    return finishFile();
}

bool AviWriter::finishFile()
{
    if (!m_context)
        return true;
    const AvLibrary& av = AvLibrary::instance();
    bool whole = true;
    const int r = av.writeTrailer(m_context);
    if (r < 0 || m_io->error < 0) {
        whole = false;
        if (m_error.text.empty())
            fail("finishing the video failed", r < 0 ? r : m_io->error);
    }
    return release() && whole;
}

bool AviWriter::release()
{
    const AvLibrary& av = AvLibrary::instance();
    if (m_context) {
        m_context->pb = nullptr;
        av.freeContext(m_context);
        m_context = nullptr;
    }
    m_stream = nullptr;
    if (m_io) {
        av.freePointer(&m_io->buffer);
        av.ioFreeContext(&m_io);
    }
    if (!m_file.isOpen() || m_file.close())
        return true;
    if (m_error.text.empty())
        fail("closing the video failed", 0);
    return false;
}

} // namespace capkit
