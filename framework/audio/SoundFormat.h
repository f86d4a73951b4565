#pragma once
#include <QString>
#include <QSysInfo>

// How PCM samples are laid out: rate, channels, sample size and type, byte order, codec.
// Kept free of Qt Multimedia (whose libraries load only when sound is first wanted), with
// the same meaning and defaults as the platform's audio format: unset numbers are -1, the
// byte order is the machine's, and a format is valid once all are set.
class SoundFormat
{
public:
    enum SampleType { Unknown, SignedInt, UnSignedInt, Float };
    enum Endian { BigEndian, LittleEndian };

    int sampleRate() const { return m_sampleRate; }
    void setSampleRate(int rate) { m_sampleRate = rate; }
    int channelCount() const { return m_channelCount; }
    void setChannelCount(int channels) { m_channelCount = channels; }
    int sampleSize() const { return m_sampleSize; }
    void setSampleSize(int bits) { m_sampleSize = bits; }
    SampleType sampleType() const { return m_sampleType; }
    void setSampleType(SampleType type) { m_sampleType = type; }
    Endian byteOrder() const { return m_byteOrder; }
    void setByteOrder(Endian order) { m_byteOrder = order; }
    QString codec() const { return m_codec; }
    void setCodec(const QString& codec) { m_codec = codec; }

    bool isValid() const
    {
        return m_sampleRate != -1 && m_channelCount != -1 && m_sampleSize != -1 && m_sampleType != Unknown
            && !m_codec.isEmpty();
    }
    bool operator==(const SoundFormat& other) const
    {
        return m_sampleRate == other.m_sampleRate && m_channelCount == other.m_channelCount
            && m_sampleSize == other.m_sampleSize && m_sampleType == other.m_sampleType
            && m_byteOrder == other.m_byteOrder && m_codec == other.m_codec;
    }
    bool operator!=(const SoundFormat& other) const { return !(*this == other); }

private:
    int m_sampleRate = -1;
    int m_channelCount = -1;
    int m_sampleSize = -1;
    SampleType m_sampleType = Unknown;
    Endian m_byteOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LittleEndian : BigEndian;
    QString m_codec;
};
