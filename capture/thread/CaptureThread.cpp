/*
 * Drives one capture device at a time, chosen from its name at initCamera, and hands its pictures
 * to the view. Two paths lead to the view: the loop in run polls the RK410 and generic devices in
 * pass, while kit devices deliver on the kit's own thread into getTarnoviewImage; both build
 * workImage and end in announce. The loop idles until startCapture and ends for good once
 * stopRequested is set. Recording uses the same grabber, which swaps its frame sink for an AVI
 * sink and back, with the stream stopped around each swap.
 */
#include "capture/thread/CaptureThread.h"

#include <chrono>
#include <cstdio>

#include <QFile>
#include <QMutexLocker>
#include <QPair>
#include <QVariant>

#include "camerasdk/vantacam.h"
#include "capture/devices/TarnoviewProperties.h"
#include "capture/kit/QTarnoviewEvent.h"
#include "capture/kit/TarnoviewListener.h"
#include "capture/thread/CaptureWait.h"
#include "capture/thread/FrameBuilder.h"
#include "capture/thread/RecordingFailure.h"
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

// The first QImage is empty but allocated, so announce can call its methods from the first frame
// on without a null check.
CaptureThread::CaptureThread()
    : frame(new QImage)
{
}

// Order matters here: the loop is told to stop, the device is closed under the mutex, and only
// after wait has seen the loop end are the objects released that the loop reads, such as
// triggerRead and frame.
CaptureThread::~CaptureThread()
{
    {
        // The flags change under stateLock so that a loop which has just found nothing to do, but
        // does not wait yet, cannot miss the wake and sleep on while wait blocks.
        QMutexLocker lock(&stateLock);
        stopRequested = true;
        started = false;
        startCondition.wakeAll();
    }
    deviceInitialised = false;
    if (propertiesWindowExists)
        destroyTarnoviewPropeties();
    killCamera();
    // The listener holds the address of deviceEvent, so the event may go only after killCamera has
    // removed and deleted the listener.
    if (kind == CaptureDeviceKind::Portable || kind == CaptureDeviceKind::Converter) {
        delete deviceEvent;
        deviceEvent = nullptr;
    }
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

// The counter goes up before the call blocks. The run loop sees it after its unlock and sleeps
// until it is zero again; otherwise it could retake the mutex turn after turn and keep the GUI
// thread waiting.
void CaptureThread::lockDevice()
{
    ++mutexWaiters;
    mutex.lock();
    --mutexWaiters;
}

// Opens the device at its default size. For the RK410 and the kit devices a repeated call opens
// nothing until killCamera has cleared deviceInitialised; the generic branch does not set that
// flag, so there each call sets the device up again.
void CaptureThread::initCamera(int index)
{
    CV_TRACE();
    lockDevice();
    deviceIndex = index;
    if (!deviceInitialised) {
        deviceName = QString::fromLocal8Bit(VideoInputKit::getDeviceName(deviceIndex));
        CV_TRACE() << "Init Camera from Capture Thread :" << deviceName;
        kind = captureDeviceKindOf(deviceName);
        // kind must be known before the device is opened: it picks the initialiser here and later
        // the branches of pass, stopCapture and killCamera.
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

// Opens whatever is not an RK410. The size counts for the portable and the generic devices only;
// the converter runs in its one fixed format. When withSize is false, width and height are 0 and
// must not be used as a size.
void CaptureThread::initGeneric(int width, int height, bool withSize)
{
    switch (kind) {
    case CaptureDeviceKind::Portable:
        initTarnoview(width, height, withSize);
        break;
    case CaptureDeviceKind::Converter:
        initAnalogPro();
        break;
    default:
        if (!(withSize ? directShow.setupDevice(deviceIndex, width, height) : directShow.setupDevice(deviceIndex)))
            CV_TRACE() << "device not set up" << deviceIndex;
        // The size is asked back from the library instead of taken from the arguments, which are 0
        // when no size was requested.
        frameHeight = directShow.getHeight(deviceIndex);
        frameWidth = directShow.getWidth(deviceIndex);
        break;
    }
    writeDeviceSettings();
}

// Stores the visible size, that is the picture without its crop: a frameWidth of 1600 with a
// cropWidth of 320 is stored as 1280. It must therefore run after both the size and the crop are
// settled.
void CaptureThread::writeDeviceSettings()
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("Device"));
    // Only what differs is set: the camera starts with every start of the program, and a
    // value set, even the same one, has the whole file written again.
    const auto differs = [&settings](const QString& key, const QVariant& value) {
        // The texts are compared because a settings file can give a number back as a string. The
        // contains check is needed for an empty value: a missing key also reads as an empty text
        // and would pass for equal.
        return !settings.contains(key) || settings.value(key).toString() != value.toString();
    };
    const QList<QPair<QString, QVariant>> values = {
        {QStringLiteral("Device Name"), deviceName},
        {QStringLiteral("Frame_Width"), frameWidth - cropWidth},
        {QStringLiteral("Frame_Height"), frameHeight - cropHeight},
    };
    for (const auto& value : values)
        if (differs(value.first, value.second))
            settings.setValue(value.first, value.second);
    settings.endGroup();
}

// The requested width picks the camera mode, which CameraInit needs, and a first crop. The
// parameter team the camera then reports decides the final crop for teams 0 and 1. For example,
// width 640 gives mode 1 and a crop of 160 x 120; team 0 keeps that crop and team 1 sets it to 0 x
// 0.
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
    // team starts at 0, so a call that writes nothing leaves team 0 selected. The parameters of
    // that team are loaded before the camera plays.
    CameraGetCurrentParameterTeam(&team);
    CameraReadParameter(team);
    const int play = CameraPlay();
    CV_TRACE() << "Play:" << play;
    int w = 0, h = 0;
    const bool sized = CameraGetImageSize(&w, &h) == 1;
    if (sized) {
        frameWidth = w;
        frameHeight = h;
    }
    deviceInitialised = true;
    // A camera that gave no size (gone since it was listed) has nothing to crop: its
    // size stays 0 x 0 and it is taken as not connected.
    if (!sized) {
        cropWidth = 0;
        cropHeight = 0;
    } else if (withSize) {
        // Teams other than 0 and 1 keep the crop that the requested width gave above.
        if (team == 0) {
            cropWidth = mode == 0 ? 320 : 160;
            cropHeight = mode == 0 ? 240 : 120;
        } else if (team == 1) {
            cropWidth = 0;
            cropHeight = 0;
        }
    } else {
        // Without a requested size the mode is 0, so the only crop that can apply is the larger
        // one, 320 x 240.
        cropWidth = team == 0 ? 320 : 0;
        cropHeight = team == 0 ? 240 : 0;
    }
    writeDeviceSettings();
}

