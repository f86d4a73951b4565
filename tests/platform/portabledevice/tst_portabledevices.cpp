/*
 * Tests the device layer through its three sources: the environment variable, folders that act as
 * devices, and a simulator. A test opens a device from a manager, registers a RecordingSink with
 * advise and then causes changes; the events arrive on another thread, so it waits before it looks
 * at them. Object ids from the events lead to streams and original names. The variable and the
 * installed manager are shared by the whole process, so cleanup resets both after each test.
 */
#include "platform/portabledevice/FolderPortableDeviceManager.h"
#include "platform/portabledevice/PortableDevice.h"
#include "platform/portabledevice/PortableDeviceEventSink.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/PortableObjectStream.h"
#include "platform/portabledevice/SimulatedPortableDevices.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

namespace {
// Records events with the thread they arrived on.
class RecordingSink : public PortableDeviceEventSink
{
public:
    // Runs on the device's thread. An event after closed is set is counted as late and still
    // recorded.
    void onEvent(const PortableDeviceEvent& event) override
    {
        if (closed)
            ++lateEvents;
        std::lock_guard<std::mutex> lock(mutex);
        events.append(event);
        threads.append(std::this_thread::get_id());
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size();
    }
    // Returns a copy, so the caller holds no reference into the list once the lock is released.
    PortableDeviceEvent at(int i) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events.at(i);
    }
    // Hang guard only: events normally arrive within a few scans.
    bool waitFor(int n, int timeoutMs = 10000) const
    {
        // Polls every 5 ms and returns true once at least n events are there. More may have come
        // by then, so tests that need an exact number compare count() as well.
        QElapsedTimer timer;
        timer.start();
        while (count() < n && timer.elapsed() < timeoutMs)
            QThread::msleep(5);
        return count() >= n;
    }

    // Mutable, so the const readers can lock it too.
    mutable std::mutex mutex;
    QList<PortableDeviceEvent> events;
    // Filled under the same lock as events, so both lists share their indexes.
    QList<std::thread::id> threads;
    // Atomic, because the test thread sets it while the device's thread may be reading it.
    std::atomic<bool> closed{false};
    std::atomic<int> lateEvents{0};
};

// Captures what the process writes to stderr.
class StderrCapture
{
public:
    // Points descriptor 2 at a temporary file, which catches all that is written to the
    // descriptor, not just output through Qt.
    StderrCapture()
    {
        m_file.open();
        // Text still buffered from before goes to the real stderr and not into the capture.
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    // Call it once for each capture: it puts the real stderr back and closes the saved descriptor.
    QByteArray finish()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        // The writes went through a duplicate descriptor that shares the file position, so it has
        // to go back to the start before reading.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Keeps the manager's order. The statuses are not looked at, so a name that is not filled in shows
// up as an empty string.
QStringList names(PortableDeviceManager& manager)
{
    QStringList ids;
    manager.deviceIds(&ids);
    QStringList result;
    for (const QString& id : ids) {
        QString name;
        manager.friendlyName(id, &name);
        result.append(name);
    }
    return result;
}

// Random content makes lost, repeated or swapped pieces of a stream show up in the comparison.
QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(QRandomGenerator::global()->bounded(256));
    return data;
}

// A read of zero bytes marks the end. When a read fails, the marker replaces the bytes collected
// so far.
QByteArray readStream(PortableObjectStream& stream, quint32 chunk)
{
    QByteArray all;
    QByteArray buffer(int(chunk), 0);
    for (;;) {
        quint32 n = 0;
        if (!stream.read(buffer.data(), chunk, &n).ok())
            return "<failed>";
        if (n == 0)
            return all;
        all.append(buffer.constData(), int(n));
    }
}

// A failing QVERIFY returns from this helper only; the calling test is marked as failed but runs
// on.
void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}
}

// The portable-device layer: the variable, the folder device, the simulator.
class TestPortableDevices : public QObject
{
    Q_OBJECT
    QTemporaryDir root;

