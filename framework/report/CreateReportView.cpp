/*
 * Turns mouse and wheel input over a header box into a signal or into a copy for the page. These
 * handlers never call the base class, so scene items see none of this input.
 */
#include "framework/report/CreateReportView.h"

#include "framework/report/ReportEventForwarding.h"
#include "framework/ui/Trace.h"

#include <QMouseEvent>

CreateReportView::CreateReportView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    CV_TRACE();
}

void CreateReportView::mousePressEvent(QMouseEvent* event)
{
    reportevents::forwardMouse(this, viewport(), event);
    // The page already has its copy; an ignored original would travel up the parents as well.
    event->accept();
}

void CreateReportView::mouseMoveEvent(QMouseEvent* event)
{
    reportevents::forwardMouse(this, viewport(), event);
    event->accept();
}

void CreateReportView::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE();
    if (event->button() == Qt::MiddleButton) {
        reportevents::forwardMouse(this, viewport(), event);
        event->accept();
        return;
    }
    emit released();
    event->accept();
}

void CreateReportView::wheelEvent(QWheelEvent* event)
{
    reportevents::forwardWheel(this, viewport(), event);
    event->accept();
}
