#pragma once
#include "imaging/items/CircleMeasurement.h"

class QGraphicsLineItem;

// Circle by radius: one drag. The pressed point stays on the rim, the circle is centred
// on the mouse, and a radius line joins the two until the release.
class CircleBRMeasurement : public CircleMeasurement
{
public:
    CircleBRMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~CircleBRMeasurement() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    void endDraw(QPointF p) override;

    void reDraw(QPointF pressed, QPointF current);

    QPointF getPressedPoint() const { return pressedPoint; }
    QGraphicsLineItem* getRadiusLine() const { return radiusLine; }

private:
    QPointF pressedPoint;
    QGraphicsLineItem* radiusLine = nullptr;   // child; deleted at the release
};
