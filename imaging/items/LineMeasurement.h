#pragma once
#include "imaging/items/MeasurementBase.h"

class QGraphicsLineItem;

// The distance tool: a line with a perpendicular 40-pixel tick at each end and a
// label at its middle; one "Length" row.
class LineMeasurement : public MeasurementBase
{
public:
    LineMeasurement(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~LineMeasurement() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    void endDraw(QPointF p) override;
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    QList<MeasurementResult> results() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decreaseNumber() override;

    void reDrawLine(QPointF start, QPointF end);
    void updateLabel();

    QPointF getStart() const { return startPoint; }
    QPointF getEnd() const { return endPoint; }
    double getLength() const { return pixelLength; }
    int getGrabMode() const { return grabMode; }
    QGraphicsLineItem* getLine() const { return line; }
    QGraphicsLineItem* getStartTick() const { return startTick; }
    QGraphicsLineItem* getEndTick() const { return endTick; }

protected:
    QPointF startPoint;
    QPointF endPoint;
    double pixelLength = 0;
    QPointF lastScenePoint;
    double tickX = 0;   // half a tick, length 20
    double tickY = 0;
    double dx = 0;      // end minus start
    double dy = 0;
    QGraphicsLineItem* startTick = nullptr;   // children
    QGraphicsLineItem* line = nullptr;
    QGraphicsLineItem* endTick = nullptr;
    int grabMode = 0;   // 1 label, 2 start, 3 end, 4 whole item

private:
    // The results last given and what they were worked out of: the results table asks every
    // item for them at every release.
    QList<MeasurementResult> m_results;
    double m_resultsLength = 0;
    double m_resultsScale = 0;
    QString m_resultsUnit;
};
