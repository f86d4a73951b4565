/*
 * Runs the capture thread and its controller against simulated kit devices: opening, frames,
 * trigger, device loss, camera properties and recording. A test describes the devices, which also
 * renews the list that initCamera() takes its index from, then opens one and watches the results
 * through a frame collector, the property log or the settings. Frames arrive without the thread's
 * own loop running; start() and startCapture() are needed for the trigger and for the tests of how
 * the loop ends. Simulator state and the wait hook are shared by the whole process, so init() and
 * cleanup() reset them around each test.
 */
#include "capture/controller/TrackController.h"
#include "capture/devices/TarnoviewProperties.h"
#include "capture/thread/CaptureThread.h"
#include "capture/thread/CaptureWait.h"
#include "framework/settings/AppSettings.h"
#include "platform/capkit/KitSim.h"
#include "platform/capkit/WindowTarget.h"
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/VideoInputKit.h"
#include "tests/capture/CaptureTestSupport.h"
#include "tests/platform/AviReader.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

using namespace capturetest;

namespace {

// Takes the place of the preview window. The test polls the frame count while the preview is
// running, so the count is atomic.
class CountingTarget : public capkit::WindowTarget
{
public:
    void presentFrame(const uint8_t*, int, int, int, int) override { ++frames; }
    void windowSize(int w, int h) override { size = QSize(w, h); }
    std::atomic<int> frames{ 0 };
    QSize size;
};


// The index of a name in the list the devices were described in.
int indexOf(const QString& description, const QString& name)
{
    // Entries are separated by semicolons, and options follow the name after a bar: "5MP
    // Camera|scene=grey" is found as "5MP Camera". The position equals the index in the device
    // list, because the list was made from the same text.
    const QStringList names = description.split(';');
    for (int i = 0; i < names.size(); ++i)
        if (names[i].section('|', 0, 0) == name)
            return i;
    return -1;
}

} // namespace

