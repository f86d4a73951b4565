/*
 * Paints a pixmap over a graphics view's picture from a widget laid on the view's viewport. showOn
 * binds the view and the pixmap, the event filter keeps the widget as large as the viewport, and
 * each paint works out the place afresh from the view's current transform.
 */
#include "app/overlays/GraticuleOverlay.h"

#include "app/overlays/GraticulePlacement.h"

#include <QEvent>
#include <QGraphicsView>
#include <QPainter>

GraticuleOverlay::GraticuleOverlay(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void GraticuleOverlay::showOn(QGraphicsView* view, const QPixmap& graticule)
{
    // The filter leaves the former viewport first, so its resizes no longer reach this widget.
    if (m_view)
        m_view->viewport()->removeEventFilter(this);
    m_view = view;
    m_graticule = graticule;
    QWidget* viewport = view->viewport();
    setParent(viewport);
    viewport->installEventFilter(this);
    setGeometry(viewport->rect());
    // setParent hides a widget, so it has to be shown again.
    show();
    raise();
}

void GraticuleOverlay::paintEvent(QPaintEvent*)
{
    if (!m_view)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(
        GraticulePlacement::onViewport(m_view->viewportTransform(), m_view->sceneRect(), m_graticule.size()),
        m_graticule);
}

bool GraticuleOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view && watched == m_view->viewport() && event->type() == QEvent::Resize)
        setGeometry(m_view->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}
