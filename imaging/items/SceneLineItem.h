#pragma once
#include <QGraphicsLineItem>
#include <QPainterPath>
#include <QPen>

// A line of an item drawn over an image. Its bounds are the stroked outline's, which Qt
// works out anew each time they are asked for; a scene of thousands of measurements asks
// for them at every repaint, so they are kept until the line or the pen changes, as is the
// outline itself (only worked out for the lines a click comes near). Where Qt's bounds are
// null (a line of no length, one not drawn yet) they are empty but not null: a scene whose
// views follow its changed() signal takes a null rectangle for all of itself.
class SceneLineItem : public QGraphicsLineItem
{
public:
    using QGraphicsLineItem::QGraphicsLineItem;

    QRectF boundingRect() const override;
    // The stroked outline, kept as the bounds are: every click in Select mode tests the
    // shapes of all lines near it.
    QPainterPath shape() const override;

private:
    mutable QRectF m_bounds;
    mutable QLineF m_boundsLine;
    mutable QPen m_boundsPen;
    mutable bool m_boundsKnown = false;
    mutable QPainterPath m_shape;
    mutable QLineF m_shapeLine;
    mutable QPen m_shapePen;
    mutable bool m_shapeKnown = false;
};
