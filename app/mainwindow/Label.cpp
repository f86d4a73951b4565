/*
 * Turns a right press into a signal, emitted while the event is still being handled.
 */
#include "app/mainwindow/Label.h"

#include "framework/ui/Trace.h"

#include <QMouseEvent>

void Label::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE();
    if (event->button() == Qt::RightButton)
        emit rightClickEvent(event);
}
