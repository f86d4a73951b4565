/*
 * Fills one AviContents from a recording and returns early, with what is known so far, when the
 * file cannot be opened or has no video stream. The container's facts come first, then a walk over
 * the raw RIFF chunks, then the first video stream's figures, and last a pass over its packets
 * that counts them and, if asked, decodes them.
 */
#include "tests/platform/AviReader.h"

#include <QFile>
#include <QtEndian>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Other pixel formats give a null image. Rows are copied one by one because linesize may include
// padding, or be negative for a picture stored bottom-up.
QImage toImage(const AVFrame* frame)
{
    if (frame->format != AV_PIX_FMT_BGRA)
        return {};
    QImage image(frame->width, frame->height, QImage::Format_ARGB32);
    for (int y = 0; y < frame->height; ++y)
        memcpy(image.scanLine(y), frame->data[0] + y * frame->linesize[0], size_t(frame->width) * 4);
    return image;
}

} // namespace

AviContents readAvi(const QString& path, bool decode)
{
    AviContents c;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return c;
    c.opened = true;
    avformat_find_stream_info(ctx, nullptr);
    c.duration = ctx->duration > 0 ? double(ctx->duration) / AV_TIME_BASE : 0;
    // The RIFF chunks (one, then one more for each gigabyte) follow each other to the end.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        qint64 at = 0;
        while (at + 8 <= file.size() && file.seek(at)) {
            const QByteArray head = file.read(8);
            if (!head.startsWith("RIFF"))
                break;
            // The stored size leaves out the 8 header bytes: a size of 1000 at position 0 puts the
            // next chunk at 1008.
            at += 8 + qint64(qFromLittleEndian<quint32>(head.constData() + 4));
        }
        // A size that stops short of the file's end or points past it fails here, as does a file
        // without a RIFF chunk.
        c.riffSized = at > 0 && at == file.size();
    }
    int index = -1;
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++c.videoStreams;
            if (index < 0)
                index = int(i);
        }
    if (index < 0) {
        avformat_close_input(&ctx);
        return c;
    }
    AVStream* stream = ctx->streams[index];
    c.width = stream->codecpar->width;
    c.height = stream->codecpar->height;
    c.fps = av_q2d(stream->avg_frame_rate.num ? stream->avg_frame_rate : stream->r_frame_rate);
    c.declaredFrames = stream->nb_frames;
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    c.codec = codec ? QString::fromLatin1(codec->name) : QString();
    AVCodecContext* dec = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (dec && (avcodec_parameters_to_context(dec, stream->codecpar) < 0 || avcodec_open2(dec, codec, nullptr) < 0)) {
        // Freeing also sets dec to null, so the packets are still counted but not decoded.
        avcodec_free_context(&dec);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (av_read_frame(ctx, packet) >= 0) {
        if (packet->stream_index == index) {
            ++c.frames;
            const bool wanted = decode && dec;
            if (wanted && avcodec_send_packet(dec, packet) >= 0 && avcodec_receive_frame(dec, frame) >= 0) {
                ++c.decodedFrames;
                if (c.first.isNull())
                    c.first = toImage(frame);
                c.last = toImage(frame);
            }
        }
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&dec);
    avformat_close_input(&ctx);
    return c;
}
