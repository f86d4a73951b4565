#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::openPreferences()
{
    CV_TRACE();
}

void MainWindow::applyPreferences(QList<bool> changed)
{
    CV_TRACE();
}

void MainWindow::applyDermoPreferences(QList<bool> changed)
{
    CV_TRACE();
}

void MainWindow::setLanguage()
{
    CV_TRACE();
}
