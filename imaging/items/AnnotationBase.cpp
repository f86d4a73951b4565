/*
 * Gives a note its text child and a simple undo: the item is hidden and flagged, not destroyed, so
 * redo can show it again.
 */
#include "imaging/items/AnnotationBase.h"

#include "imaging/items/SceneTextItem.h"


AnnotationBase::AnnotationBase(const QPen& p, const QFont& f, const QBrush& brush, QGraphicsScene* scene)
    : SceneItemBase(p, f, brush, scene)
{
    textItem = new SceneTextItem(this);
    textItem->setFont(font);
    textItem->setBrush(textBrush);
}

AnnotationBase::~AnnotationBase()
{
    // A deleted child item leaves its parent's list, so the base destructor does not delete it
    // twice.
    delete textItem;
}

QList<MeasurementResult> AnnotationBase::results()
{
    return {};
}

void AnnotationBase::undo()
{
    setVisible(false);
    undone = true;
}

void AnnotationBase::redo()
{
    setVisible(true);
    undone = false;
}

bool AnnotationBase::isUndone()
{
    return undone;
}
