/*
 * Drives a CaptureThread against a made-up list of devices and checks the size, content, order and
 * memory of the frames it sends out, along with the contrast and frame-building code beneath it.
 * Most tests that need a live camera create a Running, which initialises the device, starts the
 * thread and joins it on leaving scope. Frames arrive on the capture thread and are gathered by a
 * FrameCollector, and the test thread waits on its count before looking at a picture. Each test
 * row works in its own settings sandbox, because opening a camera writes the device name and size
 * to the settings.
 */
#include "camerasdk/vantacam.h"
#include "capture/contrast/AdjustContrast.h"
#include "capture/contrast/ContrastFilter.h"
#include "capture/thread/CaptureThread.h"
#include "capture/thread/FrameBuilder.h"
#include "framework/settings/AppSettings.h"
#include "platform/capkit/Kit.h"
#include "tests/capture/CaptureTestSupport.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QMutex>
#include <QPair>
#include <QSet>

#include <memory>

#include <sys/stat.h>

using namespace capturetest;

namespace {

// Entries are separated by semicolons and their position is the index given to initCamera: 0 is
// the RK410, 1 the webcam, and 5 the last, which differs from entry 0 in letter case alone.
// Inserting an entry in front shifts the indexes used throughout the tests.
const char* const Devices = "Telvaro 2.0MP Camera;Generic Webcam|size=160x120|fps=200;5MP Camera;DFG/USB2pro;"
                            "DFG/USB2-lt;telvaro 2.0mp camera";

// Runs a capture thread on a device and stops it at the end.
struct Running {
    // With no width given, the one-argument initCamera is called, so the thread picks the size
    // itself. The height is passed on only when the width is above zero.
    explicit Running(int index, int width = 0, int height = 0)
        : thread(std::make_unique<CaptureThread>())
        , frames(thread.get())
    {
        if (width > 0)
            thread->initCamera(index, width, height);
        else
            thread->initCamera(index);
        thread->start();
        // The thread sends nothing until startCapture is called, and the collector was attached in
        // the initialiser list, so the first frame is counted too.
        thread->startCapture();
    }
    // The thread has to be finished before the members go: Qt aborts when a running QThread is
    // destroyed, and a late frame would reach a collector that no longer exists.
    ~Running()
    {
        thread->stopThread();
        thread->wait();
    }
    // Declared before the collector, so it exists when the collector is given its pointer and
    // outlives it on destruction.
    std::unique_ptr<CaptureThread> thread;
    FrameCollector frames;
};

// Counts from the moment of the call, so a setting changed just before has time to show. One new
// frame would not do, since a pass already under way may still carry the old setting; hence the
// default of two.
QImage fresh(Running& r, int more = 2)
{
    const int seen = r.frames.count();
    r.frames.waitFor(seen + more);
    return r.frames.last();
}

} // namespace

class TestCaptureThread : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;

