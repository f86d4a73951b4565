/*
 * Shows a picture fitted to the view and turns mouse input into clicks, zoom drags, pans and hover
 * reports. The wheel zooms by changing the view's transform; a dragged rectangle instead cuts the
 * picture and shows the cut as a new picture in a new scene. Two parallel lists remember each cut
 * and its offset in the whole picture, and zoomBack steps back through them. Every change of
 * picture goes through newScene and then updateScene, which drops all marks, so they have to be
 * added again afterwards. A scale of 0 means that no picture is fitted.
 */
#include "modules/dermatoscopy/bodymap/DermoView.h"

#include <QGraphicsPixmapItem>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/bodymap/BodyMapGeometry.h"
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"

namespace {
// Zooming out divides by the same factor, so equal steps in and out lead back to the same scale,
// apart from rounding.
constexpr double kWheelStep = 1.15;
// Wheel steps multiply the scale; rounding must not keep the way back to the fit shut.
constexpr double kScaleTolerance = 1e-9;
}

DermoView::DermoView(QWidget* parent)
    : QGraphicsView(parent)
{
    // Qt 5.15 draws high-quality antialiasing with the plain hint.
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignHCenter);
    // Moves without a button down ask for a mole's history.
    viewport()->setMouseTracking(true);
    // An empty scene from the start gives marks and clicks something to work on before the first
    // picture arrives.
    bodyScene = new BodyMapScene(this);
    setScene(bodyScene);
}

DermoView::~DermoView() = default;

// Starts both lists afresh with the whole picture at offset (0, 0), the entry that zoomBack never
// removes.
void DermoView::newImage(const QPixmap& picture)
{
    CV_TRACE() << picture.size();
    newScene();
    pixmapList = {picture};
    updateScene(picture);
    offset = QPointF(0, 0);
    offsetList = {offset};
}

// Takes coordinates of the whole picture and subtracts the offset of the shown cut: with offset
// (100, 50), a mole at (130, 90) is drawn at (30, 40). A mole outside the cut gets coordinates
// outside the picture.
void DermoView::hasImage(int x, int y, int flag)
{
    bodyScene->hasImage(int(x - offset.x()), int(y - offset.y()), flag);
}

void DermoView::addText(int x, int y, int number)
{
    // A count is shown from 2 upwards, so a single picture gets no label.
    if (number < 2)
        return;
    bodyScene->addText(int(x - offset.x()), int(y - offset.y()), number);
}

void DermoView::clearHasImage()
{
    bodyScene->clearHasImage();
}

// Unlike hasImage, it takes coordinates of the shown cut and does not apply the offset; the signal
// carries them unchanged.
void DermoView::drawPoint(int x, int y, bool announce)
{
    bodyScene->drawPoint(x, y);
    if (announce)
        emit sendDrawnPoint(x, y);
}

void DermoView::fillPoint(int x, int y)
{
    bodyScene->fillPoint(x, y);
}

QRect DermoView::markOnScreen(int x, int y) const
{
    const int span = BodyMapGeometry::span(bodyScene->getSceneWidth(), bodyScene->getSceneHeight());
    const double pen = BodyMapGeometry::penWidth(span);
    // The pen reaches half its width beyond the outline; a full width on each side leaves a margin
    // around the ring.
    const QRectF ring = BodyMapGeometry::cursorOutlineRect(x, y, span).adjusted(-pen, -pen, pen, pen);
    const QRect onViewport = mapFromScene(ring).boundingRect();
    return QRect(viewport()->mapToGlobal(onViewport.topLeft()), onViewport.size());
}

int DermoView::getCircleSize() const
{
    return bodyScene->getCircleSize();
}

// Drops the current cut and shows the one before it. The signal is emitted even when there was
// nothing to go back to.
void DermoView::zoomBack()
{
    CV_TRACE() << pixmapList.size();
    if (pixmapList.size() > 1) {
        offsetList.removeLast();
        pixmapList.removeLast();
        zoomRecImage(pixmapList.last());
        // Set before the signal, so that marks added in answer to it are placed with the offset of
        // the picture now shown.
        offset = offsetList.last();
    }
    emit rectangleDone();
}

void DermoView::zoomRec()
{
    CV_TRACE();
}

