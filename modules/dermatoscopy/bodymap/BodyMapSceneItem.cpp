/*
 * An ellipse item that switches hover events on and answers each of them with a trace line and
 * nothing else.
 */
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"

#include "framework/ui/Trace.h"

BodyMapSceneItem::BodyMapSceneItem()
{
    setAcceptHoverEvents(true);
}

void BodyMapSceneItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    CV_TRACE();
}

void BodyMapSceneItem::hoverMoveEvent(QGraphicsSceneHoverEvent*)
{
    CV_TRACE();
}

void BodyMapSceneItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    CV_TRACE();
}
