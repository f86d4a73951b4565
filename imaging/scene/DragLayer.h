#pragma once
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;
class QWidget;

// What a view shows of its scene while one item is drawn by dragging. Nothing else changes
// then, so everything else (the background and every other item) is painted once into an
// image, a part at a time as the moving item uncovers it, and each move repaints only the
// moving item over that image. Without it every move repaints every item under the moving
// one, which with thousands of measurements costs more than a frame.
// The image holds for one view transform and viewport size; the view owns the layer.
class DragLayer
{
public:
    using Background = std::function<void(QPainter*, const QRectF&)>;

    // Readies the layer for a paint of `exposed` (view coordinates) under `viewTransform`,
    // painting into the image what it lacks of `exposed`: `background` (called with the
    // view transform set, as a view's drawBackground) and the scene's items except `moving`
    // and its children, as the view would paint them on `widget`. A new transform or size
    // starts the image afresh. False when an item there is painted in a way this leaves out
    // (effects, item caches, untransformable items, children clipped to a parent): the view
    // then paints as usual.
    bool prepare(QGraphicsScene* scene, const QGraphicsItem* moving, QWidget* widget,
        const QTransform& viewTransform, QPainter::RenderHints hints, const QRegion& exposed,
        const Background& background);
    // Draws the kept image over `exposed`; the painter in view coordinates.
    void draw(QPainter* painter, const QRegion& exposed);
    // Paints the moving item and its children within `exposed`; the painter under the view
    // transform.
    void paintMoving(QPainter* painter, QGraphicsScene* scene, QWidget* widget, const QRegion& exposed);
    // Where the moving item was painted since the last call: the view repaints it before
    // the item changes, as it only knows the areas of items it painted itself.
    QRegion takeMovingPainted();
    // Whether `item` is the moving item or one of its children.
    bool isMoving(const QGraphicsItem* item) const;
    bool isActive() const { return m_active; }
    // Ends the drag: returns what was shown from the image, which the view repaints as usual
    // so that nothing of the kept image outlives the drag.
    QRegion finish();

private:
    void paintSubtree(QPainter* painter, QGraphicsItem* item, QGraphicsScene* scene, QWidget* widget,
        const QRect& area);
    bool paintStill(QGraphicsScene* scene, QWidget* widget, const QRect& area, QPainter::RenderHints hints,
        const Background& background);

    QImage m_image;
    QRegion m_valid;     // view coordinates painted into the image
    QRegion m_shown;     // view coordinates drawn from the image since the drag began
    QRegion m_movingPainted;
    QTransform m_transform;
    const QGraphicsItem* m_moving = nullptr;
    bool m_active = false;
    bool m_restarted = false;   // the view moved or changed size during the drag
};
