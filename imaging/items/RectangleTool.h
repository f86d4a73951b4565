#pragma once
#include "imaging/items/MeasurementBase.h"

class QGraphicsRectItem;

// Overlay rectangle of a size given in calibrated units, captioned with its width and
// height. Not part of the scene's item list: no results, no undo, no number.
class RectangleTool : public MeasurementBase
{
    Q_OBJECT
public:
    RectangleTool(const QPen& pen, const QFont& font, const QBrush& textBrush, QGraphicsScene* scene);
    ~RectangleTool() override;

    void startDraw(QPointF) override {}
    void draw(QPointF) override {}
    void endDraw(QPointF) override {}
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    void selectRelease(QPointF) override {}
    QList<MeasurementResult> results() override { return {}; }

    // Lays out the rectangle from its first corner to the opposite one and its caption.
    void draw(QPointF first, QPointF opposite);

    QGraphicsRectItem* getRectItem() const { return rectItem; }

private:
    QGraphicsRectItem* rectItem = nullptr;   // child
    QPointF lastPress;
};
