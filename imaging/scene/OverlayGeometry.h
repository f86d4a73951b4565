#pragma once
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QVarLengthArray>

// Geometry of the overlays painted over the picture (grid, crosshair, circle).
namespace OverlayGeometry {

using LineBuffer = QVarLengthArray<QLineF, 5000>;

// Grid lines of spacing g over a W x H picture, covering the exposed rectangle; the
// picture's centre falls mid-cell. Adds nothing when the integer part of g is below 1
// (or g is not finite): that part is used as a modulus.
void gridLines(int W, int H, double g, const QRectF& exposed, LineBuffer& out);

// Horizontal then vertical arm, each two thirds of the picture's width or height.
void crosshairLines(int W, int H, LineBuffer& out);

// Square of the centred circle of diameter 400.
QRect circleSquare(double sceneWidth, double sceneHeight);

}
