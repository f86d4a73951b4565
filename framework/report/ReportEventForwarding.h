#pragma once
class QMouseEvent;
class QWheelEvent;
class QWidget;

// Hands a mouse or wheel event received by 'source' (a view's viewport) to the report page
// above 'view' (or to its parent when there is none), with positions mapped to it.
namespace reportevents {
void forwardMouse(QWidget* view, QWidget* source, QMouseEvent* event);
void forwardWheel(QWidget* view, QWidget* source, QWheelEvent* event);
}
