#pragma once
#include "imaging/items/MeasurementBase.h"

class QGraphicsEllipseItem;

// Base of the two circle tools: the circle, its "Radius n" label and the editing of a
// finished circle (move the label, resize about the centre, move the whole circle).
class CircleMeasurement : public MeasurementBase
{
public:
    CircleMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~CircleMeasurement() override;

    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    QList<MeasurementResult> results() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decreaseNumber() override;

    // Keeps the centre; the radius becomes the distance to the given point (item coordinates).
    void reDrawCircle(QPointF rimPoint);

    QPointF getCentre() const { return centre; }
    double getRadius() const { return radius; }
    int getGrabMode() const { return grabMode; }
    QGraphicsEllipseItem* getCircle() const { return circle; }

protected:
    void setCircleRect();
    void relabel();

    QPointF centre;
    QPointF lastScenePoint;
    int grabMode = 0;   // 1 label, 2 rim, 3 whole item
    double radius = 0;
    QGraphicsEllipseItem* circle = nullptr;   // child
};
