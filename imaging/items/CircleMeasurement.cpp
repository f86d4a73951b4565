/*
 * Keeps a circle's centre and radius, derives the drawn ellipse and the label from them, and
 * handles mouse editing. A press stores the grabbed part in grabMode, and moves then shift the
 * label, resize the circle or shift the item. The radius stays in pixels; label and result row
 * convert it afresh, so a new calibration needs no change to the geometry.
 */
#include "imaging/items/CircleMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QLineF>

CircleMeasurement::CircleMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : MeasurementBase(p, f, brush, n, scene)
{
    name = QCoreApplication::translate("SceneItemBase", "Radius") + QLatin1Char(' ') + QString::number(number);
    circle = new QGraphicsEllipseItem(this);
    circle->setPen(pen);
    circle->setBrush(Qt::NoBrush);
    label = new SceneTextItem(this);
    label->setFont(font);
    label->setBrush(textBrush);
}

CircleMeasurement::~CircleMeasurement()
{
    CV_TRACE();
}

void CircleMeasurement::setCircleRect()
{
    // Qt wants the corner and size of the bounding square: centre (30,40) and radius 5 give corner
    // (25,35) and side 10.
    circle->setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

void CircleMeasurement::relabel()
{
    double value = 0;
    QString u;
    convertUnit(calibratedValue(radius), 1, value, u);
    label->setText(name + QStringLiteral(": ") + QString::number(value, 'g', 6) + QLatin1Char(' ') + u);
}

void CircleMeasurement::reDrawCircle(QPointF rimPoint)
{
    CV_TRACE();
    radius = QLineF(centre, rimPoint).length();
    setCircleRect();
    relabel();
}

void CircleMeasurement::selectPress(QPointF p)
{
    const QPointF m = mapFromScene(p);
    if (label->contains(label->mapFromParent(m))) {
        // The rim can be caught 10 units inside or outside: a radius of 50 accepts distances from
        // 40 to 60. With a radius of 10 or less, the centre counts as rim as well.
        grabMode = 1;
    } else if (qAbs(QLineF(m, centre).length() - radius) <= 10) {
        grabMode = 2;
        return;
    } else {
        grabMode = 3;
    }
    lastScenePoint = p;
}

void CircleMeasurement::selectMove(QPointF p)
{
    const QPointF step = p - lastScenePoint;
    switch (grabMode) {
    case 1:
        label->moveBy(step.x(), step.y());
        lastScenePoint = p;
        break;
    case 2:
        // The centre is in item coordinates, so the mouse point must be mapped; after a whole-item
        // move the two systems differ.
        reDrawCircle(mapFromScene(p));
        break;
    case 3:
        moveBy(step.x(), step.y());
        lastScenePoint = p;
        break;
    default:
        break;
    }
}

QList<MeasurementResult> CircleMeasurement::results()
{
    double value = 0;
    QString u;
    convertUnit(calibratedValue(radius), 1, value, u);
    return { MeasurementResult(name, QCoreApplication::translate("SceneItemBase", "Length"), value, u) };
}

void CircleMeasurement::setCalibration(QString u, double unitsPerPixel)
{
    MeasurementBase::setCalibration(u, unitsPerPixel);
    // Before a radius exists the label is left as it is, rather than showing a zero length.
    if (radius != 0)
        relabel();
}

void CircleMeasurement::decreaseNumber()
{
    MeasurementBase::decreaseNumber();
    name = QCoreApplication::translate("SceneItemBase", "Radius") + QLatin1Char(' ') + QString::number(number);
    relabel();
}
