#include "platform/capkit/AviWriter.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
}

namespace capkit {

AviWriter::~AviWriter()
{
    finish();
}

void AviWriter::fail(const std::string& what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    m_error = what + ": " + text;
}

bool AviWriter::open(const std::string& path, int width, int height, double fps)
{
    finish();
    m_error.clear();
    m_frames = 0;
    int r = avformat_alloc_output_context2(&m_context, nullptr, "avi", path.c_str());
    if (r < 0 || !m_context) {
        fail("cannot start the AVI file " + path, r);
        m_context = nullptr;
        return false;
    }
    m_stream = avformat_new_stream(m_context, nullptr);
    const AVRational rate = av_d2q(fps > 0 ? fps : 15.0, 1001);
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
    av_opt_set_int(m_context->priv_data, "flipped_raw_rgb", 1, 0);
    r = avio_open(&m_context->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) {
        fail("cannot create " + path, r);
        avformat_free_context(m_context);
        m_context = nullptr;
        return false;
    }
    r = avformat_write_header(m_context, nullptr);
    if (r < 0) {
        fail("cannot write the header of " + path, r);
        avio_closep(&m_context->pb);
        avformat_free_context(m_context);
        m_context = nullptr;
        return false;
    }
    return true;
}

bool AviWriter::write(const uint8_t* data, size_t size)
{
    if (!m_context || size != m_frameSize)
        return false;
    AVPacket* packet = av_packet_alloc();
    packet->data = const_cast<uint8_t*>(data);
    packet->size = int(size);
    packet->stream_index = m_stream->index;
    packet->pts = packet->dts = m_frames;
    packet->duration = 1;
    packet->flags |= AV_PKT_FLAG_KEY;
    av_packet_rescale_ts(packet, m_stream->time_base, m_stream->time_base);
    int r = av_write_frame(m_context, packet);
    av_packet_free(&packet);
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
    const int r = av_write_trailer(m_context);
    if (r < 0 && m_error.empty())
        fail("finishing the video failed", r);
    avio_closep(&m_context->pb);
    avformat_free_context(m_context);
    m_context = nullptr;
    m_stream = nullptr;
}

} // namespace capkit
