#include "imaging/scene/ItemPainting.h"

#include "imaging/scene/LayerPainter.h"

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsObject>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {
// The option the view would give the item.
QStyleOptionGraphicsItem optionFor(const QGraphicsItem* item, QGraphicsScene* scene, const QTransform& device,
    const QRect& area)
{
    QStyleOptionGraphicsItem option;
    const QRectF bounds = item->boundingRect();
    option.state = QStyle::State_None;
    option.rect = bounds.toRect();
    option.exposedRect = bounds;
    option.styleObject = const_cast<QGraphicsItem*>(item)->toGraphicsObject();
    if (!option.styleObject)
        option.styleObject = scene;
    if (item->isSelected())
        option.state |= QStyle::State_Selected;
    if (item->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (item->hasFocus())
        option.state |= QStyle::State_HasFocus;
    if (item->acceptHoverEvents() && item->isUnderMouse())
        option.state |= QStyle::State_MouseOver;
    if (item == scene->mouseGrabberItem())
        option.state |= QStyle::State_Sunken;
    if (item->flags() & QGraphicsItem::ItemUsesExtendedStyleOption)
        option.exposedRect = device.inverted().mapRect(QRectF(area)) & bounds;
    return option;
}

// Paints the item as the view would, under its device transform; `toDevice` maps the scene
// onto the painter's device and `area` is the part of the device painted.
void paintAsTheView(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
    const QTransform& toDevice, const QRect& area, qreal opacity)
{
    if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents) || opacity < 0.001)
        return;
    const QTransform device = item->deviceTransform(toDevice);
    const QStyleOptionGraphicsItem option = optionFor(item, scene, device, area);
    painter->save();
    painter->setWorldTransform(device);
    painter->setOpacity(opacity);
    if (item->flags() & QGraphicsItem::ItemClipsToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    item->paint(painter, &option, widget);
    painter->restore();
}

// What the raster engine strokes for a line of no length, on the device: a bar along the x
// axis as long, in the item's own units, as the pen is wide on the device (the engine takes
// the two for one), so that zoomed in it reaches far past the item's bounds. Empty for a line
// that has a length, a flat cap, or a pen thin enough for the engine's thin-line road.
QRectF zeroLengthBar(const QLineF& line, const QPen& pen, const QTransform& device)
{
    if (line.p1() != line.p2() || pen.capStyle() == Qt::FlatCap || pen.isCosmetic())
        return QRectF();
    const qreal scale = std::sqrt(qMax(device.m11() * device.m11() + device.m21() * device.m21(),
        device.m12() * device.m12() + device.m22() * device.m22()));
    const qreal width = pen.widthF() * scale;
    if (width <= 1)
        return QRectF();
    const QPointF p = line.p1();
    const QLineF bar = device.map(QLineF(QPointF(p.x() - width / 2, p.y()), QPointF(p.x() + width / 2, p.y())));
    return QRectF(bar.p1(), bar.p2()).normalized().adjusted(-width / 2, -width / 2, width / 2, width / 2);
}

// The bounds on the device with the pixels antialiasing adds. Bounds without width or height
// (a line drawn in one point) still paint, as the view counts them.
QRect deviceArea(QRectF bounds, const QTransform& device, const QRectF& bar)
{
    if (bounds.width() == 0)
        bounds.adjust(-0.00001, 0, 0.00001, 0);
    if (bounds.height() == 0)
        bounds.adjust(0, -0.00001, 0, 0.00001);
    return (device.mapRect(bounds) | bar).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// Where a line can leave pixels. A line the view only scales leaves them in a band along it,
// as wide as its pen and the antialiased edge (as passesBy allows for): a slanted line's
// bounds hold many times as much. The band is taken as rows, each as wide as the line's
// stretch in it, made at once into a region. Each rectangle of a repaint costs its own
// clipping and copying: rows 32 pixels high cost less than shorter ones, though they take in
// more pixels round the line.
QRegion lineBand(const QLineF& line, const QPen& pen, const QRect& bounds, const QTransform& device)
{
    const qreal width = pen.isCosmetic() ? qMax<qreal>(pen.widthF(), 1)
                                         : pen.widthF() * qMax(qAbs(device.m11()), qAbs(device.m22()));
    const qreal reach = width * 0.75 + 3;
    const QLineF l = device.map(line);
    const int Row = 32;
    QVector<QRect> rows;
    for (int top = bounds.top(); top <= bounds.bottom(); top += Row) {
        // The stretch of the line that comes within `reach` of the row.
        const qreal from = top - reach;
        const qreal to = top + Row + reach;
        qreal t0 = 0;
        qreal t1 = 1;
        if (l.dy() != 0) {
            t0 = (from - l.y1()) / l.dy();
            t1 = (to - l.y1()) / l.dy();
            if (t0 > t1)
                std::swap(t0, t1);
            t0 = qMax<qreal>(t0, 0);
            t1 = qMin<qreal>(t1, 1);
            if (t0 > t1)
                continue;
        } else if (l.y1() < from || l.y1() > to) {
            continue;
        }
        const qreal x0 = l.x1() + l.dx() * t0;
        const qreal x1 = l.x1() + l.dx() * t1;
        const QRect row = QRect(QPoint(int(std::floor(qMin(x0, x1) - reach)), top),
            QPoint(int(std::ceil(qMax(x0, x1) + reach)), top + Row - 1)) & bounds;
        if (!row.isEmpty())
            rows.append(row);
    }
    // Rows one under the other, none overlapping: a region as it stands.
    QRegion band;
    band.setRects(rows.constData(), rows.size());
    return band;
}

QRegion itemFootprint(const QGraphicsItem* item, const QTransform& view)
{
    const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item);
    const QTransform device = item->deviceTransform(view);
    return line ? ItemPainting::footprintOf(item->boundingRect(), device, line->line(), line->pen())
                : ItemPainting::footprintOf(item->boundingRect(), device);
}
}

