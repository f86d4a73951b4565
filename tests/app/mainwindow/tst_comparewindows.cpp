/*
 * Tests how the main window works with its two compare windows, one for still pictures and one
 * that borrows the live view. While one of them is shown, pictures opened in the main window go
 * there instead of into the main view, and the live one comes first when both are open. The tests
 * act through the main window's own calls, real mouse, key and drop events, and simulated cameras,
 * then look at views, titles and connections on both sides. In viewMode, 0 is the running live
 * view, 1 the frozen one and 2 an opened picture.
 */
#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareScene.h"
#include "app/compare/CompareView.h"
#include "app/compare/CompareWindow.h"
#include "app/mainwindow/MainScrollArea.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/files/PicFolder.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QWindow>
#include <QSignalSpy>
#include <QToolBar>

// The main window's side of the two compare windows: showing, closing, routing pictures.
class TestCompareWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;
    QString folder;

    // Writes a plain picture into the test's folder and returns its full path. The name is
    // appended directly, so folder has to end with a slash. Different colours let a test tell
    // afterwards which file is on screen.
    QString picture(const QString& name, QSize size = QSize(64, 48), QColor colour = Qt::blue)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(folder + name, "PNG");
        return folder + name;
    }

    // devices empty: no camera; else the camera runs the first simulated device.
    void start(const std::string& devices = "")
    {
        // The devices have to be described before the window is built and the camera is started on
        // index 0.
        simdevices::setDescription(devices);
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        if (!devices.empty()) {
            window->deviceIndex = 0;
            window->restartCamera();
        }
    }

    // Each connection of the live compare window to the main window, disconnected once:
    // true for each that was there.
    QList<bool> liveConnections()
    {
        CompareLiveWindow* live = window->compareLiveWindow;
        MainWindow* main = window.get();
        return { QObject::disconnect(live, &CompareLiveWindow::destroySignal, main,
                     &MainWindow::destroyCompareLiveWindow),
            QObject::disconnect(live, &CompareLiveWindow::spaceSignal, main, &MainWindow::playPauseVideoSwitch),
            QObject::disconnect(live, &CompareLiveWindow::hideDestSignal, main, &MainWindow::hideDestFolder),
            QObject::disconnect(live, &CompareLiveWindow::itemDroppedSignal, main, &MainWindow::generateDropData) };
    }

    QList<bool> compareConnections()
    {
        CompareWindow* compare = window->compareWindow;
        MainWindow* main = window.get();
        return { QObject::disconnect(compare, &CompareWindow::destroySignal, main, &MainWindow::destroyCompareWindow),
            QObject::disconnect(compare, &CompareWindow::itemDroppedSignal, main, &MainWindow::generateDropData) };
    }

    // Says whether the main window looks as it did before lending its live view. It uses
    // isHidden() and not isVisible(), because children of a window that was never shown are not
    // visible even when nobody has hidden them. The database tool bar is left out, as it stays
    // hidden in these tests.
    bool liveLayoutRestored()
    {
        Ui_MainWindow* ui = window->ui;
        return window->videoScrollArea->widget() == window->videoView && !ui->Measurements->isHidden()
            && !ui->File->isHidden() && !ui->Edit->isHidden() && !ui->toolBar4->isHidden()
            && !window->menuBar()->isHidden() && ui->actionOpen->isEnabled() && ui->actionCompare_Image->isEnabled();
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        // The canonical path has links resolved, so the paths built from it can be compared as
        // text with those the windows report. The sandbox has to exist by then, since
        // canonicalPath() is empty for a missing folder.
        folder = QDir(sandbox->path()).canonicalPath() + "/files/";
        // QImage::save() does not create folders.
        QDir().mkpath(folder);
    }

    void cleanup()
    {
        // The window goes first, while the prompts, the settings and the simulated devices are
        // still there for its shutdown.
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // Opened and handed-over pictures fill the free views while the window is shown; the
    // main view stays as it was; closing hides and disconnects, and pictures stay.
    void compareWindowRouting()
    {
        start();
        // Remembered rather than fixed, because the point is that routed pictures leave the main
        // view in whatever mode it had.
        const int mode = window->viewMode;
        window->showCompareWindow();
        CompareWindow* compare = window->compareWindow;
        QVERIFY(window->compareShown);
        QVERIFY(compare->isVisible());
        QVERIFY(compare->isWindow());

        window->changeImage(picture("first.png"));
        QCOMPARE(window->viewMode, mode);
        QVERIFY(compare->view(1)->hasImage);
        QCOMPARE(compare->view(1)->title()->text(), QStringLiteral("  first.png  "));
        QImage frozen(32, 24, QImage::Format_RGB32);
        frozen.fill(Qt::red);
        // A frozen picture has no file, yet takes the next free view just like an opened one.
        window->changeLabel(frozen);
        QVERIFY(compare->view(2)->hasImage);
        // Both shown views full: the next one goes nowhere, the main view untouched.
        window->changeImage(picture("third.png"));
        QVERIFY(!compare->view(3)->hasImage);
        QCOMPARE(window->viewMode, mode);

        // Showing twice connects once.
        window->showCompareWindow();
        compare->closeWindow();
        QVERIFY(!window->compareShown);
        QVERIFY(compare->isHidden());
        // closeWindow() has already cut the connections, so there is nothing left to disconnect.
        QCOMPARE(compareConnections(), QList<bool>({ false, false }));
        QVERIFY(compare->view(1)->hasImage);

        window->changeImage(picture("main.png"));
        // With the compare window closed, the same call shows the picture in the main window
        // again.
        QCOMPARE(window->viewMode, 2);

        window->showCompareWindow();
        window->showCompareWindow();
        QCOMPARE(compareConnections(), QList<bool>({ true, true }));
        QCOMPARE(compareConnections(), QList<bool>({ false, false }));
    }

    // Both compare windows are the main window's transients: a window manager keeps them
    // above it when a press in the thumbnail strip raises the main window.
    void compareWindowsStayAboveTheMainWindow()
    {
        start("Generic Webcam|size=1280x960");
        window->show();
        // The native window has to exist before windowHandle() is compared below, as it is null
        // until then.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->showCompareWindow();
        QCOMPARE(window->compareWindow->windowHandle()->transientParent(), window->windowHandle());
        window->compareWindow->closeWindow();
        window->showCompareLiveWindow();
        // Checked before the window is used: a refused showing, as in liveRefusals(), may leave no
        // live compare window at all.
        QVERIFY(window->compareLiveShown);
        QCOMPARE(window->compareLiveWindow->windowHandle()->transientParent(), window->windowHandle());
    }

    // A double click on a thumbnail chooses its picture once: one view filled, not two.
    void doubleClickFillsOneView()
    {
        start();
        picture("one.png");
        window->destinationFolder = folder;
        PicFolder* strip = window->picFolder;
        strip->initFolder(folder);
        // The strip is given time to list the folder; the item is needed for the click position
        // below.
        QTRY_COMPARE(strip->count(), 1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->showCompareWindow();
        QSignalSpy chosen(strip, &PicFolder::selectImage);
        QWidget* viewport = strip->viewport();
        const QPoint at = strip->visualItemRect(strip->item(0)).center();
        // A double click arrives as press, release, double click, release. The first pair already
        // chooses the picture, so the double click event must not choose it again, or the second
        // view would be filled too.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        // Built by hand to send exactly this one event between the two releases. The position is
        // in the viewport's coordinates, where the strip gets its mouse events.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &second);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(window->compareWindow->view(1)->hasImage);
        QVERIFY(!window->compareWindow->view(2)->hasImage);
        // The next single click counts again.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at, 500);
        QCOMPARE(chosen.count(), 2);
    }

    // A drop asks the main window for the strip's current file at once.
    void compareDropTakesTheStripsFile()
    {
        start();
        window->destinationFolder = folder;
        picture("dragged.png");
        // The item holds the bare file name; with destinationFolder in front it gives the path
        // expected below. Being last, it is made the current row through count() - 1.
        window->picFolder->addItem("dragged.png");
        window->picFolder->setCurrentRow(window->picFolder->count() - 1);
        window->showCompareWindow();
        // The results are checked without waiting, so the path has to be handed over within this
        // call.
        window->compareWindow->itemDropped(2);
        QCOMPARE(window->compareWindow->currentFilePath(), folder + "dragged.png");
        QCOMPARE(window->compareWindow->view(2)->title()->text(), QStringLiteral("  dragged.png  "));
    }

    void dragFromTheStrip_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("compare window") << false;
        QTest::newRow("live compare window") << true;
    }

    // A thumbnail dragged onto a compare window is offered as a copy only, so the strip
    // keeps it; the picture shown is the dragged one, whichever item the strip has current.
    void dragFromTheStrip()
    {
        QFETCH(bool, live);
        start("Generic Webcam|size=1280x960");
        picture("pic3.png", QSize(64, 48), Qt::red);
        picture("pic1.png", QSize(64, 48), Qt::green);
        picture("pic2.png", QSize(64, 48), Qt::yellow);
        PicFolder* strip = window->picFolder;
        window->destinationFolder = folder;
        strip->initFolder(folder);
        QTRY_COMPARE(strip->count(), 3);
        const QList<QListWidgetItem*> dragged = strip->findItems("pic1.png", Qt::MatchExactly);
        QCOMPARE(dragged.size(), 1);
        // The current item is pic3 while pic1 is dragged. Code that took the current item would
        // show red instead of green.
        strip->setCurrentRow(strip->row(strip->findItems("pic3.png", Qt::MatchExactly).first()));

        QAbstractItemModel* model = strip->model();
        QCOMPARE(model->supportedDragActions(), Qt::DropActions(Qt::CopyAction));
        // mimeData() hands its object to the caller, and the drop event only points to it, so it
        // is kept here until the event is done.
        std::unique_ptr<QMimeData> data(model->mimeData({ model->index(strip->row(dragged.first()), 0) }));
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(data.get());
        drop.setPossibleActions(model->supportedDragActions());
        drop.setProposedAction(Qt::CopyAction);
        drop.setDropAction(Qt::CopyAction);
        if (live) {
            window->showCompareLiveWindow();
            CompareLiveWindow* target = window->compareLiveWindow;
            QGraphicsView* reference = target->reference();
            // The event built above is given no position of its own; the cursor is put over the
            // middle of the reference view before the drop is sent.
            QCursor::setPos(reference->mapToGlobal(reference->rect().center()));
            QCoreApplication::sendEvent(target->currentScene(), &drop);
            // The live reference may arrive after the drop has returned, hence the wait; the
            // compare window below is checked at once.
            QTRY_VERIFY(!target->referencePicture().isNull());
            QCOMPARE(target->referencePicture().pixelColor(1, 1), QColor(Qt::green));
        } else {
            window->showCompareWindow();
            CompareWindow* target = window->compareWindow;
            QCoreApplication::sendEvent(target->scene(1), &drop);
            QCOMPARE(target->view(1)->title()->text(), QStringLiteral("  pic1.png  "));
            // items() lists the topmost item first. The cast gives null for anything that is not a
            // pixmap item, which the next check catches before it is used.
            auto* shown = qgraphicsitem_cast<QGraphicsPixmapItem*>(target->scene(1)->items().first());
            QVERIFY(shown);
            QCOMPARE(shown->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
        }
        // A move would have taken the item out of the strip, leaving two, so the count, the item
        // and the file on disk are each checked.
        QCOMPARE(strip->count(), 3);
        QCOMPARE(strip->findItems("pic1.png", Qt::MatchExactly).size(), 1);
        QVERIFY(QFileInfo::exists(folder + "pic1.png"));
    }

    // The file names stand out against the views' black, in every view.
    void titlesAreReadable()
    {
        start();
        window->showCompareWindow();
        CompareWindow* compare = window->compareWindow;
        // Shows all four views; with the usual two, the titles of views 3 and 4 would not be on
        // screen.
        compare->fourViewFunc();
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        for (int number = 1; number <= 4; ++number) {
            compare->view(number)->setTitle(QStringLiteral("WWWWWWWW.png"));
            const QImage shown = compare->view(number)->grab().toImage();
            const QRect title = compare->view(number)->title()->geometry();
            // Each starts at the opposite end of the grey scale from 0 to 255, so the first pixel
            // replaces both. Asking for below 40 and above 200 together fails a title of one even
            // colour, whether dark or light.
            int darkest = 255;
            int lightest = 0;
            for (int y = title.top(); y <= title.bottom(); ++y) {
                for (int x = title.left(); x <= title.right(); ++x) {
                    darkest = qMin(darkest, qGray(shown.pixel(x, y)));
                    lightest = qMax(lightest, qGray(shown.pixel(x, y)));
                }
            }
            QVERIFY2(darkest < 40 && lightest > 200,
                qPrintable(QString("view %1: %2 to %3").arg(number).arg(darkest).arg(lightest)));
        }
    }

    void liveRefusals_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("no device") << "" << false;
        QTest::newRow("unsaved measurements, declined") << "Generic Webcam" << true;
        // 8 pixels wide: the camera itself connects, as the test checks first, but the live
        // compare window is still refused.
        QTest::newRow("frame narrower than 10") << "Generic Webcam|size=8x6" << false;
    }

    void liveRefusals()
    {
        QFETCH(QString, devices);
        QFETCH(bool, unsaved);
        start(devices.toStdString());
        QCOMPARE(window->cameraConnected, !devices.isEmpty());
        if (unsaved) {
            // The view is frozen before the measurements are marked as unsaved. The mode noted
            // below is then the frozen one, and a declined warning has to leave it so.
            window->pauseVideo();
            window->measureData.saveFlag = false;
        }
        const int mode = window->viewMode;
        window->showCompareLiveWindow();
        QVERIFY(!window->compareLiveShown);
        // Both are fine after a refusal: a window never made, or one made and not shown.
        QVERIFY(!window->compareLiveWindow || window->compareLiveWindow->isHidden());
        QVERIFY(liveLayoutRestored());
        QCOMPARE(window->viewMode, mode);
        // Only the unsaved measurements lead to a question; a missing device or a frame too small
        // is refused without a warning.
        QCOMPARE(prompts->count("warning"), unsaved ? 1 : 0);
    }

    // The live view is lent and given back; tool bars, menu bar and actions come back;
    // the compare window's state is untouched; a second showing connects once.
    void liveShowAndClose()
    {
        start("Generic Webcam|size=1280x960");
        window->showCompareWindow();
        // Frozen on purpose, so that the 0 below shows that opening the live compare window sets
        // the camera view running again.
        window->pauseVideo();
        window->showCompareLiveWindow();
        CompareLiveWindow* live = window->compareLiveWindow;
        QVERIFY(window->compareLiveShown);
        QCOMPARE(window->viewMode, 0);
        QVERIFY(live->isVisible());
        QVERIFY(live->windowFlags() & Qt::WindowStaysOnTopHint);
        // The view is lent, not copied: the compare window holds the very same object, and the
        // main window's scroll area has to hold something else meanwhile.
        QCOMPARE(live->borrowedVideoView(), static_cast<QWidget*>(window->videoView));
        QVERIFY(window->videoScrollArea->widget() != window->videoView);
        QVERIFY(window->ui->Measurements->isHidden());
        QVERIFY(window->ui->databaseToolBar->isHidden());
        QVERIFY(window->menuBar()->isHidden());
        QVERIFY(!window->ui->actionOpen->isEnabled());
        QVERIFY(!window->ui->actionCompare_Image->isEnabled());
        const QList<QAction*> tools = live->toolBar()->actions();
        QCOMPARE(tools.size(), 7);
        // The main window's own actions are reused in the borrowed tool bar, so their state is
        // shared between both windows.
        QCOMPARE(tools.at(0), window->ui->actionPlay);
        QVERIFY(tools.at(2)->isSeparator());
        QCOMPARE(tools.at(6), window->ui->actionRuler);

        // Zoom belongs to the live compare window's view while it is shown.
        const double zoomBefore = window->liveZoomFactor;
        window->zoomIn();
        window->zoomFit();
        QCOMPARE(window->liveZoomFactor, zoomBefore);

        live->closeWindow();
        QVERIFY(!window->compareLiveShown);
        QVERIFY(live->isHidden());
        QVERIFY(liveLayoutRestored());
        QVERIFY(window->ui->databaseToolBar->isHidden());
        QCOMPARE(window->viewMode, 0);
        // The still compare window was opened first and is not closed along with the live one.
        QVERIFY(window->compareShown);
        QCOMPARE(liveConnections(), QList<bool>({ false, false, false, false }));

        window->showCompareLiveWindow();
        window->showCompareLiveWindow();
        QCOMPARE(liveConnections(), QList<bool>({ true, true, true, true }));
    }

    void spaceFreezesAndResumes()
    {
        start("Generic Webcam");
        window->showCompareLiveWindow();
        // Sent straight to the compare window, so the test does not depend on which window has the
        // keyboard focus. The first press freezes, the second resumes.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(window->compareLiveWindow, &space);
        QCOMPARE(window->viewMode, 1);
        QApplication::sendEvent(window->compareLiveWindow, &space);
        QCOMPARE(window->viewMode, 0);
    }

    // With both compare windows shown, an opened picture becomes the live reference.
    void liveWinsTheRouting()
    {
        start("Generic Webcam");
        window->showCompareWindow();
        window->showCompareLiveWindow();
        const QString path = picture("reference.png", QSize(64, 48));
        // Forgets the questions asked while both windows were opened, so the count at the end
        // covers the opening of the picture alone.
        prompts->asked.clear();
        window->changeImage(path);
        QCOMPARE(window->compareLiveWindow->currentFilePath(), path);
        QCOMPARE(window->compareLiveWindow->referencePicture().size(), QSize(64, 48));
        QVERIFY(!window->compareWindow->view(1)->hasImage);
        // The camera keeps running: the picture became the reference beside the live view and did
        // not replace it.
        QCOMPARE(window->viewMode, 0);
        QCOMPARE(prompts->count("information"), 0);
    }

    // The window goes while the live compare window holds the live view: the view is
    // taken back and deleted once.
    void teardownWhileLent()
    {
        start("Generic Webcam");
        window->showCompareLiveWindow();
        QVERIFY(window->compareLiveShown);
        QPointer<VideoView> view = window->videoView;
        // At this moment the live view sits in the compare window and not in the main window's
        // scroll area, so the main window has to fetch it back to be the one that deletes it. The
        // QPointer turns null once that has happened.
        window.reset();
        QVERIFY(view.isNull());
    }
};

CORVANE_TEST_MAIN(TestCompareWindows)
#include "tst_comparewindows.moc"
