#include "imaging/scene/StillTiles.h"

#include "imaging/scene/ItemPainting.h"
#include "imaging/scene/LayerPainter.h"

#include "imaging/items/SceneTextItem.h"

#include <QFontInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <atomic>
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

// Tells which items may be painted on any thread under one view: those whose paint reads
// nothing but their own state and the painter's device, while the GUI thread waits. Qt's plain
// shapes, lines and pictures are, and texts (which lay their text out where they paint) drawn
// from the glyphs the raster engine keeps: less than 64 pixels high on the device. Larger ones
// are filled as the outlines of their glyphs, which come out a shade off along their edges
// when filled on another thread than the GUI thread; a margin covers the rounding of the
// font's size into whole pixels.
class Anywhere
{
public:
    // `device` maps the scene's coordinates onto the tiles' pixels.
    explicit Anywhere(const QTransform& device) : m_viewArea(qAbs(device.determinant())) {}

    bool operator()(const QGraphicsItem* item)
    {
        switch (item->type()) {
        case QGraphicsLineItem::Type:
        case QGraphicsRectItem::Type:
        case QGraphicsEllipseItem::Type:
        case QGraphicsPathItem::Type:
        case QGraphicsPolygonItem::Type:
        case QGraphicsPixmapItem::Type:
            return true;
        case QGraphicsSimpleTextItem::Type:
            return fromKeptGlyphs(static_cast<const QGraphicsSimpleTextItem*>(item)->font(), item);
        case SceneTextItem::Type:
            return fromKeptGlyphs(static_cast<const SceneTextItem*>(item)->font(), item);
        default:
            return false;
        }
    }

private:
    bool fromKeptGlyphs(const QFont& font, const QGraphicsItem* item)
    {
        // The labels of a scene mostly share one font: its size is looked up once.
        if (m_pixels < 0 || !(font == m_font)) {
            m_font = font;
            m_pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        }
        const qreal scale = std::sqrt(m_viewArea * qAbs(item->sceneTransform().determinant()));
        return m_pixels > 0 && m_pixels * scale < 60;
    }

    qreal m_viewArea;     // how the device scales areas
    QFont m_font;         // the last font looked up, and its height in pixels
    qreal m_pixels = -1;
};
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

QRegion StillTiles::letGo(const QVector<ItemLooks::Change>& changes, int first)
{
    // Past a few hundred changes (every label relabelled) each tile a change meets goes
    // whole: cutting thousands of footprints out of a tile's valid part one by one costs
    // more than painting it again.
    const int OneByOne = 256;
    const bool whole = changes.size() > OneByOne;
    QRegion present;
    QRect presentBounds;
    for (int i = first; i < m_views.size(); ++i) {
        View& view = m_views[i];
        for (const ItemLooks::Change& change : changes) {
            for (const ItemLooks::Look* look : {&change.was, &change.is}) {
                const QRegion gone = ItemLooks::footprint(*look, view.transform);
                const QRect bounds = gone.boundingRect();
                if (bounds.isEmpty())
                    continue;
                if (i == 0) {
                    presentBounds |= bounds;
                    if (!whole)
                        present += gone;
                }
                for (int row = tileIndex(bounds.top()); row <= tileIndex(bounds.bottom()); ++row) {
                    for (int column = tileIndex(bounds.left()); column <= tileIndex(bounds.right()); ++column) {
                        auto it = view.tiles.find(keyOf(column, row));
                        if (it == view.tiles.end())
                            continue;
                        if (whole)
                            it->valid = QRegion();
                        else
                            it->valid -= gone;
                    }
                }
            }
        }
    }
    return whole ? QRegion(presentBounds) : present;
}

QRectF StillTiles::heldSceneArea() const
{
    QRectF held;
    for (const View& view : m_views) {
        QRect tiles;
        for (auto it = view.tiles.cbegin(); it != view.tiles.cend(); ++it)
            if (!it->valid.isEmpty())
                tiles |= it->valid.boundingRect();
        if (!tiles.isEmpty())
            held |= view.transform.inverted().mapRect(QRectF(tiles.adjusted(-2, -2, 2, 2)));
    }
    return held;
}

