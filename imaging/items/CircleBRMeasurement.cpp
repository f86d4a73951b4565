/*
 * Draws a circle in one drag through reDraw, which takes the fixed pressed point and the moving
 * mouse point. Pressing at (10,10) and moving to (13,14) gives a circle of radius 5 centred on
 * (13,14).
 */
#include "imaging/items/CircleBRMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"
#include "imaging/items/SceneTextItem.h"

#include <QGraphicsLineItem>

CircleBRMeasurement::CircleBRMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : CircleMeasurement(p, f, brush, n, scene)
{
    kind = ItemKind::Circle;
    radiusLine = new SceneLineItem(this);
    radiusLine->setPen(pen);
}

CircleBRMeasurement::~CircleBRMeasurement()
{
    CV_TRACE();
}

void CircleBRMeasurement::startDraw(QPointF p)
{
    reDraw(p, p);
}

void CircleBRMeasurement::draw(QPointF p)
{
    CV_TRACE();
    reDraw(pressedPoint, p);
}

void CircleBRMeasurement::endDraw(QPointF p)
{
    reDraw(pressedPoint, p);
    delete radiusLine;
    // The null pointer tells reDraw that the radius line is gone; without it a later call would
    // use a deleted item.
    radiusLine = nullptr;
}

void CircleBRMeasurement::reDraw(QPointF pressed, QPointF current)
{
    CV_TRACE();
    pressedPoint = pressed;
    centre = current;
    radius = QLineF(pressed, current).length();
    if (radiusLine)
        radiusLine->setLine(QLineF(pressed, current));
    setCircleRect();
    label->setPos(current);
    relabel();
}
