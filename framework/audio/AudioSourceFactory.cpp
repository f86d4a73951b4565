#include "framework/audio/AudioSourceFactory.h"

#include "framework/audio/AudioSource.h"
#include "framework/ui/Trace.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>


namespace {
AudioSourceFactory* g_installed = nullptr;

// The default input device through Qt Multimedia. Without a device the input only
// reports an error state and delivers nothing.
class QtAudioSource : public AudioSource
{
public:
    QtAudioSource(const QAudioFormat& format, QObject* parent)
        : AudioSource(parent)
        , m_input(new QAudioInput(QAudioDeviceInfo::defaultInputDevice(), format, this))
    {
        connect(m_input, &QAudioInput::stateChanged, this,
            [](QAudio::State state) { CV_TRACE() << "stateChanged" << int(state); });
    }
    void start(QIODevice* sink) override
    {
        m_input->stop();
        m_input->start(sink);
    }
    void stop() override { m_input->stop(); }

private:
    QAudioInput* m_input;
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

QAudioFormat AudioSourceFactory::deviceFormat(const QAudioFormat& wanted)
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (!device.isNull() && device.isFormatSupported(wanted))
        return wanted;
    qWarning() << "Default format not supported - trying to use nearest";
    return device.isNull() ? QAudioFormat() : device.nearestFormat(wanted);
}

AudioSource* AudioSourceFactory::createSource(const QAudioFormat& format, Use, QObject* parent)
{
    return new QtAudioSource(format, parent);
}
