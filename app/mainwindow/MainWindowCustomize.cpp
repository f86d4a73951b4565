#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::openColorDialogFont()
{
    CV_TRACE();
}

void MainWindow::changeColorOfFontIcon(QColor colour)
{
    CV_TRACE();
}

void MainWindow::openColorDialogItem()
{
    CV_TRACE();
}

void MainWindow::changeColorOfItem(QColor colour)
{
    CV_TRACE();
}

void MainWindow::aboutFunc()
{
    CV_TRACE();
}

void MainWindow::helpFunc()
{
    CV_TRACE();
}

void MainWindow::browseToWeb(QString link)
{
    CV_TRACE();
}