QRegion ItemPainting::footprintOf(const QRectF& bounds, const QTransform& device)
{
    return QRegion(deviceArea(bounds, device, QRectF()));
}

QRegion ItemPainting::footprintOf(const QRectF& bounds, const QTransform& device, const QLineF& line,
    const QPen& pen)
{
    const QRect area = deviceArea(bounds, device, zeroLengthBar(line, pen, device));
    if (device.type() > QTransform::TxScale || line.p1() == line.p2())
        return QRegion(area);
    return lineBand(line, pen, area, device);
}

bool ItemPainting::plain(const QGraphicsItem* item)
{
    if (item->graphicsEffect() || item->cacheMode() != QGraphicsItem::NoCache
        || (item->flags() & QGraphicsItem::ItemIgnoresTransformations))
        return false;
    for (const QGraphicsItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemIgnoresTransformations))
            return false;
    return true;
}

bool ItemPainting::paints(const QGraphicsItem* item)
{
    return !(item->flags() & QGraphicsItem::ItemHasNoContents);
}

QRect ItemPainting::area(const QGraphicsItem* item, const QTransform& view)
{
    return place(item, view).area;
}

QRect ItemPainting::subtreeBounds(const QGraphicsItem* item, const QTransform& view)
{
    if (!item->isVisible())
        return QRect();
    QRect bounds = paints(item) ? area(item, view) : QRect();
    for (const QGraphicsItem* child : item->childItems())
        bounds |= subtreeBounds(child, view);
    return bounds;
}

QRegion ItemPainting::footprint(const QGraphicsItem* item, const QTransform& view)
{
    if (!item->isVisible())
        return QRegion();
    QRegion covered = paints(item) ? itemFootprint(item, view) : QRegion();
    for (const QGraphicsItem* child : item->childItems())
        covered += footprint(child, view);
    return covered;
}

ItemPainting::Placed ItemPainting::place(const QGraphicsItem* item, const QTransform& view)
{
    Placed placed;
    const QTransform device = item->deviceTransform(view);
    const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item);
    placed.area = deviceArea(item->boundingRect(), device,
        line ? zeroLengthBar(line->line(), line->pen(), device) : QRectF());
    if (line && device.type() <= QTransform::TxScale && line->line().p1() != line->line().p2()) {
        placed.line = true;
        placed.deviceLine = device.map(line->line());
        placed.reach = line->pen().widthF() * qMax(qAbs(device.m11()), qAbs(device.m22())) * 0.75 + 3;
    }
    return placed;
}

