#include "app/mainwindow/MainWindow.h"

#include "app/ModuleType.h"
#include "app/startup/UnattendedPrompts.h"
#include "capture/controller/TrackController.h"
#include "capture/recording/RecordWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/database/StorageProblem.h"
#include "framework/files/PicFolder.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ButtonName.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QTreeView>

void MainWindow::closeEvent(QCloseEvent* event)
{
    CV_TRACE() << int(closing.stage());
    event->ignore();
    switch (closing.stage()) {
    case ClosingSequence::Stage::Asking:
    case ClosingSequence::Stage::TearingDown:
        // A close under way (its question open, its teardown running) decides.
        return;
    case ClosingSequence::Stage::Closed:
        event->accept();
        return;
    case ClosingSequence::Stage::Open:
        closing.beginAsking();
        if (!closing.answered(askBeforeClosing())) {
            KeptTexts::ofProfile().setClosing(false);
            CV_TRACE() << "stays";
            return;
        }
        break;
    case ClosingSequence::Stage::Answered:
        break;
    }
    // A folder still being pasted stops first; its end closes the window again.
    if (closeWaitsForFolderPaste())
        return;
    closing.tearDown();
    tearDownForClose();
    closing.closed();
    event->accept();
    CV_TRACE() << "end";
    // Nobody is there to close what else is open: a close that asks nothing ends the program.
    if (closing.asksNothing())
        QCoreApplication::exit(0);
}

