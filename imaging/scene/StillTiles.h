#pragma once
#include "imaging/scene/ItemLooks.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRegion>
#include <QSemaphore>
#include <QThreadPool>
#include <QTransform>

#include <functional>
#include <memory>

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
// set only where its view showed. The picture keeps the look of each item it holds
// (ItemLooks): where the scene says it changed the looks are compared, and only the pixels
// of the items whose look changed are let go, in every set. The view has the scene tell its
// changes before each paint. Areas are in the view's coordinates.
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
    // The scene says it changed in `rects` (scene coordinates): returns where the present view
    // shows something else now, to be repainted.
    QRegion sceneChanged(QGraphicsScene* scene, const QList<QRectF>& rects);
    // The same for a change of `item` and its children alone, the scene's word of it passed over.
    QRegion itemChanged(const QGraphicsItem* item);
    // Paints `item` and its children over the tiles of the present view where they hold what
    // lies beneath it, when nothing there lies over it: what a paint of those tiles afresh
    // gives. Its look is kept as it is now, and the other views let go of its pixels. False,
    // painting nothing, when something lies over it.
    bool paintOver(QGraphicsScene* scene, QWidget* widget, QGraphicsItem* item);
    void clear();
    // Paints what the tiles lack of `area`, with all of `visible` that those tiles hold.
    // `over`, when given, is drawn over the tiles: nothing painted in them may lie over it.
    // `changed` is where the present view shows something else than the tiles held (a change
    // the scene has not told yet, as a paint of its own can come before), to be repainted
    // beyond `area`.
    Rendered ensure(QGraphicsScene* scene, QWidget* widget, const QRegion& area, const QRect& visible,
        const Background& background, const QGraphicsItem* over, QRegion& changed);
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
    // A part of a tile to paint afresh, and what with.
    struct Task
    {
        Tile* tile = nullptr;
        QRect rect;                   // the tile's, in the view's coordinates
        QRegion need;                 // what is painted, in the view's coordinates
        bool whole = false;           // all of the tile
        QRegion part;                 // what is painted, in the tile's pixels, when not whole
        QTransform onTile;            // the scene onto the tile's pixels
        QList<QGraphicsItem*> still;  // bottom first
        bool anywhere = true;         // its items may be painted on any thread
        QImage scratch;               // where a part is painted before it is copied out
    };

    static quint64 keyOf(int column, int row);
    static QRect tileRect(int column, int row);
    // Maps the view's coordinates onto the device pixels of the tile at `tile`.
    QTransform toTile(const QRect& tile) const;
    QRegion toDevice(const QRegion& area, const QRect& tile) const;
    Tile& tileAt(int column, int row);
    bool allocate(QImage& image) const;
    void paintTask(Task& task, QGraphicsScene* scene, QWidget* widget, const QTransform& view,
        const Background& background) const;
    // The threads that paint beside this one.
    static int painterCount();
    bool paintTasks(QVector<Task>& tasks, QGraphicsScene* scene, QWidget* widget, const QTransform& view,
        const Background& background);
    // Lets go of the changed items' pixels in every set from `first` on; returns where in the
    // present view.
    QRegion letGo(const QVector<ItemLooks::Change>& changes, int first = 0);
    // The part of the scene the tiles of every set hold something of.
    QRectF heldSceneArea() const;

    QList<View> m_views;   // the present view first
    ItemLooks m_looks;
    // Released by each of the painters' threads as it ends its share of a paint.
    QSemaphore m_painted;
    // The threads that paint tiles beside the GUI thread, made when first wanted. They are
    // kept from paint to paint, with the fonts they loaded, and end only with the tiles, this
    // thread waiting for them: a thread that ends clears its font caches, which must never
    // happen while this thread draws with the same fonts.
    std::unique_ptr<QThreadPool> m_painters;
    QPainter::RenderHints m_hints;
    QImage m_scratch;      // where parts are painted and composed before they are copied out
};
