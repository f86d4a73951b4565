/*
 * Builds a circle from three clicks. endDraw filters each point before it is stored as a cross
 * marker, and the last accepted one triggers calculateCircle, which computes centre and radius,
 * places the inherited circle and label and removes the markers. The same circumcircle function
 * serves both the check and the final result, so a point that passes the first also passes the
 * second.
 */
#include "imaging/items/Circle3PMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QGraphicsEllipseItem>
#include <QLineF>

#include <cmath>

namespace {
bool samePoint(QPointF a, QPointF b)
{
    // Both coordinates must agree within the tolerance; a difference in just one makes the points
    // distinct.
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}
}

Circle3PMeasurement::Circle3PMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : CircleMeasurement(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::Circle3PClicking;
}

Circle3PMeasurement::~Circle3PMeasurement()
{
    CV_TRACE();
}

void Circle3PMeasurement::startDraw(QPointF) {}
void Circle3PMeasurement::draw(QPointF) {}

void Circle3PMeasurement::endDraw(QPointF p)
{
    CV_TRACE() << p;
    for (const QPointF& q : qAsConst(clickedPoints)) {
        if (samePoint(p, q))
            return;
    }
    // The third point is tested before addCrossLines stores it, since a stored point would count
    // towards completion even if no circle exists.
    if (clickedPoints.size() == 2) {
        QPointF c;
        double r = 0;
        if (!circumcircle(clickedPoints.at(0), clickedPoints.at(1), p, c, r))
            return;
    }
    addCrossLines(p);
    if (crossLinesFinished())
        calculateCircle();
}

bool Circle3PMeasurement::isFinished()
{
    return crossCount == 0;
}

bool Circle3PMeasurement::circumcircle(QPointF p0, QPointF p1, QPointF p2, QPointF& c, double& r)
{
    // Determinant form: exact for a vertical or horizontal pair, and 0 only for collinear
    // (or coinciding) points, where no circle exists.
    const double d = 2 * (p0.x() * (p1.y() - p2.y()) + p1.x() * (p2.y() - p0.y()) + p2.x() * (p0.y() - p1.y()));
    if (d == 0)
        return false;
    const double s0 = p0.x() * p0.x() + p0.y() * p0.y();
    const double s1 = p1.x() * p1.x() + p1.y() * p1.y();
    const double s2 = p2.x() * p2.x() + p2.y() * p2.y();
    // Example: (0,0), (4,0) and (0,4) give d = 32 and squared sums 0, 16 and 16, so x = 64 / 32 =
    // 2, y = 2 and the radius is about 2.83.
    const double x = (s0 * (p1.y() - p2.y()) + s1 * (p2.y() - p0.y()) + s2 * (p0.y() - p1.y())) / d;
    const double y = (s0 * (p2.x() - p1.x()) + s1 * (p0.x() - p2.x()) + s2 * (p1.x() - p0.x())) / d;
    const double radius = QLineF(QPointF(x, y), p0).length();
    // Almost collinear points make d tiny and can push the results to infinity; these are refused
    // too, and c and r stay untouched.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return false;
    c = QPointF(x, y);
    r = radius;
    return true;
}

void Circle3PMeasurement::calculateCircle()
{
    QPointF c;
    double r = 0;
    if (!circumcircle(clickedPoints.at(0), clickedPoints.at(1), clickedPoints.at(2), c, r))
        return; // endDraw never lets such a third point in
    centre = c;
    radius = r;
    setCircleRect();
    circle->setZValue(800);
    label->setPos(centre.x() - 25, centre.y() - 8);
    relabel();
    clearCrossLines();
    setKind(ItemKind::Circle);
}
