#include "capture/thread/CaptureThread.h"

#include <QMutexLocker>

#include "camerasdk/vantacam.h"
#include "capture/thread/FrameBuilder.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"
#include "platform/capkit/Kit.h"

namespace {

// The camera library's per-frame callback: frames are polled instead.
int ignoreFrame(unsigned char*)
{
    return 1;
}

} // namespace

CaptureThread::CaptureThread()
    : frame(new QImage)
{
}

CaptureThread::~CaptureThread()
{
    {
        QMutexLocker lock(&stateLock);
        stopRequested = true;
        started = false;
        startCondition.wakeAll();
    }
    deviceInitialised = false;
    if (propertiesWindowExists)
        destroyTarnoviewPropeties();
    killCamera();
    CV_TRACE() << "kind" << int(kind);
    capkit::ExitLibrary();
    wait();
    mediaSink.reset();
    frameSink.reset();
    triggerRead.reset();
    triggerInput.reset();
    colourEnhancementSwitch.reset();
    exposureAutoSwitch.reset();
    propertyItems.reset();
    delete frame;
    CV_TRACE() << "exits";
}

void CaptureThread::lockDevice()
{
    ++mutexWaiters;
    mutex.lock();
    --mutexWaiters;
}

void CaptureThread::initCamera(int index)
{
    CV_TRACE();
    lockDevice();
    deviceIndex = index;
    if (!deviceInitialised) {
        deviceName = QString::fromLocal8Bit(VideoInputKit::getDeviceName(deviceIndex));
        CV_TRACE() << "Init Camera from Capture Thread :" << deviceName;
        kind = captureDeviceKindOf(deviceName);
        if (kind == CaptureDeviceKind::Rk410)
            initMarlow(0, 0, false);
        else
            initGeneric(0, 0, false);
    }
    mutex.unlock();
}

void CaptureThread::initCamera(int index, int width, int height)
{
    CV_TRACE();
    lockDevice();
    deviceIndex = index;
    if (!deviceInitialised) {
        deviceName = QString::fromLocal8Bit(VideoInputKit::getDeviceName(deviceIndex));
        kind = captureDeviceKindOf(deviceName);
        if (kind == CaptureDeviceKind::Rk410)
            initMarlow(width, height, true);
        else
            initGeneric(width, height, true);
    }
    mutex.unlock();
}

void CaptureThread::initGeneric(int width, int height, bool withSize)
{
    switch (kind) {
    case CaptureDeviceKind::Portable:
    case CaptureDeviceKind::Converter:
        CV_TRACE() << "capture-kit device" << deviceName;
        break;
    default:
        if (!(withSize ? directShow.setupDevice(deviceIndex, width, height) : directShow.setupDevice(deviceIndex)))
            CV_TRACE() << "device not set up" << deviceIndex;
        frameHeight = directShow.getHeight(deviceIndex);
        frameWidth = directShow.getWidth(deviceIndex);
        break;
    }
    writeDeviceSettings();
}

void CaptureThread::writeDeviceSettings()
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("Device"));
    settings.setValue(QStringLiteral("Device Name"), deviceName);
    settings.setValue(QStringLiteral("Frame_Width"), frameWidth - cropWidth);
    settings.setValue(QStringLiteral("Frame_Height"), frameHeight - cropHeight);
    settings.endGroup();
}

void CaptureThread::initMarlow(int width, int height, bool withSize)
{
    CV_TRACE();
    int mode = 0;
    cropWidth = 0;
    cropHeight = 0;
    if (withSize) {
        switch (width) {
        case 1600:
            CV_TRACE() << "res : 1600";
            break;
        case 1280:
            CV_TRACE() << "res : 1280";
            cropWidth = 320;
            cropHeight = 240;
            break;
        case 800:
            CV_TRACE() << "res : 800";
            mode = 1;
            break;
        case 640:
            CV_TRACE() << "res : 640";
            mode = 1;
            cropWidth = 160;
            cropHeight = 120;
            break;
        default:
            break;
        }
    }
    const int init = CameraInit(ignoreFrame, mode, nullptr, nullptr, 1);
    if (!withSize)
        CV_TRACE() << (init == 1 ? "Init" : "No init");
    CameraDefectCorrectionInit();
    CameraSetLightFrquency(0);
    CameraSetColorEnhancement(1);
    CameraSetAWBState(0);
    unsigned char team = 0;
    CameraGetCurrentParameterTeam(&team);
    CameraReadParameter(team);
    const int play = CameraPlay();
    CV_TRACE() << "Play:" << play;
    int w = 0, h = 0;
    if (CameraGetImageSize(&w, &h) == 1) {
        frameWidth = w;
        frameHeight = h;
    }
    deviceInitialised = true;
    if (withSize) {
        if (team == 0) {
            cropWidth = mode == 0 ? 320 : 160;
            cropHeight = mode == 0 ? 240 : 120;
        } else if (team == 1) {
            cropWidth = 0;
            cropHeight = 0;
        }
    } else {
        cropWidth = team == 0 ? 320 : 0;
        cropHeight = team == 0 ? 240 : 0;
    }
    writeDeviceSettings();
}

