/*
 * Sorts the input of the live picture into panning and selection. A press decides which, and
 * panActive carries that choice through the moves to the release. The tool in use lives in the
 * measureData passed in: the release of a selection stores it in previousMode and parks mode at
 * IdleAfterRelease, and the press that follows puts it back. Scrolling itself is left to whoever
 * is connected to moveScroll.
 */
#include "capture/live/VideoScene.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include "framework/ui/Trace.h"
#include "imaging/scene/MeasurementHost.h"

namespace {
constexpr int IdleAfterRelease = 19;
constexpr int PanMode = 20;
}

VideoScene::VideoScene(QObject* parent, ::measureData* data)
    : GraphicsScene(parent, data)
    , pixmapItem(new QGraphicsPixmapItem)
{
    addItem(pixmapItem);
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
}

VideoScene::~VideoScene()
{
    CV_TRACE() << "exits";
    // Deleting the item takes it out of the scene, so the scene's own destructor does not delete
    // it a second time.
    delete pixmapItem;
}

void VideoScene::setPixmap(QPixmap pixmap)
{
    pixmapItem->setPixmap(pixmap);
}

QPixmap VideoScene::pixmap() const
{
    return pixmapItem->pixmap();
}

void VideoScene::clear()
{
    CV_TRACE();
    gridShown = false;
    crosshairShown = false;
    if (rulerShown)
        deleteRuler();
    if (rectangleShown)
        deleteRectangle();
    deleteAllItems();
    removeXyMarking();
    // Collect first: deleting while walking the list would skip neighbours.
    QList<QGraphicsItem*> doomed;
    // Only top-level items are collected: deleting a parent deletes its children, so a child in
    // the list would be deleted twice.
    for (QGraphicsItem* item : QGraphicsScene::items())
        if (item != pixmapItem && !item->parentItem())
            doomed << item;
    qDeleteAll(doomed);
}

void VideoScene::keyPressEvent(QKeyEvent* event)
{
    static const struct {
        QKeySequence::StandardKey key;
        const char* trace;
        // Has the sign of a drag: Right sends -30, as if the picture were pulled 30 pixels left.
        QPointF offset;
    } pans[] = {
        { QKeySequence::SelectNextChar, "RIGHT", { -30, 0 } },
        { QKeySequence::SelectPreviousChar, "LEFT", { 30, 0 } },
        { QKeySequence::SelectPreviousLine, "UP", { 0, 30 } },
        { QKeySequence::SelectNextLine, "DOWN", { 0, -30 } },
    };
    for (const auto& pan : pans)
        if (event->matches(pan.key)) {
            CV_TRACE() << pan.trace;
            emit moveScroll(pan.offset);
            QGraphicsScene::keyPressEvent(event);
            return;
        }
    if (event->key() == Qt::Key_Escape) {
        if (host() && host()->isInFullScreen())
            host()->fullScreen();
        clearSelection();
    } else if (event->key() == Qt::Key_F11) {
        if (host())
            host()->snapFunc();
    }
    QGraphicsScene::keyPressEvent(event);
}

void VideoScene::keyReleaseEvent(QKeyEvent* event)
{
    CV_TRACE() << event->key();
    QGraphicsScene::keyReleaseEvent(event);
}

void VideoScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE();
    QApplication::restoreOverrideCursor();
    // Must come before the PanMode test and selectPress, so both see the tool: mode 3 at one
    // release becomes 19, and this press makes it 3 again.
    if (measureData->mode == IdleAfterRelease)
        measureData->mode = measureData->previousMode;
    if (event->button() != Qt::MiddleButton && measureData->mode != PanMode) {
        selectPress(event);
        update();
        return;
    }
    panStart = event->screenPos();
    panActive = true;
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void VideoScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE();
    if (panActive) {
        const QPoint d = event->screenPos() - panStart;
        // Moved along so that each offset is one step: a press at x 100 and moves to 110 and 125
        // send 10 and 15, not 10 and 25.
        panStart = event->screenPos();
        emit moveScroll(QPointF(d.x(), d.y()));
        return;
    }
    selectMove(event);
    update();
}

void VideoScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QApplication::restoreOverrideCursor();
    if (!panActive) {
        selectRelease(event);
        measureData->previousMode = measureData->mode;
        measureData->mode = IdleAfterRelease;
        update();
        return;
    }
    CV_TRACE();
    panActive = false;
}

void VideoScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    measureData->mode = IdleAfterRelease;
}