// Lets the loop leave its wait and, for the portable device, restarts the stream that stopCapture
// ended. The stream is started after stateLock is released, because the device must not be called
// while that lock is held.
void CaptureThread::startCapture()
{
    {
        QMutexLocker lock(&stateLock);
        started = true;
        startCondition.wakeAll();
    }
    // A stream that already runs is left alone, as it is right after initTarnoview, which starts
    // it itself.
    if (kind == CaptureDeviceKind::Portable && grabber.isDevValid() && !grabber.isLive())
        startStream(false);
}

void CaptureThread::stopCapture()
{
    // The kit's stream first: its thread may be in stopThread, which takes stateLock.
    if (kind == CaptureDeviceKind::Portable)
        grabber.stopLive();
    QMutexLocker lock(&stateLock);
    // This does not wait for the loop: a pass under way is finished, and the loop goes to sleep
    // when it next reads the flag.
    started = false;
}

// Runs on the kit's thread when a kit device reports its loss, so it only sets the flag and wakes
// the loop. Nothing sets stopRequested back to false: once stopped, this object's loop does not
// capture again.
void CaptureThread::stopThread()
{
    CV_TRACE() << "stop Thread Signal Recieved";
    QMutexLocker lock(&stateLock);
    stopRequested = true;
    startCondition.wakeAll();
}

// Takes the mutex first, so no pass is reading the device while it is closed. kind keeps its
// value, and with deviceInitialised cleared the next initCamera opens a device again.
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
        closeKitDevice();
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

// An open portable device has its own properties window, refreshed from the device state before it
// is shown; the other devices get the settings window of the DirectShow side.
void CaptureThread::videoProperties()
{
    CV_TRACE();
    if (kind == CaptureDeviceKind::Portable && grabber.isDevValid()) {
        if (propertiesWindowExists) {
            propertiesWindow->updateForm();
            propertiesWindow->show();
        }
        return;
    }
    directShow.showSettingsWindow(deviceIndex);
}

// Both mirror flags are atomic because frameOptions reads them on the producing thread; a change
// shows from the next frame built.
void CaptureThread::setFlipVertical(bool on)
{
    mirrorVertical = on;
    CV_TRACE() << on;
}

void CaptureThread::setFlipHorizontal(bool on)
{
    mirrorHorizontal = on;
}

// The value is kept twice: the atomic goes into frameOptions for the frames built here, and the
// filter works inside the kit's stream. The filter is changed between the begin and end calls
// because the kit thread reads it while streaming.
void CaptureThread::setContrast(int c)
{
    contrast = c;
    contrastFilter.beginParamTransfer();
    contrastFilter.setContrast(c);
    contrastFilter.endParamTransfer();
}

