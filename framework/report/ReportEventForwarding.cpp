#include "framework/report/ReportEventForwarding.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace reportevents {

namespace {
// The report page above the view, else the view's parent. Events are sent straight to
// it: Qt does not propagate events that were not delivered by the system.
QWidget* pageOf(QWidget* view)
{
    for (QWidget* w = view->parentWidget(); w; w = w->parentWidget()) {
        if (w->inherits("CreateReport"))
            return w;
    }
    return view->parentWidget();
}
}

void forwardMouse(QWidget* view, QWidget* source, QMouseEvent* event)
{
    QWidget* target = pageOf(view);
    if (!target)
        return;
    const QPointF pos = source->mapTo(target, event->localPos().toPoint()) +
        (event->localPos() - event->localPos().toPoint());
    QMouseEvent copy(event->type(), pos, event->windowPos(), event->screenPos(), event->button(), event->buttons(),
        event->modifiers());
    QCoreApplication::sendEvent(target, &copy);
}

void forwardWheel(QWidget* view, QWidget* source, QWheelEvent* event)
{
    QWidget* target = pageOf(view);
    if (!target)
        return;
    const QPointF pos = source->mapTo(target, event->position().toPoint());
    QWheelEvent copy(pos, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
        event->modifiers(), event->phase(), event->inverted(), event->source());
    QCoreApplication::sendEvent(target, &copy);
}

}
