/*
 * Hands its arguments to SceneItemBase, which joins the scene given.
 */
#include "imaging/items/ToolBase.h"

ToolBase::ToolBase(const QPen& p, const QFont& f, const QBrush& brush, QGraphicsScene* scene)
    : SceneItemBase(p, f, brush, scene)
{
}
