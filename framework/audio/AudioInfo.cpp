/*
 * Accepts raw sample blocks through the QIODevice write path, reduces each to its largest value
 * and announces the result with update. The constructor picks full scale from the format, and
 * writeData divides the peak by it before emitting, so a slot called directly already reads the
 * new level.
 */
#include "framework/audio/AudioInfo.h"

#include <QtEndian>
#include <cstdlib>

AudioInfo::AudioInfo(const SoundFormat& format, QObject* parent)
    : QIODevice(parent)
    , m_format(format)
{
    const bool isSigned = format.sampleType() == SoundFormat::SignedInt;
    const bool isUnsigned = format.sampleType() == SoundFormat::UnSignedInt;
    // Other formats, such as 32-bit or float, leave full scale at 0: writeData then skips the
    // measuring and the level stays 0.
    if (format.sampleSize() == 8 && isSigned)
        m_maxAmplitude = 127;
    else if (format.sampleSize() == 8 && isUnsigned)
        m_maxAmplitude = 255;
    else if (format.sampleSize() == 16 && isSigned)
        m_maxAmplitude = 32767;
    else if (format.sampleSize() == 16 && isUnsigned)
        m_maxAmplitude = 65535;
}

qint64 AudioInfo::readData(char*, qint64)
{
    return 0;
}

qint64 AudioInfo::writeData(const char* data, qint64 size)
{
    if (m_maxAmplitude && m_format.channelCount() > 0) {
        const int bytesPerSample = m_format.sampleSize() / 8;
        const int bytesPerFrame = m_format.channelCount() * bytesPerSample;
        const qint64 frames = size / bytesPerFrame;
        const bool little = m_format.byteOrder() == SoundFormat::LittleEndian;
        const bool isSigned = m_format.sampleType() == SoundFormat::SignedInt;
        quint32 peak = 0;
        const char* p = data;
        for (qint64 i = 0; i < frames * m_format.channelCount(); ++i, p += bytesPerSample) {
            quint32 value;
            if (bytesPerSample == 1) {
                value = isSigned ? quint32(std::abs(int(qint8(*p)))) : quint32(quint8(*p));
            } else {
                const quint16 raw = little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
                // Widened to int before abs, since -32768 has no positive 16-bit counterpart.
                value = isSigned ? quint32(std::abs(int(qint16(raw)))) : quint32(raw);
            }
            peak = qMax(peak, value);
        }
        // That sample gives 32768 against 32767, so the peak is capped to keep the level at 1.
        m_level = double(qMin<quint32>(peak, m_maxAmplitude)) / m_maxAmplitude;
    }
    emit update();
    return size;
}
