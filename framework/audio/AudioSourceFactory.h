#pragma once
#include <QAudioFormat>

class AudioSource;
class QObject;

// Where the sound-note recorder gets its inputs. The default uses Qt Multimedia's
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
    virtual QAudioFormat deviceFormat(const QAudioFormat& wanted);
    // A new input in that format, owned by parent.
    virtual AudioSource* createSource(const QAudioFormat& format, Use use, QObject* parent);
};
