#pragma once
#include "imaging/items/AnnotationBase.h"

class QGraphicsLineItem;

// A pointer line with a note at its end; the note is asked for at the release.
class LineTextAnnotation : public AnnotationBase
{
public:
    LineTextAnnotation(const QPen& pen, const QFont& font, const QBrush& textBrush, QGraphicsScene* scene);

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    void endDraw(QPointF p) override;
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    // False after the text box was cancelled: the scene then drops the annotation.
    bool isFinished() override;

    QGraphicsLineItem* getLine() const { return line; }
    int getGrabMode() const { return grabMode; }

private:
    QPointF lastScenePoint;
    QGraphicsLineItem* line = nullptr;   // child
    int grabMode = 0;                    // 1 text, 2 line start, 3 line end, 4 whole item
    bool cancelled = false;
};
