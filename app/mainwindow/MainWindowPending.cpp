/*
 * Gives a group of MainWindow operations bodies that do no more than emit a trace. The bodies read
 * no argument, change no member themselves and do not call one another, so here the order of calls
 * does not matter and there is nothing to undo afterwards. Only backupDatabase() hands back an
 * outcome; a plain return from the others does not tell the caller that work was done.
 */
#include "app/mainwindow/MainWindow.h"

#include "framework/ui/Trace.h"

// Operations whose turn comes later: they only trace for now.

void MainWindow::zoom(double step)
{
    // The step is not read, so zero or a negative value takes the same path as any other.
    CV_TRACE();
}

// reopenCombinedModule() calls this first and dermatoscopyFunc() right after it.
void MainWindow::checkDatabase()
{
    CV_TRACE();
}

void MainWindow::decryptDatabase(QString baseName)
{
    CV_TRACE();
}

bool MainWindow::backupDatabase(QString path)
{
    CV_TRACE();
    // The fixed false tells a caller that tests the result that no backup exists at the path.
    return false;
}

void MainWindow::deleteMarlowFile(QString path)
{
    CV_TRACE();
}

void MainWindow::dermoGrid()
{
    CV_TRACE();
}

void MainWindow::openRecord()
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

void MainWindow::tableFunc(bool show)
{
    CV_TRACE();
}

void MainWindow::browseToWeb(QString link)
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

void MainWindow::showCompareWindow()
{
    CV_TRACE();
}

void MainWindow::showCompareLiveWindow()
{
    CV_TRACE();
}

// Releases nothing, so a second call, or a call with no window open, has the same effect as the
// first.
void MainWindow::destroyCompareLiveWindow()
{
    CV_TRACE();
}

void MainWindow::moveDatabaseWidget(QPointF offset)
{
    CV_TRACE();
}

void MainWindow::destroyCompareWindow()
{
    CV_TRACE();
}

void MainWindow::setLanguage()
{
    CV_TRACE();
}

// Does not go through zoom(), so a change to that body reaches neither this one nor zoomIn().
void MainWindow::zoomOut()
{
    CV_TRACE();
}

void MainWindow::zoomIn()
{
    CV_TRACE();
}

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

void MainWindow::initCapilaryModule()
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

void MainWindow::addCaseForDatabase()
{
    CV_TRACE();
}

void MainWindow::openDatabaseManager()
{
    CV_TRACE();
}

void MainWindow::industryFunc()
{
    CV_TRACE();
}

void MainWindow::moduleClosed()
{
    CV_TRACE();
}

void MainWindow::openXYZModule(int caseId)
{
    CV_TRACE();
}

void MainWindow::saveXYZValuesToFile(QString path)
{
    CV_TRACE();
}

void MainWindow::dermatoscopyFunc()
{
    CV_TRACE();
}

void MainWindow::XYZModuleFunc()
{
    CV_TRACE();
}

// The id is neither checked nor looked up here, so an unknown or negative one passes like a valid
// one.
void MainWindow::deleteACase(int caseId)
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

void MainWindow::closingDatabaseWidget()
{
    CV_TRACE();
}

void MainWindow::showHideDatabaseFunc()
{
    CV_TRACE();
}

void MainWindow::openPreferences()
{
    CV_TRACE();
}

void MainWindow::applyPreferences(QList<bool> changed)
{
    CV_TRACE();
}

void MainWindow::applyDermoPreferences(QList<bool> changed)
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

void MainWindow::zoomWheel(QPoint viewPos, QPoint parentPos, int delta)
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

void MainWindow::copiedDatabase()
{
    CV_TRACE();
}

