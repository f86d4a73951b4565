/*
 * Checks how the camera library picks its driver port and how it reads the text that configures
 * the simulator. Device names and configuration strings are tested directly through their
 * conversion functions. The choice made from VANTACAM_SIMULATOR is tested in a second process:
 * environmentSelectsSimulator starts this program again with the variable set, and simulatorChild
 * does the checks there. In an ordinary run simulatorChild therefore skips itself.
 */
#include "camerasdk/platform/DriverPort.h"
#include "camerasdk/platform/LinuxDriverPort.h"
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/SimulatorConfig.h"
#include "tests/support/TestMain.h"

#include <QProcess>

class TestDriverPort : public QObject
{
    Q_OBJECT

private slots:
    // Windows device names map to nodes under /dev. An empty string means refusal: for a name
    // already in Linux form, for a suffix that would climb out of the folder, and for a missing
    // suffix.
    void devicePaths()
    {
        using camdriver::LinuxDriverPort;
        QCOMPARE(QString::fromStdString(LinuxDriverPort::devicePath("\\\\.\\qrt57-2")), QStringLiteral("/dev/qrt57-2"));
        QVERIFY(LinuxDriverPort::devicePath("/dev/qrt57-2").empty());
        QVERIFY(LinuxDriverPort::devicePath("\\\\.\\qrt57-../x").empty());
        QVERIFY(LinuxDriverPort::devicePath("\\\\.\\qrt57-").empty());
    }

    // Without the variable the default is the Linux port. Opening devices 0 to 3 must fail, so the
    // test expects a machine on which none of them can be opened.
    void linuxPortWithoutSimulator()
    {
        if (qEnvironmentVariableIsSet("VANTACAM_SIMULATOR"))
            QSKIP("run without VANTACAM_SIMULATOR");
        auto p = camdriver::port();
        QVERIFY(dynamic_cast<camdriver::LinuxDriverPort*>(p.get()));
        for (char n = '0'; n <= '3'; ++n)
            QCOMPARE(p->open(std::string("\\\\.\\qrt57-") + n), camdriver::kInvalidHandle);
        auto sim = std::make_shared<camdriver::SimulatedRk410>();
        camdriver::installPort(sim);
        // The cast gives both sides the same pointer type, which QCOMPARE requires.
        QCOMPARE(camdriver::port().get(), static_cast<camdriver::DriverPort*>(sim.get()));
        // Installing null brings the default port back, so the simulator does not leak into later
        // tests.
        camdriver::installPort(nullptr);
        QVERIFY(dynamic_cast<camdriver::LinuxDriverPort*>(camdriver::port().get()));
    }

    void parser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("maxFps");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("waits");
        QTest::addColumn<int>("warnings");
        // Empty text shows the defaults the other rows build on: device 0, grey scene, no fixed
        // rate and waits at 100 percent.
        QTest::newRow("empty") << "" << "0" << "grey" << false << 0 << 100 << 0;
        // A bare "1" switches the simulator on with the defaults and is not reported as an unknown
        // key.
        QTest::newRow("one") << "1" << "0" << "grey" << false << 0 << 100 << 0;
        QTest::newRow("devices") << "devices=1,3" << "1,3" << "grey" << false << 0 << 100 << 0;
        QTest::newRow("all keys") << "devices=0;scene=bars;fps=max;waits=0" << "0" << "bars" << true << 0 << 0 << 0;
        QTest::newRow("fps n") << "fps=5;scene=card" << "0" << "card" << false << 5 << 100 << 0;
        // An unknown key costs one warning but does not stop the parsing: devices=2 after it still
        // takes effect.
        QTest::newRow("unknown key") << "colour=red;devices=2" << "2" << "grey" << false << 0 << 100 << 1;
        // Index 4 is out of range; the list falls back to device 0 with one warning.
        QTest::newRow("bad index") << "devices=4" << "0" << "grey" << false << 0 << 100 << 1;
    }
    void parser()
    {
        QFETCH(QString, text);
        QFETCH(QString, devices);
        QFETCH(QString, scene);
        QFETCH(bool, maxFps);
        QFETCH(int, fps);
        QFETCH(int, waits);
        QFETCH(int, warnings);
        // Collects the warnings; their number is compared, not their wording.
        std::vector<std::string> w;
        const auto cfg = camdriver::parseSimulatorConfig(text.toStdString(), &w);
        QStringList devs;
        for (int d : cfg.devices)
            devs << QString::number(d);
        QCOMPARE(devs.join(','), devices);
        QCOMPARE(QString::fromStdString(cfg.scene), scene);
        QCOMPARE(cfg.maxFps, maxFps);
        QCOMPARE(int(cfg.fps), fps);
        QCOMPARE(int(cfg.waitsPercent), waits);
        QCOMPARE(int(w.size()), warnings);
    }

    // Runs this program again with VANTACAM_SIMULATOR set; the child checks the choice.
    void environmentSelectsSimulator()
    {
        if (qEnvironmentVariableIsSet("VANTACAM_SIMULATOR"))
            QSKIP("only in the parent");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VANTACAM_SIMULATOR", "devices=1,3");
        child.setProcessEnvironment(env);
        // Naming the test function on the command line makes Qt Test run just that one in the
        // child.
        child.start(QCoreApplication::applicationFilePath(), {"simulatorChild"});
        // Also false when the child could not be started, or when it runs longer than 60 seconds.
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
    }

    void simulatorChild()
    {
        if (qgetenv("VANTACAM_SIMULATOR") != "devices=1,3")
            QSKIP("run by environmentSelectsSimulator");
        auto p = camdriver::port();
        QVERIFY(dynamic_cast<camdriver::SimulatedRk410*>(p.get()));
        // With devices=1,3 the numbers left out of the list must fail to open, even 0, which is
        // the default device.
        QCOMPARE(p->open("\\\\.\\qrt57-0"), camdriver::kInvalidHandle);
        QCOMPARE(p->open("\\\\.\\qrt57-2"), camdriver::kInvalidHandle);
        const int h1 = p->open("\\\\.\\qrt57-1");
        const int h3 = p->open("\\\\.\\qrt57-3");
        QVERIFY(h1 >= 0);
        QVERIFY(h3 >= 0);
        p->close(h1);
        p->close(h3);
    }
};

CORVANE_TEST_MAIN(TestDriverPort)
#include "tst_driverport.moc"
