#pragma once
#include "imaging/items/MeasurementBase.h"

#include <QPoint>

class QSlider;

// Graduated ruler near the bottom edge of the picture; its scale adapts to the
// calibration and the picture width. Owns its rotation slider, a top-level window.
class RulerTool : public MeasurementBase
{
    Q_OBJECT
public:
    RulerTool(const QPen& pen, const QFont& font, const QBrush& textBrush, QGraphicsScene* scene);
    ~RulerTool() override;

    void startDraw(QPointF) override {}
    void draw(QPointF) override {}
    void endDraw(QPointF) override {}
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    void selectRelease(QPointF) override {}
    QList<MeasurementResult> results() override { return {}; }
    // A selected ruler keeps its look.
    void highlight() override {}

    // Rebuilds the graduation for the scene's size and the calibration.
    void draw();
    void showRotateRuler(QPoint screenPos);

    QSlider* getSlider() const { return slider; }

    // Outcome of the scale search: divisions, pixels per half division, units per division.
    struct Scale {
        bool found = false;
        int divisions = 0;
        double halfStep = 0;
        double value = 0;
    };
    static Scale searchScale(int width, double unitsPerPixel);
    // "x 1mm", "x 100µm": the units per division, in the small unit when they are 0.1 or less.
    static QString scaleCaption(double value, const QString& unit);

public slots:
    void rotateRuler(int angle);

private:
    QPointF lastPress;
    QSlider* slider = nullptr;   // owned, top-level
};
