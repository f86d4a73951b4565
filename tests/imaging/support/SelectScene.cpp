/*
 * A scene that passes mouse events straight to the base class's selection steps, so tests can
 * exercise selecting without drawing. The picture starts at the origin and the scene rect matches
 * it.
 */
#include "tests/imaging/support/SelectScene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>

SelectScene::SelectScene(QObject* parent, ::measureData* data, QSize pictureSize) : GraphicsScene(parent, data)
{
    QPixmap pixmap(pictureSize);
    pixmap.fill(Qt::darkGray);
    picture = addPixmap(pixmap);
    // Far below zero, so that items with ordinary z values lie above the picture.
    picture->setZValue(-1000);
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(pictureSize)));
}

void SelectScene::clear()
{
    clearAllItems();
}

void SelectScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    heldButton = int(event->button());
    selectPress(event);
}

void SelectScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    selectMove(event);
}

void SelectScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    selectRelease(event);
}

void SelectScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    selectPress(event);
}