// An error ends the lambda at the call that threw. The setters below therefore call the device
// first and the properties window second, so that the window remembers only what the device has
// taken. Exceptions other than capkit::Error still pass through.
void CaptureThread::guardedProperty(const std::function<void()>& access)
{
    try {
        access();
    } catch (const capkit::Error& error) {
        CV_TRACE() << error.what();
    }
}

void CaptureThread::setAEMode(bool on)
{
    if (kind != CaptureDeviceKind::Portable)
        return;
    CV_TRACE() << on;
    guardedProperty([&] {
        propertyAccess.setAuto(capkit::VCDID_Exposure, on);
        if (propertiesWindow)
            propertiesWindow->rememberAutoExposure(on);
    });
}

// Looks the target up by its element name within the exposure item. Without the item, the element
// or its range interface nothing changes, and the window is not told either.
void CaptureThread::setAETargetValue(int value)
{
    if (kind != CaptureDeviceKind::Portable)
        return;
    CV_TRACE() << value;
    guardedProperty([&] {
        const auto exposure = propertyItems ? propertyItems->findItem(capkit::VCDID_Exposure) : nullptr;
        if (!exposure)
            return;
        for (const auto& element : exposure->getElements()) {
            if (element->getName() != "Auto Reference")
                continue;
            CV_TRACE() << "Found Auto Reference";
            if (auto range = element->getRangeInterface()) {
                range->setValue(value);
                if (propertiesWindow)
                    propertiesWindow->rememberExposureTarget(value);
            }
        }
    });
}

void CaptureThread::setAutoGain(bool on)
{
    if (kind != CaptureDeviceKind::Portable)
        return;
    CV_TRACE() << on;
    guardedProperty([&] {
        propertyAccess.setAuto(capkit::VCDID_Gain, on);
        if (propertiesWindow)
            propertiesWindow->rememberAutoGain(on);
    });
}

void CaptureThread::setGainValue(int value)
{
    if (kind != CaptureDeviceKind::Portable)
        return;
    CV_TRACE() << value;
    guardedProperty([&] {
        propertyAccess.setValue(capkit::VCDID_Gain, value);
        if (propertiesWindow)
            propertiesWindow->rememberGain(value);
    });
}

// The device takes seconds, the caller gives milliseconds. Each lookup yields null when the one
// before it did, so one check before the write covers a missing item, element or interface.
void CaptureThread::setTimeValue(int milliseconds)
{
    if (kind != CaptureDeviceKind::Portable)
        return;
    CV_TRACE() << milliseconds;
    guardedProperty([&] {
        const auto exposure = propertyItems ? propertyItems->findItem(capkit::VCDID_Exposure) : nullptr;
        const auto value = exposure ? exposure->findElement(capkit::VCDElement_Value) : nullptr;
        const auto seconds = value ? value->getAbsoluteValueInterface() : nullptr;
        if (!seconds)
            return;
        // Dividing by 1000.0 keeps the fraction: 33 ms becomes 0.033 s, where an integer division
        // would give 0.
        seconds->setValue(milliseconds / 1000.0);
        if (propertiesWindow)
            propertiesWindow->rememberExposureSeconds(milliseconds / 1000.0);
    });
}

void CaptureThread::setWBMode(bool on)
{
    if (kind != CaptureDeviceKind::Portable)
        return;
    CV_TRACE() << on;
    guardedProperty([&] { propertyAccess.setAuto(capkit::VCDID_WhiteBalance, on); });
}

// The pointer and the flag are cleared together, so a second call does nothing and videoProperties
// does not touch a deleted window.
void CaptureThread::destroyTarnoviewPropeties()
{
    CV_TRACE();
    if (!propertiesWindowExists)
        return;
    delete propertiesWindow;
    propertiesWindow = nullptr;
    propertiesWindowExists = false;
}

// Prepares the event and the listener for a newly opened kit device. closeKitDevice must have
// deleted the former listener by now, since the pointer is simply overwritten here.
void CaptureThread::makeDeviceEvent()
{
    delete deviceEvent;
    deviceEvent = new QTarnoviewEvent;
    listener = new TarnoviewListener(&deviceEvent);
    // Direct connections run both slots at once on the emitting kit thread. Queued ones would wait
    // for the event loop of the GUI thread, which may be busy closing this very device.
    connect(deviceEvent, SIGNAL(disconnectedDevice()), this, SLOT(stopThread()), Qt::DirectConnection);
    connect(deviceEvent, SIGNAL(disconnectedDevice()), this, SLOT(markDeviceLost()), Qt::DirectConnection);
}

// The mark lasts until announce clears it with the next frame.
void CaptureThread::markDeviceLost()
{
    CV_TRACE();
    lostWithoutFrame = true;
}

