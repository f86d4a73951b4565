#include "capture/controller/TrackController.h"

#include <QIcon>

#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/recording/RecordWindow.h"
#include "capture/thread/CaptureThread.h"
#include "framework/ui/Trace.h"

TrackController::TrackController()
{
    CV_TRACE();
    captureThread = new CaptureThread;
    CV_TRACE() << "Started the capture thread";
    connect(captureThread, SIGNAL(captureDone(QImage*)), this, SLOT(notifyMainWindow(QImage*)), Qt::DirectConnection);
    connect(captureThread, SIGNAL(resolutionChanged()), this, SLOT(changeResolution()));
    connect(captureThread, SIGNAL(snapImage()), this, SLOT(notifyMainWindow()));
    createAdjustmentVideo();
}

TrackController::~TrackController()
{
    CV_TRACE();
    startTracking();
    CV_TRACE() << "TrackController::stopThread";
    captureThread->stopThread();
    // The loop sees the stop within one pass; wait without a fixed sleep.
    if (!captureThread->isFinished())
        CV_TRACE() << "Still running";
    captureThread->wait();
    delete captureThread;
    captureThread = nullptr;
    if (adjustmentWindow)
        adjustmentWindow->deleteLater();
    adjustmentWindow = nullptr;
    if (recordWindow)
        releaseRecordWindow(recordWindow);
    CV_TRACE() << "exits";
}

void TrackController::initCamera(int index)
{
    CV_TRACE();
    captureThread->initCamera(index);
    deviceIndex = index;
}

void TrackController::initCamera(int index, int width, int height)
{
    CV_TRACE();
    captureThread->initCamera(index, width, height);
    deviceIndex = index;
}

int TrackController::getFrameWidth()
{
    CV_TRACE();
    return captureThread->getFrameWidth() - captureThread->getCropWidth();
}

int TrackController::getFrameHeight()
{
    CV_TRACE();
    return captureThread->getFrameHeight() - captureThread->getCropHeight();
}

bool TrackController::isCapturing()
{
    return captureThread->isStarted();
}

bool TrackController::isDeviceLost()
{
    return captureThread->isDeviceLost();
}

void TrackController::startTracking()
{
    CV_TRACE();
    if (!captureThread->isStarted())
        captureThread->start(QThread::InheritPriority);
    captureThread->startCapture();
    CV_TRACE() << "About to start the capture thread";
}

void TrackController::stopTracking()
{
    CV_TRACE();
    if (adjustmentWindow)
        adjustmentWindow->hide();
    captureThread->stopCapture();
}

void TrackController::killCamera()
{
    CV_TRACE();
    captureThread->killCamera();
}

void TrackController::stopThread()
{
    CV_TRACE();
    captureThread->stopThread();
}

void TrackController::notifyMainWindow(QImage* image)
{
    emit updateVideoSignal(image);
}

void TrackController::notifyMainWindow()
{
    CV_TRACE() << "Snap Image Recievd from Capture Thread";
    emit snapImage();
}

void TrackController::changeResolution()
{
    CV_TRACE() << "Change Resoulution";
    emit resolutionChanged();
}

void TrackController::setCameraSettings(CameraSettings settings)
{
    captureThread->setTimeValue(settings.exposureTime);
    captureThread->setGainValue(settings.gain);
    captureThread->setAETargetValue(settings.aeTarget);
    captureThread->setWBMode(settings.wbAuto);
    captureThread->setAutoGain(settings.autoGain);
    captureThread->setAEMode(settings.aeAuto);
}

void TrackController::setVideoContrast(int contrast)
{
    if (adjustmentWindow)
        adjustmentWindow->setContrast(contrast);
}

bool TrackController::videoPin()
{
    CV_TRACE();
    return captureThread->videoPin();
}

void TrackController::videoProperties()
{
    CV_TRACE();
    captureThread->videoProperties();
}

void TrackController::showAdjustment(QString group)
{
    CV_TRACE() << "VideoView Show Adjustment" << group;
    applyModuleVideoSettings(group);
    if (adjustmentWindow)
        adjustmentWindow->showDialog();
}

void TrackController::applyModuleVideoSettings(QString group)
{
    if (adjustmentWindow)
        adjustmentWindow->setContrast(group);
    applyFlipSettings(group);
}

void TrackController::applyFlipSettings(QString group)
{
    if (adjustmentWindow)
        adjustmentWindow->setFlip(group);
}

void TrackController::createAdjustmentVideo()
{
    adjustmentWindow = new AdjustmentVideo(captureThread, nullptr);
    adjustmentWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
    adjustmentWindow->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
}

void TrackController::deleteAdjustmentVideo()
{
    if (adjustmentWindow)
        adjustmentWindow->deleteLater();
    adjustmentWindow = nullptr;
}

void TrackController::clearFlips()
{
    if (adjustmentWindow)
        adjustmentWindow->clearFlips();
}

void TrackController::showRecordWindow(QString name, bool useModuleFolder)
{
    createRecordWindow();
    connect(recordWindow, SIGNAL(rejected()), this, SLOT(closeRecording()));
    if (captureThread->isStarted())
        stopTracking();
    recordWindow->show(name, useModuleFolder);
}

void TrackController::createRecordWindow()
{
    recordWindow = new RecordWindow(captureThread, nullptr);
    recordWindow->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    recordWindow->setWindowTitle(tr("Record Video"));
    connect(recordWindow, SIGNAL(recordingDone(QString,QString)), this, SLOT(recordingDone(QString,QString)));
}

void TrackController::releaseRecordWindow(RecordWindow* window)
{
    disconnect(window, nullptr, this, nullptr);
    window->deleteLater();
    if (window == recordWindow)
        recordWindow = nullptr;
}

void TrackController::closeRecording()
{
    auto* window = qobject_cast<RecordWindow*>(sender());
    if (!window)
        window = recordWindow;
    // The device leaves the window before destroyRecording restarts live video on it.
    if (window)
        window->releaseDevice();
    emit destroyRecording();
    if (window)
        releaseRecordWindow(window);
}

void TrackController::removeRecord()
{
    CV_TRACE();
    if (recordWindow) {
        recordWindow->releaseDevice();
        releaseRecordWindow(recordWindow);
    }
    emit destroyRecording();
}

void TrackController::recordingDone(QString path, QString fileName)
{
    CV_TRACE();
    emit recordingDoneS(path, fileName);
}
