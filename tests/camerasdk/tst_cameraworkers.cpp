/*
 * Drives the C camera functions and the CameraManager behind them against a simulated camera, to
 * check frame hand-over between threads, notifications, snapshots, file capture and clean
 * stopping. Streaming tests call CameraInit, then CameraPlay, then make the simulator release
 * frames, click, unplug or cut transfers short. Results arrive from other threads, so the tests
 * poll with the QTRY macros instead of checking once. They judge by return codes, by counters that
 * the callbacks raise, by the frame counter the simulator puts in the image, and by the files
 * found in the fixture's folder.
 */
#include "camerasdk/CameraManager.h"
#include "camerasdk/platform/DisplaySink.h"
#include "camerasdk/platform/MessageSink.h"
#include "camerasdk/platform/NotifySink.h"
#include "camerasdk/platform/PicturesFolder.h"
#include "camerasdk/platform/SaveDialogHook.h"
#include "camerasdk/vantacam.h"
#include "tests/camerasdk/VantacamFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QStandardPaths>

#include <atomic>

using Sim = camdriver::SimulatedRk410;

namespace {
// Atomic because the callbacks can raise these while the test thread polls them. They are global
// because the callbacks are plain functions without a context pointer.
std::atomic<int> g_frameReady{0};
std::atomic<int> g_custom{0};
std::atomic<int> g_lost{0};
std::atomic<int> g_drawn{0};
std::atomic<int> g_messages{0};

// 0x465 is what the library sends for a new frame by default and 0x466 what it sends when the
// camera is lost. 0x500 is the number a test sets itself with CameraSetVideoMessage. Other numbers
// are ignored.
void countMessages(void*, unsigned message)
{
    if (message == 0x465)
        ++g_frameReady;
    else if (message == 0x500)
        ++g_custom;
    else if (message == 0x466)
        ++g_lost;
}
void countDraws(void*, const BitmapInfoHeader*, const uint8_t*)
{
    ++g_drawn;
}
void countTexts(const char*, const char*)
{
    ++g_messages;
}

int window = 1; // any non-null handle

// Number of the frame the library currently hands out, read from the first four raw bytes, lowest
// byte first: 05 01 00 00 gives 261. It needs the frame counter that init() switches on, and a
// live CameraManager, so call it between CameraInit and CameraUnInit. 0xFFFFFFFF means that no
// image could be had; it is also larger than any real count, so a bare "greater than" check must
// exclude it.
uint32_t publishedCounter()
{
    CameraManager* m = CameraManager::Instance();
    std::vector<unsigned char> raw(m->BufferSize());
    if (CameraGetImageData(raw.data()) != 1)
        return 0xFFFFFFFF;
    return uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 | uint32_t(raw[3]) << 24;
}

// The first two bytes, enough to recognise a JPEG by FF D8. A file that cannot be opened gives an
// empty array, so a polling check simply tries again.
QByteArray fileStart(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(2) : QByteArray();
}
} // namespace

class TestCameraWorkers : public QObject
{
    Q_OBJECT
    VantacamFixture* m_fx = nullptr;

private slots:
    // Qt Test runs this before every test function and every data row, so no counter or file
    // carries over from one row to the next.
    void init()
    {
        m_fx = new VantacamFixture;
        // Without the counter the first image bytes would be scene pixels and publishedCounter()
        // would mean nothing.
        m_fx->sim->setFrameCounter(true);
        g_frameReady = g_custom = g_lost = g_drawn = g_messages = 0;
        camdriver::setNotifyCallback(countMessages);
        std::tm fixed{};
        fixed.tm_year = 126;
        // tm_mon counts from 0, so 2 is the third month. With the other fields this gives the
        // snapshot name P0303140509: month, day, hour, minute, second. The year does not appear in
        // it.
        fixed.tm_mon = 2;
        fixed.tm_mday = 3;
        fixed.tm_hour = 14;
        fixed.tm_min = 5;
        fixed.tm_sec = 9;
        camdriver::setClockHook([fixed] { return fixed; });
    }
    void cleanup()
    {
        // Comes first so that the library is closed while the callbacks and the simulator still
        // exist. The result is not checked, because some tests never open the library or have
        // already closed it.
        CameraUnInit();
        camdriver::setNotifyCallback(nullptr);
        camdriver::setSaveDialogHook(nullptr);
        DisplaySink::setCallback(nullptr);
        MessageSink::setCallback(nullptr);
        delete m_fx;
    }

