#pragma once
#include <QPoint>
#include <QPointF>
#include <Qt>

class QGraphicsView;
class QWidget;

// Mouse and wheel events sent to a view's viewport at scene positions, with an explicit
// global position, through QCoreApplication::sendEvent.
namespace ViewEvents {
// The viewport position of a scene position (rounded to a pixel).
QPoint viewportPos(QGraphicsView* view, QPointF scenePos);
void press(QGraphicsView* view, QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
    QPoint globalPos = QPoint());
void move(QGraphicsView* view, QPointF scenePos, Qt::MouseButtons buttons = Qt::LeftButton,
    QPoint globalPos = QPoint());
void release(QGraphicsView* view, QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
    QPoint globalPos = QPoint());
void doubleClick(QGraphicsView* view, QPointF scenePos, QPoint globalPos = QPoint());
// Press, one move at the end, release.
void drag(QGraphicsView* view, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton);
// One wheel notch (120) forward, or backward when forward is false.
void wheel(QGraphicsView* view, QPointF scenePos, bool forward);
// A drag entering the view, then its drop (the data names "ignored.jpg": view slots read
// the picture list's selection instead).
void drop(QGraphicsView* view);
// A press on a plain widget at a local position.
void pressWidget(QWidget* widget, QPoint pos, Qt::MouseButton button, QPoint globalPos = QPoint());
}
