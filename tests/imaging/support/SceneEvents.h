#pragma once
#include <QEvent>
#include <QPoint>
#include <QPointF>

class QGraphicsScene;

// Synthesised scene mouse events, sent through QCoreApplication::sendEvent.
namespace SceneEvents {
// Answers whether the scene accepted the event.
bool send(QGraphicsScene* scene, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
    QPointF scenePos, QPoint screenPos = QPoint());
bool press(QGraphicsScene* scene, QPointF pos, Qt::MouseButton button = Qt::LeftButton, QPoint screenPos = QPoint());
bool move(QGraphicsScene* scene, QPointF pos, Qt::MouseButtons buttons = Qt::LeftButton, QPoint screenPos = QPoint());
bool release(QGraphicsScene* scene, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
    QPoint screenPos = QPoint());
// Press, moves along the way, release.
void drag(QGraphicsScene* scene, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton);
void click(QGraphicsScene* scene, QPointF pos, Qt::MouseButton button = Qt::LeftButton);
// Press, release, double click, release.
void doubleClick(QGraphicsScene* scene, QPointF pos);
}
