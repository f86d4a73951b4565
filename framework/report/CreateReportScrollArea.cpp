/*
 * Reserves a strip as tall as the menu bar's size hint above the viewport and lays the bar over it
 * again at each resize. Wheel turns leave as a signal and go no further.
 */
#include "framework/report/CreateReportScrollArea.h"

#include "framework/ui/Trace.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

CreateReportScrollArea::CreateReportScrollArea()
    : QScrollArea(nullptr)
{
    CV_TRACE();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CreateReportScrollArea::setMenuBar(QMenuBar* bar)
{
    m_menuBar = bar;
    bar->setParent(this);
    setViewportMargins(0, menuBarHeight(), 0, 0);
    placeMenuBar();
}

int CreateReportScrollArea::menuBarHeight() const
{
    return m_menuBar ? m_menuBar->sizeHint().height() : 0;
}

void CreateReportScrollArea::wheelEvent(QWheelEvent* event)
{
    CV_TRACE() << event->position();
    // The event lives only for the length of this call, so receivers need a direct connection, not
    // a queued one.
    emit scroll(event);
    event->accept();
}

void CreateReportScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeMenuBar();
}

void CreateReportScrollArea::placeMenuBar()
{
    if (!m_menuBar)
        return;
    const QRect inside = contentsRect();
    m_menuBar->setGeometry(inside.left(), inside.top(), inside.width(), menuBarHeight());
}
