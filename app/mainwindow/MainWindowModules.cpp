#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::initCapilaryModule()
{
    CV_TRACE();
}

void MainWindow::dermatoscopyFunc()
{
    CV_TRACE();
}

void MainWindow::industryFunc()
{
    CV_TRACE();
}

void MainWindow::XYZModuleFunc()
{
    CV_TRACE();
}

void MainWindow::openCapiModule(int caseId)
{
    CV_TRACE();
}

void MainWindow::openDermoModule(int caseId)
{
    CV_TRACE();
}

void MainWindow::openIndustryModule(int caseId)
{
    CV_TRACE();
}

void MainWindow::openXYZModule(int caseId)
{
    CV_TRACE();
}

void MainWindow::checkDatabase()
{
    CV_TRACE();
}

void MainWindow::moduleClosed()
{
    CV_TRACE();
}

void MainWindow::dermoGrid()
{
    CV_TRACE();
}

void MainWindow::showHideDatabaseFunc()
{
    CV_TRACE();
}
