// The sound backend through Qt Multimedia, built as libcorvane_qtaudio and loaded by the
// program when sound is first wanted.
#include "framework/audio/AudioBackend.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QSound>
#include <QtDebug>

namespace {
// The formats' numbers are passed over as they are.
static_assert(int(SoundFormat::Unknown) == int(QAudioFormat::Unknown) && int(SoundFormat::SignedInt) == int(QAudioFormat::SignedInt)
    && int(SoundFormat::UnSignedInt) == int(QAudioFormat::UnSignedInt) && int(SoundFormat::Float) == int(QAudioFormat::Float));
// Together with the assert above, this backs the plain enum casts in toQt() and fromQt(): a
// changed number stops the build instead of silently turning one format into another.
static_assert(int(SoundFormat::BigEndian) == int(QAudioFormat::BigEndian) && int(SoundFormat::LittleEndian) == int(QAudioFormat::LittleEndian));

QAudioFormat toQt(const SoundFormat& format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate());
    qt.setChannelCount(format.channelCount());
    qt.setSampleSize(format.sampleSize());
    qt.setSampleType(QAudioFormat::SampleType(format.sampleType()));
    qt.setByteOrder(QAudioFormat::Endian(format.byteOrder()));
    qt.setCodec(format.codec());
    return qt;
}

SoundFormat fromQt(const QAudioFormat& qt)
{
    SoundFormat format;
    format.setSampleRate(qt.sampleRate());
    format.setChannelCount(qt.channelCount());
    format.setSampleSize(qt.sampleSize());
    format.setSampleType(SoundFormat::SampleType(qt.sampleType()));
    format.setByteOrder(SoundFormat::Endian(qt.byteOrder()));
    format.setCodec(qt.codec());
    return format;
}

// Without a device the input only reports an error state and delivers nothing.
class QtInput : public AudioBackend::Input
{
public:
    // The default device is looked up once, here; a later start() does not look it up again.
    QtInput(const SoundFormat& format, std::function<void(int)> stateChanged)
        : m_input(QAudioDeviceInfo::defaultInputDevice(), toQt(format))
    {
        // An empty callback gets no connection, because calling an empty std::function throws.
        // m_input is also the context object, so the connection ends with it.
        if (stateChanged)
            QObject::connect(&m_input, &QAudioInput::stateChanged, &m_input,
                [stateChanged](QAudio::State state) { stateChanged(int(state)); });
    }
    void start(QIODevice* sink) override
    {
        // Ends a run in progress first, so that start() on a running input is a restart into the
        // new sink.
        m_input.stop();
        m_input.start(sink);
    }
    void stop() override { m_input.stop(); }

private:
    QAudioInput m_input;
};

class QtAudioBackend : public AudioBackend
{
public:
    SoundFormat deviceFormat(const SoundFormat& wanted) override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        const QAudioFormat qtWanted = toQt(wanted);
        if (!device.isNull() && device.isFormatSupported(qtWanted))
            return wanted;
        // Also logged when there is no device. The result is then a default SoundFormat, whose
        // isValid() is false; otherwise it is the device's nearest format, and the caller has to
        // convert from that.
        qWarning() << "Default format not supported - trying to use nearest";
        return device.isNull() ? SoundFormat() : fromQt(device.nearestFormat(qtWanted));
    }
    std::unique_ptr<Input> createInput(const SoundFormat& format, std::function<void(int)> stateChanged) override
    {
        return std::make_unique<QtInput>(format, std::move(stateChanged));
    }
    void play(const QString& path) override { QSound::play(path); }
};
}

// C linkage keeps the exported name unmangled, so that it can be looked up by name once the
// library is loaded.
extern "C" Q_DECL_EXPORT AudioBackend* corvaneAudioBackend()
{
    // One backend serves every call and belongs to this library: callers must not delete the
    // pointer.
    static QtAudioBackend backend;
    return &backend;
}
