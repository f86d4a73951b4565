#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::showCompareWindow()
{
    CV_TRACE();
}

void MainWindow::destroyCompareWindow()
{
    CV_TRACE();
}

void MainWindow::showCompareLiveWindow()
{
    CV_TRACE();
}

void MainWindow::destroyCompareLiveWindow()
{
    CV_TRACE();
}
