#pragma once
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;
class QWidget;

// A painter on one of the drag layer's images that clips as a widget's painter clips: by the
// engine's system clip, with no clip of its own. The raster engine takes another road for a
// painter's own rectangular clip, where thin lines (a pen of a pixel or less on the screen)
// come out a shade apart from the window's; the system clip's bounds also bound where it cuts
// them, as a window's paint does. Pictures and items clipped to their shape are painted with
// a clip of their own instead (see DragLayer::paintItem). Begun again whenever the clip
// changes.
class LayerPainter
{
public:
    LayerPainter(QImage& image, QPainter::RenderHints hints);
    ~LayerPainter();
    LayerPainter(const LayerPainter&) = delete;
    LayerPainter& operator=(const LayerPainter&) = delete;

    // The painter clipped by the system clip `clip` (image coordinates).
    QPainter& clippedTo(const QRegion& clip);
    // The painter without a system clip, for a clip of the caller's own.
    QPainter& unclipped();
    void end();

private:
    QPainter& beginWith(const QRegion& deviceClip, bool system);

    QImage& m_image;
    QPainter m_painter;
    QPainter::RenderHints m_hints;
    QRegion m_clip;
    bool m_system = false;
};

// What a view shows of its scene while one item is drawn by dragging. Nothing else changes
// then, so everything else (the background and every other item) is kept in an image and
// each move repaints only the moving item over it. Without it every move repaints every
// item under the moving one, which with thousands of measurements costs more than a frame.
// The image covers only the part of the view that shows: in the main window the view is the
// whole zoomed picture inside a scroll area, at any zoom. At the start of a drag it is taken
// from what the window holds, which the view painted itself, or else it is painted a part at
// a time as the moving item uncovers it; it holds for one view transform and one visible
// part. At the release the finished item is painted once onto the image, which then shows
// what a whole repaint would, and the layer is let go at the next paint. Whatever else
// changes meanwhile is painted afresh where the view asks for it. Every part is painted as
// a whole repaint paints it, to the pixel. The moving item itself is kept from the scene's
// update machinery while it is drawn (see hide). The view owns the layer.
class DragLayer
{
public:
    // Paints the view's background or foreground with the painter in scene coordinates, for
    // `area` (the widget's coordinates) as the view's own paint maps what it exposes: the
    // lines the overlays draw end where they end there.
    using Painting = std::function<void(QPainter*, const QRect& area)>;

    // Readies the layer for a paint of `exposed` (coordinates of `widget`, the view's
    // viewport) under `viewTransform`, while `moving` is drawn or, with none, once it has
    // been released: what the image lacks of it is painted, `background` (called as a view's
    // drawBackground, with the view transform set) and the scene's items but `moving` and
    // its children, as the view would paint them on `widget`. At the start of a drag the
    // image is taken from the window when `bareForeground` says that the view paints nothing
    // over its items. A new transform or visible part starts the image afresh. False when the
    // layer cannot stand in for the view: an item there is painted in a way this leaves out
    // (effects, item caches, untransformable items, children clipped to a parent, an item
    // over the moving one), or the image cannot be made; the view then paints as usual.
    bool prepare(QGraphicsScene* scene, QGraphicsItem* moving, QWidget* widget, const QTransform& viewTransform,
        QPainter::RenderHints hints, const QRegion& exposed, const Painting& background, bool bareForeground);
    // Paints `exposed` with `painter` (the widget's, in widget coordinates): the kept image,
    // the moving item and its children, and `foreground` (as a view's drawForeground) over
    // them, as a whole repaint would show them there.
    void paint(QPainter* painter, QGraphicsScene* scene, const QRegion& exposed, const Painting& foreground);
    // Where the moving item was painted since the last call: the view repaints it before
    // the item changes, as it only knows the areas of items it painted itself.
    QRegion takeMovingPainted();
    // Whether `item` is the moving item or one of its children.
    bool isMoving(const QGraphicsItem* item) const;
    // Whether the layer stands in for the view: from the first paint of a drag to finish().
    bool isActive() const { return m_active; }
    // Whether an item is being drawn: from the first paint of a drag to release().
    bool isDrawing() const { return m_active && !m_released; }
    // Ends the drag: the finished item (unless it is gone) is painted onto the image. Returns
    // where it was painted last, which the view repaints from the image.
    QRegion release(QGraphicsScene* scene);
    // Ends the layer's part: the view paints as usual again. The images' memory is kept for
    // the next drag (two images of the window's size).
    void finish();

