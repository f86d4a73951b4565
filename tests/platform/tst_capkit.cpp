/*
 * Drives the capture kit against simulated devices and checks what comes out: which names open,
 * which settings are refused, in what order frames travel and what ends up in a recorded AVI. A
 * typical test describes its devices, opens a Grabber, sets format, sink, filter and listener
 * while the stream is stopped, then starts it. From there callbacks arrive on another thread, so
 * results come back through CallLog and Listener, both guarded by a mutex, and the test waits on a
 * condition or a promise instead of a fixed time. Recording tests must stop the stream and replace
 * the sink before they read the file, because that is what finishes it. The tests of a full disk
 * and of loading the video library use AviWriter and AvLibrary directly, without a Grabber.
 */
#include "platform/capkit/AvLibrary.h"
#include "platform/capkit/AviWriter.h"
#include "platform/capkit/FrameFilter.h"
#include "platform/capkit/FrameHandlerSink.h"
#include "platform/capkit/Grabber.h"
#include "platform/capkit/GrabberListener.h"
#include "platform/capkit/Kit.h"
#include "platform/capkit/KitSim.h"
#include "platform/capkit/MediaStreamSink.h"
#include "platform/capkit/Properties.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/platform/AviReader.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TmpfsMount.h"
#include "tests/support/TestMain.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <sys/stat.h>

using namespace capkit;

namespace {

// Shared order of what the kit calls, with the frame number.
struct CallLog {
    // Guards calls: the stream's thread adds entries while the test thread may be reading them.
    std::mutex lock;
    QStringList calls;
    void add(const QString& what)
    {
        std::lock_guard<std::mutex> l(lock);
        calls << what;
    }
    // Returns a copy and, despite its name, does not empty the log. Sizes taken later therefore
    // count from the first call, which the dropped-frame check in
    // framesPassFilterSinkAndListenerInOrder depends on.
    QStringList take()
    {
        std::lock_guard<std::mutex> l(lock);
        return calls;
    }
};

// A pass-through filter that leaves one log entry per transform, so a test can see whether and
// when the stream reached it. It takes RGB24 only, so the tests using it set an RGB24 format.
class LoggingFilter : public FrameFilterImpl<LoggingFilter>
{
public:
    explicit LoggingFilter(CallLog* log) : m_log(log) {}
    static FilterInfo getStaticFilterInfo() { return { L"Logging", FilterClassTransform }; }
    void getSupportedInputTypes(std::vector<FrameType>& types) const override { types = { { ColourRgb24 } }; }
    bool getTransformOutputTypes(const FrameType& in, std::vector<FrameType>& out) const override
    {
        // The sole output offered is the input type itself, which is what lets transform copy the
        // source's byte count into the destination.
        out = { in };
        return true;
    }
    bool transform(const Frame& source, Frame& destination) override
    {
        // Logged before the verdict, so a frame that is refused through dropAll still leaves a
        // "filter" entry.
        m_log->add("filter");
        memcpy(destination.data, source.data, source.type.bufferSize());
        return !dropAll;
    }
    // A plain bool without a lock: change it only while the stream is stopped, as the test does
    // between stopLive and the next startLive.
    bool dropAll = false;

private:
    // Borrowed, not owned. The log has to outlive the filter, so tests declare it first.
    CallLog* m_log;
};

// Takes whatever frame type it is offered and keeps no pixels; it notes just the number of each
// delivered frame, to be compared with the filter's and the listener's entries.
class LoggingSink : public Sink
{
public:
    explicit LoggingSink(CallLog* log) : m_log(log) {}

protected:
    bool begin(const FrameType&) override { return true; }
    void deliver(const Frame&, uint32_t number, MemBufferPtr&) override { m_log->add(QString("sink %1").arg(number)); }

private:
    CallLog* m_log;
};

// Collects what a Grabber reports and lets the test thread sleep until a condition on it holds.
// The optional log puts its calls in line with those of the filter and the sink; the optional
// onFrame lets a test act in the middle of a callback.
class Listener : public GrabberListener
{
public:
    explicit Listener(CallLog* log = nullptr) : m_log(log) {}
    void frameReady(Grabber&, MemBufferPtr buffer, uint32_t number) override
    {
        if (m_log)
            m_log->add(QString("listener %1").arg(number));
        {
            // The lock covers only the bookkeeping and is released before onFrame runs. A hook may
            // block for long, as in listenerStaysRegisteredUntilItsCallbackReturns, and holding
            // the lock there would block waitFor as well.
            std::lock_guard<std::mutex> l(lock);
            numbers << number;
            lastBuffer = buffer;
        }
        if (onFrame)
            onFrame(number);
        // Comes after the hook, so a sleeping waiter is normally woken once onFrame has returned,
        // though the number was stored before it.
        changed.notify_all();
    }
    void deviceLost(Grabber&) override
    {
        // The count and the thread id change under one lock, so a waiter that sees lost above zero
        // also sees the thread that reported it.
        std::lock_guard<std::mutex> l(lock);
        ++lost;
        lostOnThread = std::this_thread::get_id();
        changed.notify_all();
    }
    // Hang guard only.
    bool waitFor(std::function<bool()> done)
    {
        std::unique_lock<std::mutex> l(lock);
        // The predicate runs with the lock held, so it may read numbers and lost directly but must
        // not lock again: std::mutex is not recursive. After ten seconds the predicate's last
        // value is returned, and the caller's QVERIFY fails instead of hanging.
        return changed.wait_for(l, std::chrono::seconds(10), done);
    }
    // Set it before startLive; it is called from the stream's thread without the lock, and what it
    // captures by reference must live until the stream has stopped.
    std::function<void(uint32_t)> onFrame;
    std::mutex lock;
    std::condition_variable changed;
    QList<uint32_t> numbers;
    // Keeps a reference to the newest buffer until the next frame replaces it or a test resets it,
    // even after the listener has been removed.
    MemBufferPtr lastBuffer;
    int lost = 0;
    std::thread::id lostOnThread;

private:
    CallLog* m_log;
};

} // namespace

