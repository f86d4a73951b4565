#pragma once
#include "framework/ui/HeldKey.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTime>

#include <functional>

class CaptureThread;
class HostWindow;
class QTimer;
namespace Ui {
class RecordWindowForm;
class recordSettings;
}

// The video recording window of the portable device: previewing or recording into AVI files
// named "V" + ddMMyyyy + "_" + hhmmss + ".avi", stopping at a time or size limit, announcing each
// finished file with recordingDone. The capture thread (owned by the track controller, which may
// delete it before this window's deferred deletion) is held weakly; once gone it is not touched.
// Every way of closing (Escape, the title bar, close()) first stops a running recording, so
// the file is complete and filed. A name is never that of a file already in the folder, and a
// recording that holds no whole frame leaves no file and is not announced. One that the disk or
// the device cuts short stops at once and says so; what it holds is kept and announced.
// Space and F11 toggle the recording once per physical press, and only when no control of the
// window takes the key (the fields, the drop-down and the limits dialog keep their keys).
class RecordWindow : public QDialog
{
    Q_OBJECT
public:
    RecordWindow(CaptureThread* captureThread, QWidget* parent);
    ~RecordWindow() override;

    void show(QString name, bool useModuleFolder);
    // The device stops drawing into this window's picture; the track controller calls it as
    // the window closes, before live video restarts.
    void releaseDevice();

    // "File Size: " + number + unit: MB above 1,048,576 bytes, KB above 1024, else Bytes.
    static QString sizeText(qint64 bytes);
    // "V15122026_143005.avi" for 15 December 2026, 14:30:05.
    static QString fileNameAt(const QDateTime& when);
    // The date and time the file names come from (tests); nullptr returns to the clock.
    static void setClock(std::function<QDateTime()> clock);
    static bool isRecording() { return recording; }

    QString folder() const { return videoFolder; }
    QString fileName() const { return videoFileName; }
    HostWindow* host() const { return hostWindow; }

signals:
    void recordingDone(QString path, QString fileName);

public slots:
    void startRecord();
    void reject() override;
    void updateMs();
    void resizeWindow(int w, int h);
    void showSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QDateTime now();
    static int readInt(const QString& key, int defaultValue);
    QString filePath() const;
    // The clock's name, or the first free one after it in whole seconds.
    QString freeFileName() const;
    void showFileName(const QString& name);
    // Whether the recording's file holds a whole frame, so is kept; one without is removed
    // (a removal that fails is traced with why).
    [[nodiscard]] bool keepWrittenFile() const;
    // The duration of the frames in the file, the figure both the status line and the box
    // about an early stop give.
    qint64 recordedMilliseconds() const;
    static QString durationText(qint64 milliseconds);
    void showDuration();
    void stop();
    // Back to previewing: the timer stops, the controls that a recording locks are enabled.
    void showPreviewing();

    QPointer<CaptureThread> captureThread;
    Ui::RecordWindowForm* ui = nullptr;   // owned
    HostWindow* hostHandle = nullptr;     // the host widget once shown
    HostWindow* hostWindow = nullptr;     // child of the form's hostWidget
    QTime elapsed;   // of the frames written
    QTimer* updateTimer = nullptr;        // child
    QString videoFolder;
    QString videoFileName;
    int hostWidth = -1;
    int hostHeight = -1;
    int limitType = 0;
    int limitSeconds = 30;
    int limitMegabytes = 1000;
    Ui::recordSettings* settingsUi = nullptr;   // while showSettings runs
    QDialog* settingsDialog = nullptr;          // while showSettings runs
    HeldKey spaceKey{ Qt::Key_Space };
    HeldKey f11Key{ Qt::Key_F11 };

    static bool recording;
};
