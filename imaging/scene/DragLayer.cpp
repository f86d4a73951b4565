#include "imaging/scene/DragLayer.h"

#include "imaging/scene/ItemPainting.h"
#include "imaging/scene/LayerPainter.h"

#include <QGraphicsItem>
#include <QObject>

QRegion DragLayer::footprint(const QGraphicsItem* item, const QTransform& view)
{
    return ItemPainting::footprint(item, view);
}

QGraphicsItem* DragLayer::hidden() const
{
    return m_hidden && m_hiddenObject ? m_hidden : nullptr;
}

QRegion DragLayer::hide(QGraphicsItem* item, const QTransform& view)
{
    QRegion changed = show();
    m_hidden = item;
    m_hiddenObject = dynamic_cast<QObject*>(item);
    m_hiddenOpacity = item->opacity();
    item->setOpacity(0);
    m_footprint = footprint(item, view);
    return changed + m_footprint;
}

QRegion DragLayer::hiddenMoved(const QTransform& view)
{
    if (!m_hidden)
        return QRegion();
    const QRegion now = hidden() ? footprint(m_hidden, view) : QRegion();
    const QRegion changed = m_footprint + now;
    m_footprint = now;
    return changed;
}

QRegion DragLayer::show()
{
    if (!m_hidden)
        return QRegion();
    const QRegion changed = m_footprint;
    if (QGraphicsItem* item = hidden())
        item->setOpacity(m_hiddenOpacity);
    m_hidden = nullptr;
    m_hiddenObject = nullptr;
    m_footprint = QRegion();
    return changed;
}

QRect DragLayer::hiddenBounds(const QTransform& view) const
{
    QGraphicsItem* item = hidden();
    return item ? ItemPainting::subtreeBounds(item, view) : QRect();
}

void DragLayer::paint(LayerPainter& painter, QGraphicsScene* scene, QWidget* widget, const QTransform& view,
    const QTransform& toDevice, const QRegion& part)
{
    QGraphicsItem* item = hidden();
    if (!item)
        return;
    // Painted over all of the tile: only `part` is kept of it, and under a clip of the
    // tile's bounds alone the engine cuts each stroke to the tile before it fills it.
    ItemPainting::paintSubtree(painter, item, scene, widget, view * toDevice, part,
        [this](const QGraphicsItem* each) { return opacityOf(each); });
    // The item may have changed without the view's knowing (the view replays the last move
    // when it zooms): where it was painted is repainted when it moves next.
    m_footprint += footprint(item, view) & toDevice.inverted().mapRect(part.boundingRect());
}

qreal DragLayer::opacityOf(const QGraphicsItem* item) const
{
    // While it is hidden the item's own opacity is 0: it and its children are painted with
    // the opacity it has otherwise.
    if (!hidden() || (item != m_hidden && !m_hidden->isAncestorOf(item)))
        return item->effectiveOpacity();
    qreal opacity = m_hiddenOpacity;
    for (const QGraphicsItem* up = item; up && up != m_hidden; up = up->parentItem())
        opacity *= up->opacity();
    if (const QGraphicsItem* parent = m_hidden->parentItem())
        opacity *= parent->effectiveOpacity();
    return opacity;
}
