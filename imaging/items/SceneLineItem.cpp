#include "imaging/items/SceneLineItem.h"

QRectF SceneLineItem::boundingRect() const
{
    // setLine and setPen are not virtual: a change shows as a line or pen that differs.
    if (!m_boundsKnown || line() != m_boundsLine || pen() != m_boundsPen) {
        m_boundsLine = line();
        m_boundsPen = pen();
        m_bounds = QGraphicsLineItem::boundingRect();
        m_boundsKnown = true;
    }
    return m_bounds;
}
