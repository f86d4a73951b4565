#pragma once
#include "imaging/items/CircleMeasurement.h"

// Circle through three clicked points, each shown by a cross marker until the circle is
// complete. Kind 5 while clicked, 4 once the circle stands.
class Circle3PMeasurement : public CircleMeasurement
{
public:
    Circle3PMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~Circle3PMeasurement() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    // Places the next point. A point on an earlier one, or a third point on the line
    // through the first two, is refused: no marker, and the next click takes its place.
    void endDraw(QPointF p) override;
    bool isFinished() override;

    void calculateCircle();

    // The circle through three points; false when they are collinear or coincide.
    static bool circumcircle(QPointF p0, QPointF p1, QPointF p2, QPointF& centre, double& radius);
};
