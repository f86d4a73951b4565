#pragma once
class QMouseEvent;
class QWheelEvent;
class QWidget;

// Hands a mouse or wheel event received by 'source' (a view's viewport) to 'view's parent
// widget with positions mapped to it; Qt then propagates it up to the report page.
namespace reportevents {
void forwardMouse(QWidget* view, QWidget* source, QMouseEvent* event);
void forwardWheel(QWidget* view, QWidget* source, QWheelEvent* event);
}