void CaptureThread::openPortable()
{
    for (const char* name : { "5MP Camera", "Telvaro 5MP Cam" })
        if (grabber.openDev(name))
            CV_TRACE() << "Device Open";
}

// Reads the size out of the format text: "RGB24 (2000x1500)" gives three fields, RGB24, 2000 and
// 1500. With no open device, or a text of another shape, the requested size is recorded instead.
void CaptureThread::recordFormatSize(int width, int height)
{
    // The size of the format the grabber actually has, so the size reported is the size shown.
    int w = 0, h = 0;
    // The %5s in the scan writes at most five characters and the terminator, so eight bytes are
    // enough; a wider field needs a larger array.
    char kindText[8] = {};
    if (grabber.isDevValid()
        && std::sscanf(grabber.getVideoFormat().c_str(), "%5s (%dx%d)", kindText, &w, &h) == 3) {
        frameWidth = w;
        frameHeight = h;
    } else {
        frameWidth = width;
        frameHeight = height;
    }
}

// Picks a format by width alone. A width that is not listed keeps the 2000x1500 format, and
// recordFormatSize then stores the size the grabber really has: a request for 1280 x 720 ends as
// 2000 x 1500 once the grabber has taken that format.
void CaptureThread::initTarnoview(int width, int height, bool withSize)
{
    const char* format = "RGB24 (2000x1500)";
    double rate = 9.28;
    if (withSize) {
        rate = 15.0;
        if (width == 1920) {
            CV_TRACE() << "res : 1920";
            format = "RGB24 (1920x1080)";
        } else if (width == 2000) {
            CV_TRACE() << "res : 2000";
            rate = 9.28;
        } else if (width == 2592) {
            CV_TRACE() << "res : 2592";
            format = "RGB24 (2592x1944)";
            rate = 7.0;
        }
    } else {
        // These serve recordFormatSize as its fallback, because a call without a size arrives with
        // 0 x 0.
        width = 2000;
        height = 1500;
    }
    CV_TRACE();
    if (deviceInitialised)
        return;
    capkit::InitLibrary();
    makeDeviceEvent();
    frameSink = capkit::FrameHandlerSink::create(capkit::ColourRgb24, 5);
    frameSink->setSnapMode(false);
    openPortable();
    // The listener is registered before the stream starts, and so are the format, the rate and the
    // sink set: the sink would be refused while live.
    grabber.addListener(listener, capkit::RegisterMask);
    grabber.setVideoFormat(format);
    grabber.setFPS(rate);
    frameSink->setSnapMode(false);
    useFrameSink();
    initTarnoviewProperties();
    contrastFilter.beginParamTransfer();
    contrastFilter.setContrast(contrast);
    contrastFilter.setEnabled(true);
    contrastFilter.endParamTransfer();
    grabber.setDeviceFrameFilters(&contrastFilter);
    if (grabber.isDevValid()) {
        startStream(false);
        CV_TRACE() << grabber.getVideoFormat().c_str();
    } else {
        CV_TRACE() << "Error Opening Tarnoview";
        lostWithoutFrame = true;   // no frame comes: the view keeps whatever it showed before
    }
    recordFormatSize(width, height);
    deviceInitialised = true;
    // Direct, so the frame is built on the kit thread within the notification. The connection is
    // made late on purpose of order: frames that arrive before the size is recorded find no
    // receiver and are dropped.
    connect(deviceEvent, SIGNAL(tarnoviewImageReady()), this, SLOT(getTarnoviewImage()), Qt::DirectConnection);
    propertyAccess.init(grabber.getAvailableVCDProperties());
    // A window from an earlier opening belongs to the former property items, so it goes before a
    // new one is made for the present ones.
    destroyTarnoviewPropeties();
    propertiesWindow = new TarnoviewProperties(propertyAccess, propertyItems, nullptr);
    propertiesWindowExists = true;
}

// Opens the converter with one fixed input, norm, format and rate. It makes no properties window,
// and the property setters above do nothing for this kind.
void CaptureThread::initAnalogPro()
{
    CV_TRACE();
    if (deviceInitialised)
        return;
    capkit::InitLibrary();
    makeDeviceEvent();
    frameSink = capkit::FrameHandlerSink::create(capkit::ColourRgb24, 5);
    frameSink->setSnapMode(false);
    if (grabber.openDev("DFG/USB2pro"))
        CV_TRACE() << "Device Open";
    grabber.addListener(listener, capkit::RegisterMask);
    grabber.setInputChannel(0);
    if (grabber.setVideoNorm("PAL_B"))
        CV_TRACE() << "Video Norm Set";
    grabber.setVideoFormat("RGB24 (768x526)");
    grabber.setFPS(25.0);
    frameSink->setSnapMode(false);
    useFrameSink();
    grabber.setDeviceFrameFilters(&contrastFilter);
    if (grabber.isDevValid()) {
        startStream(false);
        CV_TRACE() << grabber.getVideoFormat().c_str();
    } else {
        CV_TRACE() << "Error Opening Tarnoview";
        lostWithoutFrame = true;   // no frame comes: the view keeps whatever it showed before
    }
    frameWidth = 768;
    frameHeight = 576;
    deviceInitialised = true;
    connect(deviceEvent, SIGNAL(tarnoviewImageReady()), this, SLOT(getTarnoviewImage()), Qt::DirectConnection);
}

