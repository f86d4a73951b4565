/*
 * Turns PCM blocks into mono 16-bit samples at the notes' rate: decode scales single samples,
 * convert averages the channels and interpolates linearly between neighbouring frames. Leftover
 * bytes, the last frame and the reading position carry over between calls, so blocks join without
 * a seam. They must therefore arrive in order, with reset between separate recordings.
 */
#include "framework/audio/AudioSampleConverter.h"

#include <QtEndian>
#include <QVector>
#include <cmath>
#include <cstring>

SoundFormat AudioSampleConverter::noteFormat()
{
    SoundFormat format;
    format.setSampleRate(NoteRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(SoundFormat::SignedInt);
    format.setByteOrder(SoundFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

AudioSampleConverter::AudioSampleConverter(const SoundFormat& from)
    : m_from(from)
{
    const int size = from.sampleSize();
    const bool integer = (from.sampleType() == SoundFormat::SignedInt || from.sampleType() == SoundFormat::UnSignedInt)
        && (size == 8 || size == 16 || size == 32);
    const bool floating = from.sampleType() == SoundFormat::Float && size == 32;
    m_usable = (integer || floating) && from.channelCount() > 0 && from.sampleRate() > 0;
    m_passThrough = m_usable && size == 16 && from.sampleType() == SoundFormat::SignedInt
        && from.byteOrder() == SoundFormat::LittleEndian && from.channelCount() == 1 && from.sampleRate() == NoteRate;
    m_bytesPerSample = size / 8;
    // qMax keeps the frame size from becoming 0 through the channel count; convert leaves before
    // dividing when the format is unusable.
    m_bytesPerFrame = m_bytesPerSample * qMax(1, from.channelCount());
    // Input frames per output sample: 48000 Hz against 44100 gives about 1.088.
    m_step = m_usable ? double(from.sampleRate()) / NoteRate : 1.0;
}

void AudioSampleConverter::reset()
{
    m_partial.clear();
    m_hasPrevious = false;
    m_previous = 0;
    m_position = 0;
}

double AudioSampleConverter::decode(const char* p) const
{
    const bool little = m_from.byteOrder() == SoundFormat::LittleEndian;
    const bool isSigned = m_from.sampleType() == SoundFormat::SignedInt;
    // Scaled to the signed 16-bit range.
    switch (m_from.sampleSize()) {
    case 8:
        // Unsigned samples have their silence at mid-scale: 128 becomes 0 and 255 becomes 32512.
        return isSigned ? double(qint8(p[0])) * 256.0 : (double(quint8(p[0])) - 128.0) * 256.0;
    case 16: {
        const quint16 v = little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        return isSigned ? double(qint16(v)) : double(v) - 32768.0;
    }
    default: {
        const quint32 v = little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        if (m_from.sampleType() == SoundFormat::Float) {
            float f;
            // Copies the bits once the byte order is settled; a numeric conversion would change
            // the value.
            std::memcpy(&f, &v, sizeof f);
            return double(f) * 32767.0;
        }
        return isSigned ? double(qint32(v)) / 65536.0 : (double(v) - 2147483648.0) / 65536.0;
    }
    }
}

QByteArray AudioSampleConverter::convert(const QByteArray& block)
{
    if (!m_usable)
        return QByteArray();
    if (m_passThrough)
        return block;

    const QByteArray data = m_partial + block;
    const int frames = data.size() / m_bytesPerFrame;
    // Bytes of an unfinished frame wait for the next block: 10 bytes of 16-bit stereo give two
    // frames and leave 2 bytes.
    m_partial = data.mid(frames * m_bytesPerFrame);

    // The run: the held-back last frame of the previous block, then this block's frames.
    QVector<double> run;
    run.reserve(frames + 1);
    if (m_hasPrevious)
        run.append(m_previous);
    const int channels = m_from.channelCount();
    for (int f = 0; f < frames; ++f) {
        const char* frame = data.constData() + f * m_bytesPerFrame;
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += decode(frame + c * m_bytesPerSample);
        run.append(sum / channels);
    }
    if (run.isEmpty())
        return QByteArray();

    QByteArray out;
    out.reserve(int((run.size() / m_step + 2) * 2));
    const int last = run.size() - 1;
    // Strictly below last because run[i + 1] is read; a single frame yields no output and is only
    // held back.
    while (m_position < last) {
        const int i = int(m_position);
        const double frac = m_position - i;
        const double value = run[i] + (run[i + 1] - run[i]) * frac;
        // Float input beyond full scale can exceed 16 bits, so it is clamped before narrowing
        // instead of wrapping round.
        const qint16 sample = qint16(qBound(-32768.0, std::round(value), 32767.0));
        char bytes[2];
        qToLittleEndian(sample, bytes);
        out.append(bytes, 2);
        m_position += m_step;
    }
    // The held-back frame becomes index 0 of the next run. From position 0 with step 1.088 and
    // last 3, the loop ends at about 3.265 and 0.265 carries over.
    m_position -= last;
    m_previous = run[last];
    m_hasPrevious = true;
    return out;
}
