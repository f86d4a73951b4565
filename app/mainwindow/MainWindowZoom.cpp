#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::zoom(double step)
{
    CV_TRACE();
}

void MainWindow::zoomIn()
{
    CV_TRACE();
}

void MainWindow::zoomOut()
{
    CV_TRACE();
}

void MainWindow::zoomWheel(QPoint viewPos, QPoint parentPos, int delta)
{
    CV_TRACE();
}

void MainWindow::tableFunc(bool show)
{
    CV_TRACE();
}
