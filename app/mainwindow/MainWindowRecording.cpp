#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

void MainWindow::openRecord()
{
    CV_TRACE();
}

void MainWindow::closingRecordWidget()
{
    CV_TRACE();
}

void MainWindow::recordingDone(QString tempPath, QString fileName)
{
    CV_TRACE();
}

void MainWindow::saveVideoAs(QString iconName)
{
    CV_TRACE();
}

void MainWindow::saveAudioAs(QString iconName)
{
    CV_TRACE();
}

void MainWindow::deleteMarlowFile(QString path)
{
    CV_TRACE();
}