private slots:
    // QtTest calls this before each data row, so settings written by one row don't carry over to
    // the next.
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        describeDevices(Devices);
    }
    // Releasing the sandbox here means the old one is gone before init builds the next; assignment
    // alone would construct the new one while the old was still alive.
    void cleanup() { m_sandbox.reset(); }

    void chooseKindByWholeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("RK410") << "Telvaro 2.0MP Camera" << 0;
        QTest::newRow("portable") << "5MP Camera" << 2;
        QTest::newRow("portable, other name") << "Telvaro 5MP Cam" << 2;
        QTest::newRow("converter") << "DFG/USB2pro" << 3;
        QTest::newRow("other converter") << "DFG/USB2-lt" << 1;
        QTest::newRow("other letter case") << "telvaro 2.0mp camera" << 1;
        QTest::newRow("webcam") << "Generic Webcam" << 1;
    }
    void chooseKindByWholeName()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        // Comparing as int ties the test to the numeric values of CaptureDeviceKind, so reordering
        // that enum fails here.
        QCOMPARE(int(captureDeviceKindOf(name)), kind);
    }

    // The rows show how the team changes the size asked for: team 0 gets the smaller of a pair
    // (1600 gives 1280, 800 gives 640), team 1 the larger (1280 gives 1600, 640 gives 800), and
    // teams 2 and 3 keep it. A size outside these pairs, 1024x768, ends as 1600x1200.
    void rk410ModeAndCrop_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("team");
        QTest::addColumn<QSize>("delivered");
        QTest::newRow("1280, team 1") << 1280 << 960 << 1 << QSize(1600, 1200);
        QTest::newRow("1280, team 2") << 1280 << 960 << 2 << QSize(1280, 960);
        QTest::newRow("1600, team 0") << 1600 << 1200 << 0 << QSize(1280, 960);
        QTest::newRow("800, team 0") << 800 << 600 << 0 << QSize(640, 480);
        QTest::newRow("640, team 1") << 640 << 480 << 1 << QSize(800, 600);
        QTest::newRow("640, team 3") << 640 << 480 << 3 << QSize(640, 480);
        QTest::newRow("1024, team 2") << 1024 << 768 << 2 << QSize(1600, 1200);
        QTest::newRow("no size, team 0") << 0 << 0 << 0 << QSize(1280, 960);
        QTest::newRow("no size, team 1") << 0 << 0 << 1 << QSize(1600, 1200);
    }
    void rk410ModeAndCrop()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, team);
        QFETCH(QSize, delivered);
        // Must precede Running, whose constructor already calls initCamera, where the frame size
        // is settled.
        setCurrentTeam(team);
        Running r(0, width, height);
        QCOMPARE(r.thread->deviceKind(), CaptureDeviceKind::Rk410);
        // The crop is the total removed from both sides, not the margin on one: a 1600 wide frame
        // delivered at 1280 has a crop width of 320.
        QCOMPARE(r.thread->getFrameWidth() - r.thread->getCropWidth(), delivered.width());
        QCOMPARE(r.thread->getFrameHeight() - r.thread->getCropHeight(), delivered.height());
        AppSettings settings;
        QCOMPARE(settings.value("Device/Device Name").toString(), QString("Telvaro 2.0MP Camera"));
        // The settings keep the delivered size rather than the requested one: the first row asks
        // for 1280x960 and stores 1600x1200.
        QCOMPARE(settings.value("Device/Frame_Width").toInt(), delivered.width());
        QCOMPARE(settings.value("Device/Frame_Height").toInt(), delivered.height());
        QCOMPARE(fresh(r).size(), delivered);
        r.thread->killCamera();
    }

    // The settings file is written whole at every change: a camera started again as it was
    // leaves it as it is, and one started at another size writes it.
    void aCameraStartedAgainWritesOnlyWhatDiffers()
    {
        // Pairs the inode with the nanosecond part of the modification time. A file replaced by a
        // new one changes the inode, and one rewritten in place changes the time. A failed stat
        // gives -1 for both, which the check after the first run rules out.
        const auto fileId = [] {
            struct stat info {};
            return ::stat(QFile::encodeName(AppSettings().fileName()).constData(), &info) == 0
                ? QPair<qint64, qint64>(qint64(info.st_ino), qint64(info.st_mtim.tv_nsec))
                : QPair<qint64, qint64>(-1, -1);
        };
        {
            // The inner block ends the thread before the file is looked at, so no write from this
            // run can come later and be blamed on the next.
            Running r(1);
            fresh(r);
        }
        const auto written = fileId();
        QVERIFY(written.first >= 0);
        {
            Running r(1);
            fresh(r);
        }
        QCOMPARE(fileId(), written);
        setCurrentTeam(2);
        {
            Running r(0, 1280, 960);
            fresh(r);
        }
        QVERIFY(fileId() != written);
        QCOMPARE(AppSettings().value("Device/Device Name").toString(), QString("Telvaro 2.0MP Camera"));
        QCOMPARE(AppSettings().value("Device/Frame_Width").toInt(), 1280);
    }

    void cropTakesTheCentre()
    {
        // Team 2 leaves the requested size alone, so the two runs differ in nothing but the crop.
        setCurrentTeam(2);
        QImage full, cropped;
        {
            Running r(0, 1600, 1200);
            full = fresh(r);
            r.thread->killCamera();
        }
        {
            Running r(0, 1280, 960);
            cropped = fresh(r);
            r.thread->killCamera();
        }
        QCOMPARE(cropped.size(), QSize(1280, 960));
        // The margins are half the difference: (1600 - 1280) / 2 = 160 and (1200 - 960) / 2 = 120.
        // The format is converted first because QImage treats images of different formats as
        // unequal. The frames come from separate runs, so the device must show the same picture in
        // both.
        QCOMPARE(cropped.copy(0, 0, 1280, 960), full.copy(160, 120, 1280, 960).convertToFormat(cropped.format()));
    }

    // Contrast 0 flattens the webcam's picture but must leave the RK410's alone, while 100 changes
    // neither.
    void contrastOfFrames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<bool>("untouched");
        QTest::newRow("RK410, 100") << 0 << 100 << true;
        QTest::newRow("RK410, 0") << 0 << 0 << true;
        QTest::newRow("webcam, 100") << 1 << 100 << true;
        QTest::newRow("webcam, 0") << 1 << 0 << false;
    }
    void contrastOfFrames()
    {
        QFETCH(int, index);
        QFETCH(int, contrast);
        QFETCH(bool, untouched);
        setCurrentTeam(2);   // no crop: the whole card with its mark
        Running r(index);
        r.thread->setContrast(contrast);
        const QImage image = fresh(r);
        QVERIFY(!image.isNull());
        // The format tells which path a frame took: adjusting contrast yields RGB32, while an
        // unadjusted frame stays RGB888. Either mark colour is accepted because the two devices
        // show different ones.
        if (untouched) {
            QCOMPARE(image.format(), QImage::Format_RGB888);
            QVERIFY(centroid(image, isMarkRed).x() >= 0 || centroid(image, isMarkWhite).x() >= 0);
        } else {
            QCOMPARE(image.format(), QImage::Format_RGB32);
            // At contrast 0 each channel becomes 127, so no pixel matches the predicate and
            // centroid reports (-1, -1).
            QCOMPARE(centroid(image, [](QRgb p) { return p != qRgb(127, 127, 127); }), QPointF(-1, -1));
        }
        if (index == 0)
            r.thread->killCamera();
    }

    // Upright, the mark lies in the top left quarter. A vertical flip moves it to the bottom and a
    // horizontal one to the right, each leaving the other axis alone.
    void mirrors_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("top");
        QTest::newRow("RK410 upright") << 0 << false << false << true << true;
        QTest::newRow("RK410 flipped vertically") << 0 << true << false << true << false;
        QTest::newRow("RK410 flipped horizontally") << 0 << false << true << false << true;
        QTest::newRow("webcam upright") << 1 << false << false << true << true;
        QTest::newRow("webcam flipped vertically") << 1 << true << false << true << false;
        QTest::newRow("webcam flipped horizontally") << 1 << false << true << false << true;
    }
    void mirrors()
    {
        QFETCH(int, index);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        QFETCH(bool, left);
        QFETCH(bool, top);
        setCurrentTeam(2);
        Running r(index);
        r.thread->setFlipVertical(vertical);
        r.thread->setFlipHorizontal(horizontal);
        // The two flips are set one after the other while frames keep coming. These frames are
        // thrown away so that none built between the setters is judged.
        fresh(r);
        const QPointF c = centroid(fresh(r), index == 0 ? isMarkWhite : isMarkRed);
        // Without this check a missing mark would pass as top left, since -1 is also below 0.5.
        QVERIFY(c.x() >= 0);
        QCOMPARE(c.x() < 0.5, left);
        QCOMPARE(c.y() < 0.5, top);
        if (index == 0)
            r.thread->killCamera();
    }

    // The rows agree with 127 + (in - 127) * contrast / 100, held within 0 to 255. At 200 an input
    // of 126 gives 127 - 2 = 125, and 200 gives 127 + 146 = 273, cut to 255. At -100 an input of
    // 255 gives -1, raised to 0.
    void contrastFormula_data()
    {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("100 keeps") << 100 << 37 << 37;
        QTest::newRow("0 flat") << 0 << 250 << 127;
        QTest::newRow("-100 inverts 0") << -100 << 0 << 254;
        QTest::newRow("-100 inverts 255") << -100 << 255 << 0;
        QTest::newRow("200 clamps low") << 200 << 0 << 0;
        QTest::newRow("200 truncates toward zero") << 200 << 126 << 125;
        QTest::newRow("200 keeps the middle") << 200 << 127 << 127;
        QTest::newRow("200 clamps high") << 200 << 200 << 255;
    }
    void contrastFormula()
    {
        QFETCH(int, contrast);
        QFETCH(int, in);
        QFETCH(int, out);
        QImage image(2, 1, QImage::Format_RGB888);
        image.fill(QColor(in, in, in));
        const QImage adjusted = adjustContrast(image, contrast);
        QCOMPARE(adjusted.format(), QImage::Format_RGB32);
        QCOMPARE(adjusted.pixel(1, 0), qRgba(out, out, out, 255));

        // The filter has to give the same results as adjustContrast. It is never enabled
        // explicitly, so these rows also require a new filter to be enabled.
        ContrastFilter filter;
        filter.setContrast(contrast);
        uint8_t src[8] = { uint8_t(in), uint8_t(in), uint8_t(in), uint8_t(in), 0, 0, 0, 0 };
        uint8_t dst[8] = {};
        capkit::Frame source{ { capkit::ColourRgb32, 1, 1 }, src };
        capkit::Frame destination{ { capkit::ColourRgb32, 1, 1 }, dst };
        QVERIFY(filter.transform(source, destination));
        // Here the two differ: adjustContrast sets alpha to 255, while the filter runs the fourth
        // byte through the formula, so 250 at contrast 0 becomes 127.
        QCOMPARE(int(dst[3]), out);   // the fourth byte too
    }

    // A frame built into the memory of an earlier one reads exactly as one built afresh;
    // memory that a copy still shares is never written over.
    void framesBuiltIntoUsedMemory_data()
    {
        QTest::addColumn<int>("kind");   // 0 RK410, 1 generic, 2 kit
        QTest::addColumn<int>("crop");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("contrast");
        QTest::newRow("RK410 whole") << 0 << 0 << false << false << 100;
        QTest::newRow("RK410 cropped, mirrored") << 0 << 8 << true << true << 100;
        QTest::newRow("RK410 with contrast") << 0 << 0 << false << true << 160;
        QTest::newRow("generic") << 1 << 0 << true << false << 100;
        QTest::newRow("generic with contrast") << 1 << 0 << false << false << 40;
        QTest::newRow("kit") << 2 << 0 << true << true << 100;
    }
    void framesBuiltIntoUsedMemory()
    {
        QFETCH(int, kind);
        QFETCH(int, crop);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(int, contrast);
        const int w = 41, h = 30;   // odd rows: the kit's lines are padded
        // For the kit a line takes 41 * 3 + 5 = 128 bytes, for the others 123. QImage aligns its
        // own RGB888 lines to 124, so neither layout can be copied as a single block.
        const int stride = kind == 2 ? w * 3 + 5 : w * 3;
        // The same byte differs by 13 between seeds 1 and 2, so anything left over from the
        // earlier frame shows up in the comparison.
        auto raw = [&](int seed) {
            std::vector<uchar> bytes(size_t(stride) * h);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = uchar((i * 7 + size_t(seed) * 13) & 0xFF);
            return bytes;
        };
        const FrameOptions options{ horizontal, vertical, contrast };
        auto buildInto = [&](QImage& frame, const std::vector<uchar>& bytes) {
            if (kind == 0)
                FrameBuilder::rk410(frame, bytes.data(), w, h, crop, crop, options);
            else if (kind == 1)
                FrameBuilder::generic(frame, bytes.data(), w, h, options);
            else
                FrameBuilder::kit(frame, bytes.data(), w, h, stride, options);
        };
        const auto first = raw(1), second = raw(2);
        QImage afresh;
        buildInto(afresh, second);
        QCOMPARE(afresh.size(), QSize(w - crop, h - crop));

        QImage frame;
        buildInto(frame, first);
        // constBits is used because bits would detach a shared image and so change the very
        // address being compared.
        const uchar* memory = frame.constBits();
        buildInto(frame, second);
        QCOMPARE(frame.constBits(), memory);
        QCOMPARE(frame, afresh);

        // This copy shares its pixels with frame, so the next build has to move to other memory.
        // The deep copy below is the reference that proves the shared pixels stayed as they were.
        const QImage held = frame;
        const QImage heldAsItWas = held.copy();
        buildInto(frame, first);
        QVERIFY(frame.constBits() != held.constBits());
        QCOMPARE(held, heldAsItWas);

        // With no source bytes the frame must become null rather than go on showing the previous
        // picture.
        buildInto(frame, {});
        QVERIFY(frame.isNull());
    }

    // A receiver that lets go of each frame at once gets the frames whole, in order, from
    // memory used again.
    void framesFromUsedMemoryAreWhole()
    {
        auto thread = std::make_unique<CaptureThread>();
        QMutex lock;
        QList<uint32_t> numbers;
        QSet<const uchar*> memory;
        bool whole = true;
        // The direct connection runs the lambda on the capture thread during the emission. It
        // notes the number and the address but keeps no QImage, so nothing shares the memory when
        // the next frame is built.
        QObject::connect(thread.get(), &CaptureThread::captureDone, thread.get(), [&](QImage* image) {
            QMutexLocker locker(&lock);
            numbers << frameNumber(*image);
            memory << image->constBits();
            whole = whole && image->size() == QSize(160, 120);
        }, Qt::DirectConnection);
        thread->initCamera(1);
        thread->start();
        thread->startCapture();
        auto seen = [&] {
            QMutexLocker locker(&lock);
            return numbers.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(seen() >= 12, 10000);
        thread->stopThread();
        QVERIFY(thread->wait(5000));
        // The thread has ended, so the results can be read from here on without the lock.
        QVERIFY(whole);
        // The simulated webcam may hand the same picture twice; never an older one.
        for (int i = 1; i < numbers.size(); ++i)
            QVERIFY(numbers.at(i) >= numbers.at(i - 1));
        // The loop accepts equal neighbours, so a picture that never changed would get through it;
        // this check catches that.
        QVERIFY(numbers.last() > numbers.first());
        // At least 12 frames came from at most two addresses, which shows that memory is reused
        // instead of allocated per frame.
        QVERIFY(memory.size() <= 2);
    }

    void contrastFilterCopiesWhenDisabled()
    {
        ContrastFilter filter;
        QCOMPARE(QString::fromStdWString(filter.getFilterInfo().name), QString("Contrast"));
        QCOMPARE(filter.getFilterInfo().filterClass, 2);
        std::vector<capkit::FrameType> types;
        filter.getSupportedInputTypes(types);
        QCOMPARE(int(types.size()), 3);
        // Contrast 0 would turn each byte into 127 if the filter were active, so finding 1, 2, 3
        // in the destination proves a plain copy. Only three bytes are compared because an RGB24
        // pixel has no fourth.
        filter.setContrast(0);
        filter.setEnabled(false);
        uint8_t src[4] = { 1, 2, 3, 4 };
        uint8_t dst[4] = {};
        capkit::Frame source{ { capkit::ColourRgb24, 1, 1 }, src };
        capkit::Frame destination{ { capkit::ColourRgb24, 1, 1 }, dst };
        QVERIFY(filter.transform(source, destination));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(dst), 3), QByteArray("\x01\x02\x03"));
        capkit::Frame none{ { capkit::ColourRgb24, 1, 1 }, nullptr };
        QVERIFY(!filter.transform(source, none));
    }

    void stopWhileWaitingEndsAfterOnePass()
    {
        CaptureThread thread;
        thread.initCamera(1);
        FrameCollector frames(&thread);
        thread.start();
        QTest::qWait(20);
        QCOMPARE(frames.count(), 0);   // waiting for startCapture
        // Has to wake a thread still waiting for a startCapture that never comes; otherwise the
        // wait below would time out.
        thread.stopThread();
        QVERIFY(thread.wait(5000));
        QCOMPARE(frames.count(), 1);   // the one more pass
    }

    void noFramesAfterKillingTheRk410()
    {
        Running r(0);
        QVERIFY(r.frames.waitFor(2));
        r.thread->killCamera();
        // Read after killCamera has returned: from then on no frame may arrive, though the thread
        // itself goes on running until Running stops it.
        const int after = r.frames.count();
        QTest::qWait(150);
        QCOMPARE(r.frames.count(), after);
        QVERIFY(r.thread->isStarted());
    }

    // Without initCamera there is no device, so startCapture yields no frames whatsoever. An index
    // that names no device behaves differently and yields empty ones.
    void threadWithoutDeviceTouchesNothing()
    {
        CaptureThread thread;
        FrameCollector frames(&thread);
        thread.start();
        thread.startCapture();
        QTest::qWait(80);
        thread.stopThread();
        QVERIFY(thread.wait(5000));
        QCOMPARE(frames.count(), 0);
        QCOMPARE(thread.deviceKind(), CaptureDeviceKind::None);
    }

    void guiCallGetsTheDeviceWithinAPass()
    {
        Running r(1);
        QVERIFY(r.frames.waitFor(2));
        const int before = r.frames.count();
        r.thread->killCamera();
        // A loop that released the device and took it straight back could keep the caller waiting
        // for many passes, which would show here as more than two extra frames.
        QVERIFY(r.frames.count() - before <= 2);
    }

    void stopFromAnotherThreadWhileGuiHoldsTheDevice()
    {
        Running r(1);
        QVERIFY(r.frames.waitFor(1));
        // stopThread from a kit-like thread while the GUI thread waits in killCamera
        std::thread other([&] { r.thread->stopThread(); });
        // Either call may come first, and neither may block the other for good. The join must come
        // before the scope ends because the lambda refers to r. Running's destructor then calls
        // stopThread a second time, so repeated stops must be harmless.
        r.thread->killCamera();
        other.join();
        QVERIFY(r.thread->wait(5000));
    }

    void secondInitCameraKeepsTheOpenDevice()
    {
        Running r(0);
        QVERIFY(r.frames.waitFor(1));
        // Called while the first device is open: the kind and the frame size must stay those of
        // the RK410, and frames must keep coming.
        r.thread->initCamera(1);   // the webcam's index: only the index changes
        QCOMPARE(r.thread->deviceKind(), CaptureDeviceKind::Rk410);
        const int seen = r.frames.count();
        QVERIFY(r.frames.waitFor(seen + 2));
        QCOMPARE(r.frames.last().width(), r.thread->getFrameWidth() - r.thread->getCropWidth());
        r.thread->killCamera();
    }

    void unnamedIndexGivesEmptyFrames()
    {
        CaptureThread thread;
        FrameCollector frames(&thread);
        // The list ends at index 5, so 15 names nothing. The thread still makes its passes, but
        // the size is 0 and the images are null.
        thread.initCamera(15);
        QCOMPARE(thread.getFrameWidth(), 0);
        thread.start();
        thread.startCapture();
        QVERIFY(frames.waitFor(2));
        thread.stopThread();
        QVERIFY(thread.wait(5000));
        QVERIFY(frames.last().isNull());
        QCOMPARE(AppSettings().value("Device/Frame_Width").toInt(), 0);
    }

    void earlierCopiesKeepTheirFrames()
    {
        Running r(1);
        QVERIFY(r.frames.waitFor(3));
        // These images share their pixels with the collector's, so the thread must build later
        // frames elsewhere. Were the memory reused, the numbers read again below would have
        // changed.
        const QList<QImage> firstThree = r.frames.frames().mid(0, 3);
        QVERIFY(r.frames.waitFor(8));
        QVERIFY(frameNumber(firstThree[0]) < frameNumber(firstThree[1]));
        QVERIFY(frameNumber(firstThree[1]) < frameNumber(firstThree[2]));
        const QList<QImage> later = r.frames.frames();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(frameNumber(later[i]), frameNumber(firstThree[i]));
        QVERIFY(frameNumber(later.last()) > frameNumber(firstThree[2]));
        QCOMPARE(r.frames.threads().first(), static_cast<QThread*>(r.thread.get()));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it, as done below.
CORVANE_TEST_MAIN(TestCaptureThread)
#include "tst_capturethread.moc"
