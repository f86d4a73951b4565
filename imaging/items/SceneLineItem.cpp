#include "imaging/items/SceneLineItem.h"

#include "imaging/items/SceneTextItem.h"

QRectF SceneLineItem::boundingRect() const
{
    // setLine and setPen are not virtual: a change shows as a line or pen that differs.
    if (!m_boundsKnown || line() != m_boundsLine || pen() != m_boundsPen) {
        m_boundsLine = line();
        m_boundsPen = pen();
        m_bounds = QGraphicsLineItem::boundingRect();
        if (m_bounds.isNull())
            m_bounds = QRectF(line().p1(), QSizeF(0, SceneTextItem::NoArea));
        m_boundsKnown = true;
    }
    return m_bounds;
}

QPainterPath SceneLineItem::shape() const
{
    if (!m_shapeKnown || line() != m_shapeLine || pen() != m_shapePen) {
        m_shapeLine = line();
        m_shapePen = pen();
        m_shape = QGraphicsLineItem::shape();
        m_shapeKnown = true;
    }
    return m_shape;
}
