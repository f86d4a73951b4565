#pragma once
#include "imaging/items/MeasurementBase.h"

class QGraphicsLineItem;

// Base of the two angle tools: two arms from a vertex, the angle in degrees (0 to 180)
// and its "Angle n: 90°" label. An angle ignores the calibration.
class AngleMeasurement : public MeasurementBase
{
public:
    AngleMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~AngleMeasurement() override;

    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    QList<MeasurementResult> results() override;
    bool isFinished() override;
    void decreaseNumber() override;

    // The angle at v between the rays to a and b, in degrees; never NaN.
    static double angleAt(QPointF v, QPointF a, QPointF b);

    double getAngle() const { return angle; }
    QPointF getVertex() const { return vertex; }
    QPointF getFirstEnd() const { return firstEnd; }
    QPointF getSecondEnd() const { return secondEnd; }
    int getGrabMode() const { return grabMode; }
    QGraphicsLineItem* getFirstArm() const { return firstArm; }
    QGraphicsLineItem* getSecondArm() const { return secondArm; }

protected:
    // The angle reduced to three significant digits, as rows and the label show it.
    double shownAngle() const;
    void relabel();
    // An arm whose end lies on the vertex has no length and gives no angle.
    static bool hasLength(QPointF v, QPointF end);

    QGraphicsLineItem* firstArm = nullptr;    // children
    QGraphicsLineItem* secondArm = nullptr;
    QPointF vertex;
    QPointF firstEnd;
    QPointF secondEnd;
    QPointF lastScenePoint;
    double angle = 0;
    int grabMode = 0;   // 1 label, 2 vertex, 3 first end, 4 second end, 5 whole item
    bool finished = false;
};
