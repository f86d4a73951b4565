#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/AppResources.h"
#include "framework/ui/Trace.h"

#include "ui_mainwindow.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui_MainWindow>())
{
    CV_TRACE();
    initAppResources();
    ui->setupUi(this);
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
