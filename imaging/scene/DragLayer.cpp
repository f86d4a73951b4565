#include "imaging/scene/DragLayer.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsObject>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QStyleOptionGraphicsItem>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <cmath>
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
void paintAsTheView(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
    const QTransform& view, const QRect& area, qreal opacity)
{
    if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents))
        return;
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

// Whether the item paints anything itself: groups hold their children's bounds, not their
// own, and paint nothing.
bool paints(const QGraphicsItem* item)
{
    return !(item->flags() & QGraphicsItem::ItemHasNoContents);
}

// The item's area in view coordinates, with the pixels antialiasing adds. Bounds without
// width or height (a line drawn in one point) still paint, as the view counts them.
QRect viewArea(const QGraphicsItem* item, const QTransform& view)
{
    QRectF bounds = item->boundingRect();
    if (bounds.width() == 0)
        bounds.adjust(-0.00001, 0, 0.00001, 0);
    if (bounds.height() == 0)
        bounds.adjust(0, -0.00001, 0, 0.00001);
    return item->deviceTransform(view).mapRect(bounds).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// Where the item and its shown children lie, in view coordinates.
QRegion subtreeArea(const QGraphicsItem* item, const QTransform& view)
{
    if (!item->isVisible())
        return QRegion();
    QRegion area = paints(item) ? QRegion(viewArea(item, view)) : QRegion();
    for (const QGraphicsItem* child : item->childItems())
        area += subtreeArea(child, view);
    return area;
}

// The bounds of the item and its shown children, in view coordinates.
QRect subtreeBounds(const QGraphicsItem* item, const QTransform& view)
{
    if (!item->isVisible())
        return QRect();
    QRect bounds = paints(item) ? viewArea(item, view) : QRect();
    for (const QGraphicsItem* child : item->childItems())
        bounds |= subtreeBounds(child, view);
    return bounds;
}

// Where an item can leave pixels, in view coordinates. A line the view only scales leaves
// them in a band along it, as wide as its pen and the antialiased edge (as passesBy allows
// for): a slanted line's bounds hold many times as much. The band is taken as rows, each as
// wide as the line's stretch in it, made at once into a region. Each rectangle of a repaint
// costs its own clipping, copying and flush to the window: rows 32 pixels high cost less than
// shorter ones, though they take in more pixels round the line.
QRegion itemFootprint(const QGraphicsItem* item, const QTransform& view)
{
    const QRect bounds = viewArea(item, view);
    const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item);
    const QTransform device = item->deviceTransform(view);
    if (!line || device.type() > QTransform::TxScale)
        return QRegion(bounds);
    const QPen pen = line->pen();
    const qreal width = pen.isCosmetic() ? qMax<qreal>(pen.widthF(), 1)
                                         : pen.widthF() * qMax(qAbs(device.m11()), qAbs(device.m22()));
    const qreal reach = width * 0.75 + 3;
    const QLineF l = device.map(line->line());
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

// Where the item and its shown children can leave pixels, in view coordinates.
QRegion subtreeFootprint(const QGraphicsItem* item, const QTransform& view)
{
    if (!item->isVisible())
        return QRegion();
    QRegion area = paints(item) ? itemFootprint(item, view) : QRegion();
    for (const QGraphicsItem* child : item->childItems())
        area += subtreeFootprint(child, view);
    return area;
}

// Whether a line item paints nothing in `area` (view coordinates): its bounds cross the
// area, but a slanted line passes by it. Its stroke, square ends and antialiased edge are
// allowed for, so a line that could touch a pixel of the area is never passed over.
bool passesBy(const QGraphicsItem* item, const QTransform& view, const QRect& area)
{
    const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item);
    if (!line)
        return false;
    const QTransform device = item->deviceTransform(view);
    if (device.type() > QTransform::TxScale)
        return false;
    const QLineF l = device.map(line->line());
    const qreal reach = line->pen().widthF() * qMax(qAbs(device.m11()), qAbs(device.m22())) * 0.75 + 3;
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

// The window's backing store, while it is being painted: an image on the raster platforms.
const QImage* windowImage(QWidget* widget)
{
    QBackingStore* store = widget->backingStore();
    return store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
}

// Whether the window still holds, where the widget is being repainted, what it showed:
// nothing is painted beneath an opaque widget before its paint, and only a translucent
// window's store is cleared first.
bool keepsRepainted(QWidget* widget)
{
    const QWindow* window = widget->window()->windowHandle();
    return widget->testAttribute(Qt::WA_OpaquePaintEvent) && window && !window->format().hasAlpha()
        && !widget->window()->testAttribute(Qt::WA_TranslucentBackground);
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

LayerPainter::LayerPainter(QImage& image, QPainter::RenderHints hints) : m_image(image), m_hints(hints) {}

LayerPainter::~LayerPainter()
{
    end();
}

QPainter& LayerPainter::clippedTo(const QRegion& clip)
{
    // The system clip is in device pixels.
    const qreal ratio = m_image.devicePixelRatio();
    const QRegion device = qFuzzyCompare(ratio, 1) ? clip : QTransform::fromScale(ratio, ratio).map(clip);
    return beginWith(device, true);
}

QPainter& LayerPainter::unclipped()
{
    return beginWith(QRegion(), false);
}

QPainter& LayerPainter::beginWith(const QRegion& deviceClip, bool system)
{
    if (m_painter.isActive() && system == m_system && deviceClip == m_clip)
        return m_painter;
    end();
    m_system = system;
    m_clip = deviceClip;
    m_image.paintEngine()->setSystemClip(deviceClip);
    m_painter.begin(&m_image);
    m_painter.setRenderHints(m_hints);
    return m_painter;
}

void LayerPainter::end()
{
    if (!m_painter.isActive())
        return;
    m_painter.end();
    // The image's engine outlives this painter: the next one begins unclipped.
    m_image.paintEngine()->setSystemClip(QRegion());
}

bool DragLayer::prepare(QGraphicsScene* scene, QGraphicsItem* moving, QWidget* widget,
    const QTransform& viewTransform, QPainter::RenderHints hints, const QRegion& exposed,
    const Painting& background, bool bareForeground)
{
    // A drag that begins before the last one's closing paint starts afresh, and so does one
    // of another item.
    if (moving && (m_released || (m_active && moving != m_moving)))
        finish();
    if (!moving && !m_released)
        return false;
    const QRect shown = widget->visibleRegion().boundingRect();
    const qreal ratio = widget->devicePixelRatioF();
    const bool sameView = m_active && shown == m_area && qFuzzyCompare(ratio, m_ratio) && viewTransform == m_transform
        && widget->mapTo(widget->window(), QPoint(0, 0)) == m_offset;
    // After the release the image only stands in for what the view showed.
    if (m_released && !sameView) {
        finish();
        return false;
    }
    const bool starting = !m_active;
    if (starting) {
        m_moving = moving;
        m_drawnItem = moving;
        m_drawn = dynamic_cast<QObject*>(moving);
    } else if (!sameView) {
        m_valid = QRegion();
    }
    m_active = true;
    m_transform = viewTransform;
    m_hints = hints;
    m_widget = widget;
    // The images are of the window's size and the view's part lies in them where it lies in
    // the window: what the raster engine draws depends a shade on where on its device it draws.
    const QPoint offset = widget->mapTo(widget->window(), QPoint(0, 0));
    const QSize device = widget->window()->size();
    if (shown != m_area || offset != m_offset || !qFuzzyCompare(ratio, m_ratio) || m_image.isNull()
        || m_image.size() != device * ratio) {
        m_area = shown;
        m_offset = offset;
        m_ratio = ratio;
        m_valid = QRegion();
        if (!allocate(device, ratio))
            return false;
    }
    if (!m_area.contains(exposed.boundingRect()))
        return false;

    if (starting) {
        // What the window holds is what the view painted, but where it is about to be
        // painted again and where the moving item was painted. An item never painted left
        // the window as it was where the view repaints on its behalf alone.
        const bool unpainted = m_hasUnpainted && m_hidden == moving && viewTransform == m_unpaintedTransform
            && offset == m_unpaintedOffset && keepsRepainted(widget);
        const QRegion stale = unpainted ? exposed - m_unpainted : exposed + subtreeArea(moving, viewTransform);
        m_valid = bareForeground && takeFromWindow(widget) ? QRegion(m_area) - stale : QRegion();
    } else {
        // What the view asks for beyond the drawn item's places has changed otherwise.
        const QRegion expected = m_asked + drawnItemArea();
        m_valid -= exposed - expected;
    }
    m_asked = QRegion();
    m_unpainted = QRegion();
    m_hasUnpainted = false;

    // The moving item uncovers a little at each move, along its edges: each missing part is
    // painted with a margin, so that the next few moves find it already there. After the
    // release only what is missing is painted.
    QRegion missing;
    if (m_released) {
        missing = exposed - m_valid;
    } else {
        for (const QRect& part : exposed - m_valid)
            missing += part.adjusted(-Margin, -Margin, Margin, Margin) & m_area;
        missing -= m_valid;
    }
    if (!missing.isEmpty()) {
        if (!paintStill(scene, missing, background))
            return false;
        m_valid += missing;
    }
    return true;
}

bool DragLayer::allocate(QSize size, qreal ratio)
{
    // Images of the size asked for are kept from the last drag: made afresh, each drag's
    // first paint would pay for their memory page by page.
    if (!m_image.isNull() && !m_scratch.isNull() && m_image.size() == size * ratio) {
        m_image.setDevicePixelRatio(ratio);
        m_scratch.setDevicePixelRatio(ratio);
        return true;
    }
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
    const QImage* window = windowImage(widget);
    if (!window || !qFuzzyCompare(window->devicePixelRatio(), m_ratio))
        return false;
    const QPoint at = widget->mapTo(widget->window(), m_area.topLeft());
    const QRect source(QPointF(at * m_ratio).toPoint(), pixels(m_area).size());
    if (!window->rect().contains(source))
        return false;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(m_area.translated(-origin())), *window, QRectF(source));
    return true;
}

QRect DragLayer::pixels(const QRect& area) const
{
    const QRectF logical(area.translated(-origin()));
    return QRectF(logical.topLeft() * m_ratio, logical.size() * m_ratio).toAlignedRect();
}

QRegion DragLayer::clipFor(const QRect& area) const
{
    // The raster engine cuts lines at the bounds of the clip, and where it cuts one shifts
    // its pixels by a shade, along all of it when it is slanted. A whole repaint cuts at the
    // edges of what shows: with a pixel in two corners of that, the clip's bounds are the
    // same, and so are the cuts.
    const QRect corner(0, 0, 1, 1);
    return (QRegion(area & m_area) + corner.translated(m_area.topLeft()) + corner.translated(m_area.bottomRight()))
        .translated(-origin());
}

QPoint DragLayer::origin() const
{
    return -m_offset;
}

QTransform DragLayer::toImage() const
{
    return m_transform * QTransform::fromTranslate(-origin().x(), -origin().y());
}

QRegion DragLayer::drawnItemArea() const
{
    QGraphicsItem* item = m_moving ? m_moving : (m_drawn ? m_drawnItem : nullptr);
    return item ? subtreeArea(item, m_transform) : QRegion();
}

void DragLayer::paintItem(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, const QRect& area,
    bool within) const
{
    // Each item is painted under a clip whose bounds are those of all that shows, as a whole
    // repaint's are: the raster engine cuts lines at the bounds of the clip, and where it
    // cuts one shifts its pixels by a shade, along all of it when it is slanted. Two things
    // come out as a whole repaint only under a clip of their own. A transformed picture is
    // sampled along each span from where the span begins: it is painted over whole rows of
    // what shows. A shape that clips its item cuts the item's lines at the bounds of the clip
    // and the shape together: it is painted under the clip of all that shows.
    const QTransform view = toImage();
    const QRect device = area.translated(-origin());
    if (qgraphicsitem_cast<QGraphicsPixmapItem*>(item)) {
        // Moved by whole pixels the picture is copied, and any span will do.
        const QTransform placed = item->deviceTransform(view);
        const bool copied = placed.type() <= QTransform::TxTranslate && placed.dx() == std::round(placed.dx())
            && placed.dy() == std::round(placed.dy());
        const QRect rows = copied ? area : QRect(m_area.left(), area.top(), m_area.width(), area.height());
        QPainter& p = painter.unclipped();
        p.save();
        p.setClipRegion(QRegion(rows.translated(-origin())));
        paintAsTheView(&p, item, scene, m_widget, view, device, opacityOf(item));
        p.restore();
    } else if (item->flags() & QGraphicsItem::ItemClipsToShape) {
        QPainter& p = painter.unclipped();
        p.save();
        p.setClipRegion(clipFor(m_area));
        paintAsTheView(&p, item, scene, m_widget, view, device, opacityOf(item));
        p.restore();
    } else {
        // Within the area the item is cut nowhere, whatever the bounds of the clip: a plain
        // rectangle clips it as all that shows would, and takes the raster engine's quicker road.
        QPainter& p = painter.clippedTo(within ? QRegion((area & m_area).translated(-origin())) : clipFor(area));
        p.save();
        paintAsTheView(&p, item, scene, m_widget, view, device, opacityOf(item));
        p.restore();
    }
}

bool DragLayer::paintStill(QGraphicsScene* scene, const QRegion& area, const Painting& background)
{
    const QRect bounds = area.boundingRect();
    // Antialiased edges reach a pixel or two past the bounds, as the view allows for.
    const QRectF sceneArea = m_transform.inverted().mapRect(QRectF(bounds.adjusted(-2, -2, 2, 2)));
    const QList<QGraphicsItem*> found = scene->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder,
        m_transform);
    // Each item that shows in one of the parts is painted once, under a clip of all of them.
    QList<QGraphicsItem*> still;
    bool overMoving = false;
    for (QGraphicsItem* item : found) {
        if (isMoving(item)) {
            overMoving = true;
            continue;
        }
        if (!paints(item) || !area.intersects(viewArea(item, m_transform)))
            continue;
        bool touches = false;
        for (const QRect& part : area)
            touches = touches || !passesBy(item, m_transform, part);
        if (!touches)
            continue;
        // The moving item is painted over the image: nothing may lie over it.
        if (overMoving || !paintedPlainly(item))
            return false;
        still << item;
    }

    const QRect target = bounds.translated(-origin());
    LayerPainter painter(m_scratch, m_hints);
    QRegion clip;
    for (const QRect& part : area)
        clip += clipFor(part);
    {
        QPainter& p = painter.clippedTo(clip);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(target, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The background and the foreground are given all that shows, as in a whole repaint:
        // the lines and edges they draw then end where a whole repaint ends them.
        p.save();
        p.setWorldTransform(toImage());
        background(&p, m_area);
        p.restore();
    }
    for (QGraphicsItem* item : qAsConst(still))
        paintItem(painter, item, scene, bounds, false);
    painter.end();
    for (const QRect& part : area)
        copyPixels(m_image, m_scratch, pixels(part));
    return true;
}

void DragLayer::paint(QPainter* painter, QGraphicsScene* scene, const QRegion& exposed, const Painting& foreground)
{
    const QRect bounds = exposed.boundingRect();
    for (const QRect& part : exposed)
        copyPixels(m_scratch, m_image, pixels(part));
    LayerPainter composed(m_scratch, painter->renderHints());
    if (m_moving) {
        paintSubtree(composed, m_moving, scene, bounds, bounds.contains(subtreeBounds(m_moving, m_transform)));
        // The item may have changed without the view's knowing (the view replays the last
        // move when it zooms): where it was painted is repainted when it moves next.
        if (m_moving == m_hidden)
            m_footprint += subtreeFootprint(m_moving, m_transform) & bounds;
    }
    {
        QPainter& p = composed.clippedTo(clipFor(bounds));
        p.save();
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.setWorldTransform(toImage());
        foreground(&p, m_area);
        p.restore();
    }
    composed.end();

    // A part at a time, each under a clip of its own rectangle: the raster engine then blends
    // the rows of the part, where under a clip of many parts it walks all the bounds.
    painter->save();
    painter->resetTransform();
    painter->setOpacity(1);
    for (const QRect& part : exposed) {
        painter->setClipRect(part);
        painter->drawImage(QRectF(part), m_scratch, QRectF(pixels(part)));
    }
    painter->restore();
}

void DragLayer::paintSubtree(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, const QRect& area,
    bool within)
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
        paintSubtree(painter, child, scene, area, within);
    }
    const QRect shown = paints(item) ? viewArea(item, m_transform) & area : QRect();
    if (!shown.isEmpty()) {
        paintItem(painter, item, scene, area, within);
        m_movingPainted += shown;
    }
    for (; i < children.size(); ++i)
        paintSubtree(painter, children.at(i), scene, area, within);
}

