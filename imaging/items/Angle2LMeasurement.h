#pragma once
#include "imaging/items/AngleMeasurement.h"

// Angle between two lines dragged from one vertex: the first drag draws the first arm,
// the second drag the second arm. Kind 8 while drawn, 7 once both arms have length.
class Angle2LMeasurement : public AngleMeasurement
{
public:
    Angle2LMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~Angle2LMeasurement() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    void endDraw(QPointF p) override;

    void drawArm(QPointF v, QPointF end);

private:
    bool drawingFirstArm = false;
};