bool ItemPainting::passesBy(const Placed& placed, const QRect& area)
{
    if (!placed.line)
        return false;
    const QLineF& l = placed.deviceLine;
    const qreal reach = placed.reach;
    const QRectF box = QRectF(area).adjusted(-reach, -reach, reach, reach);
    // The segment clipped to the widened area, parametrically: nothing left means no pixel.
    qreal t0 = 0;
    qreal t1 = 1;
    const qreal d[2] = { l.dx(), l.dy() };
    const qreal o[2] = { l.x1(), l.y1() };
    const qreal low[2] = { box.left(), box.top() };
    const qreal high[2] = { box.right(), box.bottom() };
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (o[i] < low[i] || o[i] > high[i])
                return true;
            continue;
        }
        qreal a = (low[i] - o[i]) / d[i];
        qreal b = (high[i] - o[i]) / d[i];
        if (a > b)
            std::swap(a, b);
        t0 = qMax(t0, a);
        t1 = qMin(t1, b);
        if (t0 > t1)
            return true;
    }
    return false;
}

bool ItemPainting::touches(const Placed& placed, const QRegion& part)
{
    if (!part.intersects(placed.area))
        return false;
    if (!placed.line)
        return true;
    for (const QRect& r : part)
        if (!passesBy(placed, r))
            return true;
    return false;
}

void ItemPainting::paintSubtree(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene,
    QWidget* widget, const QTransform& toDevice, const QRegion& kept,
    const std::function<qreal(const QGraphicsItem*)>& opacity)
{
    if (!item->isVisible())
        return;
    // Children in stacking order: those behind their parent first, then by their z value,
    // in the order they came at a tie, as the view paints them.
    QList<QGraphicsItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        const bool aBehind = a->flags() & QGraphicsItem::ItemStacksBehindParent;
        const bool bBehind = b->flags() & QGraphicsItem::ItemStacksBehindParent;
        if (aBehind != bBehind)
            return aBehind;
        return a->zValue() < b->zValue();
    });
    int i = 0;
    for (; i < children.size(); ++i) {
        QGraphicsItem* child = children.at(i);
        if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent) && child->zValue() >= 0)
            break;
        paintSubtree(painter, child, scene, widget, toDevice, kept, opacity);
    }
    // `toDevice` maps the scene onto the device as a view's transform does.
    if (paints(item) && touches(place(item, toDevice), kept))
        paint(painter, item, scene, widget, toDevice, QRegion(), opacity(item));
    for (; i < children.size(); ++i)
        paintSubtree(painter, children.at(i), scene, widget, toDevice, kept, opacity);
}

QRegion ItemPainting::clipWithin(const QRegion& part, const QRect& image)
{
    // A pixel in two corners gives the clip the image's bounds; the caller keeps only `part`
    // of what is painted.
    const QRect corner(0, 0, 1, 1);
    return part + corner.translated(image.topLeft()) + corner.translated(image.bottomRight());
}

void ItemPainting::paint(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
    const QTransform& toDevice, const QRegion& part, qreal opacity)
{
    const QRect image = painter.image().rect();
    if (qgraphicsitem_cast<QGraphicsPixmapItem*>(item)) {
        // A transformed picture is sampled along each span from where the span begins: over
        // whole rows of the image its pixels are those of a paint of all of it.
        QPainter& p = painter.unclipped();
        p.save();
        if (!part.isEmpty()) {
            QRegion rows;
            for (const QRect& r : part)
                rows += QRect(image.left(), r.top(), image.width(), r.height());
            p.setClipRegion(rows);
        }
        paintAsTheView(&p, item, scene, widget, toDevice, image, opacity);
        p.restore();
    } else if (item->flags() & QGraphicsItem::ItemClipsToShape) {
        // A shape that clips its item cuts the item's lines at the bounds of the shape and the
        // clip together: painted under no clip but the shape's.
        QPainter& p = painter.unclipped();
        p.save();
        paintAsTheView(&p, item, scene, widget, toDevice, image, opacity);
        p.restore();
    } else {
        QPainter& p = part.isEmpty() ? painter.unclipped() : painter.clippedWithin(part);
        paintAsTheView(&p, item, scene, widget, toDevice, image, opacity);
    }
}
