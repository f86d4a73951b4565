#include "imaging/scene/DragLayer.h"

#include <QBackingStore>
#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QStyleOptionGraphicsItem>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// How far past what is missing a part is painted, so that the next few moves find it there.
const int Margin = 32;

// Items whose look needs more than their own paint under their device transform.
bool paintedPlainly(const QGraphicsItem* item)
{
    if (item->graphicsEffect() || item->cacheMode() != QGraphicsItem::NoCache
        || (item->flags() & QGraphicsItem::ItemIgnoresTransformations))
        return false;
    for (const QGraphicsItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemIgnoresTransformations))
            return false;
    return true;
}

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

// Paints the item as the view would, under its device transform; `view` maps the scene onto
// the painter's device and `area` is the part of the device painted.
void paintItem(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
    const QTransform& view, const QRect& area)
{
    if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents))
        return;
    const qreal opacity = item->effectiveOpacity();
    if (opacity < 0.001)
        return;
    const QTransform device = item->deviceTransform(view);
    const QStyleOptionGraphicsItem option = optionFor(item, scene, device, area);
    painter->save();
    painter->setWorldTransform(device);
    painter->setOpacity(opacity);
    if (item->flags() & QGraphicsItem::ItemClipsToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    item->paint(painter, &option, widget);
    painter->restore();
}

// The item's area in view coordinates, with the pixels antialiasing adds.
QRect viewArea(const QGraphicsItem* item, const QTransform& view)
{
    return item->deviceTransform(view).mapRect(item->boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// Where the item and its shown children lie, in view coordinates.
QRegion subtreeArea(const QGraphicsItem* item, const QTransform& view)
{
    if (!item->isVisible())
        return QRegion();
    QRegion area = item->boundingRect().isNull() ? QRegion() : QRegion(viewArea(item, view));
    for (const QGraphicsItem* child : item->childItems())
        area += subtreeArea(child, view);
    return area;
}

// Where the view repaints for those of the item's parts that paint nothing: a group's bounds
// are empty, and the view still repaints a few pixels round its origin when it is added.
QRegion emptyPartsArea(const QGraphicsItem* item, const QTransform& view)
{
    QRegion area;
    if (item->boundingRect().isNull()) {
        const QPointF at = item->deviceTransform(view).map(QPointF(0, 0));
        area += QRect(qFloor(at.x()) - 4, qFloor(at.y()) - 4, 9, 9);
    }
    for (const QGraphicsItem* child : item->childItems())
        area += emptyPartsArea(child, view);
    return area;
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
}

bool DragLayer::prepare(QGraphicsScene* scene, const QGraphicsItem* moving, QWidget* widget,
    const QTransform& viewTransform, QPainter::RenderHints hints, const QRegion& exposed,
    const Painting& background, bool bareForeground)
{
    // A drag that begins before the last one's closing paint starts afresh.
    if (moving && m_released)
        finish();
    if (!moving && !m_released)
        return false;
    const QRect shown = widget->visibleRegion().boundingRect();
    const qreal ratio = widget->devicePixelRatioF();
    const bool sameView = shown == m_area && qFuzzyCompare(ratio, m_ratio) && viewTransform == m_transform;
    if (m_active && (!sameView || moving != m_moving)) {
        m_valid = QRegion();
        m_restarted = true;
    }
    const bool starting = !m_active;
    m_active = true;
    m_transform = viewTransform;
    m_moving = moving;
    m_widget = widget;
    if (shown != m_area || !qFuzzyCompare(ratio, m_ratio) || m_image.isNull()) {
        m_area = shown;
        m_ratio = ratio;
        m_valid = QRegion();
        if (!allocate(shown.size(), ratio))
            return false;
    }
    if (!m_area.contains(exposed.boundingRect()))
        return false;
    // What the window holds is what the view painted, but where it is about to be painted
    // again and where the moving item was painted. Near the scene's origin, where the groups
    // lie, painting is dear with thousands of measurements: what the new item's empty parts
    // asked for there is taken as it stands.
    m_fresh = QRegion();
    if (starting && bareForeground && takeFromWindow(widget)) {
        const QRegion empty = exposed & emptyPartsArea(moving, viewTransform);
        m_valid = QRegion(m_area) - (exposed - empty) - subtreeArea(moving, viewTransform);
        m_fresh = empty;
    }

    // The moving item uncovers a little at each move, along its edges: each missing part is
    // painted with a margin, so that the next few moves find it already there. Part by part,
    // as one rectangle round two thin strips on two sides would be most of the view. After
    // the release what is missing lies close together and is painted in one piece, where an
    // item across several parts would be painted for each.
    QRegion missing;
    if (m_released) {
        missing = (exposed - m_valid).boundingRect();
        m_valid -= missing;
    } else {
        for (const QRect& part : exposed - m_valid)
            missing += part.adjusted(-Margin, -Margin, Margin, Margin) & m_area;
    }
    for (const QRect& area : missing - m_valid) {
        if (!paintStill(scene, area, hints, background))
            return false;
        m_valid += area;
        m_fresh += area;
    }
    return true;
}

bool DragLayer::allocate(QSize size, qreal ratio)
{
    m_image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    m_scratch = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull() || m_scratch.isNull()) {
        m_image = QImage();
        m_scratch = QImage();
        return false;
    }
    m_image.setDevicePixelRatio(ratio);
    m_scratch.setDevicePixelRatio(ratio);
    return true;
}

bool DragLayer::takeFromWindow(QWidget* widget)
{
    // The window's backing store, while it is being painted: an image on the raster platforms.
    QBackingStore* store = widget->backingStore();
    const QImage* window = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!window || !qFuzzyCompare(window->devicePixelRatio(), m_ratio))
        return false;
    const QPoint at = widget->mapTo(widget->window(), m_area.topLeft());
    const QRect source(QPointF(at * m_ratio).toPoint(), pixels(m_area).size());
    if (!window->rect().contains(source))
        return false;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_area.size())), *window, QRectF(source));
    return true;
}

