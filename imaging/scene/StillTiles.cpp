#include "imaging/scene/StillTiles.h"

#include "imaging/scene/ItemPainting.h"
#include "imaging/scene/LayerPainter.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <cmath>
#include <cstring>

namespace {
// How many sets of tiles are kept: the present view's and those of the last transforms.
const int KeptViews = 4;

int tileIndex(int coordinate)
{
    return int(std::floor(double(coordinate) / StillTiles::Side));
}

// Copies `rect` (device pixels) between two images of one size and format.
void copyPixels(QImage& to, const QImage& from, const QRect& rect)
{
    const QRect inside = rect & to.rect();
    if (inside.isEmpty())
        return;
    const int depth = to.depth() / 8;
    const size_t bytes = size_t(inside.width()) * size_t(depth);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(to.scanLine(y) + inside.left() * depth, from.constScanLine(y) + inside.left() * depth, bytes);
}

// Whether `item` is `over` or one of its children.
bool within(const QGraphicsItem* item, const QGraphicsItem* over)
{
    return over && (item == over || over->isAncestorOf(item));
}

// Whether the item may change a pixel of `part`.
bool touches(const QGraphicsItem* item, const QTransform& view, const QRegion& part)
{
    if (!part.intersects(ItemPainting::area(item, view)))
        return false;
    for (const QRect& r : part)
        if (!ItemPainting::passesBy(item, view, r))
            return true;
    return false;
}
}

quint64 StillTiles::keyOf(int column, int row)
{
    return (quint64(quint32(column)) << 32) | quint32(row);
}

QRect StillTiles::tileRect(int column, int row)
{
    return QRect(column * Side, row * Side, Side, Side);
}

QTransform StillTiles::toTile(const QRect& tile) const
{
    const qreal ratio = m_views.first().ratio;
    return QTransform::fromTranslate(-tile.left(), -tile.top()) * QTransform::fromScale(ratio, ratio);
}

QRegion StillTiles::toDevice(const QRegion& area, const QRect& tile) const
{
    const QTransform map = toTile(tile);
    QRegion device;
    for (const QRect& r : area)
        device += map.mapRect(QRectF(r)).toAlignedRect();
    return device;
}

bool StillTiles::allocate(QImage& image) const
{
    const int side = int(std::ceil(Side * m_views.first().ratio));
    if (image.width() == side && image.height() == side)
        return true;
    image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    return !image.isNull();
}

void StillTiles::setView(const QTransform& view, qreal ratio, QPainter::RenderHints hints)
{
    if (hints != m_hints) {
        m_views.clear();
        m_hints = hints;
    }
    for (int i = 0; i < m_views.size(); ++i) {
        if (m_views.at(i).transform == view && qFuzzyCompare(m_views.at(i).ratio, ratio)) {
            m_views.move(i, 0);
            return;
        }
    }
    View fresh;
    fresh.transform = view;
    fresh.ratio = ratio;
    m_views.prepend(fresh);
    while (m_views.size() > KeptViews)
        m_views.removeLast();
}

StillTiles::Tile& StillTiles::tileAt(int column, int row)
{
    return m_views.first().tiles[keyOf(column, row)];
}

void StillTiles::invalidate(const QRegion& area, const QRectF& sceneArea)
{
    for (int i = 0; i < m_views.size(); ++i) {
        View& view = m_views[i];
        const QRegion gone = i == 0 ? area
                                    : QRegion(view.transform.mapRect(sceneArea).toAlignedRect().adjusted(-2, -2, 2, 2));
        const QRect bounds = gone.boundingRect();
        if (bounds.isEmpty())
            continue;
        for (auto it = view.tiles.begin(); it != view.tiles.end(); ++it) {
            const QRect rect = tileRect(int(qint32(it.key() >> 32)), int(qint32(it.key())));
            if (rect.intersects(bounds))
                it->valid -= gone;
        }
    }
}

void StillTiles::invalidate(const QRectF& sceneArea)
{
    if (m_views.isEmpty())
        return;
    invalidate(QRegion(m_views.first().transform.mapRect(sceneArea).toAlignedRect().adjusted(-2, -2, 2, 2)),
        sceneArea);
}

void StillTiles::clear()
{
    m_views.clear();
}

