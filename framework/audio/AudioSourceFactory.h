#pragma once
#include "framework/audio/SoundFormat.h"

class AudioSource;
class QObject;

// Where the sound-note recorder gets its inputs. The default uses the sound backend's
// default input device; tests install a fake with a chosen device format.
class AudioSourceFactory
{
public:
    enum class Use { Capture, Meter };

    virtual ~AudioSourceFactory();

    static AudioSourceFactory& instance();
    // Installs a replacement (not owned); nullptr restores the default.
    static void install(AudioSourceFactory* factory);

    // The format the default input will deliver when asked for 'wanted': 'wanted' when
    // supported, else the device's nearest format (invalid when there is no device).
    virtual SoundFormat deviceFormat(const SoundFormat& wanted);
    // A new input in that format, owned by parent.
    virtual AudioSource* createSource(const SoundFormat& format, Use use, QObject* parent);
};
