/*
 * Emits closing() before accepting the close event, so directly connected slots run before the
 * dock closes.
 */
#include "framework/cases/DatabaseDockWidget.h"

#include "framework/ui/Trace.h"

#include <QCloseEvent>

DatabaseDockWidget::DatabaseDockWidget(QWidget* parent)
    : QDockWidget(parent)
{
}

void DatabaseDockWidget::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    emit closing();
    event->accept();
}
