/*
 * Shows frames at the pace of a timer rather than of their source. setFrame fills a one-frame slot
 * and a tick of doUpdate empties it into the scene. stopTimer freezes the picture while setFrame
 * can go on filling the slot, so the newest frame shows once startTimer has run.
 */
#include "capture/live/VideoView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMutexLocker>
#include <QPixmap>
#include <QTimer>

#include "capture/live/VideoScene.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

VideoView::VideoView(VideoScene* scene)
    : GraphicsView(scene)
    , liveScene(scene)
{
    CV_TRACE();
    setCacheMode(QGraphicsView::CacheNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frameTimer = new QTimer(this);
    connect(frameTimer, SIGNAL(timeout()), this, SLOT(doUpdate()));
    frameTimer->start(15);
    fpsTimer = new QTimer(this);
    connect(fpsTimer, SIGNAL(timeout()), this, SLOT(printFps()));
    fpsTimer->start(1000);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
}

VideoView::~VideoView()
{
    CV_TRACE();
    frameTimer->stop();
    // Deleting a child takes it off its parent's list, so QObject does not delete it again;
    // fpsTimer is left to QObject.
    delete frameTimer;
}

int VideoView::widthView()
{
    CV_TRACE();
    return storedWidth;
}

int VideoView::heightView()
{
    CV_TRACE();
    return storedHeight;
}

void VideoView::setFrame(QImage* image)
{
    QMutexLocker lock(&frameLock);
    if (image) {
        // Shares the pixels and copies none, so the lock is held only briefly.
        pendingImage = *image;
        pendingFrame = image;
        return;
    }
    pendingFrame = nullptr;
    pendingImage = QImage();
    CV_TRACE() << "Null image";
}

void VideoView::doUpdate()
{
    QImage image;
    {
        QMutexLocker lock(&frameLock);
        if (!pendingFrame)
            return;
        image = pendingImage;
        // Emptying the slot makes a tick without a new frame return early, and drops the slot's
        // reference to the pixels.
        pendingFrame = nullptr;
        pendingImage = QImage();
    }
    liveScene->setPixmap(QPixmap::fromImage(image));
    ++frameCount;
}

void VideoView::printFps()
{
    // Reset each second, so shownFrames counts from the last reset and is no total.
    frameCount = 0;
}

void VideoView::startTimer()
{
    CV_TRACE();
    frameTimer->start(5);
}

void VideoView::stopTimer()
{
    CV_TRACE();
    frameTimer->stop();
}

int VideoView::frameInterval() const
{
    return frameTimer->interval();
}

bool VideoView::isFrameTimerActive() const
{
    return frameTimer->isActive();
}

QImage VideoView::getFreezedImage()
{
    CV_TRACE();
    return liveScene->pixmap().toImage();
}

void VideoView::dragEnterEvent(QDragEnterEvent* event)
{
    CV_TRACE();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void VideoView::dropEvent(QDropEvent*)
{
    CV_TRACE();
    Prompts::instance().information(this, QString(), tr("dropped"));
}
