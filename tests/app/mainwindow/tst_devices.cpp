/*
 * Checks how the main window finds, chooses, restarts and configures cameras, using simulated
 * devices described by text such as "Other Cam;Generic Webcam". Most tests call start(), which
 * builds the window with nothing attached and then attaches the devices, so that the test itself
 * triggers the first detection. Answers to prompts are queued beforehand, and the effects are read
 * from the window's members, the stored settings, the simulator's counters and a TraceRecorder
 * that counts calls such as restartCamera. The device description and the simulator's counters and
 * logs are shared by the whole process, so tests clear them or compare against an earlier reading.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "capture/devices/CameraProperties.h"
#include "capture/live/VideoView.h"
#include "capture/recording/HostWindow.h"
#include "capture/recording/RecordWindow.h"
#include "capture/thread/CaptureThread.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/capkit/KitSim.h"
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/SimulatedVideoDevice.h"
#include "platform/videoinput/VideoInputKit.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
// Compared as a whole with the first prompt in storedDeviceGone(), which appears although two
// devices are attached, because the stored one is not among them.
const QString NoHardware = QStringLiteral("Sorry, no Telvaro video capture hardware found. Please select Input device.");

// The portable device's property writes, without the trigger polls of its frame loop.
QStringList propertyLog()
{
    // Keeps the order of the writes, which presets() relies on. A write of 4 to element Value of
    // item Gain becomes "Gain/Value=4".
    QStringList lines;
    for (const capkit::PropertyWrite& w : capkit::sim::propertyLog("5MP Camera"))
        if (w.item != "GPIO")
            lines << QStringLiteral("%1/%2=%3")
                         .arg(QString::fromStdString(w.item), QString::fromStdString(w.element))
                         .arg(w.value);
    return lines;
}

bool traced(const TraceRecorder& trace, const QString& text)
{
    // Matches only a line that ends with the text after a space, so a line may carry a prefix but
    // nothing after the text.
    for (const QString& line : trace.lines())
        if (line.endsWith(" " + text))
            return true;
    return false;
}

void attach(const std::string& devices)
{
    // The description is set first and the devices are listed straight after, so the listing is
    // made from the new text.
    simdevices::setDescription(devices);
    VideoInputKit::listDevices();
}
}

class TestDevices : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    // Declared last and so destroyed before the prompts and the sandbox, the same order cleanup()
    // uses.
    std::unique_ptr<MainWindow> window;

    // The window as start-up leaves it with no device attached; then `devices` are attached.
    void start(const std::string& devices)
    {
        attach("");
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Start-up without a device may raise prompts of its own; they are dropped so that tests
        // can compare the number asked exactly.
        prompts->asked.clear();
        attach(devices);
    }

    // A still picture with an unsaved item.
    void unsavedStill()
    {
        window->pauseVideo();
        // False stands for measurements not yet saved. deviceMenu() sets it to true to change the
        // device without being asked.
        window->measureData.saveFlag = false;
    }

    bool stillKept() const
    {
        // Both parts matter: the still mode, and the measurements scene as the current one. After
        // an accepted device change viewMode is 0 instead.
        return window->viewMode == 1 && window->currentScene == window->measurementsScene;
    }

private slots:
    void initTestCase()
    {
        // Set once before any window exists, and only if the variable is unset or empty, so a
        // value given from outside is kept.
        if (qEnvironmentVariableIsEmpty("VANTACAM_SIMULATOR"))
            qputenv("VANTACAM_SIMULATOR", "devices=0;waits=0;scene=card;fps=max");
    }

    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }

    void cleanup()
    {
        // The window goes first, while its prompts and settings are still there; the device
        // description is cleared only once no window can be using it.
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // The category's preset is applied once, after the restart, with the window's actions.
    void presets_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("contrast");   // the live contrast; 111 (stored) is unchanged
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("properties");
        QTest::addColumn<QString>("initiated");
        // The writes in the order in which they must appear. The capillaroscopy list is a copy
        // with only its first entry changed, from exposure 0.04 to 0.03.
        const QStringList vardo { "Exposure/Value=0.04", "Gain/Value=4", "Exposure/Auto Reference=160",
            "White Balance/Auto=1", "Gain/Auto=1", "Exposure/Auto=1" };
        QStringList capillaroscopy = vardo;
        capillaroscopy[0] = "Exposure/Value=0.03";
        QTest::newRow("portable, XYZ") << "Generic Webcam;5MP Camera" << "XYZMeasurements" << vardo << 111 << true
                                       << true << "Vardo Measurement";
        QTest::newRow("portable, capillaroscopy") << "5MP Camera" << "Capillaroscopy" << capillaroscopy << 111 << true
                                                  << true << "Capillaroscopy Halden";
        QTest::newRow("portable, viewer") << "5MP Camera" << "Corvane" << capillaroscopy << 160 << true << true
                                          << "Capillaroscopy Tovik";
        QTest::newRow("RK410, viewer") << "Telvaro 2.0MP Camera" << "Corvane" << QStringList() << 120 << false << true
                                       << "Capillaroscopy";
        QTest::newRow("converter") << "DFG/USB2pro" << "Industry" << QStringList() << 111 << false << false
                                   << "Marlow Analog";
    }

    void presets()
    {
        QFETCH(QString, devices);
        QFETCH(QString, group);
        QFETCH(QStringList, log);
        QFETCH(int, contrast);
        QFETCH(bool, pin);
        QFETCH(bool, properties);
        QFETCH(QString, initiated);
        start(devices.toStdString());
        // The group selects both the stored contrast and the preset, so it has to be set before
        // detection runs.
        window->moduleGroup = group;
        AppSettings().setValue(group + "/adjustmentVideo/contrast", 111);
        // Cleared after start(), so the log holds only what the detection below writes.
        capkit::sim::clearPropertyLog("5MP Camera");
        TraceRecorder trace;
        window->automaticallyDetectDevice();
        QCOMPARE(trace.count("MainWindow::restartCamera"), 1);
        // In the row with two devices, "Generic Webcam;5MP Camera", the second is expected
        // although no device name was stored.
        QCOMPARE(window->deviceName, devices.split(';').last());
        // the preset's writes come last, after the device was opened
        const QStringList written = propertyLog();
        // Compares only the tail: with 8 writes and a list of 6, mid(2) yields the last six. Fewer
        // writes than the list holds can't match, and on failure the whole log is printed.
        QVERIFY2(written.mid(written.size() - log.size()) == log, qPrintable(written.join(',')));
        // The stored contrast is 111, so 160 or 120 here shows that the preset replaced it in the
        // live image, while 111 shows that it was left alone.
        QCOMPARE(window->trackController->getCaptureThread()->getContrast(), contrast);
        QCOMPARE(window->ui->actionCamera_Pin->isEnabled(), pin);
        QCOMPARE(window->ui->actionCamera_Properties->isEnabled(), properties);
        // This stored flag is what makes the second detection below take the "already initiated"
        // path.
        QVERIFY(AppSettings().value(initiated + "/initiated").toBool());
        QCOMPARE(prompts->asked.size(), 0);

        // the second detection restarts and applies nothing
        capkit::sim::clearPropertyLog("5MP Camera");
        trace.clear();
        window->automaticallyDetectDevice();
        QCOMPARE(trace.count("MainWindow::restartCamera"), 1);
        QVERIFY(traced(trace, "Product is already initiated with default settings"));
        // Looks for one entry only, since this write is in both preset lists while other property
        // writes may still follow a restart.
        QVERIFY(!propertyLog().contains("Exposure/Auto Reference=160"));
    }

    void storedDeviceAttached()
    {
        start("Other Cam;Generic Webcam");
        AppSettings().setValue("deviceName", "Generic Webcam");
        TraceRecorder trace;
        window->automaticallyDetectDevice();
        // Indexes count from 0 in the order of the description, so the second device, "Generic
        // Webcam", is 1.
        QCOMPARE(window->deviceIndex, 1);
        QCOMPARE(window->deviceCount, 2);
        QCOMPARE(trace.count("MainWindow::restartCamera"), 1);
        QVERIFY(traced(trace, "find previous stored device"));
        QCOMPARE(prompts->asked.size(), 0);
        QCOMPARE(window->cameraLabel->text(), QStringLiteral("Generic Webcam"));
        // The restart has to leave the view polling for frames; noDevices() checks the opposite
        // case.
        QVERIFY(window->videoView->isFrameTimerActive());
    }

    void storedDeviceGone()
    {
        start("Other Cam;Generic Webcam");
        AppSettings().setValue("deviceName", "Gone Cam");
        // Answers are queued in the order of the prompts: first the message box, then the name
        // picked from the list.
        prompts->answer(QMessageBox::Ok);
        prompts->answer("Generic Webcam");
        window->automaticallyDetectDevice();
        QCOMPARE(prompts->asked.size(), 2);
        QCOMPARE(prompts->asked.at(0).kind, QStringLiteral("information"));
        QCOMPARE(prompts->asked.at(0).text, NoHardware);
        QCOMPARE(prompts->asked.at(1).kind, QStringLiteral("getItem"));
        QCOMPARE(prompts->asked.at(1).title, QStringLiteral("Input Device"));
        QCOMPARE(prompts->asked.at(1).text, QStringLiteral("Device:"));
        QCOMPARE(prompts->asked.at(1).extra, QStringLiteral("Other Cam|Generic Webcam"));
        QCOMPARE(window->deviceIndex, 1);
        QCOMPARE(window->deviceName, QStringLiteral("Generic Webcam"));
        // The pick replaces "Gone Cam" in the settings, so the next detection would find a stored
        // device that is attached.
        QCOMPARE(AppSettings().value("deviceName").toString(), QStringLiteral("Generic Webcam"));
    }

    // With no device the dialog offers one entry; choosing it or cancelling restarts with the
    // previous index and keeps the stored name.
    void noDevices_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("the entry") << QVariant("No video capture hardware.");
        // An invalid QVariant means that no answer is queued, and the list dialog then returns as
        // cancelled.
        QTest::newRow("cancel") << QVariant();
    }

    void noDevices()
    {
        QFETCH(QVariant, answer);
        start("");
        AppSettings().setValue("deviceName", "Generic Webcam");
        // No attached device has this index, so finding 3 afterwards proves that it was kept and
        // not reset to 0.
        window->deviceIndex = 3;
        if (answer.isValid())
            prompts->answer(answer);
        TraceRecorder trace;
        window->selectDevice();
        QCOMPARE(prompts->last("getItem")->extra, QStringLiteral("No video capture hardware."));
        QCOMPARE(window->deviceIndex, 3);
        QCOMPARE(window->deviceCount, 0);
        QCOMPARE(trace.count("MainWindow::restartCamera"), 1);
        QCOMPARE(AppSettings().value("deviceName").toString(), QStringLiteral("Generic Webcam"));
        QVERIFY(!window->videoView->isFrameTimerActive()); // nothing to poll for
    }

    // Unsaved measurements are asked about before any device change; a "no" changes nothing.
    void unsavedMeasurements_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("restarts");
        // Three operations with two answers each make six rows. The last column is the number of
        // restarts: none after Cancel, one after Ok.
        for (const char* operation : { "detect", "select", "menu" }) {
            QTest::newRow(qPrintable(QString(operation) + ", declined")) << operation << int(QMessageBox::Cancel) << 0;
            QTest::newRow(qPrintable(QString(operation) + ", accepted")) << operation << int(QMessageBox::Ok) << 1;
        }
    }

    void unsavedMeasurements()
    {
        QFETCH(QString, operation);
        QFETCH(int, answer);
        QFETCH(int, restarts);
        start("Other Cam;Generic Webcam");
        AppSettings().setValue("deviceName", "Other Cam");
        unsavedStill();
        const int index = window->deviceIndex;
        TraceRecorder trace;
        if (operation == "detect") {
            // Detection follows the stored name, so it has to point to another device for this
            // operation to mean a change.
            AppSettings().setValue("deviceName", "Generic Webcam");
            prompts->answer(answer);
            window->automaticallyDetectDevice();
        } else if (operation == "select") {
            // Here the question about unsaved measurements comes before the list of devices. After
            // a "no" the list is never opened and the second answer stays unused.
            prompts->answer(answer);
            prompts->answer("Generic Webcam");
            window->selectDevice();
        } else {
            // The menu works the other way round: the device is picked first and the question
            // follows, so the answers are queued in that order.
            prompts->answer("Generic Webcam");
            prompts->answer(answer);
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            window->rightClickCamera(&click);
        }
        QCOMPARE(prompts->count("warning"), 1);
        QCOMPARE(trace.count("MainWindow::restartCamera"), restarts);
        if (restarts) {
            QCOMPARE(window->deviceIndex, 1);
            QCOMPARE(window->viewMode, 0);
        } else {
            QCOMPARE(window->deviceIndex, index);
            QVERIFY(stillKept());
            QVERIFY(!window->measureData.saveFlag);
            // After a "no" neither the device list nor the hardware message may have appeared; the
            // menu is logged under its own kind and is not counted here.
            QCOMPARE(prompts->count("getItem") + prompts->count("information"), 0);
            // The test itself stored "Generic Webcam" for detection; in the other cases the name
            // set at the start has to survive the refusal.
            QCOMPARE(AppSettings().value("deviceName").toString(),
                operation == "detect" ? QStringLiteral("Generic Webcam") : QStringLiteral("Other Cam"));
        }
    }

    void deviceMenu()
    {
        start("Other Cam;Generic Webcam");
        unsavedStill();
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        TraceRecorder trace;
        window->rightClickCamera(&click);   // dismissed
        QCOMPARE(prompts->last("menu")->text, QStringLiteral("Other Cam|Generic Webcam"));
        // The menu is the only prompt although the still is unsaved, so dismissing it must not
        // lead to the question about measurements.
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(trace.count("MainWindow::restartCamera"), 0);
        QVERIFY(stillKept());
        // start() opens the window without devices, so no name has been stored yet and a dismissed
        // menu must not store one.
        QVERIFY(!AppSettings().contains("deviceName"));

        window->measureData.saveFlag = true;
        // Answers the menu by position instead of by name: 1 is the second entry, "Generic
        // Webcam". With saveFlag true no second answer is needed.
        prompts->answer(1);
        window->rightClickCamera(&click);
        QCOMPARE(trace.count("MainWindow::restartCamera"), 1);
        QCOMPARE(AppSettings().value("deviceName").toString(), QStringLiteral("Generic Webcam"));
        QCOMPARE(window->deviceIndex, 1);
    }

    // The cameras with several sizes get the resolution dialog; others the device's own page.
    void resolution_data()
    {
        QTest::addColumn<QString>("device");
        // Holds -1 where no dialog is expected. Rejected is 0 and Accepted is 1 in Qt, so a test
        // for 0 or more covers both real results.
        QTest::addColumn<int>("dialogResult");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<int>("formatPages");
        QTest::newRow("RK410, accepted") << "Telvaro 2.0MP Camera" << int(QDialog::Accepted) << 1 << 0;
        QTest::newRow("RK410, rejected") << "Telvaro 2.0MP Camera" << int(QDialog::Rejected) << 0 << 0;
        QTest::newRow("portable, accepted") << "5MP Camera" << int(QDialog::Accepted) << 1 << 0;
        QTest::newRow("webcam") << "Generic Webcam" << -1 << 0 << 1;
    }

    void resolution()
    {
        QFETCH(QString, device);
        QFETCH(int, dialogResult);
        QFETCH(int, restarts);
        QFETCH(int, formatPages);
        start(device.toStdString());
        window->automaticallyDetectDevice();
        QCOMPARE(window->deviceName, device);
        // Drops whatever detection asked, so the dialog count below belongs to videoPin() alone.
        prompts->asked.clear();
        // The counter runs on across rows, so only the difference between two readings tells what
        // this call did. Index 0 is the one device attached.
        const int pagesBefore = videoinput::SimulatedVideoDevice::formatPageCalls(0);
        if (dialogResult >= 0)
            prompts->answer(dialogResult);
        TraceRecorder trace;
        window->videoPin();
        QCOMPARE(prompts->count("dialog"), dialogResult >= 0 ? 1 : 0);
        // The dialog pointer has to be null again whether the dialog was accepted, rejected or
        // never opened.
        QVERIFY(!window->cameraPin);
        QCOMPARE(trace.count("MainWindow::restartCamera"), restarts);
        // Compares two booleans, so the trace line has to appear after a rejection and be absent
        // in the other rows; -1 for the webcam is not Rejected.
        QCOMPARE(traced(trace, "Goes here? Canceled"), dialogResult == QDialog::Rejected);
        QCOMPARE(videoinput::SimulatedVideoDevice::formatPageCalls(0) - pagesBefore, formatPages);
    }

    void properties_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("moduleType");   // -1: none
        // True where the radio button in the properties window has to be disabled: module types 3
        // and 4, but not type 0 or no module.
        QTest::addColumn<bool>("tarnoview");
        QTest::newRow("RK410, viewer") << "Telvaro 2.0MP Camera" << -1 << false;
        QTest::newRow("RK410, industrial") << "Telvaro 2.0MP Camera" << 3 << true;
        QTest::newRow("RK410, XYZ") << "Telvaro 2.0MP Camera" << 4 << true;
        QTest::newRow("RK410, capillaroscopy") << "Telvaro 2.0MP Camera" << 0 << false;
        QTest::newRow("webcam") << "Generic Webcam" << -1 << false;
    }

    void properties()
    {
        QFETCH(QString, device);
        QFETCH(int, moduleType);
        QFETCH(bool, tarnoview);
        start(device.toStdString());
        window->automaticallyDetectDevice();
        if (moduleType >= 0) {
            // The module is set before videoProperties() runs, because the state expected in the
            // window depends on its type.
            window->module = new FakeModule(moduleType);
        }
        const int windowsBefore = videoinput::SimulatedVideoDevice::settingsWindowCalls(0);
        window->videoProperties();
        QVERIFY(window->ui->actionCamera_Properties->isEnabled());
        // Other cameras get the device's own settings window, counted by the simulator, and none
        // of ours, so the remaining checks don't apply.
        if (device != "Telvaro 2.0MP Camera") {
            QVERIFY(!window->cameraProperties);
            QCOMPARE(videoinput::SimulatedVideoDevice::settingsWindowCalls(0) - windowsBefore, 1);
            return;
        }
        QVERIFY(window->cameraProperties);
        QVERIFY(window->cameraProperties->isVisible());
        QVERIFY(!window->cameraProperties->windowIcon().isNull());
        auto* marlow = window->cameraProperties->findChild<QRadioButton*>("radioButton");
        QVERIFY(marlow);
        QCOMPARE(!marlow->isEnabled(), tarnoview);

        // a new size asked by the window reaches the main window
        TraceRecorder trace;
        // Emitted by hand, so this checks the connection to the main window and not the controls
        // that would normally send it.
        emit window->cameraProperties->changeResolution(1280, 960);
        QCOMPARE(trace.count("MainWindow::changeResoulution"), 1);
    }

    // "Record" is offered exactly while the live device records, after every change of
    // device and both ways, and never while its enabled function is off. The RK410's
    // properties window goes with the RK410 (a new size for it keeps the window).
    void recordAndPropertiesFollowTheDevice()
    {
        start("5MP Camera;Telvaro 2.0MP Camera");
        // The answer is queued before selectDevice() opens the list, and the label confirms that
        // the change took place before the caller goes on.
        const auto choose = [this](const char* device) {
            prompts->answer(device);
            window->selectDevice();
            QCOMPARE(window->cameraLabel->text(), QString(device));
        };
        choose("5MP Camera");
        QVERIFY(window->ui->actionRecord->isVisible());

        choose("Telvaro 2.0MP Camera");
        QVERIFY(!window->ui->actionRecord->isVisible());
        window->videoProperties();
        // A QPointer turns null when its object is deleted, so the test can tell a window that is
        // kept or hidden from one that is gone.
        QPointer<CameraProperties> properties = window->cameraProperties;
        QVERIFY(properties && properties->isVisible());
        // The stored width differs from the 1280 asked for next, which makes that request a real
        // change with one restart.
        AppSettings().setValue("Device/Frame_Width", 1600);
        TraceRecorder trace;
        emit properties->changeResolution(1280, 960);
        QCOMPARE(trace.count("MainWindow::restartCamera"), 1);
        QVERIFY(properties && properties->isVisible());
        QCOMPARE(window->cameraProperties, properties.data());

        choose("5MP Camera");
        QVERIFY(window->ui->actionRecord->isVisible());
        QVERIFY(!window->cameraProperties);
        QVERIFY(!properties || !properties->isVisible());
        // A deleteLater() takes effect only when its event is delivered. Sending those events here
        // lets the next line demand that the window is really deleted and not just closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!properties);

        AppSettings().setValue("Corvane/Enabled Functions/File Functions/16", false);
        // Goes to the other camera and back after switching the function off, because the action
        // is expected to be updated on a change of device.
        choose("Telvaro 2.0MP Camera");
        choose("5MP Camera");
        QVERIFY(!window->ui->actionRecord->isVisible());
    }

    // Start-up takes up live video a second after the window opens: a recording begun
    // before then keeps its device and format, and records until it is stopped.
    void recordingStartedEarlyKeepsItsDevice()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        AppSettings().setValue("MainWindow/folder", folder.path() + "/");
        AppSettings().setValue("deviceName", "5MP Camera");
        // start() is not used here: the camera and its stored name have to be in place before the
        // window is built, so that start-up itself opens the device.
        attach("5MP Camera|size=160x120");
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        window->show();
        QCOMPARE(window->cameraLabel->text(), QStringLiteral("5MP Camera"));
        window->ui->actionRecord->trigger();
        QPointer<RecordWindow> record = window->trackController->getRecordWindow();
        QVERIFY(record);
        // Waits until the record window has shown a frame, so the Space key reaches a running
        // preview. The same key starts and stops the recording.
        QTRY_VERIFY(record->host()->framesPresented() > 0);
        QTest::keyClick(record, Qt::Key_Space);
        QVERIFY(RecordWindow::isRecording());
        // 1.5 seconds reaches past the moment, one second after opening, when start-up takes up
        // live video.
        QTest::qWait(1500);
        // value(0) gives an empty entry when nothing was asked, so the failure message can be
        // built without a prompt.
        QVERIFY2(RecordWindow::isRecording(), qPrintable(prompts->asked.value(0).text));
        // At 15 frames a second, 1.5 seconds give about 22 frames, so the minimum of 15 below
        // leaves room for slow delivery.
        QTest::keyClick(record, Qt::Key_Space);
        QCOMPARE(prompts->count("warning"), 0);
        // Frames for most of the time it recorded (15 a second).
        QVERIFY2(window->trackController->getCaptureThread()->recordedFrames() >= 15,
            qPrintable(QString::number(window->trackController->getCaptureThread()->recordedFrames())));
        record->close();
        // Closing the record window has to hand the device back to live video.
        QVERIFY(window->trackController->getCaptureThread()->getGrabber().isLive());
    }
};

CORVANE_TEST_MAIN(TestDevices)
#include "tst_devices.moc"