// Fetches the property interfaces of the device just opened and switches auto exposure and colour
// enhancement on where they exist. The old interfaces are dropped first, so a property this device
// lacks stays null instead of pointing at the former device. The two try blocks are separate so
// that an error with exposure does not skip colour enhancement.
void CaptureThread::initTarnoviewProperties()
{
    CV_TRACE();
    exposureAutoSwitch.reset();
    colourEnhancementSwitch.reset();
    triggerInput.reset();
    triggerRead.reset();
    propertyItems = grabber.getAvailableVCDProperties();
    propertyAccess.init(propertyItems);
    if (!propertyItems)
        return;
    try {
        if (const auto exposure = propertyItems->findItem(capkit::VCDID_Exposure)) {
            CV_TRACE() << "Sucess!";
            for (const auto& element : exposure->getElements()) {
                CV_TRACE() << QString::fromStdString(element->getName());
                if (element->getName() == "Auto")
                    exposureAutoSwitch = element->getSwitchInterface();
            }
        }
        if (exposureAutoSwitch)
            exposureAutoSwitch->setSwitch(true);
    } catch (const capkit::Error& error) {
        CV_TRACE() << error.what();
    }
    try {
        for (const auto& item : propertyItems->getItems())
            if (item->getName() == "Color Enhancement")
                if (const auto value = item->findElement(capkit::VCDElement_Value)) {
                    CV_TRACE() << "Found Color Enchancement";
                    colourEnhancementSwitch = value->getSwitchInterface();
                    if (colourEnhancementSwitch)
                        colourEnhancementSwitch->setSwitch(true);
                }
    } catch (const capkit::Error& error) {
        CV_TRACE() << error.what();
    }
    if (const auto gpio = propertyItems->findItem(capkit::VCDID_GPIO)) {
        if (const auto in = gpio->findElement(capkit::VCDElement_GPIOIn))
            triggerInput = in->getRangeInterface();
        // triggerRead is looked up only when triggerInput exists. pollTriggerInput depends on
        // this: it checks triggerRead alone and then uses both.
        if (triggerInput)
            if (const auto read = gpio->findElement(capkit::VCDElement_GPIORead))
                triggerRead = read->getButtonInterface();
        if (triggerInput && triggerRead)
            CV_TRACE() << "GPIO success!";
    }
}

// The stream stops first, then the listener goes, then the device closes. It is called with the
// mutex held, which cannot block the kit thread, since the kit callbacks here take no more than
// stateLock.
void CaptureThread::closeKitDevice()
{
    CV_TRACE() << "Has device to kill";
    grabber.stopLive();
    if (listener) {
        grabber.removeListener(listener, capkit::AllEvents);
        // The kit may still be inside a callback after the removal, so the listener is deleted
        // only once the grabber no longer has it registered.
        while (grabber.isListenerRegistered(listener))
            QThread::yieldCurrentThread();
        delete listener;
        listener = nullptr;
    }
    if (grabber.closeDev())
        CV_TRACE() << "Tarnoview Killed";
}

// Runs in each pass of the loop for the portable device. The read button is pushed before the
// value is taken; if the push fails, the value is still examined as it stands.
void CaptureThread::pollTriggerInput()
{
    if (!grabber.isDevOpen() || !triggerRead)
        return;
    try {
        triggerRead->push();
    } catch (const capkit::Error&) {
        CV_TRACE() << "Error getting trigger input";
    }
    // One snap for each press, not for each pass: the values 0, 1, 1, 0, 1 emit snapImage twice,
    // because the latch opens only when the value is something other than 1.
    if (triggerInput->getValue() == 1) {
        if (!triggerLatched) {
            emit snapImage();
            CV_TRACE() << "Image Snapped";
            triggerLatched = true;
        }
    } else {
        triggerLatched = false;
    }
}

