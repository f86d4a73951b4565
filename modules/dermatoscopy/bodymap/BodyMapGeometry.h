#pragma once
#include <optional>

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Sizes and positions of the body-map marks and of the view's fit, zoom and pan.
// Every mark size follows s = width + height of the shown picture, in integer steps, so
// the marks keep their size relative to the picture whatever its resolution.
namespace BodyMapGeometry {

// The box the view fits a picture into.
constexpr int kFitWidth = 302;
constexpr int kFitHeight = 450;
// A left drag shorter than this in both directions is a click.
constexpr int kZoomDragThreshold = 40;
// Qt 5 accepts font weights up to 99 only.
constexpr int kMaxFontWeight = 99;

int span(int sceneWidth, int sceneHeight);

// Mole circle around (x, y), and its pen width.
QRectF moleCircleRect(int x, int y, int s);
double penWidth(int s);
// The cursor circle as an outline rings a mole circle; as a disc it has a mole circle's size.
QRectF cursorOutlineRect(int x, int y, int s);
// Radius of a mole circle in scene units.
int circleRadius(int s);

// The pen colour of a mole circle by its flag; none for values that are no flag.
std::optional<QColor> flagColour(int flag);

// Count label: its top-left corner beside the mole, and its font's point size and weight.
QPointF labelPosition(int x, int y, int s);
int labelPointSize(int s);
int labelWeight(int s);

// The view's fixed size for a picture: its aspect ratio inside the fit box. An empty
// picture gives an invalid size (the view keeps its own).
QSize fittedViewSize(QSizeF picture);
// The scale that shows the picture in a view of the given size; 0 for an empty picture.
double fitScale(QSizeF picture, QSize view);

// The rectangle spanned by a drag, from truncated coordinates, normalised.
QRect dragRectangle(QPointF start, QPointF end);
// Whether a drag is long enough to zoom.
bool isZoomDrag(QPointF start, QPointF end);

// The centre that keeps the visible area inside the picture.
QPointF clampedCenter(QPointF wanted, QRectF visible, QRectF sceneRect);

}