QRegion StillTiles::sceneChanged(QGraphicsScene* scene, const QList<QRectF>& rects)
{
    const QRectF held = heldSceneArea();
    if (held.isEmpty())
        return QRegion();
    QVector<QRectF> areas;
    QRectF all;
    for (const QRectF& rect : rects) {
        // The scene names a line of no length, or an item being built, by bounds without area.
        const QRectF area = (rect.isEmpty() ? rect.adjusted(-1, -1, 1, 1) : rect) & held;
        if (!area.isEmpty()) {
            areas.append(area);
            all |= area;
        }
    }
    // None within what the tiles hold; a search of no area would list every item.
    if (areas.isEmpty())
        return QRegion();
    // Looked at in one go where they lie close together (the parts of an item), or come by
    // the thousand (items added or cleared): each look costs the scene a search of its own.
    qreal each = 0;
    for (const QRectF& area : qAsConst(areas))
        each += area.width() * area.height();
    const int AtOnce = 32;
    if (areas.size() > AtOnce || all.width() * all.height() <= 2 * each)
        areas = {all};
    QList<QGraphicsItem*> found;
    QSet<QGraphicsItem*> listed;
    for (const QRectF& area : qAsConst(areas)) {
        const QList<QGraphicsItem*> there = scene->items(area, Qt::IntersectsItemBoundingRect);
        for (QGraphicsItem* item : there)
            if (!listed.contains(item)) {
                listed.insert(item);
                found.append(item);
            }
    }
    return letGo(m_looks.compare(found, areas));
}

QRegion StillTiles::itemChanged(const QGraphicsItem* item)
{
    QList<QGraphicsItem*> subtree = {const_cast<QGraphicsItem*>(item)};
    for (int i = 0; i < subtree.size(); ++i)
        subtree += subtree.at(i)->childItems();
    return letGo(m_looks.compare(subtree, {}));
}

bool StillTiles::paintOver(QGraphicsScene* scene, QWidget* widget, QGraphicsItem* item)
{
    if (m_views.isEmpty())
        return false;
    const QTransform view = m_views.first().transform;
    const QRegion area = ItemPainting::footprint(item, view);
    if (!area.isEmpty()) {
        const QRectF sceneArea = view.inverted().mapRect(QRectF(area.boundingRect().adjusted(-2, -2, 2, 2)));
        const QList<QGraphicsItem*> found
            = scene->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, view);
        int last = -1;
        for (int i = 0; i < found.size(); ++i)
            if (within(found.at(i), item))
                last = i;
        for (int i = last + 1; i < found.size(); ++i) {
            const QGraphicsItem* above = found.at(i);
            if (ItemPainting::paints(above) && above->isVisible() && above->effectiveOpacity() >= 0.001
                && ItemPainting::touches(ItemPainting::place(above, view), area))
                return false;
        }
        const QRect bounds = area.boundingRect();
        for (int row = tileIndex(bounds.top()); row <= tileIndex(bounds.bottom()); ++row) {
            for (int column = tileIndex(bounds.left()); column <= tileIndex(bounds.right()); ++column) {
                const QRect rect = tileRect(column, row);
                auto it = m_views.first().tiles.find(keyOf(column, row));
                if (it == m_views.first().tiles.end())
                    continue;
                const QRegion part = toDevice(area & it->valid & rect, rect);
                if (part.isEmpty() || !allocate(m_scratch))
                    continue;
                // Painted in the scratch with the tile's bounds, and the part copied out.
                for (const QRect& r : part)
                    copyPixels(m_scratch, it->image, r);
                {
                    LayerPainter painter(m_scratch, m_hints);
                    ItemPainting::paintSubtree(painter, item, scene, widget, view * toTile(rect), part,
                        [](const QGraphicsItem* each) { return each->effectiveOpacity(); });
                }
                for (const QRect& r : part)
                    copyPixels(it->image, m_scratch, r);
            }
        }
    }
    QList<QGraphicsItem*> subtree = {item};
    for (int i = 0; i < subtree.size(); ++i)
        subtree += subtree.at(i)->childItems();
    letGo(m_looks.compare(subtree, {}), 1);
    return true;
}