bool MainWindow::askBeforeClosing()
{
    // Each question is passed over once nothing more is asked; a signal that comes while one
    // is open ends it unanswered, and the close goes on.
    if (!pasteMayStop())
        return false;
    if (!closing.asksNothing() && !measureData.saveFlag) {
        const QMessageBox::StandardButton answer = Prompts::instance().warning(nullptr, tr("Exit Corvane"),
            tr("Measurements' datas will be deleted.\nAre you sure you want to close?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok && !closing.asksNothing())
            return false;
    }
    if (!keptTextsLetClose())
        return false;
    // Tried now, while everything still stands, so that a refusal can be asked about; the
    // settings are written once the module is closed, as viewer mode is what the next start shows.
    if (!closing.asksNothing() && !settingsCanBeSaved() && !closeWithoutSettings() && !closing.asksNothing())
        return false;
    return true;
}

bool MainWindow::keptTextsLetClose()
{
    KeptTexts& kept = KeptTexts::ofProfile();
    // What the module still holds goes to its database first; what it refuses is asked about
    // here, all at once, rather than box by box.
    kept.setClosing(true);
    if (module)
        module->flushPendingWrites();
    const QList<KeptTexts::Key> keys = kept.keptThisRun();
    // A close that asks nothing leaves them kept for the next start.
    if (keys.isEmpty() || closing.asksNothing())
        return true;
    const int listed = 6;
    QStringList lines;
    for (int i = 0; i < keys.size() && i < listed; ++i)
        lines << QStringLiteral("- ") + KeptTexts::describe(keys.at(i));
    if (keys.size() > listed)
        lines << tr("- and %n more", "texts not stored", keys.size() - listed);
    const QString list = lines.join(QLatin1Char('\n'));
    const QString close = ButtonName::of(QMessageBox::Close);
    const QString discard = ButtonName::of(QMessageBox::Discard);
    const QString cancel = ButtonName::of(QMessageBox::Cancel);
    QMessageBox::StandardButton answer;
    if (kept.writeAgain()) {
        answer = Prompts::instance().question(nullptr, tr("Exit Corvane"),
            tr("The case database did not take these texts:\n%1\n\n%2 leaves the program and keeps them: the next "
               "opening of their examination shows them again and stores them once the case database can be written "
               "to. %3 leaves the program without them. %4 stays.")
                .arg(list, close, discard, cancel),
            QMessageBox::Close | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Close);
    } else {
        answer = Prompts::instance().question(nullptr, tr("Exit Corvane"),
            tr("The case database did not take these texts, and they cannot be kept for the next start either:\n%1"
               "\n\n%2\n\n%3 stays, to store them once the case database can be written to. %4 leaves the "
               "program without them.")
                .arg(list, kept.writeFailureText(), cancel, discard),
            QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    }
    CV_TRACE() << answer;
    if (answer == QMessageBox::Close || closing.asksNothing())
        return true;
    // Discarded only in the teardown: a later question may still keep the program open.
    if (answer == QMessageBox::Discard) {
        // A file that takes no writes now cannot let them go, and the next start would store
        // them: the user is told that they stay.
        if (kept.isWritten() && !kept.writeNow()) {
            Prompts::instance().warning(nullptr, tr("Exit Corvane"),
                tr("These texts cannot be discarded: %1\n\nThey stay kept: the next opening of their examination "
                   "shows them again and stores them once the case database can be written to, and \"%2\" in the "
                   "Database menu lists them, to discard them there.")
                    .arg(kept.writeFailureText(), KeptTexts::listEntryName()));
            return true;
        }
        closing.discardKeptTexts();
        return true;
    }
    return false;
}

bool MainWindow::closeWithoutSettings()
{
    const QString file = AppSettings().fileName();
    return Prompts::instance().warning(this, tr("Settings not saved"),
               tr("The settings (window layout, magnifications and their calibrations, fonts and colours) could not "
                  "be saved. %1\n\n%2 to quit without them, or %3 to stay and choose %4 again once the folder can be "
                  "written to.")
                   .arg(StorageProblem::notWritten(file, StorageProblem::ofDisk(file)),
                       ButtonName::of(QMessageBox::Close), ButtonName::of(QMessageBox::Cancel),
                       ButtonName::withoutMnemonic(ui->actionClose->text())),
               QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Close;
}

void MainWindow::tearDownForClose()
{
    // The measurements go, as answered or unasked: nothing on the way asks about them again.
    measureData.saveFlag = true;
    // As its own close does: a running recording ends as a whole file and is filed.
    if (trackController && trackController->getRecordWindow())
        trackController->getRecordWindow()->close();
    if (compareLiveShown)
        destroyCompareLiveWindow();
    if (compareShown)
        destroyCompareWindow();
    KeptTexts& kept = KeptTexts::ofProfile();
    // The closing stores tell nothing of single texts they leave kept, also on a close that
    // asks nothing: what was not stored is in the file of kept texts.
    kept.setClosing(true);
    if (closing.discardsKeptTexts() && !kept.discardThisRun())
        CV_TRACE() << "the file of kept texts still holds them";
    if (databaseDock->isVisible() && getModuleType() != ModuleType::None) {
        CV_TRACE() << "database is shwon";
        hideDatabaseTabs();
        showCorvaneTabs();
        ui->dockWidgetTable->hide();
        tabifyDockWidget(ui->dockWidget_6, ui->dockWidgetTable);
        CV_TRACE() << 3;
        ui->verticalLayout->addWidget(picFolder);
        moduleClosed();
        CV_TRACE() << 4;
        ui->treeView->collapseAll();
        ui->dockWidget_6->show();
        ui->dockWidgetTable->show();
        showDestination();
        ui->actionHideFolder->setEnabled(true);
        ui->actionBrowse->setEnabled(true);
    }
    // Asked about before, where the settings could not be written.
    if (!saveProgState())
        CV_TRACE() << "settings not written";
    if (categoryWindow)
        categoryWindow->hide();
    // The program ends with this window: no other one (the About box, a module's summary or
    // report, ...) keeps it running, holding the single-instance lock.
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != this)
            other->setAttribute(Qt::WA_QuitOnClose, false);
}

bool MainWindow::closeWithoutAsking()
{
    CV_TRACE() << int(closing.stage());
    closing.askNothing();
    // Nobody is there to answer: what is asked from now on is answered at once, and what is
    // open now (a closing question, a box, a dialog, a menu) ends unanswered.
    if (!unattended)
        unattended = std::make_unique<UnattendedPrompts>();
    UnattendedPrompts::endOpen();
    switch (closing.stage()) {
    case ClosingSequence::Stage::Closed:
        return true;
    case ClosingSequence::Stage::Open:
        break;
    default:
        // The close under way goes on from its question, asking nothing more.
        return false;
    }
    // A box just ended still has its loop, and the code that opened it, on the stack: the close
    // waits until they have returned, so that nothing it takes down is still in use.
    if (Prompts::running() > 0) {
        QTimer::singleShot(0, this, [this] { closeWithoutAsking(); });
        return false;
    }
    close();
    return closing.stage() == ClosingSequence::Stage::Closed;
}
