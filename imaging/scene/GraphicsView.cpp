#include "imaging/scene/GraphicsView.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneItemBase.h"
#include "imaging/processing/Adjustment.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/ItemPainting.h"
#include "imaging/scene/LayerPainter.h"
#include "imaging/scene/MeasurementsScene.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsItem>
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
    setWindowFlags(Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (qobject_cast<MeasurementsScene*>(scene)) {
        // The view repaints what the scene names in changed() itself, nothing more.
        setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        connect(scene, &QGraphicsScene::changed, this, &GraphicsView::sceneChanged);
    } else {
        // One rectangle per repaint: under a rectangular clip the raster engine cuts every
        // line to it before drawing, where a clip of many small rectangles makes it walk each
        // line whole.
        setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    }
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

MeasurementsScene* GraphicsView::measuringScene() const
{
    return qobject_cast<MeasurementsScene*>(scene());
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

Adjustment* GraphicsView::getAdjustment()
{
    if (!adjustment && !adjustmentRemoved)
        adjustment = new Adjustment(this);
    return adjustment;
}

void GraphicsView::showAdjustment()
{
    CV_TRACE();
    if (Adjustment* dialog = getAdjustment())
        dialog->showDialog();
}

void GraphicsView::newAdjustment()
{
    CV_TRACE();
    delete adjustment;
    adjustmentRemoved = false;
    adjustment = new Adjustment(this);
    adjustment->reset();
    adjustment->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
}

void GraphicsView::removeAdjustment()
{
    CV_TRACE();
    delete adjustment;
    adjustment = nullptr;
    adjustmentRemoved = true;
}

void GraphicsView::resetAdjustment()
{
    CV_TRACE();
    // One not made yet starts as reset.
    if (adjustment)
        adjustment->reset();
}

void GraphicsView::setClaheChecked(bool state)
{
    CV_TRACE() << state;
    if (Adjustment* dialog = getAdjustment())
        dialog->setClahe(state);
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
        showDrawn();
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
    // A key may change other items (undo, delete): the item being drawn is painted as they
    // are from here on.
    showDrawn();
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
    showDrawn();
    if (QGraphicsScene* s = scene())
        QCoreApplication::sendEvent(s, event);
}

void GraphicsView::takeSceneChanges()
{
    if (QGraphicsScene* s = scene())
        QCoreApplication::sendPostedEvents(s, QEvent::MetaCall);
}

void GraphicsView::passOver(const std::function<void()>& change)
{
    // What else waits is told first; then the change alone.
    takeSceneChanges();
    change();
    passingOver = true;
    takeSceneChanges();
    passingOver = false;
}

void GraphicsView::sceneChanged(const QList<QRectF>& rects)
{
    MeasurementsScene* s = measuringScene();
    if (!s || passingOver)
        return;
    still.setView(viewportTransform(), devicePixelRatioF(), renderHints());
    viewport()->update(still.sceneChanged(s, rects));
}

void GraphicsView::watchWindow()
{
    QWidget* shown = window();
    if (shown == watchedWindow)
        return;
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = shown;
    shown->installEventFilter(this);
}

bool GraphicsView::eventFilter(QObject* watched, QEvent* event)
{
    // A paint that came before the scene told a change would show the tiles as they were.
    if (watched == watchedWindow && event->type() == QEvent::UpdateRequest && measuringScene())
        takeSceneChanges();
    return QGraphicsView::eventFilter(watched, event);
}

void GraphicsView::hideDrawn(QGraphicsItem* item)
{
    showDrawn();
    // The opacity alone changes: the still picture lets go of the item itself.
    MeasurementsScene* s = measuringScene();
    hiddenIsNew = s && item == s->itemBeingDrawn();
    QRegion changed;
    passOver([&] { changed = dragLayer.hide(item, viewportTransform()); });
    still.setView(viewportTransform(), devicePixelRatioF(), renderHints());
    viewport()->update(changed + still.itemChanged(item));
}

void GraphicsView::showDrawn()
{
    if (!dragLayer.isHiding())
        return;
    QGraphicsItem* item = dragLayer.hidden();
    QRegion changed;
    passOver([&] { changed = dragLayer.show(); });
    if (item) {
        still.setView(viewportTransform(), devicePixelRatioF(), renderHints());
        MeasurementsScene* s = measuringScene();
        // A line moved in Select mode lies among the others, under some of them where they
        // are many: the look for them costs a search of every item there, and where they
        // are few its pixels are soon painted again.
        if (!s || !hiddenIsNew || !still.paintOver(s, viewport(), item))
            changed += still.itemChanged(item);
    }
    viewport()->update(changed);
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    MeasurementsScene* s = measuringScene();
    QGraphicsView::mousePressEvent(event);
    if (SceneItemBase* drawn = s ? s->itemBeingDrawn() : nullptr)
        hideDrawn(drawn);
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    MeasurementsScene* s = measuringScene();
    SceneItemBase* dragged = s ? s->itemBeingDrawn() : nullptr;
    if (!dragged && s)
        dragged = s->itemBeingMoved();
    if (dragged) {
        // Shown meanwhile (a shortcut, the focus gone), or not moved yet: hidden.
        if (dragLayer.hidden() != dragged)
            hideDrawn(dragged);
        // The move changes the hidden item alone, which the view paints where it was and is.
        passOver([&] { QGraphicsView::mouseMoveEvent(event); });
        paintMove();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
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
    MeasurementsScene* s = measuringScene();
    // The release finishes the hidden item alone: the view learns of it when it shows it.
    if (s && s->releaseChangesDrawnItemAlone() && dragLayer.hidden() == s->itemBeingDrawn())
        passOver([&] { QGraphicsView::mouseReleaseEvent(event); });
    else
        QGraphicsView::mouseReleaseEvent(event);
    if (!s || (!s->itemBeingDrawn() && !s->itemBeingMoved())) {
        takeMove();
        showDrawn();
    }
}

void GraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // Qt's own scroll repaints nothing under the view's update mode.
    if (measuringScene())
        viewport()->update();
}

void GraphicsView::paintEvent(QPaintEvent* event)
{
    MeasurementsScene* s = measuringScene();
    if (!s) {
        QGraphicsView::paintEvent(event);
        return;
    }
    watchWindow();
    const QTransform view = viewportTransform();
    const QRect visible = viewport()->visibleRegion().boundingRect();
    const QRegion exposed = event->region();
    // A transform changed by what did not ask for all of the view (a resize, a scroll range
    // gone): the rest follows.
    if (view != shownTransform && !(QRegion(visible) - exposed).isEmpty())
        viewport()->update(visible);
    // A new background: every tile shows the old one.
    if (backgroundBrush() != shownBackground) {
        still.clear();
        shownBackground = backgroundBrush();
    }
    still.setView(view, devicePixelRatioF(), renderHints());
    const auto background = [this](QPainter* painter, const QRectF& sceneArea) {
        drawBackground(painter, sceneArea);
    };
    // An item being drawn is the newest: nothing may lie over it. One moved in Select mode is
    // drawn over the others until it is let go.
    QGraphicsItem* over = dragLayer.hidden() && dragLayer.hidden() == s->itemBeingDrawn() ? dragLayer.hidden() : nullptr;
    QRegion changed;
    StillTiles::Rendered rendered = still.ensure(s, viewport(), exposed, visible, background, over, changed);
    if (rendered == StillTiles::Rendered::OverItem) {
        // Something lies over the item being drawn: it is painted as the others.
        showDrawn();
        rendered = still.ensure(s, viewport(), exposed, visible, background, nullptr, changed);
    }
    // What changed beyond what this paint shows is painted next.
    viewport()->update(changed - exposed);
    const bool opaque = backgroundBrush().isOpaque();
    if (rendered == StillTiles::Rendered::Unplain) {
        showDrawn();
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
        QGraphicsView::paintEvent(event);
        shownTransform = view;
        return;
    }
    // Every pixel of the view comes from the tiles: nothing beneath need be painted first.
    if (viewport()->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);

    QGraphicsItem* drawn = dragLayer.hidden();
    const bool overlays = s->hasForeground();
    QRegion overlaid;
    if (overlays)
        overlaid = exposed;
    else if (drawn)
        overlaid = exposed & dragLayer.hiddenBounds(view);
    const auto overlay = [&](LayerPainter& painter, const QTransform& toDevice, const QRegion& part) {
        dragLayer.paint(painter, s, viewport(), view, toDevice, part);
        if (!overlays)
            return;
        QPainter& p = painter.unclipped();
        p.save();
        p.setFont(viewport()->font());
        p.setWorldTransform(view * toDevice);
        // The overlays are given the whole tile: the lines they draw end where they end in
        // every paint of it.
        drawForeground(&p, (view * toDevice).inverted().mapRect(QRectF(painter.image().rect())));
        p.restore();
    };
    QPainter painter(viewport());
    still.compose(&painter, exposed, overlaid, overlay, opaque);
    painter.end();
    still.keepNear(visible);
    if (drawn)
        lastDragPaint.start();
    shownTransform = view;
}