QRect DragLayer::pixels(const QRect& area) const
{
    const QRectF logical(area.translated(-m_area.topLeft()));
    return QRectF(logical.topLeft() * m_ratio, logical.size() * m_ratio).toAlignedRect();
}

QRegion DragLayer::clipFor(const QRect& area) const
{
    // The raster engine cuts lines at the bounds of the clip, and where it cuts one shifts
    // its pixels by a shade, along all of it when it is slanted. A whole repaint cuts at the
    // edges of what shows: with a pixel in two corners of that, the clip's bounds are the
    // same, and so are the cuts.
    const QRect corner(0, 0, 1, 1);
    return QRegion(area & m_area) + corner.translated(m_area.topLeft()) + corner.translated(m_area.bottomRight());
}

QTransform DragLayer::toImage() const
{
    return m_transform * QTransform::fromTranslate(-m_area.left(), -m_area.top());
}

bool DragLayer::paintStill(QGraphicsScene* scene, const QRect& area, QPainter::RenderHints hints,
    const Painting& background)
{
    // Antialiased edges reach a pixel or two past the bounds, as the view allows for.
    const QRectF sceneArea = m_transform.inverted().mapRect(QRectF(area.adjusted(-2, -2, 2, 2)));
    // Groups hold their children's bounds, not their own: theirs are empty, all at the scene's
    // origin, and they paint nothing. Near the origin that is every measurement.
    QList<QGraphicsItem*> found = scene->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder,
        m_transform);
    found.erase(std::remove_if(found.begin(), found.end(),
                    [this](const QGraphicsItem* item) { return item->boundingRect().isNull() || isMoving(item); }),
        found.end());
    for (const QGraphicsItem* item : found)
        if (!paintedPlainly(item))
            return false;

    const QRect target = area.translated(-m_area.topLeft());
    const QTransform view = toImage();
    QPainter painter(&m_scratch);
    painter.setClipRegion(clipFor(area).translated(-m_area.topLeft()));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(m_scratch.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHints(hints);
    painter.setWorldTransform(view);
    painter.save();
    background(&painter, m_transform.inverted().mapRect(QRectF(area)));
    painter.restore();
    for (QGraphicsItem* item : found)
        paintItem(&painter, item, scene, m_widget, view, target);
    painter.end();
    copyPixels(m_image, m_scratch, pixels(area));
    return true;
}

