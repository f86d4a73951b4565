/*
 * Lays a grid, a rectangle and a graticule over a still picture in a real MainWindow, and takes
 * the window in and out of full screen. start() puts up a 1600 x 1200 picture and sets its
 * calibration, from which the grid and the rectangle get their size in pixels. Prompts are
 * answered from a queue filled beforehand or by a dialog handler, and a prompt without an answer
 * counts as cancelled. The overlay functions are switches: calling one again removes what the
 * first call drew. Stored settings are checked as well, since they keep the sizes as the user
 * typed them.
 */
#include "app/mainwindow/MainWindow.h"
#include "app/overlays/GraticuleOverlay.h"
#include "app/overlays/GraticulePlacement.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "imaging/items/RectangleTool.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QStatusBar>

// Each data row gets its own sandbox and prompts from init(), but a window only if the test calls
// start(). The placement test works without one.
class TestOverlays : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;

    // A 1600 x 1200 still picture at the given calibration.
    void start(double calibration, const QString& unit, bool calibrated = true)
    {
        simdevices::setDescription("");
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        prompts->asked.clear();   // the start's no-hardware message
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        window->changeLabel(picture);
        // Set last, so that neither the start nor changeLabel() can replace the values the test
        // asked for.
        window->measureData.calibration = calibration;
        window->measureData.unit = unit;
        window->measureData.calibrated = calibrated;
    }

    // Gives the drawn rectangle in scene coordinates, whether the tool placed it through the
    // item's rect or through its position. Call it only while a rectangle is drawn, as the item is
    // used unchecked.
    QRectF shownRectangle() const
    {
        QGraphicsRectItem* item = window->currentScene->rectangleTool->getRectItem();
        return item->mapRectToScene(item->rect());
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }

    // The window goes first, while the prompts and settings it uses still exist.
    void cleanup()
    {
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // The step is the answer in millimetres divided by the calibration in millimetres per pixel:
    // 0.5 / 0.01 = 50. At 10 µm per pixel the unit is converted first, with the same result. 0.1
    // mm at 1 mm per pixel would be a tenth of a pixel and is raised to 1.
    void grid_data()
    {
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("messages");
        QTest::newRow("0.01 mm/px, 0.5") << 0.01 << "mm" << QVariantList { 0.5 } << 50.0 << 0;
        QTest::newRow("10 µm/px, 0.5") << 10.0 << "µm" << QVariantList { 0.5 } << 50.0 << 0;
        QTest::newRow("below a pixel") << 1.0 << "mm" << QVariantList { 0.1 } << 1.0 << 0;
        // The queue serves each prompt in turn: 0 is typed, Ok closes the message about it, and
        // 0.5 answers the repeated question.
        QTest::newRow("0, then 0.5") << 0.01 << "mm" << QVariantList { 0.0, int(QMessageBox::Ok), 0.5 } << 50.0 << 1;
    }

    void grid()
    {
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        QFETCH(QVariantList, answers);
        QFETCH(double, step);
        QFETCH(int, messages);
        start(calibration, unit);
        for (const QVariant& a : answers)
            prompts->answer(a);
        // Puts the action in the state a click leaves it in before gridFunc() runs.
        window->ui->actionGrid->setChecked(true);
        window->gridFunc();
        QVERIFY(window->currentScene->isGridShown());
        QCOMPARE(window->measureData.gridSize, step);
        QCOMPARE(prompts->count("information"), messages);
        // Asked in millimetres even when the picture is calibrated in µm.
        QCOMPARE(prompts->last("getDouble")->text, QStringLiteral("Enter the grid size [mm]:"));
        // What is stored is the accepted answer in millimetres, 0.5, and not the step of 50
        // pixels, which would be wrong at another calibration.
        QCOMPARE(AppSettings().value("Grid/size").toDouble(), answers.last().toDouble());
        // The second call only hides the grid; no answer is queued for it.
        window->gridFunc();
        QVERIFY(!window->currentScene->isGridShown());
    }

    // With no answer queued, the size question counts as cancelled. The action was checked
    // beforehand and has to be unchecked again, or it would claim a grid that is not there.
    void gridCancelled()
    {
        start(0.01, "mm");
        window->ui->actionGrid->setChecked(true);
        window->gridFunc();
        QVERIFY(!window->currentScene->isGridShown());
        QVERIFY(!window->ui->actionGrid->isChecked());
    }

    // Without a calibration the size is asked as a whole number of pixels and used unchanged: 40
    // stays 40.
    void gridInPixels()
    {
        start(1.0, "pixels", false);
        prompts->answer(40);
        window->gridFunc();
        QCOMPARE(prompts->last("getInt")->text, QStringLiteral("Enter the grid size [pixels]:"));
        QCOMPARE(prompts->last("getInt")->extra, QStringLiteral("600 step 2"));
        QCOMPARE(window->measureData.gridSize, 40.0);
    }

    // The window and the dock are shown first, because the report is meant for a module that can
    // be seen. The last number of each call follows the grid: 1 when it appears, 0 when it goes.
    void gridReportsToAShownModule()
    {
        start(0.01, "mm");
        auto* module = new FakeIndustrialModule;
        window->module = module;
        window->show();
        window->databaseDock->show();
        prompts->answer(0.5);
        window->gridFunc();
        window->gridFunc();
        QCOMPARE(module->calls, (QStringList { "setFilter 1 1", "setFilter 1 0" }));
    }

    // The rectangle keeps its physical size when the calibration changes.
    void rectangle()
    {
        start(0.01, "mm");
        // Plays the user in the size dialog: fills in 2 by 1 and accepts.
        prompts->onDialog([](QDialog* d) {
            d->findChild<QDoubleSpinBox*>("width")->setValue(2);
            d->findChild<QDoubleSpinBox*>("height")->setValue(1);
            return int(QDialog::Accepted);
        });
        window->ui->actionRectangle->setChecked(true);
        window->rectangleFunc();
        // 2 mm / 0.01 is 200 pixels and 1 mm / 0.01 is 100, centred on (800, 600), the middle of
        // the picture.
        QCOMPARE(shownRectangle(), QRectF(QPointF(700, 550), QPointF(900, 650)));
        QCOMPARE(AppSettings().value("Rectangle/Width").toDouble(), 2.0);
        QCOMPARE(AppSettings().value("Rectangle/Height").toDouble(), 1.0);
        // Twice the millimetres per pixel halves the drawing to 100 x 50 around the same centre.
        // The new calibration takes effect on the rectangle through foregroundFunctions().
        window->measureData.calibration = 0.02;
        window->foregroundFunctions();
        QCOMPARE(shownRectangle(), QRectF(QPointF(750, 575), QPointF(850, 625)));
        window->rectangleFunc();
        QVERIFY(!window->currentScene->isRectangleShown());
    }

    // While rectangleDrawn is false a request goes no further than unchecking the action; the size
    // dialog must not appear.
    void aSecondRectangleRequestOnlyUnchecks()
    {
        start(0.01, "mm");
        window->rectangleDrawn = false;
        window->ui->actionRectangle->setChecked(true);
        window->rectangleFunc();
        QVERIFY(!window->ui->actionRectangle->isChecked());
        QCOMPARE(prompts->count("dialog"), 0);
    }

    // The picture counts as calibrated but its calibration is 0, by which no size in pixels can be
    // worked out. Even an accepted dialog then draws nothing, and the action is unchecked.
    void noRectangleWithoutACalibration()
    {
        start(0.0, "mm");
        prompts->onDialog([](QDialog*) { return int(QDialog::Accepted); });
        window->ui->actionRectangle->setChecked(true);
        window->rectangleFunc();
        QVERIFY(!window->currentScene->isRectangleShown());
        QVERIFY(!window->ui->actionRectangle->isChecked());
    }

    // An empty message stands for success. The size of the unreadable row is not used, as that
    // file holds only text.
    void graticule_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("message");
        QTest::newRow("same size: full screen") << QSize(1600, 1200) << true << "";
        QTest::newRow("another size") << QSize(800, 600) << true
                                       << "The loaded image need to have the same size as live image (1600x1200)";
        QTest::newRow("unreadable") << QSize() << false << "The image could not be loaded.";
    }

    void graticule()
    {
        QFETCH(QSize, size);
        QFETCH(bool, readable);
        QFETCH(QString, message);
        start(0.01, "mm");
        const QString path = sandbox->path() + "/graticule.png";
        if (readable)
            QImage(size, QImage::Format_ARGB32).save(path);
        else
            writeFile(path, "not a picture");
        prompts->answer(path);
        window->ui->actionGraticule->setChecked(true);
        window->graticuleFunc();
        // The path is stored in each case, also when the graticule is then refused.
        QCOMPARE(AppSettings().value("Graticule/path").toString(), path);
        if (message.isEmpty()) {
            QVERIFY(window->fullScreenOn);
            QVERIFY(window->graticuleShown);
            QVERIFY(window->fullScreenOverlay->isVisible());
            // Over the picture as shown, not over the desktop.
            QCOMPARE(window->fullScreenOverlay->parentWidget(), window->graphicsView->viewport());
            QCOMPARE(window->fullScreenOverlay->geometry(), window->graphicsView->viewport()->rect());
        } else {
            QCOMPARE(prompts->last("warning")->text, message);
            QCOMPARE(prompts->last("warning")->title, QStringLiteral("Error"));
            // A refusal takes back both effects of the request: the action is unchecked and the
            // window is not in full screen.
            QVERIFY(!window->ui->actionGraticule->isChecked());
            QVERIFY(!window->fullScreenOn);
        }
    }

    // Centred on the picture, one graticule pixel per picture pixel, at the view's zoom.
    void graticulePlacement_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<QSize>("graticule");
        QTest::addColumn<QRect>("onViewport");
        QTest::newRow("1:1 from the top-left") << QTransform() << QSize(1000, 800) << QRect(0, 0, 1000, 800);
        // Centred in the 1000 x 800 picture: (1000 - 400) / 2 = 300 from the left and (800 - 200)
        // / 2 = 300 from the top.
        QTest::newRow("smaller graticule, centred") << QTransform() << QSize(400, 200) << QRect(300, 300, 400, 200);
        // The view's scale applies to the graticule as well, so at 0.5 it covers 500 x 400 and
        // still lies exactly on the picture.
        QTest::newRow("zoomed to fit") << QTransform::fromScale(0.5, 0.5) << QSize(1000, 800) << QRect(0, 0, 500, 400);
        QTest::newRow("scrolled") << QTransform::fromTranslate(-100, -50) << QSize(1000, 800)
                                  << QRect(-100, -50, 1000, 800);
    }
    // Calls the calculation alone, with a fixed scene rectangle of 1000 x 800, so no window is
    // needed.
    void graticulePlacement()
    {
        QFETCH(QTransform, transform);
        QFETCH(QSize, graticule);
        QFETCH(QRect, onViewport);
        QCOMPARE(GraticulePlacement::onViewport(transform, QRectF(0, 0, 1000, 800), graticule), onViewport);
    }

    // F6 enters and leaves full screen (its bars are hidden then); leaving brings back
    // exactly the bars that were shown, viewer mode's case tool bar too, maximised.
    void fullScreenByF6KeepsTheBars()
    {
        start(0.01, "mm");
        window->showMaximized();
        // The key presses below are meant for a shortcut, and Qt triggers those only in an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(window->ui->databaseToolBar->isVisible());
        // One bar is hidden by hand, so that leaving full screen by simply showing all bars would
        // fail the last check.
        window->ui->Edit->hide();
        QTest::keyClick(window.get(), Qt::Key_F6);
        QVERIFY(window->fullScreenOn);
        QVERIFY(window->windowState() & Qt::WindowFullScreen);
        QTest::keyClick(window.get(), Qt::Key_F6);
        QVERIFY(!window->fullScreenOn);
        QVERIFY(window->isVisible());
        // Masked to the two flags of interest, since windowState() can also carry others such as
        // the active one.
        QCOMPARE(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized), Qt::WindowMaximized);
        QVERIFY(window->ui->databaseToolBar->isVisible());
        QVERIFY(window->ui->Measurements->isVisible());
        QVERIFY(!window->ui->Edit->isVisible());
    }

    // Entering turns measuring mode 2 into 18, whereas mode 20, tried at the end, is left as it
    // is.
    void fullScreenAndBack()
    {
        start(0.01, "mm");
        window->show();
        window->measureData.mode = 2;
        window->fullScreen();
        QVERIFY(window->fullScreenOn);
        QVERIFY(!window->menuBar()->isVisible());
        QVERIFY(!window->ui->File->isVisible());
        QVERIFY(!window->ui->dockWidget_6->isVisible());
        QVERIFY(!window->statusBar()->isVisible());
        QCOMPARE(window->measureData.mode, 18);
        // Created between the two calls, so that the counts below belong to leaving full screen.
        TraceRecorder trace;
        window->fullScreen();
        QVERIFY(!window->fullScreenOn);
        QVERIFY(window->menuBar()->isVisible());
        QVERIFY(window->ui->Measurements->isVisible());
        QVERIFY(window->ui->dockWidgetTable->isVisible());
        QVERIFY(window->statusBar()->isVisible());
        // The zoom must not happen inside fullScreen() itself. It follows once the event loop
        // runs, which the next line lets it do while it waits for exactly one call.
        QCOMPARE(trace.count("MainWindow::zoomFit"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(trace.count("MainWindow::zoomFit"), 1, 5000);

        window->measureData.mode = 20;
        window->fullScreen();
        QCOMPARE(window->measureData.mode, 20);
        // Leaves full screen again, so that the window is not torn down in it.
        window->fullScreen();
    }

    // The full-screen context menu's only entry leaves full screen, and stays out.
    void closeFullscreenFromItsMenu()
    {
        start(0.01, "mm");
        window->show();
        window->fullScreen();
        QVERIFY(window->fullScreenOn);
        // Queued before the signal is sent, because the menu is opened and answered while the emit
        // is still running.
        prompts->answer(QStringLiteral("Close Fullscreen"));
        emit window->measurementsScene->fullScreenClick(QPointF(20, 20));
        QCOMPARE(prompts->last("menu")->text, QStringLiteral("Close Fullscreen"));
        // Checked after the menu has closed: the choice must not be followed by a second switch
        // back into full screen.
        QVERIFY(!window->fullScreenOn);
        QVERIFY(window->menuBar()->isVisible());
        QVERIFY(window->statusBar()->isVisible());
    }

    void stepsThroughTheStripInFullScreen()
    {
        start(0.01, "mm");
        const QString folder = sandbox->path() + "/strip/";
        QDir().mkpath(folder);
        for (const char* name : { "a.png", "b.png", "c.png" })
            QImage(40, 30, QImage::Format_RGB32).save(folder + name);
        window->picFolder->initFolder(folder);
        // The strip fills while the event loop runs, so the count is waited for; setting a row
        // before that could miss its item.
        QTRY_COMPARE_WITH_TIMEOUT(window->picFolder->count(), 3, 10000);
        window->destinationFolder = folder;
        // The middle row has a neighbour on either side, so a step in either direction would be
        // seen.
        window->picFolder->setCurrentRow(1);
        const QString second = window->picFolder->item(1)->text();
        // scrollDown() moves only in full screen and in view mode 2. The first call lacks both,
        // the second has full screen but view mode 1, and the third meets both and goes from row 1
        // to row 0.
        window->scrollDown();
        QCOMPARE(window->picFolder->currentRow(), 1);
        window->fullScreenOn = true;
        window->viewMode = 1;
        window->scrollDown();
        QCOMPARE(window->picFolder->currentRow(), 1);
        window->viewMode = 2;
        window->scrollDown();
        QCOMPARE(window->picFolder->currentRow(), 0);
        // The step also opened another picture; moving the selection alone would not be enough.
        QVERIFY(window->measureData.imageName != second);
    }
};

CORVANE_TEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