    // While an item is drawn by dragging, the scene need not learn of each of its changes:
    // at every one it walks all its items (thousands of measurements) to find what changed,
    // and asks the view to repaint the changed item's bounds, which for a slanted line hold
    // many times the pixels it covers. So the item is hidden from the scene by an opacity
    // of 0 while the layer paints it as it is, and the view repaints where it can leave
    // pixels (footprint) as it moves. Each call returns what the view repaints on its behalf.
    // `unpainted` says that the item was never painted and that where the view is asked to
    // repaint on its behalf nothing else changed since the window was last painted: there
    // the window still shows what lies beneath it, and the drag takes it from there.
    QRegion hide(QGraphicsItem* item, const QTransform& view, QWidget* widget = nullptr, bool unpainted = false);
    QRegion hiddenMoved(const QTransform& view);
    // The hidden item's own opacity back; nothing while none is hidden.
    QRegion show();
    bool isHiding() const { return m_hidden != nullptr; }
    // Where the item and its shown children can leave pixels, in view coordinates: the band
    // along a line the view only scales, the bounds of anything else.
    static QRegion footprint(const QGraphicsItem* item, const QTransform& view);

private:
    bool allocate(QSize size, qreal ratio);
    // Copies what the window shows of m_area from its backing store; false where that is not
    // an image the layer can read.
    bool takeFromWindow(QWidget* widget);
    // Paints the item and its children onto `painter` (an image of m_area), within `area`
    // (widget coordinates), as a whole repaint paints them; adds where it painted to m_movingPainted.
    // `within` says that the item lies wholly inside `area`.
    void paintSubtree(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, const QRect& area,
        bool within);
    // Paints `area` (widget coordinates) of the still image afresh: the background and the
    // items there but the moving one. False when an item there cannot be painted so.
    bool paintStill(QGraphicsScene* scene, const QRegion& area, const Painting& background);
    // Paints one item in `area` under the clip that gives its pixels there as a whole repaint.
    void paintItem(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, const QRect& area,
        bool within) const;
    // Device pixels of the images for `area`, in widget coordinates.
    QRect pixels(const QRect& area) const;
    // The clip of a paint that keeps `area`, in image coordinates.
    QRegion clipFor(const QRect& area) const;
    // Maps the view's coordinates onto the images.
    QTransform toImage() const;
    // The widget point at the images' top left corner: the window's.
    QPoint origin() const;
    // Where the item that was drawn lies now; none once it is gone.
    QRegion drawnItemArea() const;
    bool hiddenAlive() const;
    // The opacity the item is painted with: the hidden item's own opacity as it is otherwise.
    qreal opacityOf(const QGraphicsItem* item) const;

    QImage m_image;     // the background and the still items over m_area
    QImage m_scratch;   // where parts are painted and paints composed, before they are copied out
    QRect m_area;       // the part of the widget that showed when the image was begun
    QPoint m_offset;    // where the widget lies in its window
    qreal m_ratio = 1;
    QRegion m_valid;    // widget coordinates held by the image
    QRegion m_movingPainted;
    QRegion m_asked;    // what the view asked to repaint on the moving item's behalf since the last paint
    QTransform m_transform;
    QPainter::RenderHints m_hints;
    QWidget* m_widget = nullptr;
    QGraphicsItem* m_moving = nullptr;
    // The item being drawn and, after the release, the item that was: it may be deleted then.
    QPointer<QObject> m_drawn;
    QGraphicsItem* m_drawnItem = nullptr;
    bool m_active = false;
    bool m_released = false;
    // The item hidden from the scene's updates, and where it could leave pixels when last
    // asked for.
    QGraphicsItem* m_hidden = nullptr;
    QPointer<QObject> m_hiddenObject;
    qreal m_hiddenOpacity = 1;
    QRegion m_footprint;
    // Until the drag's first paint, where the view was asked to repaint for an item that
    // was never painted, under the view transform and at the widget's place in its window
    // of that time.
    QRegion m_unpainted;
    QTransform m_unpaintedTransform;
    QPoint m_unpaintedOffset;
    bool m_hasUnpainted = false;
};
