/*
 * Holds the picture of one compare view and turns mouse and drop events into signals, leaving the
 * action to the receiver. A drop also leaves its path and a flag behind for a receiver that polls.
 * Panning runs from a middle press through the moves to the next release and shares its state
 * between the three handlers.
 */
#include "app/compare/CompareScene.h"

#include "framework/ui/Trace.h"

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QUrl>

QString CompareScene::firstLocalFile(const QMimeData* data)
{
    if (!data)
        return QString();
    // Web addresses are passed over; of several local files only the first counts.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}

CompareScene::CompareScene(QObject* parent, int number)
    : QGraphicsScene(parent)
    , number(number)
{
}

void CompareScene::setPicture(const QPixmap& picture)
{
    clearPicture();
    addPixmap(picture);
    // Never a null rectangle, which would give the scene back its growing one.
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(picture.size()).expandedTo(QSizeF(1, 1))));
}

void CompareScene::clearPicture()
{
    clear();
    // clear() keeps the rectangle of what the scene held; a null one would bring it back.
    setSceneRect(QRectF(0, 0, 1, 1));
}

void CompareScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void CompareScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void CompareScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    CV_TRACE() << "item droped";
    CV_TRACE() << "dropped on Scene: " << number;
    event->accept();
    // The path is stored before the flag and the signal, because directly connected receivers read
    // it at once.
    droppedFile = firstLocalFile(event->mimeData());
    dropFlag = true;
    emit itemDropped(number);
}

void CompareScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        return;
    lastScreenPos = event->screenPos();
    panning = true;
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void CompareScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!panning)
        return;
    CV_TRACE();
    // Screen positions are used because the scene moves under the pointer while it is panned.
    const QPointF delta = event->screenPos() - lastScreenPos;
    lastScreenPos = event->screenPos();
    emit moveScroll(delta);
    CV_TRACE() << " end";
}

void CompareScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A release of whichever button ends the pan and takes back the one cursor pushed at the
    // press, so a right release during a pan clears nothing.
    if (panning) {
        CV_TRACE() << event->scenePos();
        panning = false;
        QApplication::restoreOverrideCursor();
    } else if (event->button() == Qt::RightButton) {
        emit clearSignal(number);
    }
}
