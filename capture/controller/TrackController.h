#pragma once
#include "capture/controller/CameraSettings.h"

#include <QImage>
#include <QObject>
#include <QString>

class AdjustmentVideo;
class CaptureThread;
class RecordWindow;

// The one way the main window and the modules reach live capture.
//
// Ownership: the controller owns its capture thread (deleted by the destructor after the
// thread's loop ended), the live adjustment window and the record window. The windows are
// released by deferred deletion and forgotten at once: closeRecording runs inside the record
// window's own rejected() emission. Before a record window is forgotten its signals are
// disconnected from the controller, so each window announces destroyRecording() once, and
// its device is released first: the live video that destroyRecording restarts keeps running.
// Frames: captureDone reaches notifyMainWindow(QImage*) through a direct connection and
// leaves as updateVideoSignal on the thread that made the frame, inside the emission;
// receivers copy what they keep there. Never queue it: the pointer would be read after the
// capture side moved on.
class TrackController : public QObject
{
    Q_OBJECT
public:
    TrackController();
    ~TrackController() override;

    virtual void showAdjustment(QString group);
    virtual void applyModuleVideoSettings(QString group);
    virtual void applyFlipSettings(QString group);
    virtual void createAdjustmentVideo();
    virtual void deleteAdjustmentVideo();
    virtual void clearFlips();
    virtual void showRecordWindow(QString name, bool useModuleFolder);
    virtual void createRecordWindow();
    virtual void removeRecord();

    void initCamera(int index);
    void initCamera(int index, int width, int height);
    // The delivered size (without the crop); 0 without a device.
    int getFrameWidth();
    int getFrameHeight();
    bool isCapturing();
    // The device went away and no frame came since: the live view shows an old picture.
    bool isDeviceLost();
    void setCameraSettings(CameraSettings settings);
    void setVideoContrast(int contrast);
    bool videoPin();
    void videoProperties();

    CaptureThread* getCaptureThread() const { return captureThread; }
    AdjustmentVideo* getAdjustmentWindow() const { return adjustmentWindow; }
    RecordWindow* getRecordWindow() const { return recordWindow; }

signals:
    void startCapture();
    void stopThreadSignal();
    void updateVideoSignal(QImage* image);
    void snapImage();
    void resolutionChanged();
    void destroyRecording();
    void recordingDoneS(QString path, QString fileName);

public slots:
    void startTracking();
    void stopTracking();
    void killCamera();
    void stopThread();
    void notifyMainWindow(QImage* image);
    void notifyMainWindow();
    void changeResolution();
    void closeRecording();
    void recordingDone(QString path, QString fileName);

private:
    void releaseRecordWindow(RecordWindow* window);

    int deviceIndex = 0;
    AdjustmentVideo* adjustmentWindow = nullptr;   // owned
    RecordWindow* recordWindow = nullptr;          // owned
    CaptureThread* captureThread = nullptr;        // owned
};
