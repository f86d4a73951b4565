#pragma once
#include "imaging/items/CurveMeasurement.h"

#include <QPolygonF>

// Free-hand path closed at the release; measures perimeter and enclosed area ("Area n").
class FreeFormMeasurement : public CurveMeasurement
{
public:
    FreeFormMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~FreeFormMeasurement() override;

    void endDraw(QPointF p) override;
    // ("Area n", "Perimiter", ...) and ("", "Area", ..., unit + "²").
    QList<MeasurementResult> results() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decreaseNumber() override;

    // |shoelace sum| / 2: a self-crossing outline gives its signed sum, not its parts.
    static double polygonArea(const QPolygonF& polygon);

    double getArea() const { return area; }

protected:
    QString nameWord() const override;
    // "Area 1: 1 mm², Length: 4 mm".
    void writeAreaLabel();
    void perimeterShown(double& value, QString& unitText) const;
    void areaShown(double& value, QString& unitText) const;

    double area = 0;   // square pixels
};
