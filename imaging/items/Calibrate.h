#pragma once
#include "imaging/items/LineMeasurement.h"

class QGraphicsEllipseItem;
class QGraphicsItemAnimation;
class QTimeLine;

// The calibration line: a line whose ends pulse (radius 20 to 40 and back, once a
// second, endlessly) and whose label always reads "Calibration". It turns a distance
// typed by the user into units per pixel.
// Owns its time line (no Qt parent); the two animations are its QObject children and
// the circles its child items.
class Calibrate : public LineMeasurement
{
public:
    Calibrate(const QPen& pen, const QFont& font, const QBrush& textBrush, int number, QGraphicsScene* scene);
    ~Calibrate() override;

    void setLine(QPointF start, QPointF end);
    // Units per pixel for the given distance; 0 for a zero-length line.
    double scaleFactor(double distance) const;

    void draw(QPointF p) override;
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    QList<MeasurementResult> results() override;
    void setCalibration(QString unit, double unitsPerPixel) override;

    QTimeLine* getTimeLine() const { return timeLine; }
    QGraphicsEllipseItem* getStartCircle() const { return startCircle; }
    QGraphicsEllipseItem* getEndCircle() const { return endCircle; }
    QGraphicsItemAnimation* getStartAnimation() const { return startAnimation; }
    QGraphicsItemAnimation* getEndAnimation() const { return endAnimation; }

private:
    QTimeLine* timeLine = nullptr;
    QGraphicsEllipseItem* startCircle = nullptr;
    QGraphicsEllipseItem* endCircle = nullptr;
    QGraphicsItemAnimation* startAnimation = nullptr;
    QGraphicsItemAnimation* endAnimation = nullptr;
};