void StillTiles::clear()
{
    m_views.clear();
    m_looks.clear();
}

StillTiles::Rendered StillTiles::ensure(QGraphicsScene* scene, QWidget* widget, const QRegion& area,
    const QRect& visible, const Background& background, const QGraphicsItem* over, QRegion& changed)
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
    const QRect bounds = area.boundingRect();
    QVector<Job> jobs;
    const auto needs = [&] {
        jobs.clear();
        QRegion all;
        for (int row = tileIndex(bounds.top()); row <= tileIndex(bounds.bottom()); ++row) {
            for (int column = tileIndex(bounds.left()); column <= tileIndex(bounds.right()); ++column) {
                const QRect rect = tileRect(column, row);
                if (!area.intersects(rect))
                    continue;
                const Tile& tile = tileAt(column, row);
                const QRegion need = (QRegion(rect & visible) + (area & rect)) - tile.valid;
                if (!need.isEmpty()) {
                    jobs.append({column, row, need});
                    all += need;
                }
            }
        }
        return all;
    };
    QRegion need = needs();
    if (jobs.isEmpty())
        return Rendered::Done;

    // The looks of what is painted are kept. One that changed meanwhile, untold, lets go of
    // the pixels it had first, which may want more painted.
    // Where each item found lies on the device is worked out once.
    QList<QGraphicsItem*> found;
    QVector<ItemPainting::Placed> placed;
    const auto find = [&] {
        // Antialiased edges reach a pixel or two past the bounds, as the view allows for.
        const QRectF sceneArea = view.inverted().mapRect(QRectF(need.boundingRect().adjusted(-2, -2, 2, 2)));
        found = scene->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, view);
        placed.resize(found.size());
        for (int i = 0; i < found.size(); ++i)
            placed[i] = ItemPainting::place(found.at(i), view);
    };
    QRegion queried;
    for (int round = 0; round < 3 && !(need - queried).isEmpty(); ++round) {
        find();
        queried = need;
        QList<QGraphicsItem*> touching;
        for (int i = 0; i < found.size(); ++i)
            if (ItemPainting::paints(found.at(i)) && ItemPainting::touches(placed.at(i), need))
                touching << found.at(i);
        const QRegion gone = letGo(m_looks.compare(touching, {}));
        changed += gone;
        if (!gone.isEmpty())
            need = needs();
    }
    if (!(need - queried).isEmpty())
        find();

    // Of the items found, those painted, by their place in `found`.
    QVector<int> painted;
    for (int i = 0; i < found.size(); ++i) {
        const QGraphicsItem* item = found.at(i);
        // The item drawn over the tiles is kept in the list: what comes after it lies over it.
        if (within(item, over) || (ItemPainting::paints(item) && item->isVisible() && item->effectiveOpacity() >= 0.001))
            painted << i;
    }

    // What each tile is painted with, worked out here: the items' bounds and transforms are
    // worked out once and kept, so that painting them elsewhere only reads them.
    QVector<Task> tasks;
    tasks.reserve(jobs.size());
    // A paint of fewer tiles than there are threads to paint them (a line moved or let go)
    // paints their parts in strips, each a task of its own, so that the threads share out
    // the items of a tile. A whole tile is one task: its strips would each paint again the
    // items they share.
    const int Strip = 64;
    const bool strips = jobs.size() < painterCount() + 1;
    QHash<quint64, QVector<int>> taskAt;
    for (const Job& job : qAsConst(jobs)) {
        const QRect rect = tileRect(job.column, job.row);
        Tile* tile = &tileAt(job.column, job.row);
        if (!allocate(tile->image))
            return Rendered::Unplain;
        const bool whole = (QRegion(rect) - job.need).isEmpty();
        const int step = whole || !strips ? Side : Strip;
        QVector<int>& at = taskAt[keyOf(job.column, job.row)];
        for (int top = rect.top(); top <= rect.bottom(); top += step) {
            const QRegion need = step == Side ? job.need : job.need & QRect(rect.left(), top, Side, Strip);
            if (need.isEmpty())
                continue;
            Task task;
            task.rect = rect;
            task.tile = tile;
            task.need = need;
            task.whole = whole;
            task.part = whole ? QRegion() : toDevice(need, rect);
            task.onTile = view * toTile(rect);
            at.append(tasks.size());
            tasks.append(task);
        }
    }
    bool passedOver = false;
    const qreal ratio = m_views.first().ratio;
    Anywhere anywhere(view * QTransform::fromScale(ratio, ratio));
    for (const int index : qAsConst(painted)) {
        QGraphicsItem* item = found.at(index);
        if (within(item, over)) {
            passedOver = true;
            continue;
        }
        const ItemPainting::Placed& place = placed.at(index);
        const QRect& bounds = place.area;
        for (int row = tileIndex(bounds.top()); row <= tileIndex(bounds.bottom()); ++row) {
            for (int column = tileIndex(bounds.left()); column <= tileIndex(bounds.right()); ++column) {
                const auto at = taskAt.constFind(keyOf(column, row));
                if (at == taskAt.constEnd())
                    continue;
                for (const int index : *at) {
                    Task& task = tasks[index];
                    if (!ItemPainting::touches(place, task.need))
                        continue;
                    if (!ItemPainting::plain(item))
                        return Rendered::Unplain;
                    if (passedOver)
                        return Rendered::OverItem;
                    task.anywhere = task.anywhere && anywhere(item);
                    task.still << item;
                }
            }
        }
    }
    if (!paintTasks(tasks, scene, widget, view, background))
        return Rendered::Unplain;
    for (Task& task : tasks) {
        if (!task.whole) {
            for (const QRect& r : task.part)
                copyPixels(task.tile->image, task.scratch, r);
        }
        task.tile->valid += task.need;
    }
    return Rendered::Done;
}

