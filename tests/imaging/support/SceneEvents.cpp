/*
 * Builds scene mouse events by hand and delivers them synchronously, so a test can work a scene
 * without a view or a real pointer. Press, move and release fill in the button state for their
 * kind of event and go through send; drag, click and double click are sequences of these.
 */
#include "tests/imaging/support/SceneEvents.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace SceneEvents {

bool send(QGraphicsScene* scene, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
    QPointF scenePos, QPoint screenPos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    event.setButtons(buttons);
    event.setScenePos(scenePos);
    event.setScreenPos(screenPos);
    event.setLastScenePos(scenePos);
    event.setLastScreenPos(screenPos);
    // A move has no button of its own, so it carries no button-down position.
    if (button != Qt::NoButton) {
        event.setButtonDownScenePos(button, scenePos);
        event.setButtonDownScreenPos(button, screenPos);
    }
    // Events start out accepted, so without this an event nobody handled would count as accepted.
    event.setAccepted(false);
    QCoreApplication::sendEvent(scene, &event);
    return event.isAccepted();
}

bool press(QGraphicsScene* scene, QPointF pos, Qt::MouseButton button, QPoint screenPos)
{
    return send(scene, QEvent::GraphicsSceneMousePress, button, button, pos, screenPos);
}

bool move(QGraphicsScene* scene, QPointF pos, Qt::MouseButtons buttons, QPoint screenPos)
{
    return send(scene, QEvent::GraphicsSceneMouseMove, Qt::NoButton, buttons, pos, screenPos);
}

bool release(QGraphicsScene* scene, QPointF pos, Qt::MouseButton button, QPoint screenPos)
{
    // The released button is no longer among those held, hence no buttons here.
    return send(scene, QEvent::GraphicsSceneMouseRelease, button, Qt::NoButton, pos, screenPos);
}

void drag(QGraphicsScene* scene, QPointF from, QPointF to, Qt::MouseButton button)
{
    press(scene, from, button);
    // The halfway move gives the scene a step between the ends: from (0, 0) to (100, 40) it passes
    // (50, 20).
    move(scene, (from + to) / 2, button);
    move(scene, to, button);
    release(scene, to, button);
}

void click(QGraphicsScene* scene, QPointF pos, Qt::MouseButton button)
{
    press(scene, pos, button);
    release(scene, pos, button);
}

void doubleClick(QGraphicsScene* scene, QPointF pos)
{
    press(scene, pos);
    release(scene, pos);
    send(scene, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton, Qt::LeftButton, pos);
    release(scene, pos);
}

}
