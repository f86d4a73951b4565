/*
 * Runs the live side of the main window: it starts, freezes and restarts the camera and keeps the
 * calibration in step with the frame width. restartCamera() drops a connected camera's
 * TrackController, makes and connects a new one and calls playVideo(), which opens the device,
 * reads its frame size and sets up the view through initCameraView(). pauseVideo() stops capture
 * and passes the view's last frame to changeLabel() as a still. viewMode is 0 while live, and
 * cameraConnected tells a camera already in use from one to be taken as new. trackController may
 * be null between cameras.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/compare/CompareLiveWindow.h"
#include "app/devices/CaptureDevices.h"
#include "app/magnification/MagnificationPresets.h"
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainScrollArea.h"
#include "app/view/ZoomMath.h"
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/controller/TrackController.h"
#include "capture/devices/CameraProperties.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "capture/thread/CaptureThread.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QFileSystemWatcher>
#include <QTableWidget>

void MainWindow::updateVideoView(QImage* image)
{
    // The capture side's thread: the view copies the frame under its own lock.
    videoView->setFrame(image);
}

// Only the window's controls change here. Capture goes on, so the callers stop or delete the
// controller themselves. Outside viewMode 0 nothing happens, which makes a second call harmless.
void MainWindow::stopVideo()
{
    CV_TRACE();
    if (viewMode == 0) {
        if (trackController && trackController->getAdjustmentWindow())
            trackController->getAdjustmentWindow()->hide();
        ui->actionPlay->setText(tr("Show Live Image"));
        ui->actionPlay->setToolTip(tr("Show Live Image [Space]"));
        ui->actionPlay->setIcon(QIcon(QStringLiteral(":/Corvane/images/file/Play_greenNew.png")));
        ui->actionCamera_Pin->setEnabled(false);
        ui->actionCamera_Properties->setEnabled(false);
        if (databaseWindowShown())
            module->videoPaused();
        viewMode = 1;
    }
    CV_TRACE() << "end";
}

void MainWindow::playPauseVideoSwitch()
{
    CV_TRACE();
    if (viewMode == 0)
        pauseVideo();
    else
        playVideo();
}

void MainWindow::playVideo()
{
    CV_TRACE();
    if (viewMode == 0) {
        CV_TRACE() << "already live image";
        return;
    }
    // Going live would clear the scene in which the calibration is being made.
    if (viewMode == 1 && currentScene == measurementsScene && measurementsScene->isCalibrating())
        return;
    if (!trackController) {
        CV_TRACE() << "no capture device";
        return;
    }
    // Live video taken up later (start-up's, a module's) would take the device from a
    // record window and end its recording; it comes back when that window closes.
    if (trackController->getCaptureThread()->holdsRecordingDevice()) {
        CV_TRACE() << "the record window has the device";
        return;
    }
    exitOk();
    // The still stays on screen, so its table, magnification and scene must not be touched; this
    // is why the check comes before all of them.
    if (!measureData.saveFlag) {
        CV_TRACE() << "measureData.saveFlag == false";
        if (compareLiveShown)
            destroyCompareLiveWindow();
        showCalibrationRatio();
        return;
    }
    resultsTableWidget->clearContents();
    resultsTableWidget->setRowCount(0);
    if (ui->actionOtsu->isChecked())
        ui->actionOtsu->setChecked(false);
    const QList<QAction*> magnifications = magnificationGroup->actions();
    // With four magnifications, indexes 0 to 3 are valid; -1 or 4 leads to an uncalibrated image
    // with 1.0 pixels.
    if (measureData.magIndex < 0 || measureData.magIndex >= magnifications.size()) {
        measureData.calibrated = false;
        measureData.calibration = measureData.previousCalibration = 1.0;
        measureData.unit = tr("pixels");
        stillMagnification.reset();
        showRatio();
        magnificationLabel->setCaptionedText(tr("Magnification: "), tr("Not selected"));
    } else {
        magnifications.at(measureData.magIndex)->setChecked(true);
        setMag(magnifications.at(measureData.magIndex));
    }

    const QString name = CaptureDevices::nameAt(deviceIndex);
    {
        const AppSettings settings;
        const QString stored = settings.value(QStringLiteral("Device/Device Name")).toString();
        const QVariant height = settings.value(QStringLiteral("Device/Frame_Height"));
        // A stored size counts only for the device it was stored with. After a change of camera,
        // or with a stored height of 0, initCamera() is called without a size.
        if (stored == name && height.isValid() && height.toInt() > 0)
            trackController->initCamera(deviceIndex, settings.value(QStringLiteral("Device/Frame_Width")).toInt(),
                height.toInt());
        else
            trackController->initCamera(deviceIndex);
    }
    // Read back after initCamera(), because the size in force need not be the stored one.
    const int width = trackController->getFrameWidth();
    const int height = trackController->getFrameHeight();
    // This is the state from before initCameraView(), which sets cameraConnected itself. After
    // killCamera() it is false, so a restart takes the other branch and remembers the new device's
    // name.
    if (cameraConnected) {
        deleteImageView();
        initCameraView(width, height);
        viewMode = 0;
        // initCameraView() may just have set the zoom to 100, so the live view's own factor is put
        // back after it.
        digitalZoom = ZoomMath::percent(liveZoomFactor);
        showZoom();
    } else {
        // A device that gives no size stays unconnected, and is taken as new next time.
        initCameraView(width, height);
        deviceName = name;
        ui->actionCamera_Pin->setEnabled(CaptureDevices::hasResolutionDialog(name));
    }
    ui->actionPlay->setText(tr("Freeze Live Image"));
    ui->actionPlay->setToolTip(tr("Freeze Live Image [Space]"));
    ui->actionPlay->setIcon(QIcon(QStringLiteral(":/Corvane/images/file/Pause_green copy.png")));
    ui->actionCamera_Pin->setEnabled(CaptureDevices::hasResolutionDialog(deviceName));
    if (deviceName != QLatin1String("DFG/USB2pro"))
        ui->actionCamera_Properties->setEnabled(true);
    ui->actionAdjustment->setEnabled(true);
    if (databaseWindowShown())
        module->videoPlayed();
    // Panning (mode 20) carries over into live video; any other tool falls back to selecting.
    if (measureData.mode != 20) {
        ui->actionSelect->setChecked(true);
        selectFunc();
    } else {
        panFunc();
    }
    imageWidth = width;
    imageHeight = height;
    resolutionLabel->setCaptionedText(QString(), QString::number(width) + QLatin1Char('x') + QString::number(height));
    imageModeLabel->setText(tr("Live image"));
    viewMode = 0;
    ui->actionInfo->setChecked(false);
    ui->actionInfo->setEnabled(false);
    cameraLabel->setText(name);
    // Capture starts only when the scene, the view's size and its timer are ready for frames.
    trackController->startTracking();
    setDefCalibration(width);
    // Remembering the width here keeps showCalibrationRatio() below from rescaling again: as long
    // as the frame width is the same, it finds no difference.
    defaultCalibrationWidth = width;
    // setMag() is repeated because its first call came before the device was opened and
    // setDefCalibration() had the new width. checkedAction() is null when no magnification is
    // checked.
    setMag(magnificationGroup->checkedAction());
    CV_TRACE() << "######Live Image running#####";
    showCalibrationRatio();
}

void MainWindow::pauseVideo()
{
    CV_TRACE();
    if (viewMode == 1 || viewMode == 2)
        return;
    measureData.imageName = tr("Untitled");
    // Capture and the timer stop first, so that no newer frame comes in while the frozen one is
    // fetched.
    if (trackController)
        trackController->stopTracking();
    videoView->stopTimer();
    changeLabel(videoView->getFreezedImage());
    // The magnification cannot be changed on a frozen frame; initCameraView() enables the choice
    // again when video returns.
    ui->menuMagnifications->setEnabled(false);
    magnificationGroup->setEnabled(false);
    ui->actionPlay->setText(tr("Show Live Image"));
    ui->actionPlay->setToolTip(tr("Show Live Image [Space]"));
    ui->actionPlay->setIcon(QIcon(QStringLiteral(":/Corvane/images/file/Play_greenNew.png")));
    ui->actionInfo->setEnabled(true);
    ui->actionCamera_Pin->setEnabled(false);
    ui->actionCamera_Properties->setEnabled(false);
    if (databaseWindowShown())
        module->videoPaused();
    resolutionLabel->setCaptionedText(QString(), QString::number(imageWidth) + QLatin1Char('x') + QString::number(imageHeight));
    graphicsView->setCursor(Qt::ArrowCursor);
    imageModeLabel->setText(tr("Freezed image"));
    viewMode = 1;
    CV_TRACE() << "######Freezed image running#####";
    showCalibrationRatio();
}

void MainWindow::restartCamera()
{
    CV_TRACE();
    // playVideo() writes the new name into cameraLabel, so the old one is kept here for the
    // comparison at the end.
    const QString deviceBefore = cameraLabel ? cameraLabel->text() : QString();
    if (cameraConnected) {
        videoView->setFrame(nullptr);
        // stopVideo() must come before killCamera(): it reaches the adjustment window through the
        // controller, which killCamera() deletes.
        stopVideo();
        killCamera();
    }
    ui->actionCamera_Pin->setEnabled(false);
    changeImageVisiblity(true);
    if (!trackController)
        trackController = new TrackController;
    // One connection per controller, however often the camera restarts.
    connect(trackController, &TrackController::updateVideoSignal, this, &MainWindow::updateVideoView,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    // Without the direct flag Qt queues this call when the signal comes from another thread, so
    // snapFunc() runs on the window's own thread, unlike updateVideoView().
    connect(trackController, &TrackController::snapImage, this, &MainWindow::snapFunc, Qt::UniqueConnection);
    // With a 0 left here, playVideo() would take the image for live already and return at once.
    viewMode = 1;
    const int width = trackController->getFrameWidth();
    setDefCalibration(width);
    defaultCalibrationWidth = width;
    playVideo();
    zoomFit();
    ui->actionCamera_Pin->setEnabled(CaptureDevices::hasResolutionDialog(deviceName));
    trackController->applyModuleVideoSettings(moduleGroup);
    if (cameraFolderWatcher) {
        // Disconnected first each time, because the connection below is not a unique one: repeated
        // restarts would otherwise make deleteMarlowFile() run several times per change.
        disconnect(cameraFolderWatcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::deleteMarlowFile);
        if (CaptureDevices::nameAt(deviceIndex) == QLatin1String("Telvaro 2.0MP Camera"))
            connect(cameraFolderWatcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::deleteMarlowFile);
    }
    // The properties window acts on the device it was opened for, which is no longer live.
    if (cameraProperties && cameraLabel && cameraLabel->text() != deviceBefore) {
        cameraProperties->close();
        // Deletion waits for the event loop, so the window can finish an event it is still
        // handling. The pointer is cleared at once so that nobody uses it meanwhile.
        cameraProperties->deleteLater();
        cameraProperties = nullptr;
    }
    updateRecordAction();
}

void MainWindow::refreshDevice()
{
    CV_TRACE();
    restartCamera();
}

// Both signals are cut before the controller is deleted. The pointer must become null, since other
// methods test it to learn whether there is a controller, and restartCamera() makes a new one only
// then.
void MainWindow::killCamera()
{
    CV_TRACE();
    cameraConnected = false;
    if (!trackController)
        return;
    disconnect(trackController, &TrackController::updateVideoSignal, this, &MainWindow::updateVideoView);
    disconnect(trackController, &TrackController::snapImage, this, &MainWindow::snapFunc);
    delete trackController;
    trackController = nullptr;
}

void MainWindow::initCameraView(int width, int height)
{
    CV_TRACE();
    currentScene = videoScene;
    videoScene->setLiveMode();
    // While the live compare window is open, the main view keeps its size, transform and scene
    // rectangle here, and only its timer is started.
    if (!compareLiveShown) {
        digitalZoom = 100;
        videoView->resetTransform();
        videoView->startTimer();
        videoScene->setSceneRect(0, 0, width, height);
        frameWidth = width;
        frameHeight = height;
        // A widget cannot have a negative size, so a width of -1 becomes 0.
        videoView->setFixedSize(qMax(width, 0), qMax(height, 0));
    } else {
        videoView->startTimer();
    }
    graphicsView->setCursor(Qt::CrossCursor);
    stillOfAnotherPlace = false;
    cameraConnected = true;
    showZoom();
    ui->actionLiveCompare->setEnabled(true);
    changeImageVisiblity(true);
    viewMode = 0;
    zoomFit();
    // 1920x1080 leaves the camera connected, while 0x0 undoes the flag set above, and the next
    // playVideo() takes the device as new.
    if (width < 1 || height <= 0) {
        cameraConnected = false;
        // No frame comes from a camera that gave no size: polling for one only burns CPU.
        videoView->stopTimer();
    }
    ui->menuMagnifications->setEnabled(true);
    magnificationGroup->setEnabled(true);
}

void MainWindow::changeResoulution(int w, int h)
{
    CV_TRACE();
    AppSettings settings;
    const int stored = settings.value(QStringLiteral("Device/Frame_Width"), w).toInt();
    if (stored == w)
        return;
    // The name goes in with the size because playVideo() uses a stored size only when the name
    // matches the device.
    settings.setValue(QStringLiteral("Device/Device Name"), deviceName);
    settings.setValue(QStringLiteral("Device/Frame_Width"), w);
    settings.setValue(QStringLiteral("Device/Frame_Height"), h);
    // Written out before the restart, since playVideo() reads the size back through another
    // AppSettings object.
    settings.sync();
    restartCamera();
}

void MainWindow::changePinCali(double factor)
{
    CV_TRACE();
    // The loop works on references, so the stored list itself is changed, and a second call
    // multiplies once more.
    for (double& calibration : *calibrationList)
        calibration *= factor;
}

void MainWindow::showCalibrationRatio()
{
    CV_TRACE();
    if (!trackController)
        return;
    const int width = trackController->getFrameWidth();
    // A width of 0 says nothing about the device: nothing rescaled, nothing remembered.
    if (width <= 0 || width == defaultCalibrationWidth) {
        foregroundFunctions();
        return;
    }
    // With a factor of 0.5, a calibration of 2.0 becomes 1.0 and every entry in calibrationList is
    // halved. With no factor the values stay, but the new width is still remembered below.
    if (const std::optional<double> factor = MagnificationPresets::rescaleFactor(defaultCalibrationWidth, width)) {
        measureData.calibration *= *factor;
        changePinCali(*factor);
    }
    measureData.previousCalibration = measureData.calibration;
    showRatio();
    defaultCalibrationWidth = width;
    foregroundFunctions();
}

void MainWindow::flipHorizontal(bool on)
{
    CV_TRACE();
    // A flip asked for while a still is shown is dropped here and not kept for the next live
    // image.
    if (viewMode == 0 && trackController)
        trackController->getCaptureThread()->setFlipHorizontal(on);
}

void MainWindow::flipVertical(bool on)
{
    CV_TRACE();
    if (viewMode == 0 && trackController)
        trackController->getCaptureThread()->setFlipVertical(on);
}

void MainWindow::openAdjust()
{
    CV_TRACE();
    // Live video is adjusted through the controller's window, a still through the view that shows
    // it.
    if (viewMode == 0 && trackController)
        trackController->showAdjustment(moduleGroup);
    else
        graphicsView->showAdjustment();
}

void MainWindow::windowsDidLoad()
{
    CV_TRACE();
    // Without a capture device playVideo() returns early, and zoomFit() still runs.
    playVideo();
    zoomFit();
}

void MainWindow::selectFunc()
{
    CV_TRACE();
    if (instructionsLabel)
        instructionsLabel->setText(tr("Select an item by left mouse button."));
    // The tool bar shows the tool in force; leaving Count also puts its category picker away.
    ui->actionSelect->setChecked(true);
    measureData.lastMode = 0;
    measureData.mode = 0;
}

void MainWindow::panFunc()
{
    CV_TRACE();
    if (instructionsLabel)
        instructionsLabel->setText(tr("Pan the image with the left mouse button."));
    ui->actionPanning->setChecked(true);
    measureData.lastMode = 20;
    // changeImage() and playVideo() look for this 20 to keep panning in force across a change of
    // picture.
    measureData.mode = 20;
}
