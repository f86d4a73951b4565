#pragma once
#include "imaging/items/LineMeasurement.h"

class AutoMeasurement;

// A distance line whose ends snap, on release, to the strong brightness edges nearest
// them in the scene's picture (the bottom-most pixmap item, at the origin, unscaled).
class SmartLineMeasurement : public LineMeasurement
{
public:
    SmartLineMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~SmartLineMeasurement() override;

    // p is not used: the end is the one the last draw set.
    void endDraw(QPointF p) override;

private:
    AutoMeasurement* autoMeasurement = nullptr;   // owned
    QGraphicsScene* graphicsScene = nullptr;   // the scene passed in, not owned
};
