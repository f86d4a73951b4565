#pragma once
#include "imaging/items/FreeFormMeasurement.h"

// Polygon from clicked vertices, closed by finalDraw (the scene's double click);
// vertices can be dragged afterwards ("Polygon n").
class PolygonMeasurement : public FreeFormMeasurement
{
public:
    PolygonMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~PolygonMeasurement() override;

    // The first click starts the path, each further click adds a vertex.
    void endDraw(QPointF p) override;
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    bool isFinished() override;

    // Closes the path and measures perimeter and area; the point does not shape it.
    void finalDraw(QPointF p);

    int getSelectedVertex() const { return selectedVertex; }

protected:
    QString nameWord() const override;

private:
    bool finished = false;
    bool started = false;
    int selectedVertex = -1;
};
