#pragma once
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

// Where the graticule lies over the picture as the view shows it: centred on the scene,
// one graticule pixel per picture pixel, through the view's zoom and scroll. So it lines up
// with the picture whether that is shown at 1:1 from its top-left or zoomed to fit.
class GraticulePlacement
{
public:
    // viewportTransform: scene to viewport; sceneRect: the picture's rectangle in the
    // scene. The graticule's rectangle in viewport pixels.
    static QRect onViewport(const QTransform& viewportTransform, const QRectF& sceneRect, const QSize& graticule);
};