// Builds and announces one frame on the kit thread. Empty buffers and other colour formats are
// skipped, and when no image results nothing is announced, so the view keeps its last frame. No
// exception may leave this slot, as the kit is its caller.
void CaptureThread::getTarnoviewImage()
{
    capkit::MemBufferPtr buffer;
    try {
        buffer = frameSink ? frameSink->getLastAcqMemBuffer() : nullptr;
        if (!buffer || buffer->size() == 0 || buffer->colourFormat() != capkit::ColourRgb24)
            return;
        buffer->lock();
        // The buffer's own size, never the recorded one: a frame never reads past it.
        FrameBuilder::kit(workImage, buffer->data(), buffer->width(), buffer->height(), buffer->bytesPerLine(),
            frameOptions());
        contrastFilter.beginParamTransfer();
        contrastFilter.setContrast(contrast);
        contrastFilter.endParamTransfer();
        if (!workImage.isNull())
            announce();
        buffer->unlock();
    } catch (...) {
        CV_TRACE() << "unhandled exception";
        // The exception may come before the lock was taken or after it, so the buffer is asked
        // before it is unlocked.
        if (buffer && buffer->isLocked())
            buffer->unlock();
    }
}

// Index 0 and index 2 are the 4:3 formats; any other index, also one out of range, gives
// 1920x1080.
CaptureThread::RecordingFormat CaptureThread::recordingFormat(int index)
{
    switch (index) {
    case 0:
        return { "RGB32 (2000x1500)", 9.8, 2000, 1500, false };
    case 2:
        return { "RGB32 (640x480)", 15.0, 640, 480, false };
    default:
        return { "RGB32 (1920x1080)", 12.0, 1920, 1080, true };
    }
}

// Fits the drawing area to the record window. A format wider than the view is scaled to the view's
// height, a smaller one is shown at its own size, and the parent is asked for 20 more in width and
// 60 more in height.
void CaptureThread::fitRecording(const RecordingFormat& format)
{
    if (format.width > recordViewWidth) {
        // Multiplying before dividing keeps the ratio in integers: a height of 600 gives 800 for
        // 4:3 and 1066 for 16:9. The result becomes the new view width, which the next change of
        // resolution is compared with.
        const int w = format.wide ? recordViewHeight * 16 / 9 : recordViewHeight * 4 / 3;
        recordViewWidth = w;
        grabber.setWindowSize(w, recordViewHeight);
        emit resizeParentS(w + 20, recordViewHeight + 60);
    } else {
        grabber.setWindowSize(format.width, format.height);
        emit resizeParentS(format.width + 20, format.height + 60);
    }
}

void CaptureThread::setupRecordingDevice(capkit::WindowTarget* target, int viewWidth, int viewHeight,
    int resolutionIndex)
{
    CV_TRACE() << viewWidth << viewHeight << resolutionIndex;
    // Set before the device is opened, so holdsRecordingDevice is true even when opening fails,
    // and releaseRecordingDevice is needed in that case too.
    recordHost = target;
    recordViewWidth = viewWidth;
    recordViewHeight = viewHeight;
    const RecordingFormat format = recordingFormat(resolutionIndex);
    // The live device may have been one the kit does not serve: the kit is needed here too.
    capkit::InitLibrary();
    grabber.setFPS(format.rate);
    openPortable();
    grabber.setVideoFormat(format.format);
    grabber.setFPS(format.rate);
    grabber.setDefaultWindowPosition(false);
    fitRecording(format);
    grabber.setHWND(recordHost);
    grabber.setOverlayBitmapPathPosition(0);
    contrastFilter.beginParamTransfer();
    contrastFilter.setContrast(contrast);
    contrastFilter.setEnabled(true);
    contrastFilter.endParamTransfer();
    grabber.setDeviceFrameFilters(&contrastFilter);
    if (grabber.isDevValid())
        startStream(true);
}

// The stream is stopped around the change of format and started again with the window. The index
// is stored even when no device is open.
void CaptureThread::changeRecordResolution(int i)
{
    CV_TRACE() << recordViewWidth << recordViewHeight;
    const RecordingFormat format = recordingFormat(i);
    grabber.setFPS(format.rate);
    grabber.stopLive();
    grabber.setVideoFormat(format.format);
    grabber.setFPS(format.rate);
    fitRecording(format);
    if (grabber.isDevValid())
        startStream(true);
    AppSettings().setValue(QStringLiteral("Record/resolution"), i);
}

void CaptureThread::releaseRecordingDevice(capkit::WindowTarget* target)
{
    CV_TRACE();
    if (!recordHost || recordHost != target)
        return;
    // The stream ends before the window is taken from the grabber, so that nothing is being drawn
    // when the target goes. The target itself is not owned; only the pointer is cleared.
    grabber.stopLive();
    grabber.setHWND(nullptr);
    recordHost = nullptr;
}

