/*
 * Checks the form that lets the user pick a camera's picture size. Which sizes are enabled depends
 * on the device name, the camera's current parameter team and the program module; a stored width
 * is only a wish. Each data row sets up these inputs, builds the form, looks at its radio buttons,
 * accepts it and reads the written settings back. The simulated camera is open throughout each
 * test, because the team is set through the library.
 */
#include "camerasdk/vantacam.h"
#include "capture/devices/CameraPin.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QRadioButton>

#include <memory>

class TestCameraPin : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;

private slots:
    void initTestCase() { qputenv("VANTACAM_SIMULATOR", "devices=0;waits=0"); }
    void init()
    {
        // Fresh settings for each test, so a key found later was written by that test.
        m_sandbox = std::make_unique<SettingsSandbox>();
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
    }
    void cleanup()
    {
        // Closed after each test, so the next init() opens the camera anew.
        CameraUnInit();
        m_sandbox.reset();
    }

    void choosesAndWrites_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("stored");   // 0: nothing stored
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QSize>("written");
        // Team 0 offers 1280 and 640 only. The stored 1600 is not among them, so the form checks
        // 1280 and writes 1280 x 960.
        QTest::newRow("RK410, team 0, stored 1600") << "Telvaro 2.0MP Camera" << 0 << "Corvane" << 1600
                                                   << QStringList{ "res1280", "res640" } << "res1280" << QSize(1280, 960);
        QTest::newRow("RK410, team 1, nothing stored") << "Telvaro 2.0MP Camera" << 1 << "Corvane" << 0
                                                      << QStringList{ "res1600", "res800" } << "res1600"
                                                      << QSize(1600, 1200);
        // Both pairs are enabled for team 2. No button stands for 1024, so the choice falls back
        // to 1600.
        QTest::newRow("RK410, team 2, stored 1024") << "Telvaro 2.0MP Camera" << 2 << "Corvane" << 1024
                                                   << QStringList{ "res1600", "res800", "res1280", "res640" }
                                                   << "res1600" << QSize(1600, 1200);
        // In this module the 5 MP camera is held to one size, so the stored 2592 gives way to 2000
        // x 1500.
        QTest::newRow("5 MP in Perlan, stored 2592") << "5MP Camera" << 2 << "Capillaroscopy Perlan" << 2592
                                                    << QStringList{ "res2000" } << "res2000" << QSize(2000, 1500);
        QTest::newRow("5 MP in Corvane, nothing stored") << "Telvaro 5MP Cam" << 2 << "Corvane" << 0
                                                        << QStringList{ "res2592", "res1920", "res2000" } << "res2592"
                                                        << QSize(2592, 1944);
    }
    void choosesAndWrites()
    {
        QFETCH(QString, device);
        QFETCH(int, team);
        QFETCH(QString, module);
        QFETCH(int, stored);
        QFETCH(QStringList, enabled);
        QFETCH(QString, checked);
        QFETCH(QSize, written);
        CameraSaveParameter(team);
        // With 0 the keys stay absent, which is a different case from a stored width that doesn't
        // fit.
        if (stored) {
            AppSettings settings;
            settings.setValue("Device/Frame_Width", stored);
            // The height follows from the width at 4:3, for example 1600 * 3 / 4 = 1200.
            settings.setValue("Device/Frame_Height", stored * 3 / 4);
        }
        CameraPin pin(device, module);
        QStringList on;
        QString isChecked;
        for (QRadioButton* b : pin.findChildren<QRadioButton*>()) {
            if (b->isEnabled())
                on << b->objectName();
            if (b->isChecked())
                isChecked = b->objectName();
        }
        // Only the set of enabled buttons matters, not the order in which findChildren() meets
        // them, so both lists are sorted.
        std::sort(on.begin(), on.end());
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(on, enabled);
        QCOMPARE(isChecked, checked);
        QCOMPARE(pin.windowModality(), Qt::ApplicationModal);
        // accept() is called directly, without showing the form; the settings read below are what
        // it wrote.
        pin.accept();
        QCOMPARE(pin.result(), int(QDialog::Accepted));
        AppSettings settings;
        QCOMPARE(settings.value("Device/Device Name").toString(),
            device == "Telvaro 2.0MP Camera" ? QString("Telvaro 2.0MP Camera") : device);
        QCOMPARE(settings.value("Device/Frame_Width").toInt(), written.width());
        QCOMPARE(settings.value("Device/Frame_Height").toInt(), written.height());
    }

    void cancelWritesNothing()
    {
        CameraPin pin(nullptr, "Telvaro 2.0MP Camera", "Corvane");
        pin.reject();
        // The sandbox started out empty, so a key found here could only come from the cancelled
        // form.
        QVERIFY(!AppSettings().contains("Device/Frame_Width"));
        QVERIFY(!AppSettings().contains("Device/Device Name"));
    }

    void otherDevicesGetNoForm()
    {
        CameraPin pin("Generic Webcam", "Corvane");
        QVERIFY(pin.findChildren<QRadioButton*>().isEmpty());
    }
};

CORVANE_TEST_MAIN(TestCameraPin)
#include "tst_camerapin.moc"
