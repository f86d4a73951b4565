#pragma once
#include "imaging/items/SceneItemBase.h"

class SceneTextItem;

// Base of notes drawn over the image: they measure nothing and give no rows.
class AnnotationBase : public SceneItemBase
{
public:
    AnnotationBase(const QPen& pen, const QFont& font, const QBrush& textBrush, QGraphicsScene* scene);
    ~AnnotationBase() override;

    QList<MeasurementResult> results() override;
    void undo() override;
    void redo() override;
    bool isUndone() override;

    SceneTextItem* getTextItem() const { return textItem; }

protected:
    SceneTextItem* textItem = nullptr;   // child
};