    void swapSemantics_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("pending");
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("consumer, nothing new") << 0 << 0 << false;
        QTest::newRow("consumer, frame pending") << 0 << 1 << true;
        QTest::newRow("producer, slot free") << 1 << 0 << true;
        QTest::newRow("producer, overwrites") << 1 << 1 << true;
    }
    // Checks the exchange rule row by row: a producer (v = 1) swaps its buffer with the slot
    // whether or not a frame is waiting, while a consumer (v = 0) swaps only when one is pending.
    // Just the addresses matter here, not the bytes behind them.
    void swapSemantics()
    {
        QFETCH(int, v);
        QFETCH(int, pending);
        QFETCH(bool, exchanged);
        uint8_t a = 0, s = 0;
        uint8_t* slot = &s;
        uint8_t* mine = &a;
        int p = pending;
        QCOMPARE(CameraManager::Exchange(slot, p, mine, v), exchanged);
        QCOMPARE(mine, exchanged ? &s : &a);
        QCOMPARE(slot, exchanged ? &a : &s);
        // The flag ends equal to v in all four rows: a producer leaves a frame pending, a consumer
        // leaves none.
        QCOMPARE(p, v);
    }

    // Follows one frame through the slot. The producer puts &frame there and takes &slotBuf; the
    // first consumer takes &frame and leaves &spare. The second call finds nothing pending, so the
    // consumer keeps its frame instead of getting the stale spare buffer.
    void producerThenTwoConsumers()
    {
        uint8_t frame = 0, spare = 0, slotBuf = 0;
        uint8_t* slot = &slotBuf;
        int pending = 0;
        uint8_t* producer = &frame;
        uint8_t* consumer = &spare;
        QVERIFY(CameraManager::Exchange(slot, pending, producer, 1));
        QVERIFY(CameraManager::Exchange(slot, pending, consumer, 0));
        QCOMPARE(consumer, &frame);
        QVERIFY(!CameraManager::Exchange(slot, pending, consumer, 0));
        QCOMPARE(consumer, &frame);
    }

    void barsEndToEnd()
    {
        m_fx->sim->setScene(Sim::Scene::Bars);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        std::vector<unsigned char> rgb(1600 * 1200 * 3);
        // Samples the middle of a bar on row 600. Eight bars across 1600 columns are 200 wide
        // each, so bar 7 is read at column 7 * 200 + 100 = 1500. c counts blue, green, red.
        auto pixel = [&](int bar, int c) { return int(rgb[size_t(3 * (600 * 1600 + bar * 200 + 100) + c)]); };
        // The comma operator fetches a fresh image on every retry before testing it. The buffer
        // starts as zeros, so the wait ends only once a bright frame has arrived.
        QTRY_VERIFY((CameraGetImageDataRGB24(rgb.data()), pixel(0, 0) > 150));
        // expected dominant channels of each bar (blue, green, red order)
        const int on[8][3] = {{1, 1, 1}, {0, 1, 1}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}};
        for (int bar = 0; bar < 8; ++bar)
            for (int c = 0; c < 3; ++c) {
                if (on[bar][c])
                    QVERIFY2(pixel(bar, c) > 150, qPrintable(QString("bar %1 channel %2: %3").arg(bar).arg(c).arg(pixel(bar, c))));
                else
                    QVERIFY2(pixel(bar, c) < 80, qPrintable(QString("bar %1 channel %2: %3").arg(bar).arg(c).arg(pixel(bar, c))));
            }
        QCOMPARE(CameraStop(), 1);
        // Starts at 1 so that the 0 below must have been written by the call.
        int fps = 1;
        QCOMPARE(CameraGetFPS(&fps), 1);
        QCOMPARE(fps, 0);
    }

    void newestFrameAndMessages()
    {
        // Manual pace lets the test decide exactly how many frames exist, which makes the counters
        // below predictable.
        m_fx->sim->setPace(Sim::Pace::Manual);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, &window, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        // The simulator counts from 0, so the second of these two frames carries 1. The two
        // together bring a single message.
        m_fx->sim->releaseFrames(2);
        QTRY_COMPARE(publishedCounter(), 1u);
        QTRY_COMPARE(g_frameReady.load(), 1);
        QCOMPARE(publishedCounter(), 1u); // nothing new: the same frame again
        m_fx->sim->releaseFrames(3);       // frames 2 and 3 are never read
        QTRY_COMPARE(publishedCounter(), 4u);
        // The three frames released together add one message, not three.
        QTRY_COMPARE(g_frameReady.load(), 2);
        for (int i = 0; i < 3; ++i) {
            // Released one at a time and awaited, every frame is published and announced: counters
            // 5, 6 and 7 take the messages from 2 to 5.
            m_fx->sim->releaseFrames(1);
            QTRY_COMPARE(publishedCounter(), 5u + unsigned(i));
        }
        QTRY_COMPARE(g_frameReady.load(), 5);
        QCOMPARE(CameraSetVideoMessage(0x500), 1);
        m_fx->sim->releaseFrames(1);
        QTRY_COMPARE(g_custom.load(), 1);
        // Checked after the custom message has arrived: the new number replaces 0x465 and is not
        // sent in addition to it.
        QCOMPARE(g_frameReady.load(), 5);
        QCOMPARE(g_lost.load(), 0);
    }

    // The processing thread blocks while no frame comes; losing the camera and closing the
    // library must still end it.
    void idleWorkersStop_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("camera unplugged") << true;
        QTest::newRow("CameraUnInit") << false;
    }
    void idleWorkersStop()
    {
        QFETCH(bool, unplug);
        m_fx->sim->setPace(Sim::Pace::Manual);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, &window, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        m_fx->sim->releaseFrames(2);
        QTRY_COMPARE(g_frameReady.load(), 1); // one frame handled, then nothing more comes
        if (unplug) {
            m_fx->sim->unplug();
            // A lost camera ends the workers but not the library: the manager stays, and the last
            // frame can still be read.
            QTRY_VERIFY(!CameraManager::Instance()->WorkersRunning());
            QTRY_COMPARE(g_lost.load(), 1);
            QCOMPARE(publishedCounter(), 1u);
        } else {
            QCOMPARE(CameraUnInit(), 1);
            // Closing goes further and removes the manager itself, so publishedCounter() must not
            // be called from here on.
            QVERIFY(!CameraManager::Instance());
        }
    }

    void unplugWhileRunning_data()
    {
        QTest::addColumn<bool>("withWindow");
        QTest::newRow("message window") << true;
        QTest::newRow("no message window") << false;
    }
    // Loses the camera in full stream, then tries to play again while it is still gone. Both times
    // the manager must reach Stopped by itself, with one lost message per attempt if there is a
    // window to receive it.
    void unplugWhileRunning()
    {
        QFETCH(bool, withWindow);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, withWindow ? &window : nullptr, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        // The second condition rules out the failure value, which would pass as greater than 2.
        QTRY_VERIFY(publishedCounter() > 2 && publishedCounter() != 0xFFFFFFFF);
        m_fx->sim->unplug();
        QTRY_COMPARE(CameraManager::Instance()->GetState(), uint8_t(CameraManager::Stopped));
        QTRY_COMPARE(g_lost.load(), withWindow ? 1 : 0);
        QTRY_VERIFY(!CameraManager::Instance()->WorkersRunning());
        // 0, because the loss has already stopped the stream and nothing is left to stop.
        QCOMPARE(CameraStop(), 0);
        // Read after the workers have ended, so it is final and can be compared after the second
        // attempt.
        const uint32_t last = publishedCounter();
        QVERIFY(last > 2);
        // Starting still reports 1 without a camera; the failure shows afterwards, in the state
        // and the message.
        QCOMPARE(CameraPlay(), 1);
        QTRY_COMPARE(CameraManager::Instance()->GetState(), uint8_t(CameraManager::Stopped));
        QTRY_COMPARE(g_lost.load(), withWindow ? 2 : 0);
        QTRY_VERIFY(!CameraManager::Instance()->WorkersRunning());
        QCOMPARE(publishedCounter(), last);
        QCOMPARE(m_fx->sim->misuse().total(), 0);
    }

    void buttonSnapshot()
    {
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        const QString file = m_fx->path("Pictures/Telvaro/P0303140509.jpg");
        QDir().mkpath(m_fx->path("Pictures"));
        m_fx->sim->click();
        QTRY_VERIFY(QFile::exists(file));
        // Polled separately, since the file can exist before its first bytes are written.
        QTRY_COMPARE(fileStart(file), QByteArray("\xFF\xD8"));
        QCOMPARE(CameraStop(), 1);
    }

    void buttonTogglesDisplay()
    {
        DisplaySink::setCallback(countDraws);
        QCOMPARE(CameraInit(nullptr, 0, &window, nullptr, 1), 1);
        // With key event 0 the button switches the display off instead of taking a picture.
        QCOMPARE(CameraSetKeyEvent(0), 1);
        QCOMPARE(CameraPlay(), 1);
        QTRY_VERIFY(g_drawn.load() > 0);
        m_fx->sim->click();
        QTRY_COMPARE(CameraManager::Instance()->displayFlag.load(), 0);
        QCOMPARE(CameraStop(), 1);
        // Taken after the stop, so that draws made before it are already counted.
        const int drawn = g_drawn.load();
        QCOMPARE(CameraPlay(), 1);
        const uint32_t from = publishedCounter();
        QTRY_VERIFY(publishedCounter() > from + 3);
        QCOMPARE(g_drawn.load(), drawn); // the display gets no more frames
        QVERIFY(!QDir(m_fx->path("Pictures/Telvaro")).exists());
    }

    // Takes snapshots without CameraPlay and walks through where the file goes: the pictures
    // folder, then the save dialog when no folder can be named. Cancelling the dialog counts as
    // success (1); a failed write gives -1.
    void snapshotResults()
    {
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        // without a pictures folder nothing can be written
        QCOMPARE(CameraSaveCurrentImage(0, 0), -1);
        QVERIFY(!QDir(m_fx->path("Pictures")).exists());
        // "Telvaro" is made inside an existing pictures folder
        QDir().mkpath(m_fx->path("Pictures"));
        QCOMPARE(CameraSaveCurrentImage(0, 0), 1);
        QVERIFY(QFile::exists(m_fx->path("Pictures/Telvaro/P0303140509.jpg")));
        // no HOME: the system cannot name the folder and the dialog is asked; Cancel saves nothing
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        QCOMPARE(CameraSaveCurrentImage(0, 0), 1);
        std::string asked;
        // Records what the dialog is asked for and answers with a path, as if the user had chosen
        // one.
        camdriver::setSaveDialogHook([&](const camdriver::SaveDialogRequest& r) {
            asked = r.title + "|" + r.defaultName + "|" + r.defaultExtension + "|" + r.filter;
            return m_fx->path("chosen.jpg").toStdString();
        });
        QCOMPARE(CameraSaveCurrentImage(0, 0), 1);
        QCOMPARE(QString::fromStdString(asked), QStringLiteral("Open fail!|DirectShow|jpg|JPEG Files (*.jpg)"));
        QVERIFY(QFile::exists(m_fx->path("chosen.jpg")));
        // a path that cannot be written: the writer's message and -1
        MessageSink::setCallback(countTexts);
        camdriver::setSaveDialogHook([&](const camdriver::SaveDialogRequest&) { return m_fx->path("no/such/dir/x.jpg").toStdString(); });
        QCOMPARE(CameraSaveCurrentImage(0, 0), -1);
        QVERIFY(g_messages.load() > 0);
        qputenv("HOME", home);
    }

    void picturesFolderAgreesWithQt_data()
    {
        QTest::addColumn<QString>("userDirs");
        QTest::newRow("absent") << QString();
        QTest::newRow("$HOME/Bilder") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        QTest::newRow("absolute") << "# comment\nXDG_PICTURES_DIR=\"/srv/photos\"\n";
        QTest::newRow("trailing slash") << "XDG_PICTURES_DIR=\"$HOME/Fotos/\"\n";
    }
    // Uses Qt's own answer as the reference for the library's lookup of the pictures folder,
    // covering $HOME, absolute paths, comments, other keys and a trailing slash.
    void picturesFolderAgreesWithQt()
    {
        QFETCH(QString, userDirs);
        QDir().mkpath(m_fx->path(".config"));
        QFile f(m_fx->path(".config/user-dirs.dirs"));
        // A null string means no file at all, which is a different case from an empty file.
        if (!userDirs.isNull()) {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userDirs.toUtf8());
            f.close();
        }
        std::string ours;
        QVERIFY(camdriver::picturesFolder(ours));
        QCOMPARE(QString::fromStdString(ours), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    }

    // The flags are bits, one per file format: 5 = 1 + 4 gives the raw and JPEG files, 15 gives
    // all four, and 0 writes nothing yet succeeds. The rows with a fault expect -1 and an empty
    // folder, so no partial files may remain.
    void captureFile_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("5") << 5 << "" << 1 << QStringList{"a.raw", "a.jpg"};
        QTest::newRow("0") << 0 << "" << 1 << QStringList{};
        QTest::newRow("15") << 15 << "" << 1 << QStringList{"a.raw", "a.jpg", "a.bmp", "a.tif"};
        QTest::newRow("unplugged") << 15 << "unplug" << -1 << QStringList{};
        QTest::newRow("every frame short") << 15 << "short" << -1 << QStringList{};
        QTest::newRow("unwritable folder") << 15 << "unwritable" << -1 << QStringList{};
    }
    void captureFile()
    {
        QFETCH(int, flags);
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(QStringList, files);
        MessageSink::setCallback(countTexts);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        QDir().mkpath(m_fx->path("shots"));
        QString base = m_fx->path("shots/a");
        // Faults are set after CameraPlay, so the capture meets them while the workers are
        // streaming.
        if (fault == "unplug")
            m_fx->sim->unplug();
        else if (fault == "short")
            m_fx->sim->setShortTransfer(3, true);
        else if (fault == "unwritable")
            base = m_fx->path("missing/a");
        QCOMPARE(CameraCaptureFile(base.toUtf8().constData(), flags), result);
        QStringList written = QDir(m_fx->path("shots")).entryList(QDir::Files);
        written.sort();
        QStringList expected = files;
        expected.sort();
        QCOMPARE(written, expected);
        // One byte per pixel: 1600 * 1200 = 1920000.
        if (files.contains("a.raw"))
            QCOMPARE(QFileInfo(m_fx->path("shots/a.raw")).size(), qint64(1920000));
        if (fault == "unwritable")
            QVERIFY(g_messages.load() > 0);
        if (fault != "unplug") {
            // the workers that were running run again
            QCOMPARE(CameraManager::Instance()->GetState(), uint8_t(CameraManager::Running));
            // Full transfers must be back before the check below, which needs the stream to flow
            // again.
            m_fx->sim->setShortTransfer(0);
            const int reads = m_fx->sim->readsStarted();
            // The Running state alone could be just a flag; more than 40 further reads show that
            // the camera is really being read.
            QTRY_VERIFY(m_fx->sim->readsStarted() > reads + 40);
        }
        QCOMPARE(m_fx->sim->misuse().total(), 0);
    }

    // A capture that the disk cannot take fails and leaves the files of the one before whole.
    void captureOnAFullDiskKeepsTheFilesBefore()
    {
        MessageSink::setCallback(countTexts);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        QDir().mkpath(m_fx->path("shots"));
        const QByteArray base = m_fx->path("shots/a").toUtf8();
        QCOMPARE(CameraCaptureFile(base.constData(), 15), 1);
        const QStringList names{"a.bmp", "a.jpg", "a.raw", "a.tif"};
        QList<QByteArray> before;
        for (const QString& name : names)
            before << readAll(m_fx->path("shots/" + name));
        {
            // The braces end the limit right after the failing capture, before the files are read
            // back.
            const FileSizeLimit nearlyFull(1024);
            QCOMPARE(CameraCaptureFile(base.constData(), 15), -1);
        }
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(readAll(m_fx->path("shots/" + names.at(i))) == before.at(i), qPrintable(names.at(i)));
        // Hidden files are listed too, so a leftover temporary file with a dot name would also
        // fail this. The names above are in alphabetical order to match the sorted listing.
        QCOMPARE(QDir(m_fx->path("shots")).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
        QCOMPARE(CameraManager::Instance()->GetState(), uint8_t(CameraManager::Running));
    }

    // Starts and stops the stream five times while one thread keeps fetching images and another
    // keeps changing settings. The simulator must count no misuse from the overlap.
    void readersAndSettersInParallel()
    {
        QCOMPARE(CameraInit(nullptr, 1, nullptr, &window, 1), 1);
        std::atomic<bool> stop{false};
        // Joined on every way out, also when a check below fails.
        struct Threads {
            std::atomic<bool>& stop;
            std::thread reader, setter;
            ~Threads()
            {
                // The flag has to be set before the joins, or the two loops would never end.
                // Joining is required as well: destroying a std::thread that is still joinable
                // terminates the program.
                stop = true;
                reader.join();
                setter.join();
            }
        } threads{stop, std::thread([&] {
                      // The second CameraInit argument is 1 here, which gives 800 x 600 frames;
                      // the tests that pass 0 get 1600 x 1200.
                      std::vector<unsigned char> rgb(800 * 600 * 3);
                      while (!stop)
                          CameraGetImageDataRGB24(rgb.data());
                  }),
                  std::thread([&] {
                      for (int i = 0; !stop; ++i) {
                          // Gamma runs through 80 to 119 while the mirror flags change at their
                          // own rhythm. At i = 45, gamma is 85 and both flags are on.
                          CameraSetGamma(80 + i % 40);
                          CameraSetMirror(i % 2, i % 3 == 0);
                          int v = 0;
                          CameraGetExposureTime(&v);
                          // a caller, not a spin: each register read is a USB request
                          std::this_thread::sleep_for(std::chrono::milliseconds(1));
                      }
                  })};
        for (int round = 0; round < 5; ++round) {
            QCOMPARE(CameraPlay(), 1);
            const int frames = g_frameReady.load();
            // Three more frame messages are needed in each round. The long timeout allows for the
            // two threads competing with the workers.
            QTRY_VERIFY_WITH_TIMEOUT(g_frameReady.load() > frames + 2, 60000);
            QCOMPARE(CameraStop(), 1);
        }
        stop = true;
        QCOMPARE(m_fx->sim->misuse().total(), 0);
    }
};

CORVANE_TEST_MAIN(TestCameraWorkers)
#include "tst_cameraworkers.moc"
