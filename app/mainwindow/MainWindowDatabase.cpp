#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::decryptDatabase(QString baseName)
{
    CV_TRACE();
}

bool MainWindow::backupDatabase(QString path)
{
    CV_TRACE();
    return false;
}

void MainWindow::copiedDatabase()
{
    CV_TRACE();
}

void MainWindow::deleteACase(int caseId)
{
    CV_TRACE();
}

void MainWindow::closingDatabaseWidget()
{
    CV_TRACE();
}

void MainWindow::newCaseFunc()
{
    CV_TRACE();
}

void MainWindow::caseManagerFunc()
{
    CV_TRACE();
}

void MainWindow::addCaseForDatabase()
{
    CV_TRACE();
}

void MainWindow::openDatabaseManager()
{
    CV_TRACE();
}

void MainWindow::moveDatabaseWidget(QPointF offset)
{
    CV_TRACE();
}
