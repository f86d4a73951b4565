#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/AppResources.h"
#include "framework/ui/Trace.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    CV_TRACE();
    initAppResources();
    setWindowTitle(QStringLiteral("Corvane"));
}

MainWindow::~MainWindow()
{
    CV_TRACE();
}

void MainWindow::readSettings()
{
    CV_TRACE();
}

bool MainWindow::AppInit()
{
    CV_TRACE();
    return true;
}

void MainWindow::generateTree()
{
    CV_TRACE();
}
