/*
 * Works out overlay shapes purely from the sizes passed in; the line functions append to the
 * caller's buffer without clearing it.
 */
#include "imaging/scene/OverlayGeometry.h"

#include <QtMath>

namespace OverlayGeometry {

void gridLines(int W, int H, double g, const QRectF& exposed, LineBuffer& out)
{
    if (!qIsFinite(g) || g < 1)
        return;
    const int gi = int(g);
    // With W 640 and g 50, 320 % 50 - 25 = -5, so the lines at 295 and 345 straddle the centre,
    // 320.
    const double x0 = ((W / 2) % gi) - g / 2;
    const double y0 = ((H / 2) % gi) - g / 2;
    const double right = exposed.x() + exposed.width();
    const double bottom = exposed.y() + exposed.height();
    for (double x = x0; x < right; x += g)
        out.append(QLineF(x, exposed.top(), x, bottom));
    for (double y = y0; y < bottom; y += g)
        out.append(QLineF(exposed.left(), y, right, y));
}

void crosshairLines(int W, int H, LineBuffer& out)
{
    out.append(QLineF(W / 2 - W / 3, H / 2, W / 2 + W / 3, H / 2));
    out.append(QLineF(W / 2, H / 2 - H / 3, W / 2, H / 2 + H / 3));
}

QRect circleSquare(double sceneWidth, double sceneHeight)
{
    // The size is fixed, so a scene 300 wide gives x = -50 and the square overhangs it.
    return QRect(int(sceneWidth * 0.5 - 200), int(sceneHeight * 0.5 - 200), 400, 400);
}

}
