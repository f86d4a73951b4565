/*
 * Turns scene positions into Qt input events and delivers them to a view's viewport, where
 * QGraphicsView expects its mouse input. Press, move, release and double click go through one
 * send() helper, and drag() chains three of them. Delivery is synchronous, so the handlers have
 * run by the time a call returns.
 */
#include "tests/modules/dermatoscopy/support/ViewEvents.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

namespace ViewEvents {
namespace {
void send(QGraphicsView* view, QEvent::Type type, QPointF scenePos, Qt::MouseButton button,
    Qt::MouseButtons buttons, QPoint globalPos)
{
    // The position is mapped anew for each event, with the view's present scroll and scale. If a
    // handler zooms or scrolls, the same scene point lands on another pixel next time.
    const QPointF local = viewportPos(view, scenePos);
    QMouseEvent event(type, local, local, globalPos, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &event);
}
}

QPoint viewportPos(QGraphicsView* view, QPointF scenePos)
{
    return view->mapFromScene(scenePos);
}

void press(QGraphicsView* view, QPointF scenePos, Qt::MouseButton button, QPoint globalPos)
{
    send(view, QEvent::MouseButtonPress, scenePos, button, button, globalPos);
}

void move(QGraphicsView* view, QPointF scenePos, Qt::MouseButtons buttons, QPoint globalPos)
{
    // As Qt does for a move, no single button is named as the cause; the held ones are in
    // `buttons`.
    send(view, QEvent::MouseMove, scenePos, Qt::NoButton, buttons, globalPos);
}

void release(QGraphicsView* view, QPointF scenePos, Qt::MouseButton button, QPoint globalPos)
{
    // In a release event the released button is no longer among the held ones, hence NoButton.
    send(view, QEvent::MouseButtonRelease, scenePos, button, Qt::NoButton, globalPos);
}

void doubleClick(QGraphicsView* view, QPointF scenePos, QPoint globalPos)
{
    // Sends the double click event alone, without the press and release that come before it in
    // real use.
    send(view, QEvent::MouseButtonDblClick, scenePos, Qt::LeftButton, Qt::LeftButton, globalPos);
}

void drag(QGraphicsView* view, QPointF from, QPointF to, Qt::MouseButton button)
{
    press(view, from, button);
    move(view, to, button);
    release(view, to, button);
}

void wheel(QGraphicsView* view, QPointF scenePos, bool forward)
{
    const QPointF local = viewportPos(view, scenePos);
    // Unlike the mouse helpers, this one computes the global position from the viewport. The pixel
    // delta stays empty, so a handler has to use the angle delta.
    QWheelEvent event(local, view->viewport()->mapToGlobal(local.toPoint()), QPoint(),
        QPoint(0, forward ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &event);
}

void pressWidget(QWidget* widget, QPoint pos, Qt::MouseButton button, QPoint globalPos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, pos, globalPos, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void drop(QGraphicsView* view)
{
    QMimeData mime;
    mime.setText(QStringLiteral("ignored.jpg"));
    // The enter event goes first, as in a real drag. Both events keep only a pointer to the mime
    // data, which therefore has to outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &event);
}

}
