#pragma once
#include "framework/audio/SoundFormat.h"

#include <functional>
#include <memory>

class QIODevice;
class QString;

// What the program asks of the platform's sound system. The implementation lives in a
// library of its own (libcorvane_qtaudio), loaded when sound is first wanted: Qt Multimedia
// and the sound server's libraries would otherwise cost every start-up. The library uses
// only this header's inline parts, so it needs nothing of the program's.
class AudioBackend
{
public:
    // One input on the default input device.
    class Input
    {
    public:
        virtual ~Input() = default;
        // Starts pushing into sink (not owned, must outlive the run); restarts when running.
        virtual void start(QIODevice* sink) = 0;
        virtual void stop() = 0;
    };

    // 'wanted' when the default input supports it, else its nearest format; invalid
    // without an input device.
    virtual SoundFormat deviceFormat(const SoundFormat& wanted) = 0;
    // stateChanged receives the input's state numbers as they change.
    virtual std::unique_ptr<Input> createInput(const SoundFormat& format, std::function<void(int)> stateChanged) = 0;
    // Plays a sound file (a resource path too) without waiting for it.
    virtual void play(const QString& path) = 0;

    // The loaded library's backend (owned by it, never unloaded); nullptr where the library
    // cannot be loaded, which reports why once.
    static AudioBackend* instance();

protected:
    ~AudioBackend() = default;
};

// The library's one entry point, the C function "corvaneAudioBackend".
using CorvaneAudioBackendEntry = AudioBackend* (*)();
