/*
 * Takes a snapshot of what decides how a graphics item is drawn and compares stored snapshots with
 * the scene to tell what changed. compare() takes a fresh look of the items found, reports the
 * differences, then searches the areas for stored looks whose items were not found. A grid, filled
 * by place() and emptied by unplace(), narrows that search; bounds it cannot take go to a separate
 * list. Looks and grid have to change together, because unplace() works out the cells again from
 * the bounds kept in the look. footprint() turns either side of a change into a region.
 */
#include "imaging/scene/ItemLooks.h"

#include "imaging/items/SceneTextItem.h"
#include "imaging/scene/ItemPainting.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QSet>

#include <cmath>

// Two unpainted looks are equal wherever they lie, so an invisible item that moves is no change;
// its stored look and grid entries then both keep the old bounds.
bool ItemLooks::Look::operator==(const Look& other) const
{
    if (!painted || !other.painted)
        return painted == other.painted;
    // An unknown look differs even from itself, so such an item, while painted, is reported each
    // time it is found.
    return known && other.known && type == other.type && parent == other.parent && transform == other.transform
        && bounds == other.bounds && opacity == other.opacity && z == other.z && flags == other.flags
        && line == other.line && pen == other.pen && brush == other.brush && rect == other.rect
        && startAngle == other.startAngle && spanAngle == other.spanAngle && path == other.path
        && text == other.text && font == other.font && pixmap == other.pixmap && offset == other.offset
        && mode == other.mode;
}

ItemLooks::Look ItemLooks::of(const QGraphicsItem* item)
{
    Look look;
    look.transform = item->sceneTransform();
    look.bounds = item->boundingRect();
    look.sceneBounds = look.transform.mapRect(look.bounds);
    // Bounds without area (a label with no text) paint nothing.
    look.painted = ItemPainting::paints(item) && item->isVisible() && item->effectiveOpacity() >= 0.001
        && !look.bounds.isEmpty();
    // The bounds are already set here, since compare() files unpainted looks in the grid too.
    if (!look.painted)
        return look;
    look.type = item->type();
    look.parent = item->parentItem();
    look.opacity = item->effectiveOpacity();
    look.z = item->zValue();
    look.flags = int(item->flags());
    if (const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item)) {
        look.isLine = true;
        look.line = line->line();
        look.pen = line->pen();
    } else if (const auto* text = qgraphicsitem_cast<const SceneTextItem*>(item)) {
        look.pen = text->pen();
        look.brush = text->brush();
        look.text = text->text();
        look.font = text->font();
    } else if (const auto* ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem*>(item)) {
        look.pen = ellipse->pen();
        look.brush = ellipse->brush();
        look.rect = ellipse->rect();
        look.startAngle = ellipse->startAngle();
        look.spanAngle = ellipse->spanAngle();
    } else if (const auto* rect = qgraphicsitem_cast<const QGraphicsRectItem*>(item)) {
        look.pen = rect->pen();
        look.brush = rect->brush();
        look.rect = rect->rect();
    } else if (const auto* path = qgraphicsitem_cast<const QGraphicsPathItem*>(item)) {
        look.pen = path->pen();
        look.brush = path->brush();
        look.path = path->path();
    } else if (const auto* simple = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
        look.pen = simple->pen();
        look.brush = simple->brush();
        look.text = simple->text();
        look.font = simple->font();
    } else if (const auto* pixmap = qgraphicsitem_cast<const QGraphicsPixmapItem*>(item)) {
        look.pixmap = pixmap->pixmap().cacheKey();
        look.offset = pixmap->offset();
        // Packs both modes into one number: the shape mode stays below 8, so smooth transformation
        // (1) with shape mode 1 gives 9 and no two pairs collide.
        look.mode = int(pixmap->transformationMode()) * 8 + int(pixmap->shapeMode());
    } else {
        look.known = false;
    }
    return look;
}

QRegion ItemLooks::footprint(const Look& look, const QTransform& view)
{
    if (!look.painted)
        return QRegion();
    // Qt applies the left matrix first: item to scene, then scene to view.
    const QTransform device = look.transform * view;
    return look.isLine ? ItemPainting::footprintOf(look.bounds, device, look.line, look.pen)
                       : ItemPainting::footprintOf(look.bounds, device);
}

