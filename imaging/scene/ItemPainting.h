#pragma once
#include <QLineF>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <functional>

class LayerPainter;
class QGraphicsItem;
class QGraphicsScene;
class QWidget;

// How the view paints the items of its scene onto the images it keeps of them (the tiles of
// its still picture, the item being dragged over them): each item under its device transform,
// as QGraphicsView paints it, under the clip that gives its pixels as a paint of the whole
// image gives them. Areas are in the view's coordinates unless said otherwise.
class ItemPainting
{
public:
    // Whether the item's look comes from its own paint under its device transform alone: no
    // effect, item cache or untransformable item, and no parent clipping it.
    static bool plain(const QGraphicsItem* item);
    // Whether the item paints anything itself: groups hold their children's bounds, not their
    // own, and paint nothing.
    static bool paints(const QGraphicsItem* item);
    // The item's bounds with the pixels antialiasing adds.
    static QRect area(const QGraphicsItem* item, const QTransform& view);
    // The bounds of the item and its shown children.
    static QRect subtreeBounds(const QGraphicsItem* item, const QTransform& view);
    // Where the item and its shown children can leave pixels: the band along a line the view
    // only scales, the bounds of anything else.
    static QRegion footprint(const QGraphicsItem* item, const QTransform& view);
    // The same of an item with `bounds`, `device` mapping its coordinates onto the device's: a
    // line (stroked with `pen`), or anything else.
    static QRegion footprintOf(const QRectF& bounds, const QTransform& device, const QLineF& line, const QPen& pen);
    static QRegion footprintOf(const QRectF& bounds, const QTransform& device);
    // Where an item lies on the device, worked out once for the many areas it is tested
    // against: its area, and for a line the view only scales, the line and how far its pixels
    // reach from it.
    struct Placed
    {
        QRect area;          // see area()
        bool line = false;
        QLineF deviceLine;
        qreal reach = 0;
    };
    static Placed place(const QGraphicsItem* item, const QTransform& view);
    // Whether a line item paints nothing in `area`: its bounds cross the area, but a slanted
    // line passes by it. Never true of a line that could touch a pixel of the area.
    static bool passesBy(const Placed& placed, const QRect& area);
    // Whether the item may change a pixel of `part`.
    static bool touches(const Placed& placed, const QRegion& part);

    // Paints the item with `opacity` onto the image of `painter`, `toDevice` mapping the scene
    // onto its pixels, changing no pixel of `part` (device pixels; empty: the whole image) that
    // a paint of the whole image would give otherwise.
    static void paint(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
        const QTransform& toDevice, const QRegion& part, qreal opacity);
    // Paints the item and its shown children in stacking order, as the view paints them, each
    // with the opacity `opacity` gives it, over all of the image, of which the caller keeps
    // only `kept` (device pixels): the items that cannot touch it are passed over.
    static void paintSubtree(LayerPainter& painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
        const QTransform& toDevice, const QRegion& kept, const std::function<qreal(const QGraphicsItem*)>& opacity);
    // The clip of a paint of `part` (device pixels) whose bounds are the whole image's.
    static QRegion clipWithin(const QRegion& part, const QRect& image);
};
