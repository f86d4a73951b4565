/*
 * Runs the camera receiver against a simulated device layer, where objects added to a device
 * should come out as files in the incoming folder and as signals. The simulation is installed
 * before a receiver exists and removed after it is gone. Since the receiver works on its own
 * thread, tests poll signal counts with a timeout, and many add one last good picture to show that
 * the earlier ones were dealt with. The file name rules are tested directly, without a device.
 */
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/device/ReceivedFileName.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/SimulatedPortableDevices.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <atomic>
#include <optional>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

// Test data columns are stored as meta types, so the optional name has to be declared as one.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// Gives a repeatable pattern: seed 3 starts with 3, 10, 17. It repeats only after 256 bytes, so a
// copy shifted by less than that does not compare equal. The loop writes each byte, which is why
// the array may start uninitialized.
QByteArray bytes(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 7);
    return data;
}

SimulatedPortableDevices::DeviceDescription named(const QString& name)
{
    SimulatedPortableDevices::DeviceDescription description;
    description.friendlyName = name;
    return description;
}

// The receiver's thread may emit before a wait begins: wait for a count instead.
bool waitForCount(const QSignalSpy& spy, int count)
{
    QElapsedTimer timer;
    timer.start();
    // qWait keeps the event loop of the test's thread running between checks. After five seconds
    // the loop gives up and the final comparison decides, so more signals than asked for also
    // count as success.
    while (spy.count() < count && timer.elapsed() < 5000)
        QTest::qWait(5);
    return spy.count() >= count;
}

QStringList fileNames(const QSignalSpy& received)
{
    QStringList names;
    // The first signal argument is the full path. Only its last part is kept, in order of arrival,
    // so tests can compare the sequence as well.
    for (const auto& args : received)
        names.append(QFileInfo(args.first().toString()).fileName());
    return names;
}
}

