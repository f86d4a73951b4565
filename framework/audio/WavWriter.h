#pragma once
#include <QByteArray>
#include <QString>

// Wraps raw sound-note samples (16-bit mono PCM) into a WAV file. Never instantiated.
class WavWriter
{
public:
    WavWriter() = delete;

    static constexpr int HeaderSize = 44;

    // The 44-byte header for that many data bytes at that rate.
    static QByteArray header(quint32 dataLength, quint32 sampleRate);
    // Writes wavPath from rawPath (an odd last byte is dropped) and deletes rawPath.
    // False, with no WAV file left, when either file cannot be opened or written.
    static bool rawToWav(const QString& rawPath, const QString& wavPath, quint32 sampleRate);
};
