#pragma once
#include "imaging/items/AngleMeasurement.h"

// Angle through three clicks: the vertex, then the two arm ends, each shown by a cross
// marker until the angle stands. Kind 9 while clicked, 7 once complete.
class Angle3PMeasurement : public AngleMeasurement
{
public:
    Angle3PMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~Angle3PMeasurement() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    // A second or third click on the vertex is refused: an arm without length has no angle.
    void endDraw(QPointF p) override;

    virtual void calculateAngle();
};
