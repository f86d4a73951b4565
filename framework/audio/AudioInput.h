#pragma once
#include "framework/audio/SoundFormat.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class AudioInfo;
class AudioSource;
class AudioSampleConverter;

// Records sound notes from the default audio input and shows a 90 x 30 level meter.
// Each recorder owns its capture file ("test-<n>.raw"/"test-<n>.wav" in its work folder,
// owner-only), so two recorders sharing a folder never touch each other's notes.
// Works without any audio device: the meter stays empty.
class AudioInput : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultLimitMs = 180000;

    AudioInput(const QString& folder, QWidget* parent = nullptr);
    ~AudioInput() override;

    bool isRecording() const { return m_recording; }
    double level() const { return m_level; }
    SoundFormat deviceFormat() const { return m_format; }
    QString workFolder() const { return m_workFolder; }

    // Time source for note names and the recording limit; tests set both.
    void setClock(std::function<QDateTime()> clock);
    void setTimeLimit(int milliseconds);

    // "A" + ddMMyyyy + "_" + hhmmss + ".wav"
    static QString noteName(const QDateTime& time);

public slots:
    void startRecording();
    void stopRecording();
    void refreshDisplay();

signals:
    void recordingDone(QString fileName, QByteArray data);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_rawPath;
    QString m_wavPath;
    bool m_recording = false;
    QString m_workFolder;
    AudioInfo* m_levelMeter;
    SoundFormat m_format;
    AudioSource* m_captureInput;
    AudioSource* m_meterInput;
    double m_level = 0;
    QFile m_rawFile;
    class CaptureSink;
    CaptureSink* m_captureSink;
    QTimer m_limit;
    std::function<QDateTime()> m_clock;
};
