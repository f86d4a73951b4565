/*
 * Pure arithmetic for the body map, without state: BodyMapScene takes mark sizes from it,
 * DermoView the fit, drag and pan limits. Mark sizes use integer division, so they grow in steps
 * with the span s.
 */
#include "modules/dermatoscopy/bodymap/BodyMapGeometry.h"

#include <cmath>

namespace BodyMapGeometry {

int span(int sceneWidth, int sceneHeight)
{
    return sceneWidth + sceneHeight;
}

// For s = 1000 the side is 21 and the box starts 10.5 before x and y, which centres it on the
// point.
QRectF moleCircleRect(int x, int y, int s)
{
    const int size = s / 50 + 1;
    return QRectF(x - s / 100 - 0.5, y - s / 100 - 0.5, size, size);
}

// The division is done in integers first: 1000 gives 3.0, and a span below 400 gives 1.0.
double penWidth(int s)
{
    return s / 400 + 1.0;
}

QRectF cursorOutlineRect(int x, int y, int s)
{
    const int size = s / 40 + 1;
    return QRectF(x - s / 80 - 0.5, y - s / 80 - 0.5, size, size);
}

int circleRadius(int s)
{
    return (s / 50 + 1) / 2;
}

std::optional<QColor> flagColour(int flag)
{
    switch (flag) {
    case 0: return QColor(Qt::green);
    case 1: return QColor(Qt::blue);
    case 2: return QColor(Qt::black);
    case 4: return QColor(Qt::cyan);
    default: return std::nullopt;
    }
}

QPointF labelPosition(int x, int y, int s)
{
    return QPointF(x + (s / 40 + 1) / 2, y - s / 40 - 1);
}

int labelPointSize(int s)
{
    return (s / 35 + 1) / 2;
}

// The cap takes effect from s = 6965, where the point size reaches 100.
int labelWeight(int s)
{
    return qMin(labelPointSize(s), kMaxFontWeight);
}

QSize fittedViewSize(QSizeF picture)
{
    const double w = picture.width();
    const double h = picture.height();
    // Written as a negation so that NaN sizes are refused too.
    if (!(w > 0 && h > 0))
        return QSize();
    const double rx = w / kFitWidth;
    const double ry = h / kFitHeight;
    // The side that exceeds its limit more decides: 600 x 450 becomes 302 x 226, the fraction
    // being cut off.
    if (rx > ry)
        return QSize(kFitWidth, int(kFitWidth / w * h));
    return QSize(int(kFitHeight / h * w), kFitHeight);
}

double fitScale(QSizeF picture, QSize view)
{
    if (!(picture.width() > 0 && picture.height() > 0) || view.width() <= 0 || view.height() <= 0)
        return 0;
    const double sy = picture.height() / view.height();
    const double sx = picture.width() / view.width();
    double s = sx;
    if (sy > sx || (sy > 1 / sx && sy < 1))
        s = sy;
    return 1 / s;
}

QRect dragRectangle(QPointF start, QPointF end)
{
    const int x0 = qMin(int(start.x()), int(end.x()));
    const int x1 = qMax(int(start.x()), int(end.x()));
    const int y0 = qMin(int(start.y()), int(end.y()));
    const int y1 = qMax(int(start.y()), int(end.y()));
    // Built from corner and size, because a QRect made from two corners would be one unit wider
    // and higher.
    return QRect(QPoint(x0, y0), QSize(x1 - x0, y1 - y0));
}

// Either direction is enough, and exactly 40 already zooms: x from 10.9 to 50.1 is truncated to 10
// and 50.
bool isZoomDrag(QPointF start, QPointF end)
{
    const QRect r = dragRectangle(start, end);
    return r.width() >= kZoomDragThreshold || r.height() >= kZoomDragThreshold;
}

// The limits assume a scene rectangle that starts at (0, 0). With 200 of 1000 units visible, the
// centre may lie between 100 and 900, so a wanted 950 becomes 900.
QPointF clampedCenter(QPointF wanted, QRectF visible, QRectF sceneRect)
{
    const double left = visible.width() / 2;
    const double top = visible.height() / 2;
    const double right = left + sceneRect.width() - visible.width();
    const double bottom = top + sceneRect.height() - visible.height();
    if (left <= wanted.x() && wanted.x() <= right && top <= wanted.y() && wanted.y() <= bottom)
        return wanted;
    if (visible.contains(sceneRect))
        return sceneRect.center();
    return QPointF(qMax(left, qMin(right, wanted.x())), qMax(top, qMin(bottom, wanted.y())));
}

}