class TestCapKit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no row inherits knobs or
    // devices from the one before. Tests that need paced frames switch the fast mode off
    // themselves.
    void init()
    {
        sim::reset();
        sim::setAsFastAsPossible(true);
        InitLibrary();
    }
    // The library is shut down before the simulation under it is reset. Grabbers are locals of the
    // test functions and are already destroyed by now.
    void cleanup()
    {
        ExitLibrary();
        sim::reset();
        simdevices::clearDescription();
    }

    // Each row tries two names in turn on one Grabber. The description lists the plugged devices,
    // separated by semicolons, and openName is the device that should be open after both attempts.
    void opening_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstOpens");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondOpens");
        QTest::addColumn<QString>("openName");
        QTest::newRow("only the second name") << "Telvaro 5MP Cam" << "5MP Camera" << false << "Telvaro 5MP Cam" << true
                                              << "Telvaro 5MP Cam";
        QTest::newRow("only the first name") << "5MP Camera" << "5MP Camera" << true << "Telvaro 5MP Cam" << false
                                             << "5MP Camera";
        QTest::newRow("a generic name") << "Generic Webcam;5MP Camera" << "Generic Webcam" << false << "5MP Camera"
                                        << true << "5MP Camera";
        QTest::newRow("not described") << "" << "5MP Camera" << false << "DFG/USB2pro" << false << "";
    }
    void opening()
    {
        QFETCH(QString, description);
        QFETCH(QString, first);
        QFETCH(bool, firstOpens);
        QFETCH(QString, second);
        QFETCH(bool, secondOpens);
        QFETCH(QString, openName);
        simdevices::setDescription(description.toStdString());
        Grabber grabber;
        QCOMPARE(grabber.openDev(first.toStdString()), firstOpens);
        QCOMPARE(grabber.openDev(second.toStdString()), secondOpens);
        // Checked after both attempts, so the row "only the first name" also shows that a failed
        // openDev leaves the device opened before it in place: the second name is refused and
        // getDevName still gives "5MP Camera".
        QCOMPARE(grabber.isDevValid(), !openName.isEmpty());
        QCOMPARE(QString::fromStdString(grabber.getDevName()), openName);
    }

    // The two devices differ in what they accept: the converter has input channels and video
    // norms, while the camera refuses even channel 0. A refused setting returns false and does not
    // throw.
    void formats()
    {
        simdevices::setDescription("5MP Camera;DFG/USB2pro");
        Grabber converter;
        QVERIFY(converter.openDev("DFG/USB2pro"));
        QVERIFY(!converter.setVideoFormat("RGB24 (768x526)"));
        // The refused 768x526 must leave the earlier format standing, here the one the device
        // opened with.
        QCOMPARE(QString(converter.getVideoFormat().c_str()), QString("RGB24 (768x576)"));
        QVERIFY(converter.setInputChannel(0));
        QVERIFY(!converter.setInputChannel(4));
        QVERIFY(converter.setVideoNorm("PAL_B"));
        QVERIFY(!converter.setVideoNorm("SECAM"));

        Grabber portable;
        QVERIFY(portable.openDev("5MP Camera"));
        QCOMPARE(QString(portable.getVideoFormat().c_str()), QString("RGB24 (2000x1500)"));
        QVERIFY(!portable.setVideoFormat("RGB24 (1280x960)"));
        QVERIFY(portable.setVideoFormat("RGB32 (640x480)"));
        QVERIFY(!portable.setInputChannel(0));
        QVERIFY(portable.startLive(false));
        // While live, a new format, a new sink and a second start are each refused. The format is
        // one that would differ from the current RGB32, so the refusal comes from the running
        // stream and not from an unchanged value.
        QVERIFY(!portable.setVideoFormat("RGB24 (640x480)"));
        QVERIFY(!portable.setSinkType(FrameHandlerSink::create(ColourRgb24, 5)));
        QVERIFY(!portable.startLive(false));
        QVERIFY(portable.closeDev());   // stops the stream first
        QVERIFY(!portable.isLive());
        // The converter is still open here but was never started, so an open device by itself must
        // not account for a thread.
        QCOMPARE(sim::kitThreadsAlive(), 0);
    }

    void noDeviceOpensAfterExitLibrary()
    {
        simdevices::setDescription("5MP Camera");
        ExitLibrary();
        Grabber grabber;
        QVERIFY(!grabber.openDev("5MP Camera"));
        // Shows that the same Grabber object works again after a restart of the library, and
        // leaves it initialised for the ExitLibrary in cleanup.
        InitLibrary();
        QVERIFY(grabber.openDev("5MP Camera"));
    }

    // Checks the route of a frame through filter, sink and listener, then that a frame the filter
    // refuses never gets to the listener.
    void framesPassFilterSinkAndListenerInOrder()
    {
        simdevices::setDescription("5MP Camera");
        CallLog log;
        LoggingFilter filter(&log);
        Listener listener(&log);
        // Declared after the log, the filter and the listener it points to, so it is destroyed
        // before them.
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        QVERIFY(grabber.setVideoFormat("RGB24 (640x480)"));
        QVERIFY(grabber.setSinkType(std::make_shared<LoggingSink>(&log)));
        grabber.setDeviceFrameFilters(&filter);
        grabber.addListener(&listener, RegisterMask);
        QVERIFY(grabber.startLive(false));
        QVERIFY(listener.waitFor([&] { return listener.numbers.size() >= 3; }));
        grabber.stopLive();
        const QStringList calls = log.take();
        // Each frame adds three entries, so the first three frames give 3 × 3 = 9. The listener
        // logs before it stores the number, so nine are present once three numbers are seen; more
        // frames may have followed before stopLive, hence mid.
        QCOMPARE(calls.mid(0, 9), (QStringList{ "filter", "sink 0", "listener 0", "filter", "sink 1", "listener 1",
                                       "filter", "sink 2", "listener 2" }));

        filter.dropAll = true;   // a refused transform drops the frame
        const int before = listener.numbers.size();
        QVERIFY(grabber.startLive(false));
        // The log still holds the first run, so the bound is its old size plus three. Refused
        // frames add "filter" entries, so passing it proves that several frames really were
        // offered before the listener's count is compared.
        QTRY_VERIFY(log.take().size() > calls.size() + 3);
        grabber.stopLive();
        QCOMPARE(listener.numbers.size(), before);
    }

    void deviceLostOnlyListenerGetsNoFrames()
    {
        simdevices::setDescription("5MP Camera");
        Listener listener;
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        grabber.addListener(&listener, DeviceLostEvent);
        auto sink = FrameHandlerSink::create(ColourRgb24, 5);
        QVERIFY(grabber.setSinkType(sink));
        QVERIFY(grabber.startLive(false));
        // Waits until a frame has reached the sink; without this the empty list below could simply
        // mean that the stream had delivered nothing yet.
        QTRY_VERIFY(sink->getLastAcqMemBuffer());
        grabber.stopLive();
        QVERIFY(listener.numbers.isEmpty());
    }

    // First one locked buffer must keep its number and bytes while the stream goes on around it;
    // then, with the whole ring of five locked, frames must be dropped rather than written over a
    // locked buffer.
    void lockedBuffersAreNeverWritten()
    {
        simdevices::setDescription("5MP Camera");
        sim::forceBufferSize("5MP Camera", 63, 21);   // odd width: rows padded to 4 bytes
        auto sink = FrameHandlerSink::create(ColourRgb24, 5);
        Listener listener;
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        QVERIFY(grabber.setSinkType(sink));
        grabber.addListener(&listener, RegisterMask);
        QVERIFY(grabber.startLive(false));
        QVERIFY(listener.waitFor([&] { return !listener.numbers.isEmpty(); }));
        MemBufferPtr held = sink->getLastAcqMemBuffer();
        QVERIFY(held);
        held->lock();
        QCOMPARE(held->bytesPerLine(), 192);   // 63 × 3 = 189, padded
        QCOMPARE(held->bytesPerLine() % 4, 0);
        QCOMPARE(held->width(), 63);
        QCOMPARE(held->colourFormat(), ColourRgb24);
        const uint32_t number = held->frameNumber();
        // A deep copy of the pixels, taken while the buffer is locked, to compare with after more
        // frames have passed.
        const QByteArray bytes(reinterpret_cast<const char*>(held->data()), int(held->size()));
        const int seen = listener.numbers.size();
        // Ten more frames are twice the ring of five, so a buffer that ignored its lock would have
        // been reused by then.
        QVERIFY(listener.waitFor([&] { return listener.numbers.size() >= seen + 10; }));
        QCOMPARE(held->frameNumber(), number);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(held->data()), int(held->size())), bytes);
        // The sink must have carried on with the remaining buffers, not stalled on the locked one.
        QVERIFY(sink->getLastAcqMemBuffer()->frameNumber() > number);
        grabber.stopLive();
        held->unlock();
        held.reset();

        // every buffer locked: frames are dropped, none queued
        grabber.removeListener(&listener, AllEvents);
        // The removed listener would still hold its last buffer, so that reference is dropped
        // before the test gathers the ring itself.
        listener.lastBuffer.reset();
        std::vector<MemBufferPtr> all;
        QVERIFY(grabber.startLive(false));
        QElapsedTimer guard;
        guard.start();
        // Polls for the newest buffer and locks it if it is not yet in the list. The same one may
        // come back many times between frames, which is why it is searched for first. The clock
        // ends the loop if fewer than five distinct buffers turn up.
        while (all.size() < 5 && guard.elapsed() < 10000) {
            MemBufferPtr b = sink->getLastAcqMemBuffer();
            if (std::find(all.begin(), all.end(), b) == all.end()) {
                b->lock();
                all.push_back(b);
            }
        }
        QCOMPARE(int(all.size()), 5);
        // Frames may already have been dropped before this point, so the growth is measured from a
        // baseline and not from zero.
        const uint64_t dropped = sink->droppedFrames();
        QTRY_VERIFY(sink->droppedFrames() > dropped + 3);
        grabber.stopLive();
        for (auto& b : all)
            b->unlock();
    }

    // Holds a callback open with two promises: entered tells the test that the callback is
    // running, release lets it go on. In between, removal is requested from the test thread.
    void listenerStaysRegisteredUntilItsCallbackReturns()
    {
        simdevices::setDescription("5MP Camera");
        std::promise<void> entered;
        std::promise<void> release;
        auto releaseFuture = release.get_future().share();
        bool first = true;
        Listener listener;
        listener.onFrame = [&](uint32_t) {
            if (!first)
                return;
            // Only the first frame takes part. A second set_value on the same promise would throw
            // std::future_error, so later frames return at once.
            first = false;
            entered.set_value();
            releaseFuture.wait();
        };
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        grabber.addListener(&listener, RegisterMask);
        QVERIFY(grabber.startLive(false));
        QVERIFY(entered.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready);
        // Must return while the callback is still blocked: release is set further down on this
        // same thread, so waiting here for the callback would be a deadlock.
        grabber.removeListener(&listener, AllEvents);
        QVERIFY(grabber.isListenerRegistered(&listener));
        release.set_value();
        // Polled because the registration ends some time after the callback has been released, on
        // the other thread.
        QTRY_VERIFY(!grabber.isListenerRegistered(&listener));
        grabber.stopLive();
    }

    // Lost through the knob, or by taking away the file the description names as its plug.
    void deviceLossTellsEachListenerOnce_data()
    {
        QTest::addColumn<bool>("byPlug");
        QTest::newRow("knob") << false;
        QTest::newRow("plug file") << true;
    }
    void deviceLossTellsEachListenerOnce()
    {
        QFETCH(bool, byPlug);
        QTemporaryDir dir;
        const QString plug = dir.filePath("plug");
        // The temporary QFile creates an empty file and closes it at the end of the statement. The
        // plug has to exist before the device is opened.
        QVERIFY(QFile(plug).open(QIODevice::WriteOnly));
        simdevices::setDescription(("5MP Camera|plug=" + plug).toStdString());
        Listener a, b;
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        grabber.addListener(&a, RegisterMask);
        grabber.addListener(&b, RegisterMask);
        QVERIFY(grabber.startLive(false));
        QVERIFY(a.waitFor([&] { return !a.numbers.isEmpty(); }));
        if (byPlug)
            QVERIFY(QFile::remove(plug));
        else
            sim::triggerDeviceLost("5MP Camera");
        // Waiting for the first listener alone says nothing about the second, so the counts are
        // compared only after the stream has gone down as well.
        QVERIFY(a.waitFor([&] { return a.lost > 0; }));
        QTRY_VERIFY(!grabber.isLive());
        QCOMPARE(a.lost, 1);
        QCOMPARE(b.lost, 1);
        // deviceLost arrives on a thread other than the test's, so a handler has to guard whatever
        // it shares.
        QVERIFY(a.lostOnThread != std::this_thread::get_id());
        QVERIFY(!grabber.isDevValid());
        Grabber other;
        // A lost device stays closed to a fresh Grabber too, until it is plugged back in the same
        // way it was taken away.
        QVERIFY(!other.openDev("5MP Camera"));
        if (byPlug)
            QVERIFY(QFile(plug).open(QIODevice::WriteOnly));
        else
            sim::replug("5MP Camera");
        QVERIFY(other.openDev("5MP Camera"));
    }

    void heldParameterTransferBlocksTransform()
    {
        simdevices::setDescription("5MP Camera");
        CallLog log;
        LoggingFilter filter(&log);
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        grabber.setVideoFormat("RGB24 (640x480)");
        grabber.setDeviceFrameFilters(&filter);
        // Begun before the stream starts, so that even the first frame finds the transfer open.
        // The filter logs at the top of transform, so an empty log means that it was not entered.
        filter.beginParamTransfer();
        QVERIFY(grabber.startLive(false));
        // Frames run as fast as possible here, so the short wait gives a transform that was not
        // held back time to show up in the log.
        QTest::qWait(30);
        QVERIFY(log.take().isEmpty());
        filter.endParamTransfer();
        QTRY_VERIFY(!log.take().isEmpty());
        grabber.stopLive();
    }

    // One write to one element per row. Values are doubles for every kind of element: a switch is
    // given as 0.0 or 1.0 and whole-number ranges are converted on writing. The rows marked false
    // must be refused, such as gain 64 where 63 is still accepted.
    void properties_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("element");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("write");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exposure time") << "Exposure" << "Value" << 0.0333 << 0.1 << true;
        QTest::newRow("exposure too long") << "Exposure" << "Value" << 0.0333 << 2.5 << false;
        QTest::newRow("exposure auto") << "Exposure" << "Auto" << 1.0 << 0.0 << true;
        QTest::newRow("auto reference") << "Exposure" << "Auto Reference" << 128.0 << 160.0 << true;
        QTest::newRow("gain") << "Gain" << "Value" << 8.0 << 63.0 << true;
        QTest::newRow("gain out of range") << "Gain" << "Value" << 8.0 << 64.0 << false;
        QTest::newRow("gain auto") << "Gain" << "Auto" << 0.0 << 1.0 << true;
        QTest::newRow("white balance auto") << "White Balance" << "Auto" << 1.0 << 0.0 << true;
        QTest::newRow("green") << "White Balance" << "White Balance Green" << 64.0 << 83.0 << true;
        QTest::newRow("colour enhancement") << "Color Enhancement" << "Value" << 0.0 << 1.0 << true;
        QTest::newRow("GPIO input is read-only") << "GPIO" << "GP In" << 0.0 << 1.0 << false;
    }
    void properties()
    {
        QFETCH(QString, item);
        QFETCH(QString, element);
        QFETCH(double, initial);
        QFETCH(double, write);
        QFETCH(bool, accepted);
        simdevices::setDescription("5MP Camera");
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        PropertyItemsPtr items = grabber.getAvailableVCDProperties();
        auto found = items->findItem(item.toStdString());
        QVERIFY(found);
        auto el = found->findElement(element.toStdString());
        QVERIFY(el);
        auto abs = el->getAbsoluteValueInterface();
        auto sw = el->getSwitchInterface();
        auto range = el->getRangeInterface();
        // An element may offer several interfaces. Reading tries absolute value, switch and range
        // in that order, and the write below follows the same order, so the value is read back
        // through the interface that wrote it.
        const auto get = [&] { return abs ? abs->getValue() : sw ? double(sw->getSwitch()) : double(range->getValue()); };
        QCOMPARE(get(), initial);
        bool threw = false;
        try {
            if (abs)
                abs->setValue(write);
            else if (sw)
                sw->setSwitch(write != 0);
            else
                range->setValue(int(write));
        } catch (const Error&) {
            threw = true;
        }
        QCOMPARE(!threw, accepted);
        // A refused write must leave the old value: exposure 2.5 throws and 0.0333 is still read.
        QCOMPARE(get(), accepted ? write : initial);
        // Just the accepted write is logged; neither opening the device, nor reading, nor a
        // refused write may add an entry.
        QCOMPARE(int(sim::propertyLog("5MP Camera").size()), accepted ? 1 : 0);
    }

    void simpleAccessPushesAndRemovals()
    {
        simdevices::setDescription("5MP Camera");
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        SimplePropertyAccess access(grabber.getAvailableVCDProperties());
        QVERIFY(access.isOnePushAvailable(VCDID_WhiteBalance));
        // The push takes effect at once: the red and blue values are read straight afterwards,
        // without waiting for a frame.
        access.push(VCDID_WhiteBalance);
        QCOMPARE(access.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed), 80);
        QCOMPARE(access.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue), 48);
        QVERIFY(access.getAuto(VCDID_Exposure));
        QVERIFY(!access.getAuto(VCDID_Gain));

        sim::setGpio("5MP Camera", 1);
        auto gpio = grabber.getAvailableVCDProperties()->findItem(VCDID_GPIO);
        // Changing the pin is not enough. GP In keeps its old 0 until the GPIORead button is
        // pushed, and then shows 1.
        QCOMPARE(gpio->findElement(VCDElement_GPIOIn)->getRangeInterface()->getValue(), 0);
        gpio->findElement(VCDElement_GPIORead)->getButtonInterface()->push();
        QCOMPARE(gpio->findElement(VCDElement_GPIOIn)->getRangeInterface()->getValue(), 1);

        // The access object was created before the removal, so this also shows that it follows the
        // device and does not answer from what was there at its creation.
        sim::remove("5MP Camera", VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
        QVERIFY(!access.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue));
        QVERIFY_EXCEPTION_THROWN(access.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue), Error);
        QVERIFY(!grabber.getAvailableVCDProperties()->findItem(VCDID_WhiteBalance)->findElement(
            VCDElement_WhiteBalanceBlue));
        // Makes writes to gain fail with Error, the type that out-of-range values raise too, so a
        // caller needs one handler for both.
        sim::setThrowing("5MP Camera", VCDID_Gain, true);
        QVERIFY_EXCEPTION_THROWN(access.setValue(VCDID_Gain, 4), Error);
    }

    void recordsUprightUncompressedAvi()
    {
        simdevices::setDescription("5MP Camera");
        QTemporaryDir dir;
        const QString path = dir.filePath("V.avi");
        auto sink = MediaStreamSink::create(MediaStreamContainer::create(MediaStreamContainer::AviContainer));
        QVERIFY(sink->setFilename(path.toStdString()));
        // The stream starts with the sink paused, so its first frames are seen by the listener but
        // not written.
        sink->setSinkMode(SinkPause);
        Listener listener;
        std::promise<void> done;
        // The sink gets a frame before the listener does, so a mode set here applies from the next
        // frame on. Run at 4 makes 5 the first one written; pause at 29 comes after 29 has been
        // written. That gives 29 - 5 + 1 = 25 frames.
        listener.onFrame = [&](uint32_t n) {
            if (n == 4)
                sink->setSinkMode(SinkRun);   // frames 5 on are written
            if (n == 29) {
                sink->setSinkMode(SinkPause);
                done.set_value();
            }
        };
        // Paced frames leave time to catch the file at two different sizes while it is still being
        // recorded.
        sim::setAsFastAsPossible(false);
        sim::setRateMultiplier(10);
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        QVERIFY(grabber.setVideoFormat("RGB32 (640x480)"));
        grabber.setFPS(15.0);
        QVERIFY(grabber.setSinkType(sink));
        grabber.addListener(&listener, RegisterMask);
        QVERIFY(grabber.startLive(false));
        QTRY_VERIFY(QFileInfo(path).size() > 0);
        const qint64 early = QFileInfo(path).size();
        QTRY_VERIFY(QFileInfo(path).size() > early);   // growing while recording
        QVERIFY(done.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready);
        grabber.stopLive();
        grabber.removeListener(&listener, AllEvents);
        QVERIFY(grabber.setSinkType(FrameHandlerSink::create(ColourRgb24, 5)));   // finalises the file
        QVERIFY(sink->lastError().empty());

        const AviContents avi = readAvi(path);
        QVERIFY(avi.opened);
        QCOMPARE(avi.videoStreams, 1);
        QCOMPARE(avi.codec, QString("rawvideo"));
        QCOMPARE(avi.width, 640);
        QCOMPARE(avi.height, 480);
        QCOMPARE(avi.fps, 15.0);
        QCOMPARE(avi.frames, 25);
        // The mark is red at its own place and the mirrored row, counted up from 479, is grey. A
        // picture stored upside down would swap the two.
        const auto mark = simdevices::cardMark(640, 480);
        QCOMPARE(avi.first.pixelColor(mark.x + 2, mark.y + 2), QColor(255, 0, 0));
        QCOMPARE(avi.first.pixelColor(mark.x + 2, 479 - mark.y - 2), QColor(128, 128, 128));
        // The number drawn into the picture is read back from the top row at four bytes per pixel,
        // so it proves which frames were stored and not just how many.
        QCOMPARE(simdevices::readFrameNumber(avi.first.constScanLine(0), 640, 4), 5u);
        QCOMPARE(simdevices::readFrameNumber(avi.last.constScanLine(0), 640, 4), 29u);
    }

    void recordingFailuresAreReported()
    {
        simdevices::setDescription("5MP Camera");
        QTemporaryDir dir;
        auto sink = MediaStreamSink::create(MediaStreamContainer::create(MediaStreamContainer::AviContainer));
        // The folder "missing" does not exist, yet the name is accepted: the path is first tried
        // by startLive, which then fails and leaves the reason in lastError.
        QVERIFY(sink->setFilename(dir.filePath("missing/V.avi").toStdString()));
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        grabber.setVideoFormat("RGB32 (640x480)");
        QVERIFY(grabber.setSinkType(sink));
        QVERIFY(!grabber.startLive(false));
        QVERIFY(!sink->lastError().empty());
        QVERIFY(!grabber.isLive());

        auto rgb24 = MediaStreamSink::create(MediaStreamContainer::create(MediaStreamContainer::AviContainer));
        QVERIFY(rgb24->setFilename(dir.filePath("V.avi").toStdString()));
        grabber.setVideoFormat("RGB24 (640x480)");
        QVERIFY(grabber.setSinkType(rgb24));
        QVERIFY(!grabber.startLive(false));   // only RGB32 records
    }

    // A disk that fills up ends the file at its last whole frame, finished: readers find every
    // frame, the header's count and the duration, and the room held is given back. The disk is
    // a file-size limit of the process, or a small disk of its own (a tmpfs; mounting needs root).
    void fullDiskEndsTheFileAtItsLastWholeFrame_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<int>("frames");   // that have room; -1: as many as the disk takes
        QTest::newRow("no room for the header and index") << "limit" << 0;
        QTest::newRow("room for two frames") << "limit" << 2;
        QTest::newRow("small disk") << "tmpfs" << -1;
    }
    // Fills a limited disk through AviWriter until a write fails, then checks the error, the
    // finished file and the space it occupies.
    void fullDiskEndsTheFileAtItsLastWholeFrame()
    {
        QFETCH(QString, disk);
        QFETCH(int, frames);
        const int w = 640, h = 480;
        std::vector<uint8_t> frame(size_t(w) * h * 4);
        QTemporaryDir dir;
        QString path = dir.filePath("V.avi");
        std::unique_ptr<TmpfsMount> small;
        std::unique_ptr<FileSizeLimit> limit;
        if (disk == "tmpfs") {
            // A frame is 640 × 480 × 4 = 1,228,800 bytes, so 4 MiB (4,194,304) cannot hold four of
            // them, well under the 20 the loop tries.
            small = std::make_unique<TmpfsMount>(4 * 1024 * 1024);
            if (!small->isMounted())
                QSKIP("mounting a small disk needs root");
            path = small->path() + "/V.avi";
        } else {
            // Measures the header by opening a recording without frames. It is finished before the
            // limit is set, since the limit applies to the whole process.
            AviWriter probe;
            QVERIFY(probe.open(dir.filePath("probe.avi").toStdString(), w, h, 15.0));
            const qint64 header = QFileInfo(dir.filePath("probe.avi")).size();
            QVERIFY(probe.finish());
            // For two frames the limit is the header, plus 2 × (8 + 1,228,800) = 2,457,616 bytes
            // of frame chunks with their 8-byte chunk headers, plus the room for an index of two.
            // For none it is a flat 64 KiB, at which open itself must fail.
            limit = std::make_unique<FileSizeLimit>(frames == 0 ? 64 * 1024
                    : header + frames * qint64(8 + frame.size()) + AviWriter::indexRoom(frames));
        }
        AviWriter writer;
        const bool opened = writer.open(path.toStdString(), w, h, 15.0);
        QCOMPARE(opened, frames != 0);
        // A full file system reports ENOSPC, whereas a write beyond the process's file-size limit
        // reports EFBIG.
        const int expectedError = disk == "tmpfs" ? ENOSPC : EFBIG;
        if (!opened) {
            QCOMPARE(writer.lastFailure().systemError, expectedError);
            return;
        }
        int written = 0;
        // written counts successful writes only: with room for two, frames 0 and 1 go in, frame 2
        // fails and written stays 2.
        for (; written < 20; ++written) {
            simdevices::renderFrame(simdevices::Scene::Card, uint32_t(written), w, h, { 4, true, true, 0 }, frame.data());
            if (!writer.write(frame.data(), frame.size()))
                break;
        }
        QVERIFY(!writer.isOpen());   // finished by the failed write
        QCOMPARE(writer.lastFailure().systemError, expectedError);
        QCOMPARE(writer.framesWritten(), int64_t(written));
        if (frames > 0)
            QCOMPARE(written, frames);
        QVERIFY(written > 0);
        // Lifts the process-wide limit before the file is read; on the tmpfs row there is none and
        // the reset does nothing. The small disk has to stay mounted, as the file lives on it.
        limit.reset();

        const AviContents avi = readAvi(path);
        QVERIFY(avi.riffSized);
        QCOMPARE(avi.frames, written);
        QCOMPARE(avi.decodedFrames, written);
        QCOMPARE(avi.declaredFrames, qint64(written));
        QVERIFY2(qAbs(avi.duration - written / 15.0) < 1e-5, qPrintable(QString::number(avi.duration)));
        // Frames are numbered from 0, so the last whole one carries written - 1. This catches a
        // file whose count is right but whose last picture is not.
        QCOMPARE(simdevices::readFrameNumber(avi.last.constScanLine(0), w, 4), uint32_t(written - 1));
        struct stat info {};
        QCOMPARE(::stat(path.toLocal8Bit().constData(), &info), 0);
        // st_blocks counts units of 512 bytes. The file may occupy its size rounded up to 4096,
        // plus one more such block: 10,000 bytes round up to 12,288, so 16,384 are allowed. Space
        // reserved ahead and not given back would exceed that.
        QVERIFY2(qint64(info.st_blocks) * 512 <= (info.st_size + 4095) / 4096 * 4096 + 4096,
            qPrintable(QString("%1 bytes held for %2").arg(qint64(info.st_blocks) * 512).arg(info.st_size)));
    }

    // The video library is opened at the first recording: a missing one, or one without
    // the functions, is refused with a reason that names it; the real one has them all.
    void videoLibraryOpening_data()
    {
        QTest::addColumn<QString>("soname");
        QTest::addColumn<QString>("reason");
        QTest::addRow("built against") << QString::fromStdString(AvLibrary::defaultName()) << QString();
        QTest::addRow("missing") << "libavformat.so.1" << "cannot load the video library libavformat.so.1";
        // This library can be loaded but lacks the video functions, so the error has to come from
        // looking up a function, not from loading.
        QTest::addRow("another library") << "libz.so.1" << "the video library has no function av_strerror";
    }

    void videoLibraryOpening()
    {
        QFETCH(QString, soname);
        QFETCH(QString, reason);
        const AvLibrary library(soname.toStdString());
        QCOMPARE(library.ok(), reason.isEmpty());
        // Compares only the beginning, which leaves room for further detail after the reason.
        QVERIFY(QString::fromStdString(library.error()).startsWith(reason));
        if (library.ok())
            QVERIFY(library.errorText && library.writeTrailer && library.packetRescaleTs);
    }

    // A frame is 2592 × 1944 × 4 = 20,155,392 bytes, so 55 of them make 1,108,546,560, just past 1
    // GiB (1,073,741,824). The count in the header and the last frame must still be right beyond
    // that border.
    void recordsPastOneGigabyte()
    {
        QTemporaryDir dir;
        if (QStorageInfo(dir.path()).bytesAvailable() < 2LL * 1024 * 1024 * 1024)
            QSKIP("less than 2 GB free for the temporary folder");
        simdevices::setDescription("5MP Camera|scene=grey");
        const QString path = dir.filePath("big.avi");
        auto sink = MediaStreamSink::create(MediaStreamContainer::create(MediaStreamContainer::AviContainer));
        QVERIFY(sink->setFilename(path.toStdString()));
        Listener listener;
        std::promise<void> done;
        listener.onFrame = [&](uint32_t n) {
            // Nothing paused the sink beforehand, so writing starts at frame 0. Frame 54 is
            // already written when this callback pauses it, which makes 55 frames.
            if (n == 54) {
                sink->setSinkMode(SinkPause);
                done.set_value();
            }
        };
        Grabber grabber;
        QVERIFY(grabber.openDev("5MP Camera"));
        QVERIFY(grabber.setVideoFormat("RGB32 (2592x1944)"));
        QVERIFY(grabber.setSinkType(sink));
        grabber.addListener(&listener, RegisterMask);
        QVERIFY(grabber.startLive(false));
        QVERIFY(done.get_future().wait_for(std::chrono::seconds(120)) == std::future_status::ready);
        grabber.stopLive();
        grabber.removeListener(&listener, AllEvents);
        // Setting no sink takes the recorder off the Grabber, as a replacement does in
        // recordsUprightUncompressedAvi, so the file is complete before it is measured and read.
        QVERIFY(grabber.setSinkType(nullptr));
        QVERIFY(QFileInfo(path).size() > 1024LL * 1024 * 1024);
        const AviContents avi = readAvi(path);
        QVERIFY(avi.riffSized);
        QCOMPARE(avi.frames, 55);
        QCOMPARE(avi.declaredFrames, qint64(55));
        QCOMPARE(simdevices::readFrameNumber(avi.last.constScanLine(0), 2592, 4), 54u);
        QFile::remove(path);
    }
};

CORVANE_TEST_MAIN(TestCapKit)
#include "tst_capkit.moc"