// The portable still-image receiver on the simulated device layer, with real timing.
class TestCamera : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SimulatedPortableDevices> sim;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<QSignalSpy> received;
    std::unique_ptr<QSignalSpy> connected;
    std::unique_ptr<QSignalSpy> disconnected;

    QString incoming() const { return dir->path() + "/incoming/"; }

    void startCamera()
    {
        camera = std::make_unique<Camera>(dir->path() + "/");
        received = std::make_unique<QSignalSpy>(camera.get(), &Camera::imageReceived);
        connected = std::make_unique<QSignalSpy>(camera.get(), &Camera::deviceConnected);
        disconnected = std::make_unique<QSignalSpy>(camera.get(), &Camera::deviceDisconnected);
        // The thread starts only after the spies are attached, because a device that is already
        // plugged in could otherwise be announced before anything counts it.
        camera->start(QThread::InheritPriority);
    }
    // A device plugged before the receiver starts; answers once it is open.
    QString connectDevice(const SimulatedPortableDevices::DeviceDescription& description = named("Pocket Cam"))
    {
        const QString id = sim->addDevice(description);
        startCamera();
        // An empty id tells the caller that no device was opened in time.
        if (!waitForCount(*connected, 1))
            return QString();
        return id;
    }
    // A good picture after the ones under test: once it arrives, all before it were handled.
    void sentinel(const QString& deviceId, int expected)
    {
        // The expected count includes this picture: 1 if what came before must be refused, 2 if
        // one earlier picture must arrive. The check relies on objects being handled in the order
        // they were added.
        sim->addObject(deviceId, "sentinel", "zz_last.jpg", "last", QString("zz_last.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(received->count(), expected, 10000);
        QCOMPARE(fileNames(*received).last(), QStringLiteral("zz_last.jpg"));
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        sim = std::make_unique<SimulatedPortableDevices>();
        // Only a plain pointer is handed over. The test keeps ownership, so the simulation must
        // stay alive until install(nullptr).
        PortableDevices::install(sim.get());
    }
    void cleanup()
    {
        // The order matters. The spies go before the camera they watch, and the camera goes while
        // the simulation is still installed, since its thread may be using a device. The folder
        // goes last because the receiver writes into it.
        received.reset();
        connected.reset();
        disconnected.reset();
        camera.reset();
        PortableDevices::install(nullptr);
        sim.reset();
        dir.reset();
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "IMG_0001.JPG" << "IMG_0001.JPG";
        // Only the part after the last slash is kept, so the folder steps cannot lead out of the
        // target folder. Backslashes count as separators too.
        QTest::newRow("up and out") << "../../evil.jpg" << "evil.jpg";
        QTest::newRow("absolute") << "/abs/dir/x.jpg" << "x.jpg";
        QTest::newRow("backslashes") << "C:\\DCIM\\100\\y.jpg" << "y.jpg";
        QTest::newRow("control and colon") << "a\tb:c.jpg" << "a_b_c.jpg";
        // Names that start with a dot, like empty ones, are given up altogether, and the object id
        // plus ".data" is used instead.
        QTest::newRow("dot dot") << ".." << "obj 1.data";
        QTest::newRow("hidden") << ".profile" << "obj 1.data";
        QTest::newRow("empty") << "" << "obj 1.data";
    }
    void safeNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QCOMPARE(ReceivedFileName::safeName(stored, "obj 1"), name);
        // The fallback id goes through the rules as well. When it is no usable name either, a
        // fixed one is left.
        QCOMPARE(ReceivedFileName::safeName("", "../.."), QStringLiteral("received.data"));
    }

    void uniquePaths()
    {
        const QString folder = dir->path() + "/";
        QCOMPARE(ReceivedFileName::uniquePath(folder, "IMG_0001.JPG"), folder + "IMG_0001.JPG");
        writeFile(folder + "IMG_0001.JPG");
        writeFile(folder + "IMG_0001 (2).JPG");
        // The number goes before the extension and counts up from 2 to the first free name. As (2)
        // is taken here, the result is (3).
        QCOMPARE(ReceivedFileName::uniquePath(folder, "IMG_0001.JPG"), folder + "IMG_0001 (3).JPG");
        writeFile(folder + "noext");
        QCOMPARE(ReceivedFileName::uniquePath(folder, "noext"), folder + "noext (2)");
        // A name that cannot be a file gives an empty path, so callers have to check for it.
        QCOMPARE(ReceivedFileName::uniquePath(folder, ".."), QString());
    }

    void searchesOnceASecondWithoutDevice()
    {
        startCamera();
        QTest::qWait(3500);
        // Searches at about 0, 1, 2 and 3 seconds make four within 3.5 seconds. Three are accepted
        // too, as timing may slip.
        QVERIFY2(sim->enumerations() >= 3 && sim->enumerations() <= 4, qPrintable(QString::number(sim->enumerations())));
        QCOMPARE(connected->count() + disconnected->count() + received->count(), 0);
        QCOMPARE(camera->getState(), int(CameraSearch));
        QCOMPARE(camera->getDestinationFolder(), incoming());
        QVERIFY(QFileInfo(incoming()).isDir());
    }

    void objects_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<std::optional<QString>>("original");
        QTest::addColumn<QString>("file");   // empty: not transferred
        QTest::newRow("IMG_0001.JPG") << "IMG_0001.JPG" << std::optional<QString>("IMG_0001.JPG") << "IMG_0001.JPG";
        QTest::newRow("photo.jpg") << "photo.jpg" << std::optional<QString>("photo.jpg") << "photo.jpg";
        // The object name decides the transfer and the stored name decides the file. Capital JPG
        // anywhere in the object name is enough, even if the file is called f.bin.
        QTest::newRow("JPG anywhere") << "JPG folder" << std::optional<QString>("f.bin") << "f.bin";
        // Mixed case does not match, and neither does the .jpeg ending in the next row.
        QTest::newRow("photo.Jpg") << "photo.Jpg" << std::optional<QString>("photo.Jpg") << "";
        QTest::newRow("scan.jpeg") << "scan.jpeg" << std::optional<QString>("scan.jpeg") << "";
        // Without a stored name the file is named after the object id "obj", not after the object
        // name x.jpg.
        QTest::newRow("no stored name") << "x.jpg" << std::optional<QString>() << "obj.data";
        QTest::newRow("up and out") << "evil.jpg" << std::optional<QString>("../../evil.jpg") << "evil.jpg";
        QTest::newRow("absolute") << "x.jpg" << std::optional<QString>("/abs/dir/x.jpg") << "x.jpg";
    }
    void objects()
    {
        QFETCH(QString, objectName);
        QFETCH(std::optional<QString>, original);
        QFETCH(QString, file);
        const QString id = connectDevice();
        QVERIFY(!id.isEmpty());
        QCOMPARE(connected->first().first().toString(), QStringLiteral("Pocket Cam"));
        const QByteArray data = bytes(10000, 3);
        sim->addObject(id, "obj", objectName, data, original);
        sentinel(id, file.isEmpty() ? 1 : 2);
        if (!file.isEmpty()) {
            QCOMPARE(received->first().first().toString(), incoming() + file);
            QCOMPARE(readAll(incoming() + file), data);
        }
        QCOMPARE(QDir(incoming()).entryList(QDir::Files).size(), file.isEmpty() ? 1 : 2);
        // The parent folder must hold no plain files, so a picture written one level too high
        // would show up here.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 0);
    }

    void sameNameTwiceKeepsBoth()
    {
        const QString id = connectDevice();
        sim->addObject(id, "a", "IMG_0001.JPG", "first", QString("IMG_0001.JPG"));
        sim->addObject(id, "b", "IMG_0001.JPG", "second", QString("IMG_0001.JPG"));
        QTRY_COMPARE_WITH_TIMEOUT(received->count(), 2, 10000);
        QCOMPARE(fileNames(*received), (QStringList{"IMG_0001.JPG", "IMG_0001 (2).JPG"}));
        QCOMPARE(readAll(incoming() + "IMG_0001.JPG"), QByteArray("first"));
        QCOMPARE(readAll(incoming() + "IMG_0001 (2).JPG"), QByteArray("second"));
    }

    // Every picture of a burst is transferred, in order, also while a copy is slow.
    void burstWhileCopying()
    {
        const QString id = connectDevice();
        std::atomic<bool> release{false};
        // Only reads of p0 are held back, so the other four objects arrive while the first copy is
        // unfinished. The flag is atomic because the hook may run on another thread than the one
        // that sets it.
        sim->setReadHook([&](const QString& objectId, qint64) {
            while (objectId == "p0" && !release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        for (int i = 0; i < 5; ++i)
            sim->addObject(id, QString("p%1").arg(i), QString("P%1.JPG").arg(i), bytes(9000, char(i)),
                QString("P%1.JPG").arg(i));
        sim->waitForEvents();
        QTest::qWait(50);
        release = true;
        QTRY_COMPARE_WITH_TIMEOUT(received->count(), 5, 10000);
        QCOMPARE(fileNames(*received), (QStringList{"P0.JPG", "P1.JPG", "P2.JPG", "P3.JPG", "P4.JPG"}));
        // Seed 3 matches char(i) for the fourth picture, so mixed-up contents would be noticed as
        // well as wrong names.
        QCOMPARE(readAll(incoming() + "P3.JPG"), bytes(9000, 3));
    }

    void removalSearchesAtOnceAndReplugReopens()
    {
        const QString id = connectDevice();
        const int before = sim->enumerations();
        QElapsedTimer timer;
        timer.start();
        sim->unplug(id);
        QVERIFY(waitForCount(*disconnected, 1));
        QTRY_VERIFY_WITH_TIMEOUT(sim->enumerations() > before, 5000);
        // The limit lies below the one-second search interval, so a search this early must come
        // from the removal and not from the regular timer. The timer started before the unplug and
        // includes the wait for the signal.
        QVERIFY2(timer.elapsed() < 900, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(sim->activeSinks(), 0);

        sim->plug(id);
        // The spy still holds the first connection, so reopening brings the count to 2.
        QVERIFY(waitForCount(*connected, 2));
        QCOMPARE(sim->activeSinks(), 1);
        // A reset must not be treated as a removal: the next picture still arrives and the
        // disconnect count stays at 1.
        PortableDeviceEvent reset;
        reset.kind = PortableDeviceEvent::Kind::DeviceReset;
        sim->sendEvent(id, reset);
        sentinel(id, 1);
        QCOMPARE(disconnected->count(), 1);
    }

    void readOnlyDevice()
    {
        auto description = named("Reader");
        description.access = SimulatedPortableDevices::Access::ReadOnlyOnly;
        const QString id = connectDevice(description);
        QVERIFY(!id.isEmpty());
        QCOMPARE(sim->activeSinks(), 1);
        sentinel(id, 1);
    }

    void firstOfTwoAlikeIsOpened()
    {
        const QString first = sim->addDevice(named("Twin"));
        const QString second = sim->addDevice(named("Twin"));
        startCamera();
        QVERIFY(waitForCount(*connected, 1));
        // This picture lies on the second twin. If that one had been opened, the count of 1 below
        // would not hold.
        sim->addObject(second, "s", "second.jpg", "2", QString("second.jpg"));
        sentinel(first, 1);
    }

    void unreadableNameAndOtherCategories()
    {
        SimulatedPortableDevices::DeviceDescription unnamed;
        unnamed.friendlyName = std::nullopt;
        sim->addDevice(unnamed);
        auto storage = named("Card Reader");
        storage.categories = {PortableCategory::Storage};
        sim->addDevice(storage);
        // The receiver is created but not started, since listing the devices does not need its
        // thread. The storage device must be missing from the list, while the unnamed one appears
        // under a placeholder text.
        camera = std::make_unique<Camera>(dir->path() + "/");
        QCOMPARE(camera->enumerateAllDevices(), QStringList{"Unkown name"});
    }

    void brokenStreamLosesOnlyThatPicture()
    {
        const QString id = connectDevice();
        // The failure is set up before the object exists, because copying may begin as soon as it
        // is added. The stream breaks after 5000 of 20000 bytes.
        sim->failReadAfter("broken", 5000);
        sim->addObject(id, "broken", "B.JPG", bytes(20000, 1), QString("B.JPG"));
        sentinel(id, 1);
        // Hidden files are included so that the remains of a partial copy would be found too.
        QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden), QStringList{"zz_last.jpg"});
    }

    void destroyWhileSearching()
    {
        startCamera();
        QTRY_VERIFY_WITH_TIMEOUT(sim->enumerations() >= 1, 5000);
        QElapsedTimer timer;
        timer.start();
        camera.reset();
        QVERIFY(timer.elapsed() < 2000);
    }

    void destroyWhileCopyingThenRegisterAgain()
    {
        const QString id = connectDevice();
        QCOMPARE(sim->adviseCalls(), 1);
        std::atomic<int> chunks{0};
        // One millisecond per read stretches the 20 MB copy, so that it is still running when the
        // camera is destroyed after more than ten chunks.
        sim->setReadHook([&](const QString&, qint64) {
            ++chunks;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        sim->addObject(id, "big", "BIG.JPG", QByteArray(20 * 1024 * 1024, 'x'), QString("BIG.JPG"));
        QTRY_VERIFY_WITH_TIMEOUT(chunks > 10, 5000);
        Camera* raw = camera.get();
        QElapsedTimer timer;
        timer.start();
        received.reset();
        connected.reset();
        disconnected.reset();
        camera.reset();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        Q_UNUSED(raw);
        QCOMPARE(sim->activeSinks(), 0);
        // Destroying the receiver in mid-copy must leave neither a registration nor a partial
        // file, hidden or not.
        QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden), QStringList());
        sim->setReadHook({});

        startCamera();
        QVERIFY(waitForCount(*connected, 1));
        // The call count runs on across receivers, so 2 means that the new one registered exactly
        // once.
        QCOMPARE(sim->adviseCalls(), 2);
        QCOMPARE(sim->activeSinks(), 1);
    }

    void destroyWhileIdle()
    {
        connectDevice();
        // Waits until the receiver has settled, so that destruction meets an idle thread rather
        // than one still opening the device.
        QTRY_COMPARE(camera->getState(), int(CameraIdle));
        camera.reset();
        QCOMPARE(sim->activeSinks(), 0);
    }

    // The chooser on the GUI thread while the receiver's thread copies.
    void chooserWhilePicturesArrive()
    {
        const QString a = sim->addDevice(named("Cam A"));
        const QString b = sim->addDevice(named("Cam B"));
        startCamera();
        QVERIFY(waitForCount(*connected, 1));
        std::atomic<bool> stop{false};
        // Odd numbers go to Cam A and even ones to Cam B, so pictures keep coming from both while
        // the chooser switches. The lambda refers to local variables and must be joined before
        // they go.
        std::thread script([&] {
            for (int i = 0; !stop; ++i) {
                const QString name = QString("S%1.jpg").arg(i);
                sim->addObject(i % 2 ? a : b, name, name, bytes(5000, char(i)), name);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        for (int i = 0; i < 50; ++i) {
            QVERIFY(camera->openAndRegisterDevice(i % 2 ? "Cam B" : "Cam A"));
            QCoreApplication::processEvents();
        }
        stop = true;
        script.join();
        sim->waitForEvents();
        // Fifty switches must leave a single registration, so each change has to drop the one
        // before it. The last round is i = 49, which is odd and selects Cam B; that is why the
        // final pictures are added to b.
        QCOMPARE(sim->activeSinks(), 1);
        const int before = received->count();
        for (int i = 0; i < 5; ++i)
            sim->addObject(b, QString("last%1").arg(i), QString("L%1.JPG").arg(i), "L", QString("L%1.JPG").arg(i));
        QTRY_COMPARE_WITH_TIMEOUT(received->count() - before >= 5, true, 10000);
        // Names are looked up rather than compared in order, since pictures from the script can be
        // mixed in.
        const QStringList names = fileNames(*received);
        for (int i = 0; i < 5; ++i)
            QVERIFY(names.contains(QString("L%1.JPG").arg(i)));
    }

    void chooserFailureTellsWhy()
    {
        const QString id = connectDevice(named("Cam B"));
        sim->unplug(id);
        // Choosing waits until the receiver has noticed the removal. The call then returns false,
        // and the error text names the device asked for.
        QVERIFY(waitForCount(*disconnected, 1));
        QVERIFY(!camera->openAndRegisterDevice("Cam B"));
        QCOMPARE(camera->lastError(), QStringLiteral("The portable device 'Cam B' is no longer connected."));
    }
};

CORVANE_TEST_MAIN(TestCamera)
#include "tst_camera.moc"
