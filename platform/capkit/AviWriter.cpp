#include "platform/capkit/AviWriter.h"

#include "platform/capkit/AvLibrary.h"

namespace capkit {

AviWriter::~AviWriter()
{
    finish();
}

void AviWriter::fail(const std::string& what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    AvLibrary::instance().errorText(code, text, sizeof text);
    // FFmpeg's codes for the system's errors are the negated error numbers.
    m_error = {RecordError::Kind::File, code < 0 && -code < 4096 ? -code : 0, what + ": " + text};
}

bool AviWriter::open(const std::string& path, int width, int height, double fps)
{
    finish();
    m_error = {};
    m_frames = 0;
    const AvLibrary& av = AvLibrary::instance();
    if (!av.ok()) {
        m_error = {RecordError::Kind::Library, 0, av.error()};
        return false;
    }
    int r = av.allocOutputContext(&m_context, nullptr, "avi", path.c_str());
    if (r < 0 || !m_context) {
        fail("cannot start the AVI file " + path, r);
        m_context = nullptr;
        return false;
    }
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
    // of it reached the file, and a full disk is met at that frame, not at the trailer.
    m_context->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    r = av.ioOpen(&m_context->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) {
        fail("cannot create " + path, r);
        av.freeContext(m_context);
        m_context = nullptr;
        return false;
    }
    r = av.writeHeader(m_context, nullptr);
    if (r >= 0)
        r = m_context->pb->error;
    if (r < 0) {
        fail("cannot write the header of " + path, r);
        av.ioClose(&m_context->pb);
        av.freeContext(m_context);
        m_context = nullptr;
        return false;
    }
    return true;
}

bool AviWriter::write(const uint8_t* data, size_t size)
{
    if (!m_context || size != m_frameSize)
        return false;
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
    if (r >= 0 && m_context->pb)
        r = m_context->pb->error;
    if (r < 0) {
        fail("writing the video failed", r);
        finish();
        return false;
    }
    ++m_frames;
    return true;
}

void AviWriter::finish()
{
    if (!m_context)
        return;
    const AvLibrary& av = AvLibrary::instance();
    const int r = av.writeTrailer(m_context);
    if (r < 0 && m_error.text.empty())
        fail("finishing the video failed", r);
    av.ioClose(&m_context->pb);
    av.freeContext(m_context);
    m_context = nullptr;
    m_stream = nullptr;
}

} // namespace capkit
