/*
 * Puts a view into a scroll area so that a test sees a picture through a viewport of an exact
 * size. The constructor styles the view, hands it to the area, shows it and corrects the area's
 * size, stopping the run if that fails. Zooming and scrolling then process events before they
 * return, so the new geometry is in force for the next step.
 */
#include "tests/imaging/support/MainViewArea.h"

#include "tests/imaging/support/LinesScene.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>

MainViewArea::MainViewArea(QGraphicsView* view, QSize picture, QSize shown, bool activate)
    : m_view(view)
    , m_picture(picture)
{
    lookAsMainView(*view);
    view->setFixedSize(picture);
    area.setWindowFlags(Qt::FramelessWindowHint);
    area.setFrameShape(QFrame::NoFrame);
    area.setContentsMargins(0, 0, 0, 0);
    area.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = area.palette();
    palette.setBrush(QPalette::Window, Qt::black);
    area.setPalette(palette);
    area.setAutoFillBackground(true);
    area.setWidget(view);
    area.resize(shown);
    area.setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    area.show();
    if (!QTest::qWaitForWindowExposed(&area))
        qFatal("the scroll area was not shown");
    // The scroll bars take their room from the viewport: the area grows by it.
    QCoreApplication::processEvents();
    // With bars 15 thick and 400 x 300 asked for, the viewport is 385 x 285, so the area grows to
    // 415 x 315.
    area.resize(shown + (shown - area.viewport()->size()));
    QCoreApplication::processEvents();
    if (area.viewport()->size() != shown)
        qFatal("the scroll area's viewport is not the size asked for");
}

void MainViewArea::zoom(double factor)
{
    m_view->scale(factor, factor);
    m_zoom *= factor;
    // Worked out from the unscaled picture, so rounding does not add up over several zooms.
    m_view->setFixedSize(qMax(1, int(m_picture.width() * m_zoom)), qMax(1, int(m_picture.height() * m_zoom)));
    QCoreApplication::processEvents();
}

void MainViewArea::scrollTo(QPoint at)
{
    area.horizontalScrollBar()->setValue(at.x());
    area.verticalScrollBar()->setValue(at.y());
    QCoreApplication::processEvents();
}
