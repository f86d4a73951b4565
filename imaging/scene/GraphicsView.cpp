#include "imaging/scene/GraphicsView.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneItemBase.h"
#include "imaging/processing/Adjustment.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/MeasurementsScene.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

GraphicsView::GraphicsView(QGraphicsScene* scene)
    : QGraphicsView(scene)
{
    CV_TRACE();
    setStyleSheet(QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
    adjustment = new Adjustment(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    // One rectangle per repaint: under a rectangular clip the raster engine cuts every line to
    // it before drawing, where a clip of many small rectangles makes it walk each line whole.
    // With thousands of long measurement lines that is most of a repaint's cost.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    moveFrame.setSingleShot(true);
    moveFrame.setTimerType(Qt::PreciseTimer);
    connect(&moveFrame, &QTimer::timeout, this, [this] { takeMove(); });
}

GraphicsView::~GraphicsView()
{
    CV_TRACE();
    delete adjustment;
    CV_TRACE() << "exits";
}

GraphicsScene* GraphicsView::graphicsScene() const
{
    return qobject_cast<GraphicsScene*>(scene());
}

void GraphicsView::flipH(int state)
{
    CV_TRACE() << state;
    if (GraphicsScene* s = graphicsScene())
        s->flipH(state);
}

void GraphicsView::flipV(int state)
{
    CV_TRACE() << state;
    if (GraphicsScene* s = graphicsScene())
        s->flipV(state);
}

void GraphicsView::BW(int on)
{
    CV_TRACE() << on;
    if (GraphicsScene* s = graphicsScene())
        s->BW(on);
}

void GraphicsView::clahe(int on)
{
    CV_TRACE() << on;
    if (auto* s = qobject_cast<MeasurementsScene*>(scene()))
        s->clahe(on);
}

void GraphicsView::changeRGB(int red, int green, int blue, int brightness, int contrast)
{
    CV_TRACE() << red << green << blue << brightness << contrast;
    if (GraphicsScene* s = graphicsScene())
        s->changeRGB(red, green, blue, brightness, contrast);
}

void GraphicsView::showAdjustment()
{
    CV_TRACE();
    if (adjustment)
        adjustment->showDialog();
}

void GraphicsView::newAdjustment()
{
    CV_TRACE();
    delete adjustment;
    adjustment = new Adjustment(this);
    adjustment->reset();
    adjustment->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
}

void GraphicsView::removeAdjustment()
{
    CV_TRACE();
    delete adjustment;
    adjustment = nullptr;
}

void GraphicsView::resetAdjustment()
{
    CV_TRACE();
    if (adjustment)
        adjustment->reset();
}

void GraphicsView::setClaheChecked(bool state)
{
    CV_TRACE() << state;
    if (adjustment)
        adjustment->setClahe(state);
}

void GraphicsView::emitClaheChecked(bool state)
{
    emit claheCheckedChanged(state);
}

bool GraphicsView::event(QEvent* event)
{
    // A key's shortcut may show or save the scene elsewhere (Save Image, a snapshot): the
    // item being drawn is shown to the scene again first.
    if (event->type() == QEvent::ShortcutOverride)
        viewport()->update(dragLayer.show());
    return QGraphicsView::event(event);
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    const QPoint position = event->position().toPoint();
    CV_TRACE() << "Position:" << position;
    if (GraphicsScene* s = graphicsScene())
        s->clearSelection();
    // The dominant component of the turn, as a one-axis wheel delta.
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.y()) >= qAbs(angle.x()) ? angle.y() : angle.x();
    const QPoint parentPosition = mapToParent(position);
    emit zoomWheel(position, parentPosition, delta);
    QGraphicsView::wheelEvent(event);
}

void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE();
    // A key may change other items (undo, delete): they are painted afresh from here on.
    endDragLayer();
    QGraphicsView::keyPressEvent(event);
}

void GraphicsView::focusInEvent(QFocusEvent* event)
{
    // The standard handling repaints the whole view for a focus frame this view does not
    // draw: with thousands of measurements that is most of what bringing the window back
    // from minimised, or any change of the active window, costs. The scene is told as the
    // standard view tells it; none of its items takes keyboard or input-method input.
    if (QGraphicsScene* s = scene())
        QCoreApplication::sendEvent(s, event);
}

void GraphicsView::focusOutEvent(QFocusEvent* event)
{
    // Whatever takes the focus may show or save the scene: the item being drawn is shown to
    // it again.
    viewport()->update(dragLayer.show());
    if (QGraphicsScene* s = scene())
        QCoreApplication::sendEvent(s, event);
}