QRegion DragLayer::takeMovingPainted()
{
    const QRegion painted = std::exchange(m_movingPainted, QRegion());
    m_asked += painted;
    return painted;
}

bool DragLayer::isMoving(const QGraphicsItem* item) const
{
    return m_moving && (item == m_moving || m_moving->isAncestorOf(item));
}

QRegion DragLayer::release(QGraphicsScene* scene)
{
    if (!isDrawing())
        return QRegion();
    QRegion shown = std::exchange(m_movingPainted, QRegion());
    if (m_drawn) {
        // The finished item joins the image, painted once over the rest as a whole repaint
        // paints it: it is the newest item, over all others.
        LayerPainter painter(m_image, m_hints);
        paintSubtree(painter, m_moving, scene, m_area, false);
        painter.end();
        m_movingPainted = QRegion();
    } else if (!dynamic_cast<QObject*>(m_moving)) {
        // An item whose end the layer cannot follow is painted afresh where it showed.
        m_valid -= shown;
    }
    m_asked += shown;
    m_moving = nullptr;
    m_released = true;
    return shown;
}

QRegion DragLayer::footprint(const QGraphicsItem* item, const QTransform& view)
{
    return subtreeFootprint(item, view);
}

QRegion DragLayer::hide(QGraphicsItem* item, const QTransform& view, QWidget* widget, bool unpainted)
{
    QRegion changed = show();
    m_hidden = item;
    m_hiddenObject = dynamic_cast<QObject*>(item);
    m_hiddenOpacity = item->opacity();
    item->setOpacity(0);
    m_footprint = subtreeFootprint(item, view);
    // Where something else was shown again nothing is known of what the window holds.
    m_hasUnpainted = unpainted && widget && !m_active && changed.isEmpty();
    if (m_hasUnpainted) {
        m_unpainted = m_footprint;
        m_unpaintedTransform = view;
        m_unpaintedOffset = widget->mapTo(widget->window(), QPoint(0, 0));
    }
    changed += m_footprint;
    m_asked += changed;
    return changed;
}

