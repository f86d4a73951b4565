/*
 * Brings the picture on show to 100 % or scales it to fit the central widget. zoomFit builds on
 * fullView, which resets the transform, zoom factor and view size of the active view, chosen by
 * viewMode. Live and still pictures keep separate factors, while digitalZoom holds the percentage
 * for whichever was handled last.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/view/ZoomMath.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"

#include <QLabel>

void MainWindow::fullView()
{
    CV_TRACE();
    digitalZoom = 100;
    showZoom();
    if (viewMode != 0) {
        imageZoomFactor = 1.0;
        graphicsView->resetTransform();
        graphicsView->setFixedSize(qMax(imageWidth, 0), qMax(imageHeight, 0));
        graphicsView->update();
        graphicsView->show();
    } else {
        liveZoomFactor = 1.0;
        videoView->resetTransform();
        // Without a controller the last known frame size stays in use.
        if (trackController) {
            frameWidth = trackController->getFrameWidth();
            frameHeight = trackController->getFrameHeight();
        }
        // Negative sizes become 0, since a widget cannot have a negative fixed size.
        const int width = qMax(frameWidth, 0);
        const int height = qMax(frameHeight, 0);
        currentScene->setSceneRect(0, 0, width, height);
        videoView->setFixedSize(width, height);
        videoView->show();
    }
}

// Traces both ratios and passes back the larger-ratio scale; zoomFit calls it for the trace only
// and takes its own scale from fitScale.
double MainWindow::debugScaleFactors(double facHeight, double facWidth)
{
    CV_TRACE() << "facHeight:" << facHeight;
    CV_TRACE() << "facWidth:" << facWidth;
    return ZoomMath::largerRatioScale(facHeight, facWidth);
}

void MainWindow::zoomFit()
{
    CV_TRACE();
    if (compareLiveShown)
        return;
    // The reset has to come first: the scale below multiplies the current transform and factor,
    // and in live mode this call also refreshes the frame size that picture reads.
    fullView();
    centralWidget()->updateGeometry();
    const bool live = viewMode == 0;
    const QSize picture = live ? QSize(frameWidth, frameHeight) : QSize(imageWidth, imageHeight);
    // A side of 0 (no device, an unreadable picture) has no fit: the view stays at 100 %.
    const std::optional<double> scale = ZoomMath::fitScale(picture, centralWidget()->size());
    if (!scale)
        return;
    debugScaleFactors(double(picture.height()) / centralWidget()->height(),
        double(picture.width()) / centralWidget()->width());
    if (live) {
        // QGraphicsView::scale changes the transform, not the widget, so width() and height() are
        // still the full-size values set by fullView.
        const QSize size(ZoomMath::scaledSide(videoView->width(), *scale),
            ZoomMath::scaledSide(videoView->height(), *scale));
        videoView->scale(*scale, *scale);
        liveZoomFactor *= *scale;
        videoView->setFixedSize(size);
        currentScene->update();
        videoView->show();
        digitalZoom = ZoomMath::percent(liveZoomFactor);
    } else {
        graphicsView->scale(*scale, *scale);
        imageZoomFactor *= *scale;
        graphicsView->setFixedSize(ZoomMath::scaledSide(imageWidth, imageZoomFactor),
            ZoomMath::scaledSide(imageHeight, imageZoomFactor));
        digitalZoom = ZoomMath::percent(imageZoomFactor);
    }
    showZoom();
}
