/*
 * Turns a file of raw samples into a WAV file: a header first, then the samples copied block by
 * block. The copy runs in a callback of WholeFileWriter that returns false on any failed step, and
 * the raw file is deleted only after the save succeeded.
 */
#include "framework/audio/WavWriter.h"

#include "framework/files/WholeFileWriter.h"
#include "framework/ui/Trace.h"

#include <QFile>
#include <QtEndian>

namespace {
void append32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void append16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
}

QByteArray WavWriter::header(quint32 dataLength, quint32 sampleRate)
{
    QByteArray out;
    out.reserve(HeaderSize);
    out.append("RIFF", 4);
    // Counts what follows this field: the other 36 header bytes and the data, so 1000 data bytes
    // give 1036.
    append32(out, dataLength + 36);
    out.append("WAVEfmt ", 8);
    append32(out, 16);             // format block length
    append16(out, 1);              // PCM
    append16(out, 1);              // channels
    append32(out, sampleRate);
    append32(out, sampleRate * 2); // bytes per second
    append16(out, 2);              // bytes per frame
    append16(out, 16);             // bits per sample
    out.append("data", 4);
    append32(out, dataLength);
    return out;
}

bool WavWriter::rawToWav(const QString& rawPath, const QString& wavPath, quint32 sampleRate)
{
    CV_TRACE();
    QFile raw(rawPath);
    if (!raw.open(QIODevice::ReadOnly))
        return false;
    // Clears the lowest bit, so 2049 bytes count as 2048 and no half sample is written.
    const qint64 dataLength = raw.size() & ~qint64(1);
    const bool ok = WholeFileWriter::save(wavPath, [&](QIODevice& wav) {
        if (wav.write(header(quint32(dataLength), sampleRate)) != HeaderSize)
            return false;
        qint64 left = dataLength;
        while (left > 0) {
            const QByteArray block = raw.read(qMin<qint64>(left, 2048));
            // An empty block while bytes are still due means a failed or shortened read; without
            // this test the loop would never end.
            if (block.isEmpty() || wav.write(block) != block.size())
                return false;
            left -= block.size();
        }
        return true;
    }, WholeFileWriter::Access::OwnerOnly);
    raw.close();
    // The capture stays until its sound note is whole on disk.
    if (ok)
        raw.remove();
    return ok;
}
