#include "app/mainwindow/MainWindow.h"

#include "app/ModuleType.h"
#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareWindow.h"
#include "app/mainwindow/MainScrollArea.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/ui/Trace.h"
#include "framework/ui/WindowPlacement.h"

#include "ui_mainwindow.h"

#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace {
// The central area in screen coordinates: the compare windows are top-level windows.
QRect onScreen(QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A compare window is a tool window and the main window's transient: the window manager
// keeps it above the main window when a press in the thumbnail strip raises that one, so a
// thumbnail can be dragged onto it. (A plain window is announced to the window manager with
// no transient parent; this one was also made before the main window had a window.)
void keepAbove(QWidget* window, QWidget* owner)
{
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}
}

void MainWindow::makeCompareWindows()
{
    // Both at the first showing of either: the first window needs neither.
    if (compareWindow)
        return;
    compareWindow = new CompareWindow(this);
    compareWindow->hide();
    compareLiveWindow = new CompareLiveWindow(this);
    compareLiveWindow->hide();
}

void MainWindow::showCompareWindow()
{
    CV_TRACE();
    if (compareShown)
        return;
    makeCompareWindows();
    // Direct: the window reads the dragged file's path right after asking for it.
    connect(compareWindow, &CompareWindow::destroySignal, this, &MainWindow::destroyCompareWindow,
        Qt::UniqueConnection);
    connect(compareWindow, &CompareWindow::itemDroppedSignal, this, &MainWindow::generateDropData,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    compareShown = true;
    compareWindow->setWindowFlags(Qt::Tool);
    compareWindow->setWindowIcon(windowIcon());
    keepAbove(compareWindow, this);
    compareWindow->show();
    // Over the central area, its frame whole on the screen.
    WindowPlacement::placeWithin(compareWindow, onScreen(centralWidget()));
}

void MainWindow::destroyCompareWindow()
{
    if (!compareShown)
        return;
    CV_TRACE();
    compareShown = false;
    disconnect(compareWindow, &CompareWindow::destroySignal, this, &MainWindow::destroyCompareWindow);
    disconnect(compareWindow, &CompareWindow::itemDroppedSignal, this, &MainWindow::generateDropData);
    compareWindow->hide();
}

void MainWindow::showCompareLiveWindow()
{
    CV_TRACE();
    if (compareLiveShown || !cameraConnected || !trackController)
        return;
    if (!exitOk())
        return;
    const int width = trackController->getFrameWidth();
    const int height = trackController->getFrameHeight();
    if (width < 10)
        return;
    const QRect central = onScreen(centralWidget());
    fullView();

    for (QToolBar* bar : { ui->Measurements, ui->File, ui->Edit, ui->toolBar4 })
        bar->hide();
    menuBar()->hide();
    ui->databaseToolBar->hide();
    ui->actionOpen->setEnabled(false);
    playVideo();
    ui->actionCompare_Image->setEnabled(false);

    makeCompareWindows();
    compareLiveWindow->setToolBarActions({ ui->actionPlay, ui->actionSnap, ui->actionCross, ui->actionRectangle,
        ui->actionGrid, ui->actionRuler });
    connect(compareLiveWindow, &CompareLiveWindow::destroySignal, this, &MainWindow::destroyCompareLiveWindow,
        Qt::UniqueConnection);
    connect(compareLiveWindow, &CompareLiveWindow::spaceSignal, this, &MainWindow::playPauseVideoSwitch,
        Qt::UniqueConnection);
    connect(compareLiveWindow, &CompareLiveWindow::hideDestSignal, this, &MainWindow::hideDestFolder,
        Qt::UniqueConnection);
    connect(compareLiveWindow, &CompareLiveWindow::itemDroppedSignal, this, &MainWindow::generateDropData,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    compareLiveWindow->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    compareLiveWindow->setWindowIcon(windowIcon());
    keepAbove(compareLiveWindow, this);

    // Lent, not given: the scroll area gets it back when the window closes.
    QWidget* live = videoScrollArea->takeWidget();
    compareLiveWindow->addVideoView(live, width, height);
    compareLiveWindow->show();

    const QScreen* shownOn = screen();
    const int screenHeight = shownOn ? shownOn->geometry().height() : 0;
    // Zero height: the window takes its minimum height. The frame lies whole on the screen.
    WindowPlacement::placeWithin(compareLiveWindow,
        QRect(central.left(), screenHeight / 2 - compareLiveWindow->height() / 2 - 30, central.width(), 0));
    compareLiveWindow->update();
    compareLiveShown = true;
    compareLiveWindow->show();
}

void MainWindow::destroyCompareLiveWindow()
{
    // playVideo closes this window itself when its question is declined: one close at a time.
    if (!compareLiveShown || compareLiveClosing)
        return;
    CV_TRACE();
    compareLiveClosing = true;
    ui->actionCompare_Image->setEnabled(true);

    CV_TRACE() << "MainWindow::changeImageVisiblity";
    imageScrollArea->hide();
    videoScrollArea->show();
    for (QToolBar* bar : { ui->Measurements, ui->Edit, ui->File, ui->toolBar4 })
        bar->show();
    if (getModuleType() != ModuleType::None)
        ui->databaseToolBar->show();
    menuBar()->show();
    ui->actionOpen->setEnabled(true);

    playVideo();
    if (videoScrollArea->widget() != videoView)
        videoScrollArea->setWidget(videoView);

    disconnect(compareLiveWindow, &CompareLiveWindow::destroySignal, this, &MainWindow::destroyCompareLiveWindow);
    disconnect(compareLiveWindow, &CompareLiveWindow::spaceSignal, this, &MainWindow::playPauseVideoSwitch);
    disconnect(compareLiveWindow, &CompareLiveWindow::hideDestSignal, this, &MainWindow::hideDestFolder);
    disconnect(compareLiveWindow, &CompareLiveWindow::itemDroppedSignal, this, &MainWindow::generateDropData);

    compareLiveWindow->hide();
    compareLiveShown = false;
    compareLiveClosing = false;
    zoomFit();
}
