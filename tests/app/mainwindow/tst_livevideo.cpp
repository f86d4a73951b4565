/*
 * Runs a main window on a simulated camera and checks the live picture from the start to the
 * teardown. Qt Test calls init before each test and data row, so each gets fresh settings and
 * prompts; live() then describes the devices, builds the window and restarts its camera. A stored
 * size that is to shape the start has to be written before live(). The tests then drive the window
 * through restarts, resolution requests, a freeze and a resume, and read the outcome from its
 * members and labels.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QGraphicsPixmapItem>
#include <QTableWidget>

class TestLiveVideo : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;

    // A started window whose camera runs the simulated device at index 0.
    std::unique_ptr<MainWindow> live(const std::string& devices = "Generic Webcam")
    {
        // The devices are described before the window exists, because AppInit may already start a
        // camera.
        simdevices::setDescription(devices);
        auto window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Naming index 0 and restarting settles which device runs, whatever AppInit chose.
        window->deviceIndex = 0;
        window->restartCamera();
        return window;
    }

    static bool framesShown(MainWindow& window)
    {
        // The wait keeps the event loop turning, so queued frames can be delivered meanwhile. It
        // ends at the first shown frame, or with false after ten seconds; videoView is read anew
        // at each poll.
        return QTest::qWaitFor([&] { return window.videoView->shownFrames() > 0; }, 10000);
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }

    void cleanup()
    {
        // The window is a local of the test and is gone by now, so neither the prompts nor the
        // sandbox is taken away from under it.
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void liveVideoRuns()
    {
        auto window = live();
        QVERIFY(framesShown(*window));
        // viewMode is 0 for the live picture and 1 for a still one, as the freeze test shows.
        QCOMPARE(window->viewMode, 0);
        QVERIFY(window->cameraConnected);
        QCOMPARE(window->imageModeLabel->text(), QStringLiteral("Live image"));
        QCOMPARE(window->resolutionLabel->text(), QStringLiteral("640x480"));
        QCOMPARE(window->cameraLabel->text(), QStringLiteral("Generic Webcam"));
        QCOMPARE(window->ui->actionPlay->text(), QStringLiteral("Freeze Live Image"));
        QCOMPARE(window->ui->actionPlay->toolTip(), QStringLiteral("Freeze Live Image [Space]"));
        QVERIFY(!window->ui->actionCamera_Pin->isEnabled());
        QCOMPARE(window->measureData.mode, 0);
    }

    // However often the camera restarts, each frame and each trigger arrive once.
    void restartsConnectOnce()
    {
        auto window = live();
        window->restartCamera();
        window->restartCamera();
        // Read after the last restart, so that the checks are made on the controller now in use.
        TrackController* controller = window->trackController;
        QVERIFY(QObject::disconnect(controller, &TrackController::updateVideoSignal, window.get(),
            &MainWindow::updateVideoView));
        QVERIFY(!QObject::disconnect(controller, &TrackController::updateVideoSignal, window.get(),
            &MainWindow::updateVideoView));
        QVERIFY(QObject::disconnect(controller, &TrackController::snapImage, window.get(), &MainWindow::snapFunc));
        QVERIFY(!QObject::disconnect(controller, &TrackController::snapImage, window.get(), &MainWindow::snapFunc));
    }

    void storedSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("height");
        QTest::addColumn<int>("width");
        // Rows with a name store a width of 1280. It is taken up when the name matches the device
        // and the height is above 0; in the other rows the camera starts at its own 640.
        QTest::newRow("same device, height 720") << "Generic Webcam" << QVariant(720) << 1280;
        QTest::newRow("another device") << "Other Cam" << QVariant(720) << 640;
        QTest::newRow("height 0") << "Generic Webcam" << QVariant(0) << 640;
        QTest::newRow("height -1") << "Generic Webcam" << QVariant(-1) << 640;
        QTest::newRow("no keys") << "" << QVariant() << 640;
    }

    void storedSize()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, height);
        QFETCH(int, width);
        if (!name.isEmpty()) {
            // The settings object is gone at the end of this block, before the window starts and
            // reads the values.
            AppSettings settings;
            settings.setValue("Device/Device Name", name);
            settings.setValue("Device/Frame_Width", 1280);
            settings.setValue("Device/Frame_Height", height);
        }
        auto window = live();
        QCOMPARE(window->trackController->getFrameWidth(), width);
    }

    // The capture side stores the size a device starts at; a request for another width is
    // stored and restarts, the same width or none stored does nothing.
    void resolutionRequests_data()
    {
        QTest::addColumn<bool>("storedRemoved");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("restarts");
        QTest::newRow("the stored width") << false << 640 << 0;
        QTest::newRow("nothing stored") << true << 1280 << 0;
        QTest::newRow("another width") << false << 1280 << 1;
    }

    void resolutionRequests()
    {
        QFETCH(bool, storedRemoved);
        QFETCH(int, width);
        QFETCH(int, restarts);
        auto window = live();
        // The start itself has stored 640, which is why that is "the stored width" of the first
        // row.
        QCOMPARE(AppSettings().value("Device/Frame_Width").toInt(), 640);
        // Removed after the start, as starting the device would store the width again.
        if (storedRemoved)
            AppSettings().remove("Device/Frame_Width");
        // Made after live(), so the restart in there is not counted.
        TraceRecorder trace;
        // The height follows as three quarters of the width: 1280 * 3 / 4 gives the 960 looked for
        // below.
        window->changeResoulution(width, width * 3 / 4);
        QCOMPARE(trace.count("MainWindow::restartCamera"), restarts);
        if (restarts) {
            QCOMPARE(AppSettings().value("Device/Frame_Height").toInt(), 960);
            QCOMPARE(AppSettings().value("Device/Device Name").toString(), QStringLiteral("Generic Webcam"));
            QCOMPARE(window->trackController->getFrameWidth(), 1280);
        }
    }

    void rescale_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("remembered");
        // The factor is the last width over the new one: 800 / 1600 = 0.5 and 1600 / 800 = 2. For
        // 1280 the calibration stays but the new width is remembered; a width of 0 is not even
        // remembered.
        QTest::newRow("800 -> 1600 halves") << "Generic Webcam|size=1600x1200" << 800 << 0.5 << 1600;
        QTest::newRow("1600 -> 800 doubles") << "Generic Webcam|size=800x600" << 1600 << 2.0 << 800;
        QTest::newRow("1600 -> 1280 nothing") << "Generic Webcam|size=1280x960" << 1600 << 1.0 << 1280;
        QTest::newRow("1600 -> 0 nothing, 1600 kept") << "" << 1600 << 1.0 << 1600;
    }

    void rescale()
    {
        QFETCH(QString, device);
        QFETCH(int, last);
        QFETCH(double, factor);
        QFETCH(int, remembered);
        auto window = live(device.toStdString());
        if (device.isEmpty()) {
            // killCamera leaves trackController null, so a new one, on which no camera was
            // started, takes its place.
            window->killCamera();
            window->trackController = new TrackController;
        }
        // The start has set this from the device already, so the width to rescale from goes in
        // afterwards.
        window->defaultCalibrationWidth = last;
        for (double& c : *window->calibrationList)
            c = 0.4;
        window->measureData.calibration = 0.4;
        window->measureData.unit = "mm";
        // Showing the ratio is also what rescales: both the value in use and the list go from 0.4
        // to 0.2 or 0.8.
        window->showCalibrationRatio();
        QCOMPARE(window->measureData.calibration, 0.4 * factor);
        QCOMPARE(window->calibrationList->at(7), 0.4 * factor);
        QCOMPARE(window->defaultCalibrationWidth, remembered);
    }

    void freezeAndResume()
    {
        auto window = live();
        QVERIFY(framesShown(*window));
        // Two rows to lose: the count of 0 below then shows that freezing empties the table.
        window->resultsTable()->setRowCount(2);
        window->playPauseVideoSwitch();
        QCOMPARE(window->viewMode, 1);
        QCOMPARE(window->currentScene, static_cast<GraphicsScene*>(window->measurementsScene));
        QCOMPARE(window->measureData.imageName, QStringLiteral("Untitled"));
        QCOMPARE(window->imageModeLabel->text(), QStringLiteral("Freezed image"));
        QCOMPARE(window->resultsTable()->rowCount(), 0);
        QVERIFY(!window->ui->menuMagnifications->isEnabled());
        QVERIFY(window->ui->actionInfo->isEnabled());
        QCOMPARE(window->ui->actionPlay->text(), QStringLiteral("Show Live Image"));
        // The still picture has to be the very frame the view froze, pixel for pixel, not a later
        // one.
        const QImage frozen = window->measurementsScene->pictureItem()->pixmap().toImage();
        QCOMPARE(frozen, window->videoView->getFreezedImage());
        QCOMPARE(frozen.size(), QSize(640, 480));

        // Declined: the still picture and its measurements stay.
        window->measureData.saveFlag = false;
        // Queued before the call, since the question is asked and answered inside it. It comes up
        // because saveFlag is false, which marks unsaved measurements.
        prompts->answer(int(QMessageBox::Cancel));
        window->playPauseVideoSwitch();
        QCOMPARE(window->viewMode, 1);
        QVERIFY(!window->measureData.saveFlag);

        window->measureData.saveFlag = true;
        // An index of -1 with no action checked is the state without a magnification, for which
        // the labels need their fallback texts.
        window->measureData.magIndex = -1;
        window->magnificationGroup->checkedAction()->setChecked(false);
        window->playPauseVideoSwitch();
        QCOMPARE(window->viewMode, 0);
        QCOMPARE(window->ratioLabel->text(), QStringLiteral("Calibration ratio: Uncalibrated"));
        QCOMPARE(window->magnificationLabel->text(), QStringLiteral("Magnification: Not selected"));
        QCOMPARE(window->measureData.unit, QStringLiteral("pixels"));
        // Short of room the caption gives way, the value stays whole.
        for (ElidedLabel* label : std::initializer_list<ElidedLabel*> { window->ratioLabel, window->magnificationLabel }) {
            // Two thirds of the full width is too narrow for caption and value together, but has
            // room for the value: "Uncalibrated" is 12 of the 31 characters.
            label->setFixedWidth(label->fontMetrics().horizontalAdvance(label->text()) * 2 / 3);
            const QString value = label->text().section(QStringLiteral(": "), 1);
            QVERIFY2(label->shownText().endsWith(value), qPrintable(label->shownText()));
            QVERIFY(label->isElided());
        }
    }

    void noResumeWhileCalibrating()
    {
        auto window = live();
        window->pauseVideo();
        window->measurementsScene->calibrating = true;
        window->playVideo();
        QCOMPARE(window->viewMode, 1);
        // Cleared again so that the window is destroyed in its ordinary state.
        window->measurementsScene->calibrating = false;
    }

    void panStaysPanAfterResume()
    {
        auto window = live();
        window->pauseVideo();
        window->panFunc();
        window->playVideo();
        // A live start gives mode 0, so 20 shows that resuming kept the tool panFunc had chosen.
        QCOMPARE(window->measureData.mode, 20);
    }

    // Frames keep arriving on the capture side while the camera restarts and while the
    // window goes; nothing may read a freed frame or view.
    void teardownUnderFrames()
    {
        for (int i = 0; i < 3; ++i) {
            auto window = live("Generic Webcam|fps=60");
            QVERIFY(framesShown(*window));
            window->restartCamera();
            QVERIFY(QTest::qWaitFor([&] { return window->videoView->shownFrames() > 0; }, 10000));
            // Destroyed without pausing or stopping the camera first, so that frames are still
            // coming in.
            window.reset();
        }
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included here, after
// the class.
CORVANE_TEST_MAIN(TestLiveVideo)
#include "tst_livevideo.moc"
