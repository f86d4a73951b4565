#pragma once
#include "framework/audio/SoundFormat.h"

#include <QByteArray>

// Turns a stream of captured blocks in any integer or float PCM format into the sound
// notes' format: 44100 Hz, mono, signed 16-bit little-endian (channels averaged, sample
// format scaled, rate changed by linear interpolation). Blocks may split frames; the
// state carries over, so converting block by block equals converting the whole stream.
// Blocks already in the notes' format pass through untouched.
class AudioSampleConverter
{
public:
    static constexpr int NoteRate = 44100;
    static SoundFormat noteFormat();

    explicit AudioSampleConverter(const SoundFormat& from = noteFormat());

    void reset();
    // The converted samples of this block (empty for an unusable format).
    QByteArray convert(const QByteArray& block);

private:
    double decode(const char* sample) const;

    SoundFormat m_from;
    bool m_passThrough;
    bool m_usable;
    int m_bytesPerSample;
    int m_bytesPerFrame;
    double m_step;          // input frames per output sample
    QByteArray m_partial;   // bytes of a frame split between blocks
    bool m_hasPrevious = false;
    double m_previous = 0;  // last input frame, index 0 of the next block's run
    double m_position = 0;  // next output position, in input frames from m_previous
};