// Calls `each` with the key of every cell the bounds touch, edges included: x from -10 to 130
// covers columns -1, 0 and 1. It returns false before any call when the bounds do not fit, so an
// item is never filed half in the grid.
template<typename Each>
bool ItemLooks::forCells(const QRectF& bounds, Each each)
{
    const qreal left = std::floor(bounds.left() / Cell);
    const qreal top = std::floor(bounds.top() / Cell);
    const qreal right = std::floor(bounds.right() / Cell);
    const qreal bottom = std::floor(bounds.bottom() / Cell);
    // Not a number, or too far out to count in cells.
    if (!(left <= right && top <= bottom) || (right - left + 1) * (bottom - top + 1) > ManyCells
        || qAbs(left) > 1e6 || qAbs(top) > 1e6 || qAbs(right) > 1e6 || qAbs(bottom) > 1e6)
        return false;
    // The column fills the upper 32 bits and the row the lower. Going through quint32 keeps a
    // negative row from spreading its sign bits over the column.
    for (qint64 row = qint64(top); row <= qint64(bottom); ++row)
        for (qint64 column = qint64(left); column <= qint64(right); ++column)
            each((quint64(quint32(qint32(column))) << 32) | quint32(qint32(row)));
    return true;
}

void ItemLooks::place(const QGraphicsItem* item, const QRectF& sceneBounds)
{
    if (!forCells(sceneBounds, [&](quint64 cell) { m_cells[cell].append(item); }))
        m_everywhere.append(item);
}

// Needs the same bounds that place() was given, or entries stay behind in other cells.
void ItemLooks::unplace(const QGraphicsItem* item, const QRectF& sceneBounds)
{
    const auto drop = [item](QVector<const QGraphicsItem*>& list) {
        const int at = list.indexOf(item);
        if (at >= 0) {
            // The order within a list has no meaning, so the last entry fills the gap and nothing
            // is shifted.
            list[at] = list.last();
            list.removeLast();
        }
    };
    const bool inCells = forCells(sceneBounds, [&](quint64 cell) {
        auto it = m_cells.find(cell);
        if (it == m_cells.end())
            return;
        drop(*it);
        if (it->isEmpty())
            m_cells.erase(it);
    });
    if (!inCells)
        drop(m_everywhere);
}

void ItemLooks::clear()
{
    m_looks.clear();
    m_cells.clear();
    m_everywhere.clear();
}

QVector<ItemLooks::Change> ItemLooks::compare(const QList<QGraphicsItem*>& found, const QVector<QRectF>& areas)
{
    QVector<Change> changes;
    QSet<const QGraphicsItem*> seen;
    seen.reserve(found.size());
    for (const QGraphicsItem* item : found) {
        if (!ItemPainting::paints(item))
            continue;
        seen.insert(item);
        const Look now = of(item);
        auto it = m_looks.find(item);
        if (it == m_looks.end()) {
            // An item first seen unpainted left no pixels to let go, but its look is stored so
            // that its later appearance counts as a change.
            if (now.painted)
                changes.append({Look(), now});
            m_looks.insert(item, now);
            place(item, now.sceneBounds);
        } else if (*it != now) {
            changes.append({*it, now});
            // Must come before the stored look is overwritten, which holds the only record of the
            // old cells.
            if (it->sceneBounds != now.sceneBounds) {
                unplace(item, it->sceneBounds);
                place(item, now.sceneBounds);
            }
            *it = now;
        }
    }
    // Without areas nothing can be called missing, so only the found items are compared.
    if (areas.isEmpty())
        return changes;
    // A look that lay here whose item is not here now: the item moved away or went. Only
    // what the scene gave is ever reached, never the item a look was taken of.
    QSet<const QGraphicsItem*> near;
    // A set, because an item spanning several cells or areas turns up more than once.
    for (const QRectF& area : areas) {
        const bool inCells = forCells(area, [&](quint64 cell) {
            const auto it = m_cells.constFind(cell);
            if (it != m_cells.constEnd())
                for (const QGraphicsItem* item : *it)
                    near.insert(item);
        });
        if (!inCells) {
            // An area too wide for the cells: every look is looked at.
            for (auto it = m_looks.cbegin(); it != m_looks.cend(); ++it)
                near.insert(it.key());
            break;
        }
    }
    for (const QGraphicsItem* item : qAsConst(m_everywhere))
        near.insert(item);
    for (const QGraphicsItem* item : qAsConst(near)) {
        if (seen.contains(item))
            continue;
        const auto it = m_looks.find(item);
        if (it == m_looks.end())
            continue;
        // Cells are coarser than the areas, so sharing one does not prove the look lay inside.
        // QRectF::intersects() is false for a rectangle without width or height, hence the corner
        // test for empty bounds.
        bool here = false;
        for (const QRectF& area : areas)
            here = here || it->sceneBounds.intersects(area)
                || (it->sceneBounds.isEmpty() && area.contains(it->sceneBounds.topLeft()));
        if (!here)
            continue;
        if (it->painted)
            changes.append({*it, Look()});
        unplace(item, it->sceneBounds);
        // Erasing is fine within this loop, which walks `near` and not the hash of looks.
        m_looks.erase(it);
    }
    return changes;
}
