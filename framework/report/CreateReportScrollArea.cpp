#include "framework/report/CreateReportScrollArea.h"

#include "framework/ui/Trace.h"

#include <QScrollBar>
#include <QWheelEvent>

CreateReportScrollArea::CreateReportScrollArea()
    : QScrollArea(nullptr)
{
    CV_TRACE();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CreateReportScrollArea::wheelEvent(QWheelEvent* event)
{
    CV_TRACE() << event->position();
    emit scroll(event);
    event->accept();
}