    // A folder device's id is "folder:" followed by its path. The result is null when the manager
    // refuses to open it.
    std::shared_ptr<PortableDevice> openFolder(FolderPortableDeviceManager& manager, const QString& folder,
        bool readOnly = false)
    {
        PortableClientInfo info;
        info.readOnly = readOnly;
        std::shared_ptr<PortableDevice> device;
        const PortableStatus status = manager.open(QStringLiteral("folder:") + folder, info, &device);
        return status.ok() ? device : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // Scanning every 50 ms keeps the waits for events short.
        FolderPortableDeviceManager::setScanInterval(50);
    }
    void cleanup()
    {
        // Without this, a leftover variable or manager would decide what the next test sees.
        qunsetenv("CORVANE_PORTABLE_DEVICE");
        PortableDevices::install(nullptr);
    }

    void variable_data()
    {
        QTest::addColumn<QString>("value");   // %1: a fresh folder holding a, b and c
        QTest::addColumn<bool>("set");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<int>("stderrLines");
        // Entries are separated by semicolons and empty ones are skipped. The options follow a
        // bar, and without name= the folder's own name is used.
        QTest::newRow("two folders") << "%1/a;%1/b|name=Pocket Cam;;" << true << QStringList{"a", "Pocket Cam"} << 0;
        QTest::newRow("blanks trimmed") << " %1/c " << true << QStringList{"c"} << 0;
        QTest::newRow("options trimmed") << "%1/a | name= Cam X |readonly" << true << QStringList{"Cam X"} << 0;
        QTest::newRow("empty") << "" << true << QStringList() << 0;
        QTest::newRow("unset") << "" << false << QStringList() << 0;
        // The missing folder is left out of the list and causes one line on stderr, while the
        // entry after it still works.
        QTest::newRow("missing folder") << "%1/missing;%1/a" << true << QStringList{"a"} << 1;
    }
    void variable()
    {
        QFETCH(QString, value);
        QFETCH(bool, set);
        QFETCH(QStringList, devices);
        QFETCH(int, stderrLines);
        // The row's tag is part of the path, so each row gets its own folders. It also puts blanks
        // inside the paths, which trimming must leave alone.
        const QString base = root.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
        for (const char* sub : {"a", "b", "c"})
            QVERIFY(QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub)));
        // An empty variable and an unset one are separate rows that must give the same result.
        if (set)
            qputenv("CORVANE_PORTABLE_DEVICE", value.arg(base).toUtf8());

        StderrCapture capture;
        const QStringList first = names(PortableDevices::manager());
        // Asking again must give the same list without printing the message a second time.
        const QStringList second = names(PortableDevices::manager());
        const QByteArray output = capture.finish();
        QCOMPARE(first, devices);
        QCOMPARE(second, devices);
        QCOMPARE(output.count('\n'), stderrLines);
        if (stderrLines)
            QVERIFY(output.contains("does not exist; it is used once it exists"));
    }

    void installedManagerWins()
    {
        SimulatedPortableDevices simulator;
        simulator.addDevice({});
        PortableDevices::install(&simulator);
        QCOMPARE(names(PortableDevices::manager()), QStringList{"Simulated Camera"});
        // Installing null hands back to the variable, which is unset here, so the list is empty.
        PortableDevices::install(nullptr);
        QVERIFY(names(PortableDevices::manager()).isEmpty());
    }

    void folderAnnouncesNewFilesOnce()
    {
        const QString folder = root.path() + "/pocketcam";
        QVERIFY(QDir().mkpath(folder));
        // Both files exist before advise, so they must not be announced as new.
        write(folder + "/old1.jpg", "one");
        write(folder + "/old2.jpg", "two");
        FolderPortableDeviceManager manager({{folder, {}, false}});
        auto device = openFolder(manager, folder);
        QVERIFY(device);
        QList<PortableCategory> categories;
        QVERIFY(device->functionalCategories(&categories).ok());
        QCOMPARE(categories, (QList<PortableCategory>{PortableCategory::StillImageCapture, PortableCategory::Storage}));

        auto sink = std::make_shared<RecordingSink>();
        QString cookie;
        QVERIFY(device->advise(sink, &cookie).ok());
        // Hidden files must not be announced either; the count of exactly three further down would
        // show it.
        write(folder + "/.hidden.jpg", "hidden");
        // 600 KiB is more than two buffers of 256 KiB, so the stream has to join reads of 256, 256
        // and 88 KiB.
        const QByteArray picture = randomBytes(600 * 1024);
        write(folder + "/IMG_0001.JPG", picture);
        QVERIFY(sink->waitFor(1));

        // a file written in two halves with a pause between is offered once, whole
        const QByteArray halves = randomBytes(1000);
        QFile slow(folder + "/IMG_0002.JPG");
        QVERIFY(slow.open(QIODevice::WriteOnly));
        slow.write(halves.left(500));
        slow.flush();
        // The size stands still for about four scans, but the file is still open for writing, so
        // it must not be offered yet.
        QThread::msleep(200);
        QCOMPARE(sink->count(), 1);
        slow.write(halves.mid(500));
        slow.close();
        QVERIFY(sink->waitFor(2));
        // Waiting for one more file gives a wrong second offer of the earlier ones time to show up
        // in the count.
        write(folder + "/last.jpg", "last");
        QVERIFY(sink->waitFor(3));

        QCOMPARE(sink->count(), 3);
        QCOMPARE(sink->at(0).kind, PortableDeviceEvent::Kind::ObjectAdded);
        QCOMPARE(sink->at(0).objectName, std::optional<QString>("IMG_0001.JPG"));
        QCOMPARE(sink->at(1).objectName, std::optional<QString>("IMG_0002.JPG"));
        QVERIFY(sink->threads.at(0) != std::this_thread::get_id());

        std::unique_ptr<PortableObjectStream> stream;
        quint32 optimal = 0;
        QVERIFY(device->openObjectStream(*sink->at(0).objectId, &stream, &optimal).ok());
        QCOMPARE(optimal, quint32(256 * 1024));
        QCOMPARE(readStream(*stream, optimal), picture);
        QString original;
        QVERIFY(device->originalFileName(*sink->at(0).objectId, &original).ok());
        QCOMPARE(original, QStringLiteral("IMG_0001.JPG"));
        stream.reset();
        QVERIFY(device->openObjectStream(*sink->at(1).objectId, &stream, &optimal).ok());
        // The suggested size is not binding: 1000 bytes in pieces of 64 are 15 full reads and one
        // of 40.
        QCOMPARE(readStream(*stream, 64), halves);

        // gone before its stream is opened
        QVERIFY(QFile::remove(folder + "/last.jpg"));
        // The id outlives its file, so the missing file is reported when the stream is opened.
        QCOMPARE(device->openObjectStream(*sink->at(2).objectId, &stream, &optimal).code,
            int(PortableStatus::NotFound));
        // A cookie works once; using it again gives NotFound.
        QVERIFY(device->unadvise(cookie).ok());
        QCOMPARE(device->unadvise(cookie).code, int(PortableStatus::NotFound));
    }

    void folderRemoval_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("rmdir") << "rmdir";
        QTest::newRow("rename") << "rename";
        QTest::newRow("disconnect") << "disconnect";
    }
    // However the folder goes away, the same single event, message and status must follow, and
    // undoing it must make the device available again.
    void folderRemoval()
    {
        QFETCH(QString, how);
        const QString folder = root.path() + "/removal-" + how;
        QVERIFY(QDir().mkpath(folder));
        FolderPortableDeviceManager manager({{folder, QStringLiteral("Pocket Cam"), false}});
        auto device = openFolder(manager, folder);
        QVERIFY(device);
        auto sink = std::make_shared<RecordingSink>();
        QString cookie;
        QVERIFY(device->advise(sink, &cookie).ok());

        // Started before the removal and ended once the event is in, so the message has to be
        // written by then.
        StderrCapture capture;
        if (how == "rmdir")
            QVERIFY(QDir().rmdir(folder));
        else if (how == "rename")
            QVERIFY(QDir().rename(folder, folder + "-moved"));
        else
            manager.disconnect(folder);
        QVERIFY(sink->waitFor(1));
        const QByteArray output = capture.finish();
        QCOMPARE(sink->count(), 1);
        QCOMPARE(sink->at(0).kind, PortableDeviceEvent::Kind::DeviceRemoved);
        QVERIFY(output.contains("Portable device 'Pocket Cam' was disconnected"));
        // Only the test's own pointer may remain. The device may let go a little after the event,
        // hence the retry.
        QTRY_COMPARE(sink.use_count(), 1L);   // the device dropped it

        QList<PortableCategory> categories;
        // The device object stays valid after the removal and answers with a status that names the
        // device.
        const PortableStatus gone = device->functionalCategories(&categories);
        QCOMPARE(gone.code, int(PortableStatus::DeviceGone));
        QCOMPARE(gone.text, QStringLiteral("The portable device 'Pocket Cam' is no longer connected."));
        QStringList ids;
        // Keeps anything that listing the missing folder may print out of the test's output.
        StderrCapture quiet;
        manager.deviceIds(&ids);
        quiet.finish();
        QVERIFY(ids.isEmpty());

        // Undoes the removal in the same way it was made.
        if (how == "rmdir")
            QVERIFY(QDir().mkdir(folder));
        else if (how == "rename")
            QVERIFY(QDir().rename(folder + "-moved", folder));
        else
            manager.reconnect(folder);
        QCOMPARE(names(manager), QStringList{"Pocket Cam"});
        QVERIFY(openFolder(manager, folder));
    }

    void readOnlyFolder()
    {
        const QString folder = root.path() + "/readonly";
        QVERIFY(QDir().mkpath(folder));
        // Uses the same entry syntax as the variable.
        FolderPortableDeviceManager manager(PortableDevices::parseEntries(folder + "|readonly"));
        std::shared_ptr<PortableDevice> device;
        // Default client info asks for write access, which the entry forbids; the same folder
        // opens when read-only access is asked for.
        const PortableStatus refused = manager.open("folder:" + folder, PortableClientInfo(), &device);
        QCOMPARE(refused.code, int(PortableStatus::AccessDenied));
        QVERIFY(refused.text.contains("readonly"));
        QVERIFY(openFolder(manager, folder, true));
    }

    void simulatorDeliversOnItsOwnThreadInOrder()
    {
        SimulatedPortableDevices simulator;
        const QString first = simulator.addDevice({});
        SimulatedPortableDevices::DeviceDescription description;
        description.friendlyName = QStringLiteral("Second");
        const QString second = simulator.addDevice(description);
        simulator.unplug(first);
        QCOMPARE(names(simulator), QStringList{"Second"});
        // Plugged in again, the first device returns to its old place ahead of the second instead
        // of going to the end.
        simulator.plug(first);
        QCOMPARE(names(simulator), (QStringList{"Simulated Camera", "Second"}));

        std::shared_ptr<PortableDevice> device;
        QVERIFY(simulator.open(second, PortableClientInfo(), &device).ok());
        auto sink = std::make_shared<RecordingSink>();
        QString cookie;
        QVERIFY(device->advise(sink, &cookie).ok());
        // The missing last argument leaves the objects without an original name, so asking for one
        // later gives NotFound.
        for (int i = 0; i < 10; ++i)
            simulator.addObject(second, QString("id%1").arg(i), QString("P%1.JPG").arg(i), "x", std::nullopt);
        // Delivery runs on another thread, so the count is certain only after this wait.
        simulator.waitForEvents();
        QCOMPARE(sink->count(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(sink->at(i).objectId, std::optional<QString>(QString("id%1").arg(i)));
        QVERIFY(sink->threads.at(0) != std::this_thread::get_id());
        QString original;
        QCOMPARE(device->originalFileName("id1", &original).code, int(PortableStatus::NotFound));

        simulator.unplug(second);
        simulator.waitForEvents();
        // The ten objects have the indexes 0 to 9, so the removal must come right after them. It
        // also drops the sink without an unadvise.
        QCOMPARE(sink->at(10).kind, PortableDeviceEvent::Kind::DeviceRemoved);
        QCOMPARE(simulator.activeSinks(), 0);
        QList<PortableCategory> categories;
        QCOMPARE(device->functionalCategories(&categories).code, int(PortableStatus::DeviceGone));
    }

    // Once unadvise returns, no onEvent of that sink begins.
    void unadviseWhileEventsArrive()
    {
        SimulatedPortableDevices simulator;
        const QString id = simulator.addDevice({});
        std::shared_ptr<PortableDevice> device;
        QVERIFY(simulator.open(id, PortableClientInfo(), &device).ok());
        auto sink = std::make_shared<RecordingSink>();
        QString cookie;
        QVERIFY(device->advise(sink, &cookie).ok());
        // Adds objects from a second thread, so that unadvise falls between deliveries.
        std::thread script([&] {
            for (int i = 0; i < 100; ++i)
                simulator.addObject(id, QString::number(i), QString("%1.jpg").arg(i), "x", std::nullopt);
        });
        // Five events show that delivery is under way before the sink is taken off.
        QVERIFY(sink->waitFor(5));
        QVERIFY(device->unadvise(cookie).ok());
        // Set only after unadvise has returned, because an event that began before that is
        // allowed.
        sink->closed = true;
        // The script has to end first, so that the wait below covers all 100 objects.
        script.join();
        simulator.waitForEvents();
        QCOMPARE(sink->lateEvents.load(), 0);
        QCOMPARE(simulator.adviseCalls(), 1);
        QCOMPARE(simulator.unadviseCalls(), 1);
        QCOMPARE(simulator.activeSinks(), 0);
    }

    void simulatedStreams()
    {
        SimulatedPortableDevices simulator;
        SimulatedPortableDevices::DeviceDescription description;
        description.access = SimulatedPortableDevices::Access::ReadOnlyOnly;
        description.optimalBufferSize = 100;
        const QString id = simulator.addDevice(description);
        std::shared_ptr<PortableDevice> device;
        QCOMPARE(simulator.open(id, PortableClientInfo(), &device).code, int(PortableStatus::AccessDenied));
        PortableClientInfo readOnly;
        readOnly.readOnly = true;
        QVERIFY(simulator.open(id, readOnly, &device).ok());
        // The refused attempt does not count as an opening.
        QCOMPARE(simulator.openings(), 1);

        const QByteArray data = randomBytes(1000);
        simulator.addObject(id, "a", "a.jpg", data, QString("a.jpg"));
        simulator.addObject(id, "b", "b.jpg", data, QString("b.jpg"));
        // Reads of this object fail after 300 of its 1000 bytes.
        simulator.failReadAfter("b", 300);
        std::atomic<int> hooked{0};
        simulator.setReadHook([&](const QString&, qint64) { ++hooked; });
        std::unique_ptr<PortableObjectStream> stream;
        quint32 optimal = 0;
        QVERIFY(device->openObjectStream("a", &stream, &optimal).ok());
        QCOMPARE(optimal, quint32(100));
        QCOMPARE(readStream(*stream, optimal), data);
        // Ten reads of 100 bytes and the final empty one that marks the end make 11.
        QCOMPARE(hooked.load(), 11);
        QVERIFY(device->openObjectStream("b", &stream, &optimal).ok());
        QCOMPARE(readStream(*stream, optimal), QByteArray("<failed>"));
    }
};

// The tests use no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestPortableDevices)
#include "tst_portabledevices.moc"