// A stored text wins, and without a running recording it is the whole answer. While recording, the
// sink's own failure comes before a lost device, because it says more precisely why the file is
// incomplete.
QString CaptureThread::recordingError() const
{
    if (!recordingErrorText.isEmpty() || !mediaSink)
        return recordingErrorText;
    const capkit::RecordError failure = mediaSink->lastFailure();
    if (failure.kind == capkit::RecordError::Kind::None && recordingDeviceLost())
        return RecordingFailure::text({ capkit::RecordError::Kind::DeviceLost, 0, {} }, recordingPath);
    return RecordingFailure::text(failure, recordingPath);
}

bool CaptureThread::watchRecording()
{
    if (!mediaSink)
        return false;
    // The flag is only ever raised here and stays up until the next startRecording, so a stream
    // that recovers after a long gap still counts as lost.
    if (recordingGap.stalled(mediaSink->idleFor(), mediaSink->framesWritten() > 0, std::chrono::steady_clock::now()))
        recordingStalled = true;
    return recordingDeviceLost();
}

bool CaptureThread::recordingDeviceLost() const
{
    // Unplugged for a moment, the device is there again but its stream has ended, and the
    // kit says nothing while no listener is registered.
    return !grabber.isDevValid() || !grabber.isLive() || recordingStalled;
}

void CaptureThread::keepRecordingError(const capkit::RecordError& error)
{
    // The kit's words name the file and the library by their paths: the trace has them.
    CV_TRACE() << "recording failed:" << QString::fromStdString(error.text);
    recordingErrorText = RecordingFailure::text(error, recordingPath);
}

// While recording, the sink counts; afterwards the number kept by stopRecording is used. After a
// start that failed it is 0.
qint64 CaptureThread::recordedFrames() const
{
    return mediaSink ? mediaSink->framesWritten() : recordedFrameCount;
}

qint64 CaptureThread::recordedMilliseconds() const
{
    // For example, 120 frames at 12 frames a second play for 10000 ms. A rate of 0, as before the
    // first recording, gives 0 instead of a division by zero.
    return recordingRate > 0 ? qRound64(double(recordedFrames()) * 1000.0 / recordingRate) : 0;
}

void CaptureThread::startPreview()
{
    useFrameSink();
    if (grabber.isDevValid())
        startStream(true);
}

void CaptureThread::startStream(bool withWindow)
{
    // The view keeps its last picture; the device's state tells the rest.
    if (!grabber.startLive(withWindow))
        CV_TRACE() << "the stream did not start";
}

void CaptureThread::useFrameSink()
{
    // Refused only while live, and every caller has stopped the stream.
    if (!grabber.setSinkType(frameSink))
        CV_TRACE() << "the frame sink was refused";
}

// Clears the results of the last recording, then replaces the frame sink with an AVI sink while
// the stream is stopped. The sink stays paused until the stream runs. If any step fails, the
// reason is kept and the preview returns.
void CaptureThread::startRecording(QString path)
{
    CV_TRACE() << path;
    recordingErrorText.clear();
    recordingPath = path;
    recordedFrameCount = 0;
    recordingRate = grabber.getFPS();
    recordingStalled = false;
    mediaSink = capkit::MediaStreamSink::create(
        capkit::MediaStreamContainer::create(capkit::MediaStreamContainer::AviContainer));
    grabber.stopLive();
    mediaSink->setSinkMode(capkit::SinkPause);
    // The steps run from left to right and the first failure skips the rest, so the stream is not
    // started with a sink that has no file.
    if (!mediaSink->setFilename(QFile::encodeName(path).toStdString()) || !grabber.setSinkType(mediaSink)
        || !grabber.startLive(true)) {
        // When the sink knows of no failure, the grabber refused the sink or the start, which is
        // reported as the device not being open.
        const capkit::RecordError error = mediaSink->lastFailure();
        if (error.kind == capkit::RecordError::Kind::None) {
            recordingErrorText = tr("The portable device is not open.");
            CV_TRACE() << "recording failed:" << recordingErrorText;
        } else {
            keepRecordingError(error);
        }
        mediaSink.reset();
        startPreview();
        return;
    }
    mediaSink->setSinkMode(capkit::SinkRun);
    // The watch for missing frames starts only now, so the time spent opening the file and the
    // stream does not count as a gap.
    recordingGap.start(recordingRate, std::chrono::steady_clock::now());
}

