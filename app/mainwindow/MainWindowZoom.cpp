/*
 * Zooms the live or still view by a factor and then places the scroll bars to suit, either around
 * the centre or under the mouse wheel. The buttons and the wheel both go through zoom(), which
 * updates the transform, the running factor, the widget size and the displayed percentage
 * together. A small switch for the measurement table sits alongside.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/MainScrollArea.h"
#include "app/view/ZoomMath.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"

#include "ui_mainwindow.h"

#include <QLabel>
#include <QScrollBar>

#include <cmath>

namespace {
// Scroll bars clamp values to their current range, so call this after the view has been resized;
// before that, a position in the enlarged picture could be cut short.
void scrollTo(MainScrollArea* area, QPoint position)
{
    area->verticalScrollBar()->setValue(position.y());
    area->horizontalScrollBar()->setValue(position.x());
}
}

void MainWindow::zoom(double step)
{
    CV_TRACE();
    // While the live compare window holds the live view, its size is that window's.
    if (compareLiveShown || step == 0 || !std::isfinite(step))
        return;
    // The controller is required because the live size is worked out from its frame size.
    if (viewMode == 0 && cameraConnected && trackController) {
        videoView->scale(step, step);
        liveZoomFactor *= step;
        // Sizes come from the unscaled frame and the running factor, not from the current widget,
        // so rounding does not build up. Two steps of 1.25 give a factor of 1.5625.
        videoView->setFixedSize(ZoomMath::scaledSide(trackController->getFrameWidth(), liveZoomFactor),
            ZoomMath::scaledSide(trackController->getFrameHeight(), liveZoomFactor));
        if (currentScene)
            currentScene->update();
        videoView->update();
        digitalZoom = ZoomMath::percent(liveZoomFactor);
    } else {
        graphicsView->update();
        graphicsView->show();
        graphicsView->scale(step, step);
        imageZoomFactor *= step;
        graphicsView->setFixedSize(ZoomMath::scaledSide(imageWidth, imageZoomFactor),
            ZoomMath::scaledSide(imageHeight, imageZoomFactor));
        digitalZoom = ZoomMath::percent(imageZoomFactor);
    }
    showZoom();
}

MainScrollArea* MainWindow::visibleScrollArea() const
{
    if (videoScrollArea->isVisible())
        return videoScrollArea;
    if (imageScrollArea->isVisible())
        return imageScrollArea;
    return nullptr;
}

void MainWindow::zoomIn()
{
    CV_TRACE();
    zoomAroundCentre(true);
}

void MainWindow::zoomOut()
{
    CV_TRACE();
    zoomAroundCentre(false);
}

void MainWindow::zoomAroundCentre(bool in)
{
    MainScrollArea* area = visibleScrollArea();
    // Read before zooming, because resizing the view can change the bars' range and with it their
    // values.
    const QPoint old = area ? QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())
                            : QPoint();
    // Zooming out uses the reciprocal, so one step in and one step out cancel apart from
    // floating-point rounding.
    zoom(in ? ZoomMath::StepIn : 1.0 / ZoomMath::StepIn);
    if (area)
        scrollTo(area, ZoomMath::centredScroll(old, centralWidget()->size(), in));
}

void MainWindow::zoomWheel(QPoint viewPos, QPoint parentPos, int delta)
{
    CV_TRACE();
    if (fullScreenOn)
        return;
    const double factor = ZoomMath::wheelFactor(delta);
    zoom(factor);
    if (MainScrollArea* area = visibleScrollArea())
        scrollTo(area, ZoomMath::wheelScroll(viewPos, parentPos, factor));
}

void MainWindow::tableFunc(bool show)
{
    CV_TRACE();
    ui->dockWidgetTable->setVisible(show);
    // The text names what the next click will do, so a visible table offers to hide itself.
    const QString text = show ? tr("Hide table") : tr("Show table");
    ui->actionTable->setIconText(text);
    ui->actionTable->setToolTip(text);
    ui->actionTable->setText(text);
    update();
}
