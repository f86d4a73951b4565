/*
 * Checks the main window's zoom arithmetic against sizes and scroll positions worked out by hand.
 * The start helper fixes the central widget at 1100 x 700, which makes the fitted factors and the
 * middle of the visible area predictable, and still puts a picture on show at factor 1. The tests
 * then zoom by command, wheel or fit and compare factor, label, view size and scroll bars. Still
 * pictures and live video keep separate factors, imageZoomFactor and liveZoomFactor, and which one
 * changes depends on the view in use.
 */
#include "app/mainwindow/MainScrollArea.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/ui/ElidedLabel.h"
#include "imaging/scene/GraphicsView.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QDockWidget>
#include <QLabel>
#include <QScrollBar>

// The main window's zoom commands, zoom to fit, the table toggle and the deferred start.
class TestZoom : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;

    // A shown window whose central widget is 1100 x 700.
    void start(const std::string& devices = "")
    {
        simdevices::setDescription(devices);
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        window->centralWidget()->setFixedSize(1100, 700);
        window->show();
        // Waiting until the window is exposed lets the layout settle, so the scroll and fit
        // results rest on real widget sizes.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The camera is restarted only for tests that pass a device description; the others go on
        // to supply a picture or set the view mode themselves.
        if (!devices.empty()) {
            window->deviceIndex = 0;
            window->restartCamera();
        }
    }

    // A still picture of that size at 100 %.
    void still(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        window->changeLabel(picture);
        window->fullView();
    }

    QPoint scroll(MainScrollArea* area)
    {
        return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }

    void cleanup()
    {
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // A zoom command multiplies by 1.2 and a wheel notch by 1.25; the opposite direction divides.
    // Three commands give 1.2 x 1.2 x 1.2 = 1.728, shown as 172% because the percentage is cut,
    // not rounded to 173. In full screen the wheel changes nothing.
    void steps_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("label");
        QTest::newRow("three in: truncated percent") << QStringList { "in", "in", "in" } << 1.728 << "172%";
        QTest::newRow("in then out") << QStringList { "in", "out" } << 1.0 << "100%";
        QTest::newRow("wheel forward") << QStringList { "+120" } << 1.25 << "125%";
        QTest::newRow("wheel backward") << QStringList { "-120" } << 0.8 << "80%";
        QTest::newRow("wheel in full screen") << QStringList { "full", "+120" } << 1.0 << "100%";
    }

    void steps()
    {
        QFETCH(QStringList, commands);
        QFETCH(double, factor);
        QFETCH(QString, label);
        start();
        still(QSize(400, 300));
        for (const QString& command : commands) {
            if (command == "in")
                window->zoomIn();
            else if (command == "out")
                window->zoomOut();
            else if (command == "full")
                window->fullScreenOn = true;
            else
                window->zoomWheel(QPoint(10, 10), QPoint(10, 10), command.toInt());
        }
        // Multiplying and dividing by 1.2 need not return to exactly 1.0, hence the small
        // tolerance.
        QVERIFY(qAbs(window->imageZoomFactor - factor) < 1e-9);
        QCOMPARE(window->zoomLabel->text(), "Digital Zoom: " + label);
        // The expected size uses the window's own factor, so a tiny deviation cannot tip the cut
        // to whole pixels. At 1.728, a 400 x 300 picture becomes 691 x 518.
        QCOMPARE(window->graphicsView->size(), QSize(int(400 * window->imageZoomFactor), int(300 * window->imageZoomFactor)));
    }

    // The middle of the visible area stays in the middle; in then out returns.
    void zoomKeepsTheCentre()
    {
        start();
        still(QSize(2000, 1500));
        MainScrollArea* area = window->imageScrollArea;
        area->horizontalScrollBar()->setValue(300);
        area->verticalScrollBar()->setValue(200);
        window->zoomIn();
        // Half of the 1100 x 700 area is 550 and 350. The middle, 850 and 550 in the picture,
        // moves to 1020 and 660 at 1.2, so the bars must stand at 470 and 310.
        QCOMPARE(scroll(area), QPoint(int((300 + 550) * 1.2 - 550), int((200 + 350) * 1.2 - 350)));
        window->zoomOut();
        // Each zoom cuts to whole pixels, so the way back may miss by two pixels, both axes added
        // together.
        QVERIFY((scroll(area) - QPoint(300, 200)).manhattanLength() <= 2);
    }

    // A wheel notch keeps the point under the cursor in place.
    void wheelZoomsAroundTheCursor()
    {
        start();
        still(QSize(2000, 1500));
        // The first point is the cursor's place in the picture, the second its place in the
        // visible area. After the notch the picture point lies at 1000, 750, so scrolling to 600,
        // 450 puts it back under the cursor.
        window->zoomWheel(QPoint(800, 600), QPoint(400, 300), 120);
        QCOMPARE(scroll(window->imageScrollArea), QPoint(800 * 1.25 - 400, 600 * 1.25 - 300));
    }

    void badSteps()
    {
        start();
        still(QSize(400, 300));
        // Zero, infinity and NaN are refused without touching the factor; once stored, any of them
        // would spoil every later multiplication.
        window->zoom(0);
        window->zoom(qInf());
        window->zoom(qQNaN());
        QCOMPARE(window->imageZoomFactor, 1.0);
        // Far out: the view keeps a pixel.
        window->zoom(1e-6);
        QCOMPARE(window->graphicsView->size(), QSize(1, 1));
    }

    void fit_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QString>("label");
        // Height decides the fit, as 1944 / 700 is larger than 2592 / 1100. With the 0.995 margin
        // the factor is about 0.358, which gives 928 x 696 and the label 35%.
        const double s = 0.995 * (1.0 / (1944.0 / 700));
        const QSize fitted(int(2592 * s), int(1944 * s));
        QTest::newRow("still 2592x1944") << "" << QSize(2592, 1944) << fitted << "35%";
        QTest::newRow("live 2592x1944") << "Generic Webcam|size=2592x1944|fps=2" << QSize() << fitted << "35%";
        // A size of 0 x 0 is still valid, while a default QSize is not. That difference sends this
        // row through the still picture and the next one through the live view.
        QTest::newRow("still 0x0: 100 %") << "" << QSize(0, 0) << QSize(0, 0) << "100%";
        QTest::newRow("live, no device: 100 %") << "" << QSize() << QSize(0, 0) << "100%";
    }

    void fit()
    {
        QFETCH(QString, device);
        QFETCH(QSize, picture);
        QFETCH(QSize, fitted);
        QFETCH(QString, label);
        start(device.toStdString());
        QWidget* view = window->videoView;
        if (picture.isValid()) {
            still(picture);
            view = window->graphicsView;
        } else if (device.isEmpty()) {
            window->viewMode = 0;
        }
        window->ui->actionZoom_Fit->trigger();
        QCOMPARE(view->size(), fitted);
        QCOMPARE(window->zoomLabel->text(), "Digital Zoom: " + label);
        // The rows without a real picture size would divide by zero if it were not caught; both
        // factors must stay finite.
        QVERIFY(std::isfinite(window->imageZoomFactor) && std::isfinite(window->liveZoomFactor));
    }

    void liveZoomFollowsTheFrame()
    {
        start("Generic Webcam");
        // Going to full size first makes the single step end at exactly 1.2. A 640 x 480 frame
        // then gives 768 x 576, and the still picture's factor stays at 1.
        window->fullView();
        window->zoomIn();
        QCOMPARE(window->liveZoomFactor, 1.2);
        QCOMPARE(window->videoView->size(), QSize(768, 576));
        QCOMPARE(window->digitalZoom, 120);
        QCOMPARE(window->imageZoomFactor, 1.0);
    }

    void table()
    {
        start();
        QAction* action = window->ui->actionTable;
        for (bool shown : { false, true }) {
            // The opposite state is set first because setChecked does nothing when the value is
            // unchanged. That way both rounds go through a real toggle.
            action->setChecked(!shown);
            action->setChecked(shown);
            const QString text = shown ? "Hide table" : "Show table";
            QCOMPARE(window->ui->dockWidgetTable->isHidden(), !shown);
            QCOMPARE(action->text(), text);
            QCOMPARE(action->toolTip(), text);
            QCOMPARE(action->iconText(), text);
        }
    }

    // The deferred start waits for the event loop, runs once: live video, fitted.
    void windowsDidLoadStartsAndFits()
    {
        // The recorder is created before the window, so a deferred start that ran too early, even
        // during construction, would be counted.
        TraceRecorder trace;
        simdevices::setDescription("Generic Webcam|size=1600x1200");
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        QCOMPARE(trace.count("MainWindow::windowsDidLoad"), 0);
        window->centralWidget()->setFixedSize(1100, 700);
        window->show();
        window->deviceIndex = 0;
        window->restartCamera();
        // Pausing takes the window out of the live view, so viewMode 0 at the end shows that the
        // deferred start resumed the video.
        window->pauseVideo();
        QTRY_COMPARE_WITH_TIMEOUT(trace.count("MainWindow::windowsDidLoad"), 1, 10000);
        QCOMPARE(window->viewMode, 0);
        // Again the height decides: 1200 / 700 exceeds 1600 / 1100, and the result is 928 x 696.
        const double s = 0.995 * (1.0 / (1200.0 / 700));
        QCOMPARE(window->videoView->size(), QSize(int(1600 * s), int(1200 * s)));
    }
};

CORVANE_TEST_MAIN(TestZoom)
#include "tst_zoom.moc"