void StillTiles::paintTask(Task& task, QGraphicsScene* scene, QWidget* widget, const QTransform& view,
    const Background& background) const
{
    // A whole tile is painted in place, a part in a scratch of its own and copied out.
    QImage& target = task.whole ? task.tile->image : task.scratch;
    LayerPainter painter(target, m_hints);
    QPainter& p = task.whole ? painter.unclipped() : painter.clippedWithin(task.part);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(task.whole ? target.rect() : task.part.boundingRect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.save();
    p.setWorldTransform(task.onTile);
    // A pixel more all round: the fill's edges fall outside the tile.
    background(&p, view.inverted().mapRect(QRectF(task.rect.adjusted(-1, -1, 1, 1))));
    p.restore();
    for (QGraphicsItem* item : qAsConst(task.still))
        ItemPainting::paint(painter, item, scene, widget, task.onTile, task.part, item->effectiveOpacity());
}

int StillTiles::painterCount()
{
    return qMax(1, QThread::idealThreadCount() - 1);
}

bool StillTiles::paintTasks(QVector<Task>& tasks, QGraphicsScene* scene, QWidget* widget, const QTransform& view,
    const Background& background)
{
    for (Task& task : tasks)
        if (!task.whole && !allocate(task.scratch))
            return false;
    // The tasks whose items paint anywhere are shared out among the painters' threads and
    // this one; the rest are painted here. Meanwhile this thread waits: nothing of the
    // scene changes while its items are painted.
    QVector<int> anywhere;
    for (int i = 0; i < tasks.size(); ++i)
        if (tasks.at(i).anywhere)
            anywhere << i;
    std::atomic<int> next {0};
    const auto work = [&] {
        for (int i = next++; i < anywhere.size(); i = next++)
            paintTask(tasks[anywhere.at(i)], scene, widget, view, background);
    };
    int helpers = 0;
    if (anywhere.size() > 1) {
        if (!m_painters) {
            m_painters = std::make_unique<QThreadPool>();
            m_painters->setMaxThreadCount(painterCount());
            // Never ended while idle (see m_painters).
            m_painters->setExpiryTimeout(-1);
        }
        helpers = qMin(m_painters->maxThreadCount(), anywhere.size() - 1);
        for (int i = 0; i < helpers; ++i)
            m_painters->start([&] {
                work();
                m_painted.release();
            });
    }
    work();
    m_painted.acquire(helpers);
    for (Task& task : tasks)
        if (!task.anywhere)
            paintTask(task, scene, widget, view, background);
    return true;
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
