#pragma once
#include "imaging/items/MeasurementBase.h"

#include <QPainterPath>

class QGraphicsPathItem;

// Free-hand path whose length is measured ("Curve n"). Base of the free form and polygon.
class CurveMeasurement : public MeasurementBase
{
public:
    CurveMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~CurveMeasurement() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    void endDraw(QPointF p) override;
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    QList<MeasurementResult> results() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decreaseNumber() override;

    QPainterPath getPath() const { return path; }
    double getLength() const { return length; }
    int getGrabMode() const { return grabMode; }
    QGraphicsPathItem* getPathItem() const { return pathItem; }

protected:
    // The translated word of the name ("Curve", "Area", "Polygon").
    virtual QString nameWord() const;
    void rename();
    // "Curve 1 Length: 12.3 mm".
    void writeCurveLabel();

    QGraphicsPathItem* pathItem = nullptr;   // child
    QPointF lastScenePoint;
    QPainterPath path;
    int grabMode = 0;   // curve and free form: 1 label, else whole item; polygon: 1 label, 2 vertex, 3 whole
    double length = 0;  // pixels; the perimeter once closed
};
