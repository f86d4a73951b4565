#include "app/mainwindow/MainWindow.h"

#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareWindow.h"
#include "app/mainwindow/MainScrollArea.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/module/ModuleBase.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_mainwindow.h"

#include <QLabel>
#include <QTableWidget>

void MainWindow::changeLabel(QImage image)
{
    CV_TRACE();
    if (compareLiveShown) {
        compareLiveWindow->changeLabel(image);
        return;
    }
    if (compareShown) {
        compareWindow->changeLabel(image);
        return;
    }
    ui->actionInfo->setChecked(false);
    exitOk();
    imageTitle = QStringLiteral("Untitled");
    if (!measureData.saveFlag)
        return;
    if (trackController)
        trackController->stopTracking();
    videoView->stopTimer();
    deleteImageView();
    initImageView();
    putStillImage(image);
    // A picture given as pixels starts with an empty table: a module sends its own rows.
    resultsTableWidget->clearContents();
    resultsTableWidget->setRowCount(0);
    zoomFit();
}

void MainWindow::changeLabelM(QImage image)
{
    CV_TRACE();
    changeLabel(image);
}

void MainWindow::putStillImage(QImage image)
{
    CV_TRACE();
    imageWidth = image.width();
    imageHeight = image.height();
    currentScene->addPixmap(QPixmap::fromImage(image));
    currentScene->storeBackground();
    graphicsView->resetAdjustment();
    if (databaseWindowShown())
        module->videoPaused();
    graphicsView->resetTransform();
    imageZoomFactor = 1.0;
    currentScene->setSceneRect(0, 0, imageWidth, imageHeight);
    graphicsView->setFixedSize(imageWidth, imageHeight);
    resolutionLabel->setText(QString::number(imageWidth) + QLatin1Char('x') + QString::number(imageHeight));
    imageModeLabel->setText(tr("Saved image"));
    viewMode = 2;
    ui->actionInfo->setChecked(false);
    changeImageVisiblity(false);
    if (ui->actionOtsu->isChecked())
        ui->actionOtsu->setChecked(false);
}

void MainWindow::deleteImageView()
{
    CV_TRACE();
    currentScene->removeXyMarking();
    currentScene->clearAllItems();
    currentScene->clear();
    graphicsView->resetAdjustment();
    viewMode = 0;
}

void MainWindow::changeImageVisiblity(bool live)
{
    CV_TRACE();
    imageScrollArea->setVisible(!live);
    videoScrollArea->setVisible(live);
}

void MainWindow::initImageView()
{
    CV_TRACE();
    if (viewMode == 0)
        stopVideo();
    digitalZoom = 100;
    if (zoomLabel)
        zoomLabel->setText(tr("Digital Zoom: ") + QStringLiteral("100") + QLatin1Char('%'));
    currentScene = measurementsScene;
    measurementsScene->clearLiveMode();
    viewMode = 1;
}
