/*
 * Switches what lies over the picture: grid, cross, circle, ruler, rectangle, graticule and info,
 * along with the colour filters and the full screen. Most of the functions toggle on what the
 * scene itself shows, not on the action's check mark, and clear the mark when nothing comes of it.
 * Sizes are kept as the user entered them and turned into pixels through the calibration, so
 * foregroundFunctions can draw them anew after it changes. The graticule depends on the full
 * screen, which lays it over the view.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/magnification/UnitSystem.h"
#include "app/mainwindow/MainScrollArea.h"
#include "app/overlays/GraticuleOverlay.h"
#include "app/overlays/OverlaySizes.h"
#include "app/ModuleType.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/files/PicFolder.h"
#include "framework/files/PictureReader.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_mainwindow.h"
#include "ui_rectangleDialog.h"

#include <QDialog>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

// The module hears of a filter only while the database window is shown, and must exist then. Kind
// 1 is the grid; kind 0 is used for the contrast filter further down.
void MainWindow::reportFilter(int kind, bool on)
{
    if (databaseWindowShown())
        module->setFilter(kind, on);
}

// Hides a grid that is shown, or asks for a size and shows one. The size is a length if a unit is
// known and a pixel count otherwise. Hiding leaves the action's mark to the caller, as caliFunc
// clears it first.
void MainWindow::gridFunc()
{
    CV_TRACE();
    if (currentScene->isGridShown()) {
        reportFilter(1, false);
        currentScene->hideGrid();
        currentScene->updateForeground();
        return;
    }
    const QString zeroMessage = tr("You have to enter a distance above zero.");
    bool ok = false;
    // Stays empty when the user cancels or no step can be worked out; both cases end alike below.
    std::optional<double> step;
    if (measureData.calibrated || measureData.unit != tr("pixels")) {
        const QString unit = measureData.calibrated ? UnitSystem::lengthUnit(measureData.unitType)
                                                    : QStringLiteral("mm");
        // One text with the unit in it: languages place and punctuate it their own way.
        const QString label = tr("Enter the grid size [%1]:").arg(unit);
        const int decimals = measureData.calibrated ? UnitSystem::lengthDecimals(2, measureData.unitType) : 2;
        double length = 0;
        // Asks again after a zero, which the input's lower limit lets through. Cancelling ends the
        // loop as well, with ok false.
        for (;;) {
            AppSettings settings;
            const double initial
                = settings.value(QStringLiteral("Grid/size"), UnitSystem::defaultLength(measureData.unitType)).toDouble();
            length = UnitSystem::acceptedLength(Prompts::instance().getDouble(nullptr, tr("Grid size"), label, initial,
                                                    0.0, 2147483647.0, decimals, &ok),
                initial, decimals);
            settings.setValue(QStringLiteral("Grid/size"), length);
            if (ok && length <= 0) {
                Prompts::instance().information(this, QString(), zeroMessage);
                continue;
            }
            break;
        }
        if (ok) {
            step = measureData.calibrated ? OverlaySizes::gridStep(length, measureData.calibration, measureData.unit)
                                          : OverlaySizes::gridStep(length, measureData.calibration, QString());
            // The length itself is kept next to the step in pixels, so that foregroundFunctions
            // can derive a new step from it under another calibration.
            previousGridSizeMetric = length;
        }
    } else {
        // Without a unit the number is the step itself: 600 entered gives a line at every 600
        // pixels. previousGridSizeMetric is left alone, as a grid in pixels does not follow the
        // calibration.
        int pixels = 0;
        for (;;) {
            pixels = Prompts::instance().getInt(nullptr, tr("Grid size"), tr("Enter the grid size [pixels]:"), 600, 0,
                2147483647, 2, &ok);
            if (ok && pixels <= 0) {
                Prompts::instance().information(this, QString(), zeroMessage);
                continue;
            }
            break;
        }
        if (ok)
            step = double(pixels);
    }
    // No usable calibration, or cancelled: the grid stays off.
    if (!ok || !step) {
        ui->actionGrid->setChecked(false);
        return;
    }
    measureData.gridSize = *step;
    reportFilter(1, true);
    currentScene->showGrid();
    currentScene->updateForeground();
}

// A pure toggle on the scene's state. Callers who want a certain state must check or set it first,
// as enableCross and foregroundFunctions do.
void MainWindow::crossFunc()
{
    CV_TRACE();
    if (currentScene->isCrosshairShown())
        currentScene->hideCrosshair();
    else
        currentScene->showCrosshair();
    currentScene->updateForeground();
}

void MainWindow::enableCross(bool on)
{
    CV_TRACE();
    // Without this test the toggle below would turn a cross that is already right into its
    // opposite.
    if (on == currentScene->isCrosshairShown())
        return;
    // toggle() does not emit triggered, so the scene is brought in line by a call of its own.
    ui->actionCross->toggle();
    crossFunc();
}

void MainWindow::enableCircle(bool on)
{
    CV_TRACE();
    // The circle is for the live picture only; with a still on the screen even a request to show
    // it hides it.
    if (viewMode != 0 || !on)
        currentScene->hideCircle();
    else
        currentScene->showCircle();
}

void MainWindow::rulerFunc()
{
    CV_TRACE();
    if (currentScene->isRulerShown())
        currentScene->deleteRuler();
    else
        currentScene->createRuler();
}

// Removes a rectangle that is shown, or asks for width and height and draws one in the middle of
// the scene. Both paths that draw nothing after the dialog clear the action's mark.
void MainWindow::rectangleFunc()
{
    CV_TRACE();
    if (currentScene->isRectangleShown()) {
        currentScene->deleteRectangle();
        return;
    }
    // rectangleDrawn is false while the dialog is open, so a second call in that time only takes
    // back its check mark. It becomes true again at the end, whatever the answer was.
    if (!rectangleDrawn) {
        ui->actionRectangle->setChecked(false);
        return;
    }
    const int sceneWidth = int(currentScene->sceneRect().width());
    const int sceneHeight = int(currentScene->sceneRect().height());
    QDialog dialog(nullptr, Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    Ui_rectangleDialog form;
    form.setupUi(&dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(windowIcon());
    const QString unit = measureData.unitType == 1 ? QStringLiteral("inch") : QStringLiteral("mm");
    form.label_3->setText(tr("Width (%1):").arg(unit));
    form.label_2->setText(tr("Height (%1):").arg(unit));
    fixSizeToContents(&dialog);
    rectangleDrawn = false;
    const int decimals = UnitSystem::lengthDecimals(form.width->decimals(), measureData.unitType);
    double stored[2] = { 0, 0 };
    {
        const AppSettings settings;
        const double fallback = UnitSystem::defaultLength(measureData.unitType);
        stored[0] = settings.value(QStringLiteral("Rectangle/Width"), fallback).toDouble();
        stored[1] = settings.value(QStringLiteral("Rectangle/Height"), fallback).toDouble();
        // Before the values are set, because a spin box rounds to its decimals: 0.0394 would
        // become 0.04 with only two of them.
        form.width->setDecimals(decimals);
        form.height->setDecimals(decimals);
        form.width->setValue(stored[0]);
        form.height->setValue(stored[1]);
    }
    if (Prompts::instance().execDialog(&dialog) == QDialog::Accepted) {
        // The stored value goes in along with the entered one, since the box holds the latter only
        // to the decimals it shows.
        rectangleWidth = UnitSystem::acceptedLength(form.width->value(), stored[0], decimals);
        rectangleHeight = UnitSystem::acceptedLength(form.height->value(), stored[1], decimals);
        AppSettings settings;
        settings.setValue(QStringLiteral("Rectangle/Width"), rectangleWidth);
        settings.setValue(QStringLiteral("Rectangle/Height"), rectangleHeight);
        const std::optional<QRectF> corners = OverlaySizes::centredRectangle(sceneWidth, sceneHeight, rectangleWidth,
            rectangleHeight, measureData.calibration, measureData.unit);
        // Without corners, as when the calibration yields no size in pixels, nothing is drawn. The
        // entered size has been stored all the same and is offered next time.
        if (corners) {
            currentScene->createRectangle(corners->left(), corners->top(), corners->right(), corners->bottom());
            rectangleCorners[0] = corners->left();
            rectangleCorners[1] = corners->top();
            rectangleCorners[2] = corners->right();
            rectangleCorners[3] = corners->bottom();
        } else {
            ui->actionRectangle->setChecked(false);
        }
    } else {
        ui->actionRectangle->setChecked(false);
    }
    rectangleDrawn = true;
}

// Lays an image of the user's choice over the picture in full screen, or takes it away. Taking it
// away does not leave the full screen.
void MainWindow::graticuleFunc()
{
    CV_TRACE();
    if (graticuleShown) {
        graticuleShown = false;
        ui->actionGraticule->setChecked(false);
        fullScreenOverlay->hide();
        return;
    }
    AppSettings settings;
    const bool stored = settings.contains(QStringLiteral("Graticule/path"));
    const QString file = Prompts::instance().getOpenFileName(this, tr("Open Graticule File"),
        stored ? settings.value(QStringLiteral("Graticule/path")).toString() : QStringLiteral("/home"),
        stored ? tr("Images (*.tiff *.tif *.bmp *.png)") : tr("Images (*.tiff *.bmp *.tif *.png)"));
    if (file.isEmpty()) {
        ui->actionGraticule->setChecked(false);
        graticuleShown = false;
        return;
    }
    // Set before the image is known to be good, because fullScreen reads it to decide whether to
    // show the overlay. The failing paths below therefore have to clear it again.
    graticuleShown = true;
    // Kept even if the image turns out unusable, so the next dialog starts at the same place.
    settings.setValue(QStringLiteral("Graticule/path"), file);
    graticulePixmap = QPixmap::fromImage(PictureReader::read(file));
    if (graticulePixmap.isNull()) {
        Prompts::instance().warning(this, tr("Error"), tr("The image could not be loaded."), QMessageBox::Ok);
        ui->actionGraticule->setChecked(false);
        graticuleShown = false;
        return;
    }
    const QRectF scene = currentScene->sceneRect();
    // The image must match the scene pixel for pixel: 1919 against 1920 is refused. The tolerance
    // of the comparison only covers the rounding of floating-point numbers.
    if (qFuzzyCompare(double(graticulePixmap.width()), scene.width())
        && qFuzzyCompare(double(graticulePixmap.height()), scene.height())) {
        fullScreen();
        return;
    }
    Prompts::instance().warning(this, tr("Error"),
        tr("The loaded image need to have the same size as live image ") + QLatin1Char('(')
            + QString::number(scene.width()) + QLatin1Char('x') + QString::number(scene.height()) + QLatin1Char(')'),
        QMessageBox::Ok);
    ui->actionGraticule->setChecked(false);
    graticuleShown = false;
}

void MainWindow::infoFunc()
{
    CV_TRACE();
    // The info belongs to still pictures; with the live one the action just loses its mark. The
    // scene keeps the shown flag, and it has to change together with the call.
    if (viewMode == 0) {
        ui->actionInfo->setChecked(false);
        return;
    }
    if (measurementsScene->infoShown) {
        measurementsScene->hideInfo();
        measurementsScene->infoShown = false;
    } else {
        measurementsScene->showInfo();
        measurementsScene->infoShown = true;
    }
}

void MainWindow::colorMap()
{
    CV_TRACE();
    // Works on still pictures only. Switching off goes through createColorMap as well, with 1 in
    // place of 4, and the adjustment is reset in both directions.
    if (viewMode == 0) {
        ui->actionOtsu->setChecked(false);
        return;
    }
    graphicsView->resetAdjustment();
    measurementsScene->createColorMap(ui->actionOtsu->isChecked() ? 4 : 1);
}

void MainWindow::claheFunc(bool on)
{
    CV_TRACE();
    graphicsView->setClaheChecked(on);
}

// Passes on a change made in the adjustment controls. Only the module is told, not the view, which
// claheFunc would set again.
void MainWindow::claheFuncTriggeredFromAdjustment(bool on)
{
    CV_TRACE();
    if (getModuleType() != ModuleType::None)
        module->setFilter(0, on);
}

void MainWindow::convertOverlaySizes(int fromUnitType, int toUnitType)
{
    const auto convert = [fromUnitType, toUnitType](double length) {
        return UnitSystem::convertLength(length, fromUnitType, toUnitType);
    };
    rectangleWidth = convert(rectangleWidth);
    rectangleHeight = convert(rectangleHeight);
    previousGridSizeMetric = convert(previousGridSizeMetric);
    AppSettings settings;
    for (const char* key : { "Grid/size", "Rectangle/Width", "Rectangle/Height" })
        if (settings.contains(QLatin1String(key)))
            settings.setValue(QLatin1String(key), convert(settings.value(QLatin1String(key)).toDouble()));
}

// Draws the checked overlays anew for the present scene and calibration. It goes by the actions'
// marks, since a new scene does not yet show what the user has switched on.
void MainWindow::foregroundFunctions()
{
    if (!currentScene)
        return;
    if (ui->actionRuler->isChecked())
        currentScene->createRuler();
    const int sceneWidth = int(currentScene->sceneRect().width());
    const int sceneHeight = int(currentScene->sceneRect().height());
    if (ui->actionRectangle->isChecked()) {
        rectangleDrawn = true;
        // The rectangle keeps the size the user entered, in pixels of the calibration now in force.
        if (const std::optional<QRectF> corners = OverlaySizes::centredRectangle(sceneWidth, sceneHeight,
                rectangleWidth, rectangleHeight, measureData.calibration, measureData.unit))
            currentScene->createRectangle(corners->left(), corners->top(), corners->right(), corners->bottom());
    }
    if (ui->actionGrid->isChecked()) {
        // A grid in pixels keeps its step; a grid in a length follows the calibration.
        const bool inPixels = !measureData.calibrated && measureData.unit == tr("pixels");
        if (!inPixels)
            if (const std::optional<int> step
                = OverlaySizes::wholeGridStep(previousGridSizeMetric, measureData.calibration, measureData.unit))
                measureData.gridSize = *step;
        currentScene->showGrid();
    }
    if (ui->actionCross->isChecked()) {
        // crossFunc toggles, so the cross is hidden first to make sure that the call shows it.
        currentScene->hideCrosshair();
        crossFunc();
    }
    currentScene->updateForeground();
}

// Switches the full screen on or off, by fullScreenOn. Entering notes the visible bars and hides
// them; leaving brings back exactly those and undoes the locking of the scroll areas.
void MainWindow::fullScreen()
{
    CV_TRACE();
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    const QList<QToolBar*> bars { ui->Edit, ui->Measurements, ui->File, ui->toolBar4 };
    if (!fullScreenOn) {
        // Noted before the first bar is hidden, as isVisible would be false for it afterwards.
        barsBeforeFullScreen.clear();
        for (QWidget* bar : std::initializer_list<QWidget*> { ui->Edit, ui->Measurements, ui->File, ui->toolBar4,
                 ui->databaseToolBar, menuBar(), statusBar() })
            if (bar->isVisible())
                barsBeforeFullScreen << bar;
        for (QToolBar* bar : bars)
            bar->hide();
        ui->databaseToolBar->hide();
        menuBar()->hide();
        ui->dockWidget_6->hide();
        ui->dockWidgetTable->hide();
        // Panning goes on in full screen; other modes give way to the full-screen mode.
        if (measureData.mode != MeasurementType::Pan)
            measureData.mode = MeasurementType::FullScreen;
        hideDatabaseTabs();
        showFullScreen();
        fullScreenOn = true;
        statusBar()->hide();
        changeImageVisiblity(viewMode == 0);
        // While capturing, the live area with its calibration width counts, otherwise the area of
        // the still picture with the image's width.
        const bool capturing = trackController && trackController->isCapturing();
        MainScrollArea* area = capturing ? videoScrollArea : imageScrollArea;
        const int width = capturing ? defaultCalibrationWidth : imageWidth;
        // A picture no wider than the screen is shown by fullView with its scroll bars off and the
        // area ignoring events: 1920 on a 1920 screen. One of 2592 is fitted by zoomFit instead
        // and its area stays as it is.
        if (width <= desktop.width()) {
            fullView();
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->ignoreEvents();
        } else {
            zoomFit();
        }
        // Over the picture as shown, at its zoom: not over the desktop.
        if (graticuleShown) {
            // The cast gives both branches the same pointer type, which the conditional operator
            // needs.
            QGraphicsView* shown = viewMode == 0 ? static_cast<QGraphicsView*>(videoView) : graphicsView;
            fullScreenOverlay->showOn(shown, graticulePixmap);
        }
        area->activateWindow();
        area->setFocus();
        return;
    }
    if (graticuleShown)
        fullScreenOverlay->hide();
    changeImageVisiblity(viewMode == 0);
    if (databaseMode == 1)
        showDatabaseTabs();
    else
        showCorvaneTabs();
    fullScreenOn = false;
    // Both areas are released, since capturing may have begun or ended since the one of them was
    // locked.
    for (MainScrollArea* area : { videoScrollArea, imageScrollArea }) {
        area->acceptEvents();
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // Exactly the bars there were: viewer mode keeps its case tool bar.
    for (QWidget* bar : qAsConst(barsBeforeFullScreen))
        bar->show();
    ui->dockWidgetTable->show();
    // A change of state, not an unmap and a new map: hiding the window first raced with
    // the window manager, which then brought it back unmaximised or still full screen.
    setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    // The window manager applies the new state in its own time; the delay lets the window reach
    // its size before the zoom is worked out from it.
    QTimer::singleShot(100, this, &MainWindow::zoomFit);
}

// The position is used as it comes for a menu on the screen, so it must be given in screen
// coordinates, not in those of the scene.
void MainWindow::fullScreenClick(QPointF position)
{
    CV_TRACE();
    QMenu menu;
    menu.addAction(closeFullScreenAction);
    Prompts::instance().execMenu(&menu, position.toPoint());
}

// Leafs through the folder's pictures, but only in full screen with viewMode 2; elsewhere the call
// has no effect. Up means the next picture, and scrollDown the previous one.
void MainWindow::scrollUp()
{
    CV_TRACE();
    if (fullScreenOn && viewMode == 2)
        picFolder->loadNextImage();
}

void MainWindow::scrollDown()
{
    CV_TRACE();
    if (fullScreenOn && viewMode == 2)
        picFolder->loadPreviousImage();
}
