#include "imaging/scene/DragLayer.h"

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

#include <utility>

namespace {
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

// Paints the item as the view would, under its device transform.
void paintItem(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
    const QTransform& view, const QRect& area);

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
}

bool DragLayer::prepare(QGraphicsScene* scene, const QGraphicsItem* moving, QWidget* widget,
    const QTransform& viewTransform, QPainter::RenderHints hints, const QRegion& exposed,
    const Background& background)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QSize pixels = widget->size() * ratio;
    if (m_active && (viewTransform != m_transform || m_image.size() != pixels || moving != m_moving)) {
        m_valid = QRegion();
        m_restarted = true;
    }
    if (m_image.size() != pixels || !qFuzzyCompare(m_image.devicePixelRatio(), ratio)) {
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_valid = QRegion();
    }
    m_transform = viewTransform;
    m_moving = moving;
    m_active = true;
    // The moving item uncovers a little at each move, along its edges: each missing part is
    // painted with a margin, so that the next few moves find it already there. Part by part,
    // as one rectangle round two thin strips on two sides would be most of the view.
    const QRect whole = widget->rect();
    QRegion missing;
    for (const QRect& part : exposed - m_valid)
        missing += part.adjusted(-Margin, -Margin, Margin, Margin) & whole;
    for (const QRect& area : missing - m_valid) {
        if (!paintStill(scene, widget, area, hints, background))
            return false;
        m_valid += area;
    }
    return true;
}

bool DragLayer::paintStill(QGraphicsScene* scene, QWidget* widget, const QRect& area, QPainter::RenderHints hints,
    const Background& background)
{
    // Antialiased edges reach a pixel or two past the bounds, as the view allows for.
    const QRectF sceneArea = m_transform.inverted().mapRect(QRectF(area.adjusted(-2, -2, 2, 2)));
    const QList<QGraphicsItem*> found = scene->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder,
        m_transform);
    for (const QGraphicsItem* item : found)
        if (!isMoving(item) && !paintedPlainly(item))
            return false;

    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(area);
    painter.setRenderHints(hints);
    painter.setWorldTransform(m_transform);
    painter.save();
    background(&painter, m_transform.inverted().mapRect(QRectF(area)));
    painter.restore();
    for (QGraphicsItem* item : found)
        if (!isMoving(item))
            paintItem(&painter, item, scene, widget, m_transform, area);
    return true;
}

void DragLayer::paintMoving(QPainter* painter, QGraphicsScene* scene, QWidget* widget, const QRegion& exposed)
{
    if (!m_moving)
        return;
    // The moving item is not const to paint; it is only read here.
    paintSubtree(painter, const_cast<QGraphicsItem*>(m_moving), scene, widget, exposed.boundingRect());
}

void DragLayer::paintSubtree(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
    const QRect& area)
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
        paintSubtree(painter, child, scene, widget, area);
    }
    const QRect shown = viewArea(item, m_transform) & area;
    if (!shown.isEmpty()) {
        paintItem(painter, item, scene, widget, m_transform, area);
        m_movingPainted += shown;
    }
    for (; i < children.size(); ++i)
        paintSubtree(painter, children.at(i), scene, widget, area);
}

QRegion DragLayer::takeMovingPainted()
{
    return std::exchange(m_movingPainted, QRegion());
}

void DragLayer::draw(QPainter* painter, const QRegion& exposed)
{
    painter->save();
    painter->resetTransform();
    painter->setOpacity(1);
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect& r : exposed)
        painter->drawImage(r.topLeft(), m_image, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    painter->restore();
    m_shown += exposed;
}

bool DragLayer::isMoving(const QGraphicsItem* item) const
{
    return m_moving && (item == m_moving || m_moving->isAncestorOf(item));
}

QRegion DragLayer::finish()
{
    QRegion shown = m_shown;
    if (m_restarted)
        shown = QRect(QPoint(0, 0), m_image.size() / m_image.devicePixelRatio());
    m_valid = QRegion();
    m_shown = QRegion();
    m_movingPainted = QRegion();
    m_moving = nullptr;
    m_active = false;
    m_restarted = false;
    return shown;
}