StillTiles::Rendered StillTiles::ensure(QGraphicsScene* scene, QWidget* widget, const QRegion& area,
    const QRect& visible, const Background& background, const QGraphicsItem* over)
{
    if (m_views.isEmpty() || area.isEmpty())
        return Rendered::Done;
    const QTransform view = m_views.first().transform;

    // What each tile that `area` meets lacks of what shows.
    struct Job
    {
        int column;
        int row;
        QRegion need;
    };
    QVector<Job> jobs;
    QRect all;
    const QRect bounds = area.boundingRect();
    for (int row = tileIndex(bounds.top()); row <= tileIndex(bounds.bottom()); ++row) {
        for (int column = tileIndex(bounds.left()); column <= tileIndex(bounds.right()); ++column) {
            const QRect rect = tileRect(column, row);
            if (!area.intersects(rect))
                continue;
            const Tile& tile = tileAt(column, row);
            const QRegion need = (QRegion(rect & visible) + (area & rect)) - tile.valid;
            if (need.isEmpty())
                continue;
            jobs.append({column, row, need});
            all |= need.boundingRect();
        }
    }
    if (jobs.isEmpty())
        return Rendered::Done;

    // Antialiased edges reach a pixel or two past the bounds, as the view allows for.
    const QRectF sceneArea = view.inverted().mapRect(QRectF(all.adjusted(-2, -2, 2, 2)));
    const QList<QGraphicsItem*> found
        = scene->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, view);
    QList<QGraphicsItem*> painted;
    for (QGraphicsItem* item : found) {
        // The item drawn over the tiles is kept in the list: what comes after it lies over it.
        if (within(item, over) || (ItemPainting::paints(item) && item->isVisible() && item->effectiveOpacity() >= 0.001))
            painted << item;
    }

    for (const Job& job : qAsConst(jobs)) {
        const QRect rect = tileRect(job.column, job.row);
        // The items that change a pixel of what is painted, bottom first.
        QList<QGraphicsItem*> still;
        bool passedOver = false;
        for (QGraphicsItem* item : qAsConst(painted)) {
            if (within(item, over)) {
                passedOver = true;
                continue;
            }
            if (!touches(item, view, job.need))
                continue;
            if (!ItemPainting::plain(item))
                return Rendered::Unplain;
            if (passedOver)
                return Rendered::OverItem;
            still << item;
        }

        Tile& tile = tileAt(job.column, job.row);
        if (!allocate(tile.image) || !allocate(m_scratch))
            return Rendered::Unplain;
        const bool whole = (QRegion(rect) - job.need).isEmpty();
        // A whole tile is painted in place, a part in the scratch and copied out.
        QImage& target = whole ? tile.image : m_scratch;
        const QRegion part = whole ? QRegion() : toDevice(job.need, rect);
        const QTransform onTile = view * toTile(rect);
        {
            LayerPainter painter(target, m_hints);
            QPainter& p = whole ? painter.unclipped() : painter.clippedTo(ItemPainting::clipWithin(part, target.rect()));
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(whole ? target.rect() : part.boundingRect(), Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.save();
            p.setWorldTransform(onTile);
            // A pixel more all round: the fill's edges fall outside the tile.
            background(&p, view.inverted().mapRect(QRectF(rect.adjusted(-1, -1, 1, 1))));
            p.restore();
            for (QGraphicsItem* item : qAsConst(still))
                ItemPainting::paint(painter, item, scene, widget, onTile, part, item->effectiveOpacity());
        }
        if (!whole) {
            for (const QRect& r : part)
                copyPixels(tile.image, m_scratch, r);
        }
        tile.valid += job.need;
    }
    return Rendered::Done;
}

void StillTiles::compose(QPainter* target, const QRegion& area, const QRegion& overlaid, const Overlay& overlay,
    bool opaque)
{
    if (m_views.isEmpty())
        return;
    target->save();
    target->resetTransform();
    target->setOpacity(1);
    target->setClipping(false);
    target->setCompositionMode(opaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    const QRect bounds = area.boundingRect();
    for (int row = tileIndex(bounds.top()); row <= tileIndex(bounds.bottom()); ++row) {
        for (int column = tileIndex(bounds.left()); column <= tileIndex(bounds.right()); ++column) {
            const QRect rect = tileRect(column, row);
            const QRegion part = area & rect;
            if (part.isEmpty())
                continue;
            const Tile& tile = tileAt(column, row);
            const QImage* from = &tile.image;
            const QRegion device = toDevice(part, rect);
            if (overlay && overlaid.intersects(part) && allocate(m_scratch)) {
                for (const QRect& r : device)
                    copyPixels(m_scratch, tile.image, r);
                {
                    LayerPainter painter(m_scratch, m_hints);
                    overlay(painter, toTile(rect), device);
                }
                from = &m_scratch;
            }
            const QTransform map = toTile(rect);
            for (const QRect& r : part)
                target->drawImage(QRectF(r), *from, map.mapRect(QRectF(r)));
        }
    }
    target->restore();
}

void StillTiles::keepNear(const QRect& visible)
{
    if (m_views.isEmpty())
        return;
    const QRect near = visible.adjusted(-Side, -Side, Side, Side);
    auto& tiles = m_views.first().tiles;
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (!tileRect(int(qint32(it.key() >> 32)), int(qint32(it.key()))).intersects(near))
            it = tiles.erase(it);
        else
            ++it;
    }
}
