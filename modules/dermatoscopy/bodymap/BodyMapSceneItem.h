#pragma once
#include <QGraphicsEllipseItem>

// The ellipse of a mole circle and of the cursor circle. It takes hover events only to
// trace them; a hover changes nothing on the item.
class BodyMapSceneItem : public QGraphicsEllipseItem
{
public:
    BodyMapSceneItem();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
};
