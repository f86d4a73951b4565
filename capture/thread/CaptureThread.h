#pragma once
#include "capture/contrast/ContrastFilter.h"
#include "capture/thread/CaptureDeviceKind.h"
#include "capture/thread/FrameBuilder.h"
#include "capture/thread/FrameGap.h"
#include "platform/capkit/FrameHandlerSink.h"
#include "platform/capkit/Grabber.h"
#include "platform/capkit/MediaStreamSink.h"
#include "platform/capkit/Properties.h"
#include "platform/videoinput/VideoInputKit.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QTarnoviewEvent;
class TarnoviewListener;
class TarnoviewProperties;
namespace capkit { class WindowTarget; }

// The worker that owns the one open capture device and turns its pictures into the frames
// the live view shows.
//
// Threads and frame hand-over: every operation but run and the kit callbacks runs on the
// GUI thread. `mutex` is held for each whole pass of the loop and by initCamera and
// killCamera, so a device is never opened or closed while the loop reads it; a GUI call
// waiting for it gets it at the next pass boundary. `started` and `stopRequested` change,
// with the wake of `startCondition`, under `stateLock`, which is never held while a device
// is called (a stop may come from the kit thread while the GUI thread holds `mutex`).
// `frame` is written only by the thread that then emits captureDone with it (this thread
// for the RK410 and generic devices, the kit thread for the kit devices), and only by
// taking over `workImage`'s pixels, never in place: a copy a receiver took inside an earlier
// emission stays intact. The two trade their memory when no receiver holds the frame any
// more, so frames are built without new memory. `workImage` never leaves the producing
// thread. The
// destructor deletes `frame` only after the loop ended and the kit device is closed.
class CaptureThread : public QThread
{
    Q_OBJECT
public:
    CaptureThread();
    ~CaptureThread() override;

    void initCamera(int index);
    void initCamera(int index, int width, int height);
    void stopCapture();
    void killCamera();
    bool videoPin();
    void videoProperties();

    // The portable device's properties; they act only when it is the open device.
    void setAEMode(bool on);
    void setAETargetValue(int value);
    void setAutoGain(bool on);
    void setGainValue(int value);
    void setTimeValue(int milliseconds);
    void setWBMode(bool on);

    // Recording with the portable device, drawn into target (the record window's host).
    void setupRecordingDevice(capkit::WindowTarget* target, int viewWidth, int viewHeight, int resolutionIndex);
    void startRecording(QString path);
    void stopRecording();
    // Stops the kit drawing into target when target is the record host, so that the device
    // is free before live video restarts; nothing when another host or none is set.
    void releaseRecordingDevice(capkit::WindowTarget* target);
    // A record window has the device, from its set-up until it lets the device go.
    bool holdsRecordingDevice() const { return recordHost != nullptr; }
    // The running recording is checked: its device is gone, or its stream ended, or it has
    // brought no frame for longer than FrameGap allows while the program ran. True when the
    // device counts as lost. The record window checks at every tick (RecordingCheckMs).
    bool watchRecording();
    static constexpr int RecordingCheckMs = 100;
    // Why the last or the running recording could not be written, in the user's words (no
    // paths); empty while it is. A device unplugged, even for a moment, and frames that stop
    // coming count as the device lost, as the last check found it.
    QString recordingError() const;
    // Whole frames in the file of the last or the running recording, and how long they play.
    qint64 recordedFrames() const;
    qint64 recordedMilliseconds() const;
    // The device went away (or did not open) and no frame has come from it since: what the
    // view shows is an old picture. Told by the kit devices only.
    bool isDeviceLost() const { return lostWithoutFrame; }
    TarnoviewProperties* propertiesWindowForTests() const { return propertiesWindow; }
    const capkit::Grabber& getGrabber() const { return grabber; }

