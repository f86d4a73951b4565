#pragma once
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <functional>

class LayerPainter;
class QGraphicsItem;
class QGraphicsScene;
class QWidget;

// The still picture of a view of a measuring scene: its background and every item shown, kept
// in tiles of the view's pixels. Every paint of the view comes from the tiles, with what is
// drawn over them (the item being dragged, the overlays) painted tile by tile, so a repaint
// that changes no item strokes no line and no label again, and what any paint shows is what a
// paint of the whole view shows, pixel for pixel: each pixel of a tile is painted under a clip
// whose bounds are the tile's (see LayerPainter), whatever part of it is painted.
//
// The tiles of the last few view transforms are kept (a zoom step and back finds them), each
// set only where its view showed. What changed in the scene is let go in every set; the view
// says where (invalidate). Areas are in the view's coordinates.
class StillTiles
{
public:
    static constexpr int Side = 256;
    // Paints the view's background with the painter in scene coordinates, for `sceneArea`.
    using Background = std::function<void(QPainter* painter, const QRectF& sceneArea)>;
    // Paints over a tile's pixels within `part` (the tile's device pixels), `toDevice` mapping
    // the view's coordinates onto them.
    using Overlay = std::function<void(LayerPainter& painter, const QTransform& toDevice, const QRegion& part)>;

    enum class Rendered {
        Done,
        Unplain,   // an item there is painted in a way the tiles leave out
        OverItem   // an item there is stacked over the one drawn over the tiles
    };

    // The view the tiles are of from now on: its transform onto its coordinates and the
    // device's pixel ratio.
    void setView(const QTransform& view, qreal ratio, QPainter::RenderHints hints);
    // The scene changed in `area` of the present view; in every set kept, in `sceneArea`.
    void invalidate(const QRegion& area, const QRectF& sceneArea);
    // The scene changed in `sceneArea`, in every set kept.
    void invalidate(const QRectF& sceneArea);
    void clear();
    // Paints what the tiles lack of `area`, with all of `visible` that those tiles hold.
    // `over`, when given, is drawn over the tiles: nothing painted in them may lie over it.
    Rendered ensure(QGraphicsScene* scene, QWidget* widget, const QRegion& area, const QRect& visible,
        const Background& background, const QGraphicsItem* over);
    // Paints `area` with `target` (the widget's painter): the tiles' pixels, with `overlay`
    // painted over them where they meet `overlaid`. Opaque tiles are copied, not blended.
    void compose(QPainter* target, const QRegion& area, const QRegion& overlaid, const Overlay& overlay,
        bool opaque);
    // Lets go the tiles of the present view that lie away from `visible`.
    void keepNear(const QRect& visible);

private:
    struct Tile
    {
        QImage image;
        QRegion valid;
    };
    struct View
    {
        QTransform transform;
        qreal ratio = 1;
        QHash<quint64, Tile> tiles;
    };

    static quint64 keyOf(int column, int row);
    static QRect tileRect(int column, int row);
    // Maps the view's coordinates onto the device pixels of the tile at `tile`.
    QTransform toTile(const QRect& tile) const;
    QRegion toDevice(const QRegion& area, const QRect& tile) const;
    Tile& tileAt(int column, int row);
    bool allocate(QImage& image) const;

    QList<View> m_views;   // the present view first
    QPainter::RenderHints m_hints;
    QImage m_scratch;      // where parts are painted and composed before they are copied out
};
