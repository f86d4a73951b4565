#include "capture/recording/RecordWindow.h"

RecordWindow::RecordWindow(CaptureThread* captureThread, QWidget* parent)
    : QDialog(parent)
    , captureThread(captureThread)
{
}

void RecordWindow::show(QString name, bool useModuleFolder)
{
    shownName = name;
    shownUseModuleFolder = useModuleFolder;
    QDialog::show();
}
