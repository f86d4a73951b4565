/*
 * Follows a sound note along its path: device blocks are turned into mono 16-bit samples at 44100
 * Hz, collected in a raw file, wrapped into a WAV file and handed over as bytes by a signal. The
 * early tests drive the WAV writer, the converter and the level meter alone; the later ones run
 * the recorder against a fake device fed by hand. Each test gets its own settings sandbox and
 * temporary folder. The fake device is built before the recorder and so outlives it, as locals are
 * destroyed in reverse order.
 */
#include "framework/audio/AudioBackend.h"
#include "framework/audio/AudioInfo.h"
#include "framework/audio/AudioInput.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/audio/WavWriter.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

namespace {
SoundFormat format(int rate, int channels, int size, SoundFormat::SampleType type)
{
    SoundFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleSize(size);
    f.setSampleType(type);
    f.setByteOrder(SoundFormat::LittleEndian);
    f.setCodec("audio/pcm");
    return f;
}

// No bounds check here: the caller has to know that four bytes from offset on lie inside data.
// Reading through the byte pointer also works at unaligned offsets.
quint32 u32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

quint16 u16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

QByteArray samples16(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (qint16 v : values) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    }
    return out;
}

void writeRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
}

class TestSoundNotes : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QTemporaryDir* m_dir = nullptr;

