/*
 * Hands out audio inputs through one process-wide factory that can be swapped. Callers reach it by
 * instance(), ask deviceFormat() what will be delivered, then pass a format to createSource(),
 * whose sources forward start and stop to an input made by the sound backend.
 */
#include "framework/audio/AudioSourceFactory.h"

#include "framework/audio/AudioBackend.h"
#include "framework/audio/AudioSource.h"
#include "framework/ui/Trace.h"


namespace {
// Not owned, so an installed factory must stay alive until install() is called again.
AudioSourceFactory* g_installed = nullptr;

// The default input device through the sound backend. Without a device, or without the
// backend, the input delivers nothing.
class BackendAudioSource : public AudioSource
{
public:
    BackendAudioSource(const SoundFormat& format, QObject* parent)
        : AudioSource(parent)
    {
        if (AudioBackend* backend = AudioBackend::instance())
            m_input = backend->createInput(format,
                [](int state) { CV_TRACE() << "stateChanged" << state; });
    }
    void start(QIODevice* sink) override
    {
        if (m_input)
            m_input->start(sink);
    }
    void stop() override
    {
        if (m_input)
            m_input->stop();
    }

private:
    // Stays null without a backend, which is why start() and stop() test it.
    std::unique_ptr<AudioBackend::Input> m_input;
};
}

AudioSourceFactory::~AudioSourceFactory() = default;

AudioSourceFactory& AudioSourceFactory::instance()
{
    static AudioSourceFactory defaultFactory;
    return g_installed ? *g_installed : defaultFactory;
}

void AudioSourceFactory::install(AudioSourceFactory* factory)
{
    g_installed = factory;
}

SoundFormat AudioSourceFactory::deviceFormat(const SoundFormat& wanted)
{
    AudioBackend* backend = AudioBackend::instance();
    return backend ? backend->deviceFormat(wanted) : SoundFormat();
}

AudioSource* AudioSourceFactory::createSource(const SoundFormat& format, Use, QObject* parent)
{
    // The use makes no difference here: capture and meter inputs are built alike.
    return new BackendAudioSource(format, parent);
}
