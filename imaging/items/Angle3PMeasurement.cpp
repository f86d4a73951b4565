/*
 * Collects three clicks and turns them into an angle. Dragging adds nothing: endDraw hands each
 * accepted point to the inherited cross markers, and once these report completion calculateAngle
 * fills the inherited arms, label and angle value.
 */
#include "imaging/items/Angle3PMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QGraphicsLineItem>

Angle3PMeasurement::Angle3PMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : AngleMeasurement(p, f, brush, n, scene)
{
    kind = ItemKind::Angle3PClicking;
}

Angle3PMeasurement::~Angle3PMeasurement()
{
    CV_TRACE();
}

void Angle3PMeasurement::startDraw(QPointF) {}
void Angle3PMeasurement::draw(QPointF) {}

void Angle3PMeasurement::endDraw(QPointF p)
{
    CV_TRACE() << p;
    if (!clickedPoints.isEmpty() && !hasLength(clickedPoints.first(), p))
        return;
    addCrossLines(p);
    if (crossLinesFinished())
        calculateAngle();
}

void Angle3PMeasurement::calculateAngle()
{
    CV_TRACE();
    // Click order fixes the roles, index 0 being the vertex, so three stored points must exist
    // before this runs.
    vertex = clickedPoints.at(0);
    firstEnd = clickedPoints.at(1);
    secondEnd = clickedPoints.at(2);
    firstArm->setLine(QLineF(vertex, firstEnd));
    secondArm->setLine(QLineF(vertex, secondEnd));
    label->setPos(vertex.x(), vertex.y() - 20);
    angle = angleAt(vertex, firstEnd, secondEnd);
    relabel();
    finished = true;
    setKind(ItemKind::Angle);
    clearCrossLines();
}