void DermoView::mousePressEvent(QMouseEvent* event)
{
    mousePressed = true;
    if (event->button() == Qt::RightButton) {
        // A right press is only noted here; its signal comes with the release.
        rightPressed = true;
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        lastPanPoint = event->pos();
        panning = true;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    const QPointF p = mapToScene(event->pos());
    rectStart = QPointF(int(p.x()), int(p.y()));
    // Made on every press that is neither right nor middle, since a click and a drag cannot be
    // told apart yet. The release removes it, either directly or together with the old scene.
    bodyScene->createRectangle();
}

void DermoView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = mapToScene(event->pos());
    if (!mousePressed) {
        // The picture itself is one item, so a second one under the mouse means a mark, the cursor
        // circle included.
        const bool overMark = items(event->pos()).size() > 1;
        emit mouseHoverEvent(int(p.x()), int(p.y()), event->globalPos().x(), event->globalPos().y(), overMark);
        return;
    }
    if (skipNextRelease || rightPressed)
        return;
    if (panning) {
        if (lastPanPoint.isNull())
            return;
        // Both points are mapped before the centre moves, so the picture follows the mouse: at
        // scale 0.5, 30 pixels to the right shift the centre 60 scene units to the left.
        const QPointF delta = mapToScene(lastPanPoint) - p;
        lastPanPoint = event->pos();
        setCenter(currentCenterPoint + delta);
        return;
    }
    // Below the threshold the rectangle is left as it was, so a drag that returns close to its
    // start keeps the last drawn one until the release, which then counts as a click.
    if (BodyMapGeometry::isZoomDrag(rectStart, p)) {
        const QRect r = BodyMapGeometry::dragRectangle(rectStart, p);
        bodyScene->drawRectangle(r.x(), r.y(), r.width(), r.height());
    }
}

void DermoView::mouseReleaseEvent(QMouseEvent* event)
{
    mousePressed = false;
    // Comes first, because the release that ends a double click must not also draw and announce a
    // point.
    if (skipNextRelease) {
        skipNextRelease = false;
        return;
    }
    const QPointF p = mapToScene(event->pos());
    if (rightPressed) {
        rightPressed = false;
        emit rightClickScene(p, QPointF(event->globalPos()));
        return;
    }
    if (panning) {
        setCursor(Qt::ArrowCursor);
        lastPanPoint = QPoint(0, 0);
        panning = false;
        return;
    }
    if (BodyMapGeometry::isZoomDrag(rectStart, p)) {
        const QRect r = BodyMapGeometry::dragRectangle(rectStart, p);
        // Adds the width and height itself, because QRect's right() and bottom() lie one less than
        // left plus width and top plus height.
        selectedZoomRec(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        return;
    }
    bodyScene->deleteRectangle();
    drawPoint(int(p.x()), int(p.y()), true);
}

void DermoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClickedSignal(event->globalPos().x(), event->globalPos().y());
    skipNextRelease = true;
    event->ignore();
}

// Scales around the mouse position and never goes below the fitted scale. Without a fitted picture
// it does nothing.
void DermoView::wheelEvent(QWheelEvent* event)
{
    if (currentScaleFactor == 0)
        return;
    const QPointF before = mapToScene(event->position().toPoint());
    const QPointF saved = currentCenterPoint;
    const double factor = event->angleDelta().y() >= 0 ? kWheelStep : 1 / kWheelStep;
    double next = currentScaleFactor * factor;
    // With a fit of 0.5, a step down from 0.575 lands near 0.5 and is set to it exactly; a further
    // step is refused. The exact value matters because resizeEvent compares the two scales with
    // ==.
    if (qAbs(next - fitScaleFactor) <= fitScaleFactor * kScaleTolerance)
        next = fitScaleFactor;
    else if (next < fitScaleFactor)
        return;
    applyScale(next);
    const QPointF after = mapToScene(event->position().toPoint());
    // Moving the centre by the shift of the scene point brings what was under the mouse back
    // there, as far as the clamping in setCenter allows.
    setCenter(saved + (before - after));
}

void DermoView::resizeEvent(QResizeEvent* event)
{
    // The whole picture follows the view's size; a zoomed-in one keeps its scale.
    if (fitScaleFactor != 0) {
        const bool wholePicture = currentScaleFactor == fitScaleFactor;
        fitScaleFactor = BodyMapGeometry::fitScale(sceneRect().size(), event->size());
        // A zoomed picture that would now be smaller than the new fit is raised to it, which keeps
        // the current scale from falling below the fit.
        if (wholePicture || currentScaleFactor < fitScaleFactor)
            applyScale(fitScaleFactor);
    }
    setCenter(mapToScene(viewport()->rect()).boundingRect().center());
    QGraphicsView::resizeEvent(event);
}

