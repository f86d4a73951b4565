/*
 * Each drag step ends in drawArm, which moves the arm chosen by drawingFirstArm and the label, and
 * works out the angle once both arms have length.
 */
#include "imaging/items/Angle2LMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QGraphicsLineItem>

Angle2LMeasurement::Angle2LMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : AngleMeasurement(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::Angle2LDrawing;
}

Angle2LMeasurement::~Angle2LMeasurement()
{
    CV_TRACE();
}

void Angle2LMeasurement::startDraw(QPointF p)
{
    drawingFirstArm = !drawingFirstArm;
    // Both arms shrink to a point here, so the drawArm call below returns before measuring.
    vertex = firstEnd = secondEnd = p;
    drawArm(p, p);
}

void Angle2LMeasurement::draw(QPointF p)
{
    drawArm(vertex, p);
}

void Angle2LMeasurement::endDraw(QPointF p)
{
    drawArm(vertex, p);
    // Flipped only after drawArm, or the release point would go to the other arm.
    drawingFirstArm = !drawingFirstArm;
}

void Angle2LMeasurement::drawArm(QPointF v, QPointF end)
{
    vertex = v;
    if (drawingFirstArm) {
        firstEnd = end;
        firstArm->setLine(QLineF(v, end));
    } else {
        secondEnd = end;
        secondArm->setLine(QLineF(v, end));
    }
    label->setPos(v.x(), v.y() - 20);
    if (!hasLength(vertex, firstEnd) || !hasLength(vertex, secondEnd))
        return;
    angle = angleAt(vertex, firstEnd, secondEnd);
    relabel();
    finished = true;
    setKind(ItemKind::Angle);
}