void GraphicsView::takeSceneChanges()
{
    if (QGraphicsScene* s = scene())
        QCoreApplication::sendPostedEvents(s, QEvent::MetaCall);
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    auto* s = qobject_cast<MeasurementsScene*>(scene());
    // What waits to be painted is painted first (the scene's changes handed to the view,
    // then the window's repaint): the window then shows all of the scene but what the press
    // changes, and an item the press makes is drawn over what it shows.
    if (s && !dragLayer.isActive()) {
        takeSceneChanges();
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    }
    QGraphicsView::mousePressEvent(event);
    // While an item is drawn by dragging, the view asks for a repaint of exactly what
    // changed: the drag layer then paints only that of the other items, where the rectangle
    // round it would take in all that lies between the new item and the scene's origin.
    if (SceneItemBase* drawn = s ? s->itemBeingDrawn() : nullptr) {
        // Opaque from the drag's first paint on (see paintEvent), the view finds there what
        // the window showed beneath the new item.
        if (backgroundBrush().isOpaque())
            viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
        viewport()->update(dragLayer.hide(drawn, viewportTransform(), viewport(), s->pressMadeItemAlone()));
        // What else the press changed reaches the view under the mode it was changed in.
        takeSceneChanges();
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    }
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // The moving item is about to change: where it was painted is painted again, unless it
    // is hidden from the scene and repainted where it was and is after the change.
    if (dragLayer.isDrawing() && !dragLayer.isHiding())
        viewport()->update(dragLayer.takeMovingPainted());
    QGraphicsView::mouseMoveEvent(event);
    if (dragLayer.isHiding())
        paintMove();
}

int GraphicsView::frameMs() const
{
    const QWindow* shown = window()->windowHandle();
    const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    return qRound(1000 / qBound<qreal>(30, rate, 240));
}

void GraphicsView::paintMove()
{
    const int frame = frameMs();
    const qint64 since = lastDragPaint.isValid() ? lastDragPaint.elapsed() : frame;
    if (since >= frame)
        takeMove();
    else if (!moveFrame.isActive())
        // The next move a frame on paints it with its own; the timer only when none comes.
        moveFrame.start(frame);
}

void GraphicsView::takeMove()
{
    moveFrame.stop();
    if (dragLayer.isHiding())
        viewport()->update(dragLayer.hiddenMoved(viewportTransform()));
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    auto* s = qobject_cast<MeasurementsScene*>(scene());
    if (!s || !s->itemBeingDrawn())
        endDragLayer();
}

void GraphicsView::endDragLayer()
{
    viewport()->update(dragLayer.show());
    if (dragLayer.isDrawing())
        viewport()->update(dragLayer.release(scene()));
}

void GraphicsView::paintEvent(QPaintEvent* event)
{
    auto* s = qobject_cast<MeasurementsScene*>(scene());
    SceneItemBase* moving = s ? s->itemBeingDrawn() : nullptr;
    if (!moving)
        endDragLayer();
    const QRegion exposed = event->region();
    const auto background = [this](QPainter* painter, const QRect& area) {
        drawBackground(painter, mapToScene(area).boundingRect());
    };
    const bool layered = s && (moving || dragLayer.isActive())
        && dragLayer.prepare(s, moving, viewport(), viewportTransform(), renderHints(), exposed, background,
            !s->hasForeground());
    if (layered) {
        if (moving)
            lastDragPaint.start();
        QPainter painter(viewport());
        painter.setRenderHints(renderHints());
        dragLayer.paint(&painter, s, exposed,
            [this](QPainter* p, const QRect& area) { drawForeground(p, mapToScene(area).boundingRect()); });
    } else {
        // The view paints the item again itself, from the next paint on.
        viewport()->update(dragLayer.show());
        QGraphicsView::paintEvent(event);
    }
    // While the layer paints, all it paints over the view is opaque when the background is:
    // the widgets beneath the view need not be painted before it at each move.
    const bool opaque = layered && moving && backgroundBrush().isOpaque();
    if (viewport()->testAttribute(Qt::WA_OpaquePaintEvent) != opaque) {
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        // A background that stopped being opaque meanwhile shows what lies beneath again.
        if (!opaque && !backgroundBrush().isOpaque())
            viewport()->update();
    }
    // The paint after the release was the layer's last: the view repaints as usual again.
    if (!moving) {
        dragLayer.finish();
        if (viewportUpdateMode() != QGraphicsView::BoundingRectViewportUpdate) {
            takeSceneChanges();
            setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
        }
    }
}
