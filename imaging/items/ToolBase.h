#pragma once
#include "imaging/items/SceneItemBase.h"

// Base of the scene's tools that are not measurements (the count item): no calibration,
// no running number, and the base's undo defaults.
class ToolBase : public SceneItemBase
{
public:
    ToolBase(const QPen& pen, const QFont& font, const QBrush& textBrush, QGraphicsScene* scene);
};