void CaptureThread::startCapture()
{
    {
        QMutexLocker lock(&stateLock);
        started = true;
        startCondition.wakeAll();
    }
    if (kind == CaptureDeviceKind::Portable)
        CV_TRACE() << "start the kit's stream";
}

void CaptureThread::stopCapture()
{
    if (kind == CaptureDeviceKind::Portable)
        CV_TRACE() << "stop the kit's stream";
    QMutexLocker lock(&stateLock);
    started = false;
}

void CaptureThread::stopThread()
{
    CV_TRACE() << "stop Thread Signal Recieved";
    QMutexLocker lock(&stateLock);
    stopRequested = true;
    startCondition.wakeAll();
}

void CaptureThread::killCamera()
{
    lockDevice();
    CV_TRACE() << "Kill camera Requested:" << deviceIndex;
    CV_TRACE();
    switch (kind) {
    case CaptureDeviceKind::Rk410:
        CameraStop();
        CameraUnInit();
        break;
    case CaptureDeviceKind::Portable:
    case CaptureDeviceKind::Converter:
        CV_TRACE() << "Has device to kill";
        break;
    case CaptureDeviceKind::Generic:
        if (directShow.isDeviceSetup(deviceIndex)) {
            CV_TRACE() << "Has device to kill";
            directShow.stopDevice(deviceIndex);
            CV_TRACE() << "Killed";
        }
        break;
    case CaptureDeviceKind::None:
        break;
    }
    deviceInitialised = false;
    mutex.unlock();
}

bool CaptureThread::videoPin()
{
    CV_TRACE();
    return directShow.showCaptureFormatPage(deviceIndex);
}

void CaptureThread::videoProperties()
{
    CV_TRACE();
    directShow.showSettingsWindow(deviceIndex);
}

void CaptureThread::setFlipVertical(bool on)
{
    mirrorVertical = on;
    CV_TRACE() << on;
}

void CaptureThread::setFlipHorizontal(bool on)
{
    mirrorHorizontal = on;
}

void CaptureThread::setContrast(int c)
{
    contrast = c;
    contrastFilter.beginParamTransfer();
    contrastFilter.setContrast(c);
    contrastFilter.endParamTransfer();
}

void CaptureThread::setAEMode(bool)
{
    CV_TRACE();
}

void CaptureThread::setAETargetValue(int)
{
    CV_TRACE();
}

void CaptureThread::setAutoGain(bool)
{
    CV_TRACE();
}

void CaptureThread::setGainValue(int)
{
    CV_TRACE();
}

void CaptureThread::setTimeValue(int)
{
    CV_TRACE();
}

void CaptureThread::setWBMode(bool)
{
    CV_TRACE();
}

void CaptureThread::destroyTarnoviewPropeties()
{
    CV_TRACE();
}

void CaptureThread::changeRecordResolution(int i)
{
    CV_TRACE() << i;
}

void CaptureThread::getTarnoviewImage()
{
    CV_TRACE();
}

void CaptureThread::run()
{
    CV_TRACE() << "Capture Thread Started";
    for (;;) {
        if (stopRequested) {
            rgbBuffer = {};
            CV_TRACE() << "Capture Thread Stopped";
            return;
        }
        if (!started) {
            QMutexLocker lock(&stateLock);
            CV_TRACE() << "Waiting on capture start...";
            while (!started && !stopRequested)
                startCondition.wait(&stateLock);
            CV_TRACE() << "Starting capture";
        }
        mutex.lock();
        pass();
        mutex.unlock();
        // Let a GUI call that waits for the device in before the next pass.
        while (mutexWaiters.load() > 0)
            QThread::msleep(1);
    }
}

void CaptureThread::pass()
{
    switch (kind) {
    case CaptureDeviceKind::Rk410:
        QThread::msleep(30);
        announceRk410Frame();
        break;
    case CaptureDeviceKind::Generic:
        QThread::msleep(20);
        announceGenericFrame();
        break;
    case CaptureDeviceKind::Portable:
        QThread::msleep(30);
        break;
    case CaptureDeviceKind::Converter:
    case CaptureDeviceKind::None:
        QThread::msleep(30);
        break;
    }
}

void CaptureThread::announceRk410Frame()
{
    if (frameWidth <= 0 || frameHeight <= 0)
        return;
    const size_t bytes = size_t(frameWidth) * size_t(frameHeight) * 3;
    if (rgbBuffer.size() != bytes)
        rgbBuffer.assign(bytes, 0);
    if (CameraGetImageDataRGB24(rgbBuffer.data()) != 1)
        return;
    workImage = FrameBuilder::rk410(rgbBuffer.data(), frameWidth, frameHeight, cropWidth, cropHeight, frameOptions());
    announce();
}

void CaptureThread::announceGenericFrame()
{
    const int w = directShow.getWidth(deviceIndex);
    const int h = directShow.getHeight(deviceIndex);
    workImage = FrameBuilder::generic(directShow.getPixels(deviceIndex), w, h, frameOptions());
    announce();
}

FrameOptions CaptureThread::frameOptions() const
{
    return { mirrorHorizontal, mirrorVertical, contrast };
}

void CaptureThread::announce()
{
    *frame = workImage.copy();
    emit captureDone(frame);
}