class TestCaptureKit : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // The waits in milliseconds that the code under test asked for, in order, as reported by the
    // hook set in init().
    QList<int> m_waits;

    void describe(const QString& description)
    {
        describeDevices(description);
        // Set here and not in init(), so it comes after both the reset and the new description.
        capkit::sim::setRateMultiplier(4);
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        capkit::sim::reset();
        m_waits.clear();
        CaptureWait::setHook([this](int ms) { m_waits << ms; });
    }
    void cleanup()
    {
        // The hook holds this, so it is taken out before the test object can go.
        CaptureWait::setHook(nullptr);
        capkit::sim::reset();
        m_sandbox.reset();
    }

    void opening_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QSize>("recorded");
        QTest::newRow("no size") << "Telvaro 2.0MP Camera;5MP Camera" << "5MP Camera" << QSize() << "RGB24 (2000x1500)"
                                 << 9.28 << QSize(2000, 1500);
        QTest::newRow("1920") << "Telvaro 2.0MP Camera;5MP Camera" << "5MP Camera" << QSize(1920, 1080)
                              << "RGB24 (1920x1080)" << 15.0 << QSize(1920, 1080);
        QTest::newRow("2000") << "Telvaro 2.0MP Camera;5MP Camera" << "5MP Camera" << QSize(2000, 1500)
                              << "RGB24 (2000x1500)" << 9.28 << QSize(2000, 1500);
        QTest::newRow("2592") << "Telvaro 2.0MP Camera;5MP Camera" << "5MP Camera" << QSize(2592, 1944)
                              << "RGB24 (2592x1944)" << 7.0 << QSize(2592, 1944);
        // A width the camera doesn't offer falls back to 2000 x 1500 but keeps 15 frames a second,
        // where asking for no size or for 2000 gives 9.28.
        QTest::newRow("other width") << "Telvaro 2.0MP Camera;5MP Camera" << "5MP Camera" << QSize(1280, 960)
                                     << "RGB24 (2000x1500)" << 15.0 << QSize(2000, 1500);
        QTest::newRow("other name") << "Telvaro 2.0MP Camera;Telvaro 5MP Cam" << "Telvaro 5MP Cam" << QSize()
                                    << "RGB24 (2000x1500)" << 9.28 << QSize(2000, 1500);
        QTest::newRow("converter") << "Telvaro 2.0MP Camera;DFG/USB2pro" << "DFG/USB2pro" << QSize()
                                   << "RGB24 (768x576)" << 25.0 << QSize(768, 576);
    }
    void opening()
    {
        QFETCH(QString, description);
        QFETCH(QString, device);
        QFETCH(QSize, requested);
        QFETCH(QString, format);
        QFETCH(double, rate);
        QFETCH(QSize, recorded);
        describe(description);
        CaptureThread thread;
        const int index = indexOf(description, device);
        // A default QSize is invalid and picks the overload without a size, which is a case of its
        // own.
        if (requested.isValid())
            thread.initCamera(index, requested.width(), requested.height());
        else
            thread.initCamera(index);
        QCOMPARE(QString(thread.getGrabber().getVideoFormat().c_str()), format);
        QCOMPARE(thread.getGrabber().getFPS(), rate);
        QCOMPARE(QSize(thread.getFrameWidth(), thread.getFrameHeight()), recorded);
        QVERIFY(thread.getGrabber().isLive());
        AppSettings settings;
        QCOMPARE(settings.value("Device/Device Name").toString(), device);
        QCOMPARE(settings.value("Device/Frame_Width").toInt(), recorded.width());
        QCOMPARE(settings.value("Device/Frame_Height").toInt(), recorded.height());
        // The converter is a video input: it gets a channel and a norm but no properties window.
        // The camera gets the window, built at once but kept hidden.
        if (device == "DFG/USB2pro") {
            QCOMPARE(thread.getGrabber().getInputChannel(), 0);
            QCOMPARE(QString::fromStdString(thread.getGrabber().getVideoNorm()), QString("PAL_B"));
            QVERIFY(!thread.propertiesWindowForTests());
        } else {
            QVERIFY(thread.propertiesWindowForTests());
            QVERIFY(thread.propertiesWindowForTests()->isHidden());
        }
        thread.killCamera();
    }

    void missingPortableDeviceOpensNothing()
    {
        describe("Telvaro 2.0MP Camera;5MP Camera");
        // Changes the devices without renewing the list, so index 1 still names a camera that can
        // no longer be opened.
        simdevices::setDescription("Telvaro 2.0MP Camera");   // listed, but no longer there
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.initCamera(1);
        QVERIFY(!thread.getGrabber().isDevValid());
        thread.initCamera(1, 1920, 1080);   // counts as open: nothing changes
        QCOMPARE(thread.getFrameWidth(), 2000);
        thread.start();
        thread.startCapture();
        // Gives the running loop time to deliver a frame by mistake. It must also still obey
        // stopThread() without a device.
        QTest::qWait(100);
        thread.stopThread();
        QVERIFY(thread.wait(5000));
        QCOMPARE(frames.count(), 0);
    }

    void frames_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("top");
        QTest::newRow("upright") << false << false << true << true;
        QTest::newRow("flipped vertically") << true << false << true << false;
        QTest::newRow("flipped horizontally") << false << true << false << true;
    }
    void frames()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        QFETCH(bool, left);
        QFETCH(bool, top);
        describe("Telvaro 2.0MP Camera;5MP Camera");
        CaptureThread thread;
        FrameCollector frames(&thread);
        // Set before the device is opened, so the first frame is already flipped.
        thread.setFlipVertical(vertical);
        thread.setFlipHorizontal(horizontal);
        thread.initCamera(1, 1920, 1080);
        const QImage image = frames.next();
        QCOMPARE(image.size(), QSize(1920, 1080));
        const QPointF c = centroid(image, isMarkRed);
        // centroid() gives -1 when the mark is missing, and -1 would pass for left and top in the
        // two checks below.
        QVERIFY(c.x() >= 0);
        QCOMPARE(c.x() < 0.5, left);
        QCOMPARE(c.y() < 0.5, top);
        thread.killCamera();
    }

    void contrastShowsInLaterFrames()
    {
        describe("Telvaro 2.0MP Camera;5MP Camera|scene=grey");
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.initCamera(1, 1920, 1080);
        // Row 500 is well away from the top row, where the simulated device draws its frame
        // number.
        QCOMPARE(frames.next().pixelColor(10, 500), QColor(128, 128, 128));
        thread.setContrast(0);
        // Frames already under way may still carry the old contrast, so three more are let through
        // first. At contrast 0 the grey of 128 comes out as 127.
        frames.next(3);
        QCOMPARE(frames.last().pixelColor(10, 500), QColor(127, 127, 127));
        thread.killCamera();
    }

    void framesNeverReadPastTheBuffer_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QSize>("buffer");
        // 526 rows instead of the 576 of the converter's format: a copy sized by the format would
        // read 50 rows too many.
        QTest::newRow("converter 768x526") << "DFG/USB2pro" << QSize(768, 526);
        // A row of 1919 pixels takes 1919 * 3 = 5757 bytes, which is not a multiple of 4 as the
        // rows of a QImage are, so a wrong row length would show.
        QTest::newRow("odd width") << "5MP Camera" << QSize(1919, 1079);
    }
    void framesNeverReadPastTheBuffer()
    {
        QFETCH(QString, device);
        QFETCH(QSize, buffer);
        describe("Telvaro 2.0MP Camera;" + device);
        // Has to come before initCamera(), which starts the stream with these buffers.
        capkit::sim::forceBufferSize(device.toStdString(), buffer.width(), buffer.height());
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.initCamera(1);
        QCOMPARE(frames.next().size(), buffer);
        thread.killCamera();
    }

    void trigger_data()
    {
        QTest::addColumn<QList<int>>("line");   // GPIO values, each held a few polls
        QTest::addColumn<int>("snapshots");
        QTest::addColumn<QString>("knob");
        // Only the change from 0 to 1 takes a snapshot, so a line held at 1 through many polls
        // counts once, and 1, 0, 1 counts twice.
        QTest::newRow("held") << QList<int>{ 1, 1, 1, 1, 1 } << 1 << "";
        QTest::newRow("pressed twice") << QList<int>{ 1, 0, 1 } << 2 << "";
        QTest::newRow("failing read") << QList<int>{ 1, 0, 1 } << 0 << "throwing";
        QTest::newRow("no GPIO") << QList<int>{ 1, 0, 1 } << 0 << "removed";
    }
    void trigger()
    {
        QFETCH(QList<int>, line);
        QFETCH(int, snapshots);
        QFETCH(QString, knob);
        describe("Telvaro 2.0MP Camera;5MP Camera");
        if (knob == "removed")
            capkit::sim::remove("5MP Camera", "GPIO");
        CaptureThread thread;
        std::atomic<int> snaps{ 0 };
        // The direct connection counts on the emitting thread. Once wait() has returned the count
        // is final, with no queued signal left to deliver.
        connect(&thread, &CaptureThread::snapImage, this, [&] { ++snaps; }, Qt::DirectConnection);
        thread.initCamera(1, 640, 480);
        // Made to fail only after opening, so this row tests the polling; the row without GPIO
        // removes the item before the device is opened.
        if (knob == "throwing")
            capkit::sim::setThrowing("5MP Camera", "GPIO", true);
        thread.start();
        thread.startCapture();
        for (int value : line) {
            capkit::sim::setGpio("5MP Camera", value);
            QTest::qWait(250);   // several 30 ms polls, even on a loaded machine
        }
        thread.stopThread();
        QVERIFY(thread.wait(5000));
        QCOMPARE(snaps.load(), snapshots);
        thread.killCamera();
    }

    void deviceLossEndsTheLoop_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("portable") << "5MP Camera";
        QTest::newRow("converter") << "DFG/USB2pro";
    }
    void deviceLossEndsTheLoop()
    {
        QFETCH(QString, device);
        describe("Telvaro 2.0MP Camera;" + device);
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.initCamera(1);
        thread.start();
        thread.startCapture();
        frames.next(1);
        capkit::sim::triggerDeviceLost(device.toStdString());
        // No stopThread() before this: the loop has to end by itself because of the loss.
        QVERIFY(thread.wait(5000));
        thread.killCamera();
    }

    void lossWhileTheGuiClosesTheDevice()
    {
        describe("Telvaro 2.0MP Camera;5MP Camera");
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.initCamera(1, 640, 480);
        thread.start();
        thread.startCapture();
        frames.next(1);
        // The loss comes from a second thread while this one closes the device, so either may get
        // there first. The test is that neither waits for the other for good.
        std::thread loss([] { capkit::sim::triggerDeviceLost("5MP Camera"); });
        thread.killCamera();   // returns: the loss on the kit thread takes only the state lock
        loss.join();
        thread.stopThread();   // the loss may have come after the stream was stopped
        QVERIFY(thread.wait(5000));
    }

    void converterKeepsStreamingWhenCaptureStops()
    {
        describe("Telvaro 2.0MP Camera;DFG/USB2pro");
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.initCamera(1);
        thread.start();
        thread.startCapture();
        frames.next(1);
        thread.stopCapture();
        // Taken after stopCapture(), so the two frames awaited next prove that the stream itself
        // goes on.
        const int seen = frames.count();
        frames.next(2);
        QVERIFY(frames.count() >= seen + 2);
        thread.stopThread();
        thread.wait();
        thread.killCamera();
    }

    void cameraSettingsReachOnlyThePortableDevice()
    {
        describe("Telvaro 2.0MP Camera;5MP Camera;Generic Webcam");
        TrackController controller;
        controller.initCamera(1, 640, 480);
        // Opening the device writes properties as well; they are dropped so that the log holds
        // only what setCameraSettings() does.
        capkit::sim::clearPropertyLog("5MP Camera");
        controller.setCameraSettings({ true, false, false, 12, 100, 70 });
        // The time of 100 ms is written in seconds, 100 / 1000 = 0.1. Time, gain and reference go
        // out first and the automatic switches last, and the comparison fixes that order.
        QCOMPARE(capturetest::propertyLog(), (QStringList{ "Exposure/Value=0.1", "Gain/Value=12", "Exposure/Auto Reference=70",
                            "White Balance/Auto=1", "Gain/Auto=0", "Exposure/Auto=0" }));
        // the window remembers them: Cancel returns there
        capkit::sim::clearPropertyLog("5MP Camera");
        controller.getCaptureThread()->propertiesWindowForTests()->closeForm();
        QVERIFY(capturetest::propertyLog().contains("Gain/Value=12"));
        QVERIFY(capturetest::propertyLog().contains("Exposure/Auto=0"));
        controller.killCamera();

        TrackController webcam;
        webcam.initCamera(2);
        // The 5MP camera is still described but not the one opened by this controller, so its log
        // must stay empty when the webcam gets settings.
        capkit::sim::clearPropertyLog("5MP Camera");
        webcam.setCameraSettings({ true, true, true, 4, 40, 160 });
        QVERIFY(capturetest::propertyLog().isEmpty());
    }

    void failingPropertiesAreSkipped()
    {
        describe("Telvaro 2.0MP Camera;5MP Camera");
        // Two kinds of failure: here a single element is missing from an item, and below the whole
        // Gain item throws.
        capkit::sim::remove("5MP Camera", "Exposure", "Auto Reference");
        CaptureThread thread;
        thread.initCamera(1, 640, 480);
        capkit::sim::setThrowing("5MP Camera", "Gain", true);
        capkit::sim::clearPropertyLog("5MP Camera");
        thread.setAETargetValue(90);
        thread.setGainValue(5);
        thread.setAutoGain(true);
        thread.setTimeValue(50);
        // The three setters before it fail without a write and without stopping the last one: 50
        // ms still goes out as 0.05.
        QCOMPARE(capturetest::propertyLog(), QStringList{ "Exposure/Value=0.05" });
        thread.killCamera();
    }

    void recordingFit_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("parent");
        // The picture is fitted into the 1200 x 900 given below, and the parent is 20 wider and 60
        // higher: 1220 x 960.
        QTest::newRow("2000x1500") << 0 << QSize(1200, 900) << QSize(1220, 960);
        // At 16:9 the height of 900 is kept and the width follows, 900 * 16 / 9 = 1600, which is
        // wider than the 1200 asked for.
        QTest::newRow("1920x1080") << 1 << QSize(1600, 900) << QSize(1620, 960);
        QTest::newRow("640x480") << 2 << QSize(640, 480) << QSize(660, 540);
        // An index without a size of its own is handled like 1920 x 1080.
        QTest::newRow("any other") << 3 << QSize(1600, 900) << QSize(1620, 960);
    }
    void recordingFit()
    {
        QFETCH(int, index);
        QFETCH(QSize, window);
        QFETCH(QSize, parent);
        describe("Telvaro 2.0MP Camera;5MP Camera");
        // Outlives the thread: with no kit device live, killCamera leaves the recording device
        // drawing into it until the grabber goes.
        CountingTarget target;
        CaptureThread thread;
        QSignalSpy resized(&thread, &CaptureThread::resizeParentS);
        thread.setupRecordingDevice(&target, 1200, 900, index);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(QSize(resized.first()[0].toInt(), resized.first()[1].toInt()), parent);
        QCOMPARE(target.size, window);
        // Presentation runs apart from this call, so the first frame is waited for.
        QTRY_VERIFY(target.frames > 0);
        thread.changeRecordResolution(1);
        QCOMPARE(AppSettings().value("Record/resolution").toInt(), 1);
        QCOMPARE(QString(thread.getGrabber().getVideoFormat().c_str()), QString("RGB32 (1920x1080)"));
        thread.killCamera();
    }

    void recording()
    {
        describe("Telvaro 2.0MP Camera;5MP Camera");
        QTemporaryDir dir;
        CountingTarget target; // outlives the thread, as above
        CaptureThread thread;
        thread.setupRecordingDevice(&target, 1200, 900, 2);
        const QString path = dir.filePath("V01012026_000000.avi");
        thread.startRecording(path);
        QVERIFY(thread.recordingError().isEmpty());
        // The file must be seen to grow twice, which shows that frames are written during the
        // recording and not only when it is closed.
        QTRY_VERIFY(QFileInfo(path).size() > 0);
        const qint64 early = QFileInfo(path).size();
        QTRY_VERIFY(QFileInfo(path).size() > early);
        thread.stopRecording();
        // stopRecording() asks for exactly one wait, of 500 ms.
        QCOMPARE(m_waits, QList<int>{ 500 });
        const AviContents avi = readAvi(path, false);
        QVERIFY(avi.opened);
        // Index 2 above selected 640 x 480, and the file must have that size, not the 1200 x 900
        // of the window.
        QCOMPARE(avi.width, 640);
        QCOMPARE(avi.fps, 15.0);
        QVERIFY(avi.frames > 0);
        const int shown = target.frames;
        QTRY_VERIFY(target.frames > shown);   // the preview goes on

        // The folder doesn't exist, so the file can't be created. The failure is reported through
        // recordingError(), and the preview must keep running after it.
        thread.startRecording(dir.filePath("missing/V.avi"));
        QVERIFY(!thread.recordingError().isEmpty());
        const int before = target.frames;
        QTRY_VERIFY(target.frames > before);
        thread.killCamera();
    }
};

CORVANE_TEST_MAIN(TestCaptureKit)
#include "tst_capturekit.moc"