// Ends the recording and returns to the preview. The final count and the failure are read after
// the grabber has let the sink go, when the file is complete.
void CaptureThread::stopRecording()
{
    CV_TRACE();
    if (!mediaSink)
        return;
    // A device gone has ended the stream: the recording stopped early though its file took
    // every frame it was given.
    const bool lost = watchRecording();
    mediaSink->setSinkMode(capkit::SinkPause);
    // This must come after the check for a lost device: from here on the grabber is not live, and
    // recordingDeviceLost would be true for every recording.
    grabber.stopLive();
    // Moving the sink out ends the recording for the other methods, which test mediaSink, while
    // this pointer keeps the sink alive for the last questions below.
    const std::shared_ptr<capkit::MediaStreamSink> finished = std::move(mediaSink);
    CaptureWait::sleepMs(500);
    startPreview();   // the grabber lets the AVI sink go: the file is complete
    recordedFrameCount = finished->framesWritten();
    const capkit::RecordError error = finished->lastFailure();
    if (error.kind != capkit::RecordError::Kind::None)
        keepRecordingError(error);
    else if (lost)
        keepRecordingError({ capkit::RecordError::Kind::DeviceLost, 0, "the device was lost while recording" });
}

// Each turn checks for a stop, waits if capture is off, and makes one pass under the mutex. Only
// this thread sleeps on startCondition.
void CaptureThread::run()
{
    CV_TRACE() << "Capture Thread Started";
    for (;;) {
        if (stopRequested) {
            // Gives the frame buffer's memory back; only this thread uses it.
            rgbBuffer = {};
            CV_TRACE() << "Capture Thread Stopped";
            return;
        }
        // A quick look without the lock, since started is atomic. The flags are tested again under
        // stateLock before and after each wait, which covers a start in between and a wake without
        // cause.
        if (!started) {
            QMutexLocker lock(&stateLock);
            CV_TRACE() << "Waiting on capture start...";
            while (!started && !stopRequested)
                startCondition.wait(&stateLock);
            CV_TRACE() << "Starting capture";
        }
        // pass sleeps 20 or 30 ms inside this lock, so the mutex is free for only a moment between
        // turns. That is why waiting callers are counted and let in below.
        mutex.lock();
        pass();
        mutex.unlock();
        // Let a GUI call that waits for the device in before the next pass.
        while (mutexWaiters.load() > 0)
            QThread::msleep(1);
    }
}

// One turn for the open device. The sleep sets the pace, at most about 33 turns a second at 30 ms
// and 50 at 20 ms, and keeps kinds without polling from spinning. The portable device needs the
// loop for its trigger only; its frames come on the kit thread.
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
        // An exception that left run would end the program, so a failed poll is traced and the
        // next turn tries again.
        try {
            pollTriggerInput();
        } catch (...) {
            CV_TRACE() << "unhandled exception";
        }
        break;
    case CaptureDeviceKind::Converter:
    case CaptureDeviceKind::None:
        QThread::msleep(30);
        break;
    }
}

// Does nothing while the size is 0 x 0, as for a camera that gave none. The buffer holds three
// bytes a pixel, 1440000 for 800 x 600, and is allocated again only when the size changes.
void CaptureThread::announceRk410Frame()
{
    if (frameWidth <= 0 || frameHeight <= 0)
        return;
    const size_t bytes = size_t(frameWidth) * size_t(frameHeight) * 3;
    if (rgbBuffer.size() != bytes)
        rgbBuffer.assign(bytes, 0);
    // A failed read announces nothing, so the last frame stays and isDeviceLost is not touched.
    if (CameraGetImageDataRGB24(rgbBuffer.data()) != 1)
        return;
    FrameBuilder::rk410(workImage, rgbBuffer.data(), frameWidth, frameHeight, cropWidth, cropHeight, frameOptions());
    announce();
}

void CaptureThread::announceGenericFrame()
{
    // The size comes from the library in each pass and not from frameWidth and frameHeight, so it
    // belongs to the pixels fetched next to it.
    const int w = directShow.getWidth(deviceIndex);
    const int h = directShow.getHeight(deviceIndex);
    FrameBuilder::generic(workImage, directShow.getPixels(deviceIndex), w, h, frameOptions());
    announce();
}

// Takes the settings once for each frame, so a change made by the GUI thread while a frame is
// being built counts from the next one.
FrameOptions CaptureThread::frameOptions() const
{
    return { mirrorHorizontal, mirrorVertical, contrast };
}

// The common end of both frame paths, called on the thread that built workImage. A frame has come,
// so the device no longer counts as lost.
void CaptureThread::announce()
{
    lostWithoutFrame = false;
    // The frame no receiver holds any more becomes the next build's memory; one still held
    // stays as it is and the next build takes new memory.
    if (frame->isDetached()) {
        // The receiver's release of its copy comes before our writes into that memory.
        std::atomic_thread_fence(std::memory_order_acquire);
        // After the swap workImage holds the old frame's memory for the next build. The empty
        // image from the constructor does not count as detached, so the first frame takes the
        // other branch and is shared.
        frame->swap(workImage);
    } else {
        *frame = workImage;
    }
    // The same pointer is sent each time and its picture changes with the next frame, so a
    // receiver that needs the picture later must copy the QImage during the emission.
    emit captureDone(frame);
}
