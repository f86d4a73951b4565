#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::saveXYZValuesToFile(QString path)
{
    CV_TRACE();
}

void MainWindow::printFunc()
{
    CV_TRACE();
}

void MainWindow::previewFunc()
{
    CV_TRACE();
}

void MainWindow::print(QPrinter* printer)
{
    CV_TRACE();
}
