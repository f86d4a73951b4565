/*
 * Runs two inputs in one device format: the first feeds the level meter for the widget's whole
 * life, the second feeds a raw file only while a note is recorded. Stopping, by call or by the
 * time limit, turns the raw file into a WAV file, reads that back into memory and emits the bytes
 * under a name made from the clock. The meter's path is separate: each block's update leads to
 * refreshDisplay, which schedules a repaint.
 */
#include "framework/audio/AudioInput.h"

#include "framework/audio/AudioInfo.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/audio/AudioSource.h"
#include "framework/audio/AudioSourceFactory.h"
#include "framework/audio/WavWriter.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QAtomicInt>
#include <QPainter>

// Converts every captured block into the notes' format before it reaches the file, so
// the header's 44100 Hz / mono / 16 bit always describe the samples.
class AudioInput::CaptureSink : public QIODevice
{
public:
    CaptureSink(QFile* file, const SoundFormat& from, QObject* parent)
        : QIODevice(parent)
        , m_file(file)
        , m_converter(from)
    {
    }
    void begin()
    {
        // Drops the last frame and position kept from the previous recording, which would
        // otherwise be blended into the start of this one.
        m_converter.reset();
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const QByteArray converted = m_converter.convert(QByteArray::fromRawData(data, int(size)));
        // A block too short to yield a sample converts to nothing, which is no error; an
        // incomplete write is reported as -1.
        if (!converted.isEmpty() && m_file->write(converted) != converted.size())
            return -1;
        // The caller counts the bytes it handed over, so the answer is the input's size even when
        // the converted block is shorter or longer.
        return size;
    }

private:
    QFile* m_file;
    AudioSampleConverter m_converter;
};

namespace {
QAtomicInt g_recorders;
}

AudioInput::AudioInput(const QString& folder, QWidget* parent)
    : QWidget(parent)
    , m_workFolder(folder + QStringLiteral("/"))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    CV_TRACE();
    // fetchAndAdd returns the old value, so the first recorder gets 1; being atomic, it never
    // gives two recorders of this process the same number.
    const int n = g_recorders.fetchAndAddRelaxed(1) + 1;
    m_rawPath = m_workFolder + QStringLiteral("test-%1.raw").arg(n);
    m_wavPath = m_workFolder + QStringLiteral("test-%1.wav").arg(n);
    setFixedSize(90, 30);

    AudioSourceFactory& factory = AudioSourceFactory::instance();
    // The device may offer only a nearby format, so the meter and the sink both work from the
    // answer, not from the notes' format.
    m_format = factory.deviceFormat(AudioSampleConverter::noteFormat());
    m_levelMeter = new AudioInfo(m_format, this);
    connect(m_levelMeter, &AudioInfo::update, this, &AudioInput::refreshDisplay);
    m_levelMeter->open(QIODevice::WriteOnly);
    m_captureInput = factory.createSource(m_format, AudioSourceFactory::Use::Capture, this);
    m_meterInput = factory.createSource(m_format, AudioSourceFactory::Use::Meter, this);
    m_captureSink = new CaptureSink(&m_rawFile, m_format, this);
    m_meterInput->start(m_levelMeter);

    m_limit.setSingleShot(true);
    m_limit.setInterval(DefaultLimitMs);
    connect(&m_limit, &QTimer::timeout, this, &AudioInput::stopRecording);
}

AudioInput::~AudioInput()
{
    CV_TRACE();
    // The inputs stop before the members are destroyed: the sink is a child object that outlives
    // m_rawFile, to which it holds a pointer.
    m_captureInput->stop();
    m_meterInput->stop();
    if (m_recording) {
        // An unfinished note is dropped, never left behind.
        m_rawFile.close();
        QFile::remove(m_rawPath);
    }
}

void AudioInput::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void AudioInput::setTimeLimit(int milliseconds)
{
    m_limit.setInterval(milliseconds);
}

QString AudioInput::noteName(const QDateTime& time)
{
    return QStringLiteral("A") + time.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("_")
        + time.toString(QStringLiteral("hhmmss")) + QStringLiteral(".wav");
}

void AudioInput::startRecording()
{
    CV_TRACE();
    if (m_recording)
        return;
    m_rawFile.setFileName(m_rawPath);
    if (!m_rawFile.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        CV_TRACE() << "File open Failed";
        return;
    }
    m_rawFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The sink has to be open before the input starts pushing into it.
    m_captureSink->begin();
    m_captureInput->start(m_captureSink);
    // Set only once the file is open, so after a failed start stopRecording does nothing.
    m_recording = true;
    m_limit.start();
}

void AudioInput::stopRecording()
{
    if (!m_recording)
        return;
    CV_TRACE();
    m_limit.stop();
    // The input stops first so that no block meets a closed sink; closing the file then flushes
    // its buffered samples before rawToWav reads it by path.
    m_captureInput->stop();
    m_captureSink->close();
    m_rawFile.close();
    m_recording = false;

    const bool converted = WavWriter::rawToWav(m_rawPath, m_wavPath, AudioSampleConverter::NoteRate);
    QFile::remove(m_rawPath);
    QByteArray data;
    if (converted) {
        QFile wav(m_wavPath);
        if (wav.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            data = wav.readAll();
        wav.close();
        QFile::remove(m_wavPath);
    }
    // The name carries the time at which the note ended, not when it began.
    const QString name = noteName(m_clock());
    if (data.size() < WavWriter::HeaderSize) {
        // Storing an empty note would lose the recording silently.
        CV_TRACE() << "conversion failed";
        Prompts::instance().warning(this, tr("Record Audio"), tr("The sound note could not be saved."));
        return;
    }
    CV_TRACE() << data.size();
    emit recordingDone(name, data);
}

void AudioInput::refreshDisplay()
{
    m_level = m_levelMeter->level();
    update();
}

void AudioInput::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect();
    const int l = frame.left();
    const int t = frame.top();
    const int r = frame.right();
    const int b = frame.bottom();
    painter.setPen(Qt::black);
    painter.drawRect(QRect(l + 10, t + 10, r - 20, b - 20));
    if (m_level == 0.0)
        return;
    painter.setPen(Qt::green);
    // At the fixed width of 90 the factor is 58: level 0.5 gives 29 and a bar from x 11 to 49,
    // level 1 ends at 78, just inside the border at 79.
    const int pos = int((r - l - 31) * m_level);
    // Eight rows, y 11 to 18, fill the space between the borders at 10 and 19.
    for (int i = 0; i < 8; ++i)
        painter.drawLine(l + 11, t + 11 + i, qMax(l + 10, l + 20 + pos), t + 11 + i);
}