QRegion DragLayer::hiddenMoved(const QTransform& view)
{
    if (!m_hidden)
        return QRegion();
    const QRegion now = hiddenAlive() ? subtreeFootprint(m_hidden, view) : QRegion();
    QRegion changed = m_footprint + now;
    m_footprint = now;
    m_asked += changed;
    // Moved before its first paint, the item is still painted nowhere.
    if (m_hasUnpainted && view == m_unpaintedTransform)
        m_unpainted += now;
    else
        m_hasUnpainted = false;
    return changed;
}

QRegion DragLayer::show()
{
    // Shown to the scene, the item is painted as any other.
    m_hasUnpainted = false;
    m_unpainted = QRegion();
    if (!m_hidden)
        return QRegion();
    QRegion changed = m_footprint;
    if (hiddenAlive())
        m_hidden->setOpacity(m_hiddenOpacity);
    m_hidden = nullptr;
    m_hiddenObject = nullptr;
    m_footprint = QRegion();
    m_asked += changed;
    return changed;
}

bool DragLayer::hiddenAlive() const
{
    return m_hidden && m_hiddenObject;
}

qreal DragLayer::opacityOf(const QGraphicsItem* item) const
{
    // While it is hidden the item's own opacity is 0: it and its children are painted with
    // the opacity it has otherwise.
    if (!hiddenAlive() || (item != m_hidden && !m_hidden->isAncestorOf(item)))
        return item->effectiveOpacity();
    qreal opacity = m_hiddenOpacity;
    for (const QGraphicsItem* up = item; up && up != m_hidden; up = up->parentItem())
        opacity *= up->opacity();
    if (const QGraphicsItem* parent = m_hidden->parentItem())
        opacity *= parent->effectiveOpacity();
    return opacity;
}

void DragLayer::finish()
{
    // The images stay for the next drag (see allocate); what they hold is let go.
    m_unpainted = QRegion();
    m_hasUnpainted = false;
    m_area = QRect();
    m_valid = QRegion();
    m_movingPainted = QRegion();
    m_asked = QRegion();
    m_widget = nullptr;
    m_moving = nullptr;
    m_drawn = nullptr;
    m_drawnItem = nullptr;
    m_active = false;
    m_released = false;
}