private slots:
    // Runs before each test function and each data row, so files or settings left by one do not
    // reach the next.
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_dir = new QTemporaryDir;
    }
    void cleanup()
    {
        delete m_dir;
        delete m_sandbox;
    }

    void wavFile_data()
    {
        QTest::addColumn<int>("rawSize");
        QTest::addColumn<int>("dataLength");
        QTest::newRow("one second") << 88200 << 88200;
        QTest::newRow("odd size loses its last byte") << 88201 << 88200;
        QTest::newRow("empty") << 0 << 0;
    }
    void wavFile()
    {
        QFETCH(int, rawSize);
        QFETCH(int, dataLength);
        const QString raw = m_dir->filePath("r.raw");
        const QString wav = m_dir->filePath("r.wav");
        QByteArray samples(rawSize, '\0');
        // 7 and 256 share no factor, so the pattern runs through all 256 byte values before it
        // repeats; a shifted or lost byte would show when the samples are compared.
        for (int i = 0; i < rawSize; ++i)
            samples[i] = char(i * 7);
        writeRaw(raw, samples);
        QVERIFY(WavWriter::rawToWav(raw, wav, 44100));
        QVERIFY(!QFile::exists(raw));
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // Checked first, since the reads at fixed offsets below need the full 44-byte header,
        // which even the empty row yields.
        QCOMPARE(data.size(), 44 + dataLength);
        QCOMPARE(data.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out the eight bytes up to its own end: 44 + 88200 - 8 = 88236 for
        // one second.
        QCOMPARE(u32(data, 4), quint32(data.size() - 8));
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(data, 16), 16u);
        QCOMPARE(u16(data, 20), quint16(1));
        QCOMPARE(u16(data, 22), quint16(1));
        QCOMPARE(u32(data, 24), 44100u);
        QCOMPARE(u32(data, 28), 88200u);
        QCOMPARE(u16(data, 32), quint16(2));
        QCOMPARE(u16(data, 34), quint16(16));
        QCOMPARE(data.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(data, 40), quint32(dataLength));
        QCOMPARE(data.mid(44), samples.left(dataLength));
        QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    void wavFailures()
    {
        const QString wav = m_dir->filePath("r.wav");
        QVERIFY(!WavWriter::rawToWav(m_dir->filePath("missing.raw"), wav, 44100));
        QVERIFY(!QFile::exists(wav));
        writeRaw(m_dir->filePath("r.raw"), "abcd");
        // Here the input exists but the target folder does not. The raw file has to survive, as it
        // is the only copy of the sound.
        QVERIFY(!WavWriter::rawToWav(m_dir->filePath("r.raw"), m_dir->filePath("no/such/dir.wav"), 44100));
        QVERIFY(QFile::exists(m_dir->filePath("r.raw")));
    }

    void converter()
    {
        // The notes' own format passes untouched.
        AudioSampleConverter same(AudioSampleConverter::noteFormat());
        const QByteArray block = samples16({ 1, -2, 300, -32768 });
        QCOMPARE(same.convert(block), block);

        // Stereo 44100 Hz: channels averaged.
        AudioSampleConverter stereo(format(44100, 2, 16, SoundFormat::SignedInt));
        // (100 + 300) / 2 = 200 and (-50 - 150) / 2 = -100. left(4) compares just these two
        // samples, so the result does not depend on when the last frame comes out.
        QCOMPARE(stereo.convert(samples16({ 100, 300, -50, -150, 7, 7 })).left(4), samples16({ 200, -100 }));

        // Unsigned 8-bit scaled to 16 bits: 128 is silence, 255 near full scale.
        AudioSampleConverter u8(format(44100, 1, 8, SoundFormat::UnSignedInt));
        // (255 - 128) * 256 = 32512, a little below 32767. The explicit length is needed because
        // the data contains a zero byte.
        QCOMPARE(u8.convert(QByteArray("\x80\xff\x00\x80", 4)).left(4), samples16({ 0, 127 * 256 }));

        // 22050 Hz doubles by interpolation, even across a block split inside a frame.
        AudioSampleConverter up(format(22050, 1, 16, SoundFormat::SignedInt));
        const QByteArray in = samples16({ 0, 100, 200 });
        // Three bytes are one and a half samples, so the converter has to keep the low byte of 100
        // until the next call. The output advances by half an input sample: 0, 50, 100, 150. The
        // 200 is not out yet.
        QByteArray out = up.convert(in.left(3));
        out += up.convert(in.mid(3));
        QCOMPARE(out, samples16({ 0, 50, 100, 150 }));

        // No device: nothing to convert.
        AudioSampleConverter none { SoundFormat() };
        QVERIFY(none.convert(block).isEmpty());
    }

    void levels_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<double>("level");
        // The level is the peak, not the average: 5 and 9 do not count. Negative full scale must
        // still give exactly 1, although 32768 / 32767 would be just above it.
        QTest::newRow("s16 full negative") << 16 << int(SoundFormat::SignedInt) << samples16({ 5, -32768, 9 }) << 1.0;
        QTest::newRow("s16 silence") << 16 << int(SoundFormat::SignedInt) << samples16({ 0, 0, 0 }) << 0.0;
        QTest::newRow("s16 half") << 16 << int(SoundFormat::SignedInt) << samples16({ 0, 16384 }) << 16384 / 32767.0;
        QTest::newRow("u8 full") << 8 << int(SoundFormat::UnSignedInt) << QByteArray("\x10\xff", 2) << 1.0;
        QTest::newRow("s8 full negative") << 8 << int(SoundFormat::SignedInt) << QByteArray("\x80\x00", 2) << 1.0;
        QTest::newRow("u16 full") << 16 << int(SoundFormat::UnSignedInt) << QByteArray("\xff\xff", 2) << 1.0;
    }
    void levels()
    {
        QFETCH(int, size);
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(double, level);
        AudioInfo info(format(44100, 1, size, SoundFormat::SampleType(type)));
        QVERIFY(info.open(QIODevice::WriteOnly));
        QSignalSpy updates(&info, &AudioInfo::update);
        QCOMPARE(info.write(block), qint64(block.size()));
        QCOMPARE(updates.count(), 1);
        // qFuzzyCompare works relative to the smaller value and is of no use against 0.0; adding
        // 1.0 to both sides makes the silence row work.
        QVERIFY(qFuzzyCompare(1.0 + info.level(), 1.0 + level));
    }

    void unsupportedFormatOnlyUpdates()
    {
        AudioInfo info(format(44100, 1, 32, SoundFormat::Float));
        // A maximum of 0 marks a format the meter cannot measure. Writing must still emit update()
        // once, while the level stays at 0.
        QCOMPARE(info.maxAmplitude(), quint16(0));
        QVERIFY(info.open(QIODevice::WriteOnly));
        QSignalSpy updates(&info, &AudioInfo::update);
        info.write(QByteArray(8, '\x7f'));
        QCOMPARE(updates.count(), 1);
        QCOMPARE(info.level(), 0.0);
        char buffer[4];
        QCOMPARE(info.read(buffer, 4), qint64(-1));   // write-only
    }

    void meterFollowsTheMeterInput()
    {
        FakeAudioSource device(AudioSampleConverter::noteFormat());
        AudioInput recorder(m_dir->path());
        QCOMPARE(recorder.size(), QSize(90, 30));
        QCOMPARE(recorder.level(), 0.0);
        // No recording was started: the meter input listens from construction on. The silent block
        // further down shows that the level drops at once, with no peak held.
        device.push(samples16({ 0, -32768 }), AudioSourceFactory::Use::Meter);
        QCOMPARE(recorder.level(), 1.0);
        // Drawing with a full bar does not fail.
        QVERIFY(!recorder.grab().isNull());
        device.push(samples16({ 0, 0 }), AudioSourceFactory::Use::Meter);
        QCOMPARE(recorder.level(), 0.0);
    }

    void recording()
    {
        FakeAudioSource device(format(48000, 2, 16, SoundFormat::SignedInt));
        AudioInput recorder(m_dir->path());
        // A fixed clock makes the note's file name predictable: the letter A, then day, month and
        // year, an underscore and the time, padded with zeros, so 9:05:03 becomes 090503.
        recorder.setClock([] { return QDateTime(QDate(2023, 12, 1), QTime(9, 5, 3)); });
        QSignalSpy done(&recorder, &AudioInput::recordingDone);

        recorder.stopRecording();   // idle: nothing
        QVERIFY(done.isEmpty());

        recorder.startRecording();
        QVERIFY(recorder.isRecording());
        QCOMPARE(device.running(AudioSourceFactory::Use::Capture), 1);
        // One second of 48 kHz stereo, in uneven blocks.
        QByteArray second;
        for (int i = 0; i < 48000; ++i)
            second += samples16({ qint16(1000), qint16(3000) });
        // A stereo frame has 4 bytes and 4001 % 4 = 1, so each block starts one byte further into
        // a frame than the one before. The 192000 bytes make 48 blocks, the last one shorter.
        for (int at = 0; at < second.size(); at += 4001)
            device.push(second.mid(at, 4001));
        recorder.stopRecording();
        QVERIFY(!recorder.isRecording());
        QCOMPARE(device.running(AudioSourceFactory::Use::Capture), 0);

        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("A01122023_090503.wav"));
        const QByteArray wav = done.at(0).at(1).toByteArray();
        QCOMPARE(u32(wav, 24), 44100u);
        QCOMPARE(u16(wav, 22), quint16(1));
        QCOMPARE(u32(wav, 40), 88200u);
        QCOMPARE(wav.size(), 44 + 88200);
        // Sample 1000 lies 2000 bytes behind the header. Both channels are constant, so resampling
        // leaves their average, (1000 + 3000) / 2 = 2000, unchanged.
        QCOMPARE(qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * 1000), qint16(2000));
        // Raw and WAV files are gone.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    void timeLimit()
    {
        FakeAudioSource device(AudioSampleConverter::noteFormat());
        AudioInput recorder(m_dir->path());
        recorder.setTimeLimit(50);
        QSignalSpy done(&recorder, &AudioInput::recordingDone);
        recorder.startRecording();
        device.push(samples16({ 1, 2, 3 }));
        QVERIFY(done.wait(5000));
        QVERIFY(!recorder.isRecording());
        QCOMPARE(done.at(0).at(1).toByteArray().mid(44), samples16({ 1, 2, 3 }));

        // Stopped early: that limit is disarmed and does not cut the next recording.
        recorder.startRecording();
        recorder.stopRecording();
        QCOMPARE(done.count(), 2);
        // The second recording ran under the limit of 50 and was stopped by hand. Waiting 150 ms
        // in the third outlasts that limit, so a timer left over from the second would end it and
        // raise the count to 3.
        recorder.setTimeLimit(60000);
        recorder.startRecording();
        QTest::qWait(150);
        QVERIFY(recorder.isRecording());
        QCOMPARE(done.count(), 2);
    }

    void twoRecordersShareAFolder()
    {
        FakeAudioSource device(AudioSampleConverter::noteFormat());
        AudioInput first(m_dir->path());
        AudioInput second(m_dir->path());
        QSignalSpy doneFirst(&first, &AudioInput::recordingDone);
        QSignalSpy doneSecond(&second, &AudioInput::recordingDone);
        first.startRecording();
        second.startRecording();
        const auto inputs = device.inputs(AudioSourceFactory::Use::Capture);
        QCOMPARE(inputs.size(), 2);
        // Each sink gets its own samples, in the order the recorders were started. If both
        // recorders used one file in the shared folder, the notes would mix.
        inputs[0]->sink->write(samples16({ 11, 12 }));
        inputs[1]->sink->write(samples16({ 21, 22, 23 }));
        first.stopRecording();
        // The second recorder must go on undisturbed after the first has finished and cleaned up.
        inputs[1]->sink->write(samples16({ 24 }));
        second.stopRecording();
        QCOMPARE(doneFirst.at(0).at(1).toByteArray().mid(44), samples16({ 11, 12 }));
        QCOMPARE(doneSecond.at(0).at(1).toByteArray().mid(44), samples16({ 21, 22, 23, 24 }));
    }

    void unwritableFolderRecordsNothing()
    {
        FakeAudioSource device(AudioSampleConverter::noteFormat());
        FakePrompts prompts;
        AudioInput recorder(m_dir->filePath("missing"));
        QSignalSpy done(&recorder, &AudioInput::recordingDone);
        recorder.startRecording();
        // The recorder does not create a missing folder. Starting fails without a prompt, and the
        // later stop finds nothing to finish.
        QVERIFY(!recorder.isRecording());
        recorder.stopRecording();
        QVERIFY(done.isEmpty());
        QCOMPARE(prompts.asked.size(), 0);
    }

    void failedNoteIsNotDelivered()
    {
        FakeAudioSource device(AudioSampleConverter::noteFormat());
        FakePrompts prompts;
        const QString folder = m_dir->filePath("vanishing");
        QVERIFY(QDir().mkpath(folder));
        AudioInput recorder(folder);
        QSignalSpy done(&recorder, &AudioInput::recordingDone);
        recorder.startRecording();
        device.push(samples16({ 1, 2 }));
        // The folder goes away under the recording: no WAV can be written.
        QVERIFY(QDir(folder).removeRecursively());
        recorder.stopRecording();
        QVERIFY(done.isEmpty());
        // Unlike a start that fails, a lost note is reported: exactly one warning, and no signal
        // with an empty or partial note.
        QCOMPARE(prompts.count("warning"), 1);
        QCOMPARE(prompts.last("warning")->text, QStringLiteral("The sound note could not be saved."));
    }

    void withoutDevice()
    {
        // The sound library, which the program loads only now, is found where the build put it.
        AudioBackend* backend = AudioBackend::instance();
        QVERIFY(backend);
        // The real default device: none on CI; construction and a note must still work.
        AudioInput recorder(m_dir->path());
        QCOMPARE(recorder.level(), 0.0);
        // Without a device the note is a bare 44-byte header and is still delivered. These checks
        // run before QSKIP, which ends the function and reports it as skipped.
        if (!backend->deviceFormat(AudioSampleConverter::noteFormat()).isValid()) {
            QVERIFY(!recorder.deviceFormat().isValid());
            QSignalSpy done(&recorder, &AudioInput::recordingDone);
            recorder.startRecording();
            recorder.stopRecording();
            QCOMPARE(done.count(), 1);
            QCOMPARE(done.at(0).at(1).toByteArray().size(), 44);
            QSKIP("no audio input device: recording from a real device not exercised");
        }
        QSignalSpy done(&recorder, &AudioInput::recordingDone);
        recorder.startRecording();
        QTest::qWait(200);
        recorder.stopRecording();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(1).toByteArray().left(4), QByteArray("RIFF"));
    }
};

CORVANE_TEST_MAIN(TestSoundNotes)
#include "tst_soundnotes.moc"
