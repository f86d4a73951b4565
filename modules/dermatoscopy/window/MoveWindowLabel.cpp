/*
 * Turns a drag on the label into steps in screen coordinates, which stay right even while the
 * label itself moves.
 */
#include "modules/dermatoscopy/window/MoveWindowLabel.h"

#include <QMouseEvent>

MoveWindowLabel::MoveWindowLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void MoveWindowLabel::mousePressEvent(QMouseEvent* event)
{
    lastGlobalPos = event->screenPos();
}

void MoveWindowLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->screenPos() - lastGlobalPos);
    lastGlobalPos = event->screenPos();
}
