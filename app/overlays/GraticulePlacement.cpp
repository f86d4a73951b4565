/*
 * Centres the graticule's rectangle in scene coordinates, then maps it and rounds outward to whole
 * viewport pixels.
 */
#include "app/overlays/GraticulePlacement.h"

QRect GraticulePlacement::onViewport(const QTransform& viewportTransform, const QRectF& sceneRect, const QSize& graticule)
{
    QRectF onScene(QPointF(0, 0), QSizeF(graticule));
    onScene.moveCenter(sceneRect.center());
    return viewportTransform.mapRect(onScene).toAlignedRect();
}
