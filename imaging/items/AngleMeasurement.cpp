/*
 * Holds the geometry, label and mouse editing of an angle between two arms. A press picks what is
 * grabbed and stores it in grabMode; later moves read that mode, change the points or positions,
 * then recompute the angle and rewrite the label. Points are kept in item coordinates, while drag
 * steps are measured in scene coordinates.
 */
#include "imaging/items/AngleMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QtMath>

AngleMeasurement::AngleMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : MeasurementBase(p, f, brush, n, scene)
{
    name = QCoreApplication::translate("SceneItemBase", "Angle") + QLatin1Char(' ') + QString::number(number);
    firstArm = new SceneLineItem(this);
    firstArm->setPen(pen);
    secondArm = new SceneLineItem(this);
    secondArm->setPen(pen);
    label = new SceneTextItem(this);
    label->setFont(font);
    label->setBrush(textBrush);
}

AngleMeasurement::~AngleMeasurement()
{
    CV_TRACE();
}

// Law of cosines on the triangle v, a, b. With v (0,0), a (3,0) and b (0,4) the sides are 3, 4 and
// 5, so the cosine is (9 + 16 - 25) / 24 = 0 and the result 90.
double AngleMeasurement::angleAt(QPointF v, QPointF a, QPointF b)
{
    const double la = QLineF(v, a).length();
    const double lb = QLineF(v, b).length();
    const double lc = QLineF(a, b).length();
    double d = 2 * la * lb;
    // An arm can shrink to nothing while it is dragged. The numerator is then 0 as well, so the
    // tiny divisor yields a cosine of 0 and a reading of 90 degrees instead of a division by zero.
    if (d == 0)
        d = 0.0000001;
    // Rounding can push the cosine just past +-1, where arccos has no value.
    const double cosine = qBound(-1.0, (la * la + lb * lb - lc * lc) / d, 1.0);
    return qAcos(cosine) * 180.0 / M_PI;
}

bool AngleMeasurement::hasLength(QPointF v, QPointF end)
{
    return qAbs(end.x() - v.x()) > 0.000000000001 || qAbs(end.y() - v.y()) > 0.000000000001;
}

double AngleMeasurement::shownAngle() const
{
    return toThreeDigits(angle);
}

void AngleMeasurement::relabel()
{
    label->setText(name + QStringLiteral(": ") + QString::number(shownAngle(), 'g', 6) + QChar(0x00B0));
}

void AngleMeasurement::selectPress(QPointF p)
{
    const QPointF m = mapFromScene(p);
    auto near = [&](QPointF q) { return withinReach(q, m); };
    if (label->contains(label->mapFromParent(m))) {
        grabMode = 1;
    } else if (near(vertex)) {
        grabMode = 2;
        // Point grabs leave lastScenePoint alone, because selectMove sets these points to the
        // mouse position and needs no step.
        return;
    } else if (near(firstEnd)) {
        grabMode = 3;
        return;
    } else if (near(secondEnd)) {
        grabMode = 4;
        return;
    } else {
        grabMode = 5;
    }
    lastScenePoint = p;
}

void AngleMeasurement::selectMove(QPointF p)
{
    const QPointF m = mapFromScene(p);
    const QPointF step = p - lastScenePoint;
    switch (grabMode) {
    case 1:
        label->moveBy(step.x(), step.y());
        lastScenePoint = p;
        break;
    case 2:
        vertex = m;
        firstArm->setLine(QLineF(vertex, firstEnd));
        secondArm->setLine(QLineF(vertex, secondEnd));
        // Moving the vertex puts the label back above it, which drops any offset the user gave the
        // label.
        label->setPos(vertex.x(), vertex.y() - 20);
        break;
    case 3:
        firstEnd = m;
        firstArm->setLine(QLineF(vertex, firstEnd));
        break;
    case 4:
        secondEnd = m;
        secondArm->setLine(QLineF(vertex, secondEnd));
        break;
    case 5:
        moveBy(step.x(), step.y());
        lastScenePoint = p;
        break;
    default:
        break;
    }
    angle = angleAt(vertex, firstEnd, secondEnd);
    relabel();
}

QList<MeasurementResult> AngleMeasurement::results()
{
    return { MeasurementResult(name, QCoreApplication::translate("SceneItemBase", "Angle"), shownAngle(),
        QString(QChar(0x00B0))) };
}

bool AngleMeasurement::isFinished()
{
    return finished;
}

void AngleMeasurement::decreaseNumber()
{
    MeasurementBase::decreaseNumber();
    name = QCoreApplication::translate("SceneItemBase", "Angle") + QLatin1Char(' ') + QString::number(number);
    relabel();
}