QSize DermoView::sizeHint() const
{
    return fittedSize.isValid() ? fittedSize : QGraphicsView::sizeHint();
}

void DermoView::setCenter(QPointF center)
{
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    // Stores the clamped centre, not the wanted one, so the next pan or wheel step starts from a
    // centre inside the limits instead of first working off an overshoot.
    currentCenterPoint = BodyMapGeometry::clampedCenter(center, visible, sceneRect());
    centerOn(currentCenterPoint);
}

void DermoView::applyScale(double factor)
{
    // An absolute transform keeps repeated wheel steps from drifting.
    setTransform(QTransform::fromScale(factor, factor));
    currentScaleFactor = factor;
}

// Deletes the old scene with its picture, marks and rectangle, so pointers to any of them are
// invalid afterwards. The scale of 0 tells updateScene to fit the next picture; until that call
// attaches it, the view does not show the new scene.
void DermoView::newScene()
{
    if (currentScaleFactor != 0)
        resetTransform();
    delete bodyScene;
    bodyScene = new BodyMapScene(this);
    currentScaleFactor = 0;
}

void DermoView::updateScene(const QPixmap& picture)
{
    bodyScene->addPixmap(picture)->setTransformationMode(Qt::SmoothTransformation);
    setScene(bodyScene);
    // Read while the picture is the only item, so it equals the picture's size; marks near the
    // edge would enlarge it.
    const QRectF rect = bodyScene->sceneRect();
    bodyScene->setSceneSize(int(rect.width()), int(rect.height()));
    const double w = rect.width();
    const double h = rect.height();
    if (currentScaleFactor != 0)
        return;
    const QSize viewSize = BodyMapGeometry::fittedViewSize(QSizeF(w, h));
    if (!viewSize.isValid()) {
        // Nothing to fit: the view keeps its size and neither zoom works.
        fitScaleFactor = 0;
        return;
    }
    // The fitted size where the window has room for it, down to half of it where it has
    // not (a laptop screen): the picture is then fitted into the smaller view.
    fittedSize = viewSize;
    setMinimumSize(viewSize / 2);
    setMaximumSize(viewSize);
    // Can run resizeEvent with the previous scene rectangle and fit scale, so rectangle, centre
    // and scale are all set after it.
    resize(viewSize);
    updateGeometry();
    // A fixed rectangle keeps marks that lie outside the picture from widening the area the view
    // can move over.
    setSceneRect(0, 0, w, h);
    setCenter(QPointF(w / 2, h / 2));
    const double factor = BodyMapGeometry::fitScale(QSizeF(w, h), size());
    applyScale(factor);
    fitScaleFactor = factor;
}

// Takes the corners in coordinates of the shown cut. Picture, offset and scene are all in place
// before rectangleDone goes out, so marks can be added in answer to it.
void DermoView::selectedZoomRec(int x1, int y1, int x2, int y2)
{
    CV_TRACE() << x1 << y1 << x2 << y2;
    // With no fitted picture there is nothing to cut, and the list of pictures may be empty; only
    // the drawn rectangle is removed.
    if (currentScaleFactor == 0) {
        bodyScene->deleteRectangle();
        return;
    }
    const int w = qAbs(x1 - x2);
    const int h = qAbs(y1 - y2);
    const QPixmap cut = pixmapList.last().copy(x1, y1, w, h);
    // Offsets add up across nested cuts: one at (100, 50) and a second at (20, 10) inside it give
    // (120, 60) in the whole picture. The list keeps these sums, so going back needs no
    // subtraction.
    offset += QPointF(x1, y1);
    offsetList.append(offset);
    pixmapList.append(cut);
    zoomRecImage(cut);
    emit rectangleDone();
}

// Fits the cut like a picture of its own, so the view takes on its aspect ratio and marks are
// sized by the cut's dimensions.
void DermoView::zoomRecImage(const QPixmap& picture)
{
    newScene();
    currentScaleFactor = 0;
    updateScene(picture);
}
