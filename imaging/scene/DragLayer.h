#pragma once
#include <QPointer>
#include <QRegion>
#include <QTransform>

class LayerPainter;
class QGraphicsItem;
class QGraphicsScene;
class QObject;
class QWidget;

// The item a view draws over its still picture while the user drags it into being. While it
// is drawn the scene need not learn of each of its changes: at every one it walks all its
// items (thousands of measurements) to find what changed and has the view repaint the
// changed item's bounds, which for a slanted line hold many times the pixels it covers. So
// the item is hidden from the scene by an opacity of 0, which also keeps it out of the still
// picture, and painted as it is over the picture (paint), and the view repaints where it can
// leave pixels (footprint) as it moves. Each call below returns what the view repaints on the
// item's behalf. The view owns the layer; the scene owns the item, which may go meanwhile.
class DragLayer
{
public:
    QRegion hide(QGraphicsItem* item, const QTransform& view);
    // After a change of the hidden item: where it was and is.
    QRegion hiddenMoved(const QTransform& view);
    // The hidden item's own opacity back; nothing while none is hidden.
    QRegion show();
    bool isHiding() const { return m_hidden != nullptr; }
    // The hidden item, while it is still there.
    QGraphicsItem* hidden() const;
    // Where the hidden item and its children lie now.
    QRect hiddenBounds(const QTransform& view) const;
    // Paints the hidden item and its children as they are, over a tile of the still picture
    // (see StillTiles::Overlay), `toDevice` mapping the view's coordinates onto its pixels.
    void paint(LayerPainter& painter, QGraphicsScene* scene, QWidget* widget, const QTransform& view,
        const QTransform& toDevice, const QRegion& part);
    // Where the item and its shown children can leave pixels, in view coordinates.
    static QRegion footprint(const QGraphicsItem* item, const QTransform& view);

private:
    // The opacity the item is painted with: the hidden item's own opacity as it is otherwise.
    qreal opacityOf(const QGraphicsItem* item) const;

    QGraphicsItem* m_hidden = nullptr;
    QPointer<QObject> m_hiddenObject;
    qreal m_hiddenOpacity = 1;
    // Where the item could leave pixels when last asked for or painted.
    QRegion m_footprint;
};