void DragLayer::paint(QPainter* painter, QGraphicsScene* scene, const QRegion& exposed, const Painting& foreground)
{
    const QRegion clip = clipFor(exposed.boundingRect());
    for (const QRect& part : clip)
        copyPixels(m_scratch, m_image, pixels(part));
    QPainter composed(&m_scratch);
    composed.setPen(painter->pen());
    composed.setBrush(painter->brush());
    composed.setFont(painter->font());
    composed.setRenderHints(painter->renderHints());
    composed.setClipRegion(clip.translated(-m_area.topLeft()));
    composed.setWorldTransform(toImage());
    if (m_moving) {
        // The moving item is not const to paint; it is only read here.
        paintSubtree(&composed, const_cast<QGraphicsItem*>(m_moving), scene, exposed.boundingRect());
    }
    composed.setWorldTransform(toImage());
    foreground(&composed, m_transform.inverted().mapRect(QRectF(clip.boundingRect())));
    composed.end();

    painter->save();
    painter->resetTransform();
    painter->setOpacity(1);
    for (const QRect& r : exposed)
        painter->drawImage(QRectF(r), m_scratch, QRectF(pixels(r)));
    painter->restore();
    // What was painted just now is as the scene stands; the rest may have changed since.
    m_shown += exposed - m_fresh;
}

void DragLayer::paintSubtree(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, const QRect& area)
{
    if (!item->isVisible())
        return;
    // Children are in stacking order; those behind their parent come first, as the view does.
    const QList<QGraphicsItem*> children = item->childItems();
    int i = 0;
    for (; i < children.size(); ++i) {
        QGraphicsItem* child = children.at(i);
        if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent) && child->zValue() >= 0)
            break;
        paintSubtree(painter, child, scene, area);
    }
    // A group's own bounds are empty (its children hold their own) and it paints nothing.
    const QRect shown = item->boundingRect().isNull() ? QRect() : viewArea(item, m_transform) & area;
    if (!shown.isEmpty()) {
        paintItem(painter, item, scene, m_widget, toImage(), area.translated(-m_area.topLeft()));
        m_movingPainted += shown;
    }
    for (; i < children.size(); ++i)
        paintSubtree(painter, children.at(i), scene, area);
}

QRegion DragLayer::takeMovingPainted()
{
    return std::exchange(m_movingPainted, QRegion());
}

bool DragLayer::isMoving(const QGraphicsItem* item) const
{
    return m_moving && (item == m_moving || m_moving->isAncestorOf(item));
}

QRegion DragLayer::release()
{
    if (!isDrawing())
        return QRegion();
    const QRegion stale = (m_restarted ? QRegion(m_area) : m_shown) + m_movingPainted;
    m_valid -= stale;
    m_shown = QRegion();
    m_movingPainted = QRegion();
    m_moving = nullptr;
    m_released = true;
    return stale;
}

void DragLayer::finish()
{
    m_image = QImage();
    m_scratch = QImage();
    m_area = QRect();
    m_valid = QRegion();
    m_shown = QRegion();
    m_fresh = QRegion();
    m_movingPainted = QRegion();
    m_widget = nullptr;
    m_moving = nullptr;
    m_active = false;
    m_released = false;
    m_restarted = false;
}