    // Size of the device's picture, and the pixels cut away (half on each side).
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int getCropWidth() const { return cropWidth; }
    int getCropHeight() const { return cropHeight; }
    bool isStarted() const { return started; }
    CaptureDeviceKind deviceKind() const { return kind; }
    int getContrast() const { return contrast; }
    bool isMirroredVertically() const { return mirrorVertical; }
    bool isMirroredHorizontally() const { return mirrorHorizontal; }

signals:
    void captureDone(QImage* image);
    void snapImage();
    void resolutionChanged();
    void resizeParentS(int w, int h);

public slots:
    void startCapture();
    void stopThread();
    void destroyTarnoviewPropeties();
    void changeRecordResolution(int i);
    void getTarnoviewImage();
    // The kit's device-lost notification, on the kit thread.
    void markDeviceLost();

protected:
    void run() override;

public:
    virtual void setFlipVertical(bool on);
    virtual void setFlipHorizontal(bool on);
    virtual void setContrast(int c);

private:
    struct RecordingFormat {
        const char* format;
        double rate;
        int width;
        int height;
        bool wide;   // 16:9, else 4:3
    };
    static RecordingFormat recordingFormat(int index);

    void initMarlow(int width, int height, bool withSize);
    void initTarnoview(int width, int height, bool withSize);
    void initAnalogPro();
    void initTarnoviewProperties();
    void makeDeviceEvent();
    void openPortable();
    void recordFormatSize(int width, int height);
    void pollTriggerInput();
    void closeKitDevice();
    void fitRecording(const RecordingFormat& format);
    void startPreview();
    void startStream(bool withWindow);
    void useFrameSink();
    // The running recording's device is gone, or its stream ended or stood still at the last
    // check.
    bool recordingDeviceLost() const;
    // Keeps why the recording failed, in the user's words, and traces the kit's own.
    void keepRecordingError(const capkit::RecordError& error);
    // One property access of the portable device; a kit error is traced and the step dropped.
    void guardedProperty(const std::function<void()>& access);
    void initGeneric(int width, int height, bool withSize);
    void writeDeviceSettings();
    void pass();
    void announceRk410Frame();
    void announceGenericFrame();
    FrameOptions frameOptions() const;
    void announce();
    void lockDevice();

    QString deviceName;
    bool deviceInitialised = false;
    // Before the grabber: its kit thread reads the filter until the grabber is destroyed (the
    // recording window's device runs even when the live device is not a kit device).
    ContrastFilter contrastFilter;
    capkit::Grabber grabber;
    std::shared_ptr<capkit::FrameHandlerSink> frameSink;
    capkit::PropertyItemsPtr propertyItems;
    std::shared_ptr<capkit::SwitchInterface> exposureAutoSwitch;
    std::shared_ptr<capkit::SwitchInterface> colourEnhancementSwitch;
    std::shared_ptr<capkit::RangeInterface> triggerInput;
    std::shared_ptr<capkit::ButtonInterface> triggerRead;
    bool triggerLatched = false;
    std::shared_ptr<capkit::MediaStreamSink> mediaSink;
    TarnoviewProperties* propertiesWindow = nullptr;   // owned
    TarnoviewListener* listener = nullptr;             // owned
    bool propertiesWindowExists = false;
    QTarnoviewEvent* deviceEvent = nullptr;            // owned
    std::atomic<int> contrast{ 100 };
    std::atomic<bool> mirrorVertical{ false };
    std::atomic<bool> mirrorHorizontal{ false };
    capkit::WindowTarget* recordHost = nullptr;
    int recordViewWidth = 0;
    int recordViewHeight = 0;
    CaptureDeviceKind kind = CaptureDeviceKind::None;
    capkit::SimplePropertyAccess propertyAccess;
    VideoInputKit directShow;
    QMutex mutex;
    QWaitCondition startCondition;
    QMutex stateLock;
    QImage* frame = nullptr;   // owned; never null while the object lives
    QImage workImage;
    int frameWidth = 0;
    int frameHeight = 0;
    int cropWidth = 0;
    int cropHeight = 0;
    int deviceIndex = 0;
    std::atomic<bool> started{ false };
    std::atomic<bool> stopRequested{ false };
    std::vector<unsigned char> rgbBuffer;
    std::atomic<int> mutexWaiters{ 0 };   // GUI calls waiting for `mutex`
    QString recordingErrorText;   // in the user's words
    QString recordingPath;        // the file of the last or the running recording
    qint64 recordedFrameCount = 0;   // of the last finished recording
    double recordingRate = 0;        // frames a second of the last or the running recording
    FrameGap recordingGap{ std::chrono::milliseconds(RecordingCheckMs) };
    bool recordingStalled = false;   // the running recording's stream, at the last check
    std::atomic<bool> lostWithoutFrame{ false };
};
