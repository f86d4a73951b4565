/*
 * Prepares a module's case database at opening and links the case manager window with the docked
 * case view. decryptDatabase takes over a legacy file, and backupDatabase offers a dated copy. The
 * pending offer is kept in backupOffer: backupDatabase sets it, backupCopied reads it to record
 * the day, and copiedDatabase clears it before the case manager is run. The handlers that open the
 * manager or add a case do nothing while caseManager is null.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/database/BackupPlan.h"
#include "app/database/LegacyDatabase.h"
#include "app/mainwindow/ModuleDescriptor.h"
#include "app/ModuleType.h"
#include "app/XYZModuleInterface.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/database/PatientDatabase.h"
#include "framework/database/StorageProblem.h"
#include "framework/files/CopyWidget.h"
#include "framework/files/PicFolder.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Preferences.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "framework/ui/WindowPlacement.h"
#include "imaging/scene/GraphicsScene.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QDirModel>
#include <QFile>
#include <QFileInfo>
#include <QTreeView>

// Only a takeover that could not be written returns false. A legacy file that is refused, as
// undecipherable or as no case database, is told to the user and still gives true, and so does
// having nothing to take over. True therefore does not mean that a usable database exists.
bool MainWindow::decryptDatabase(QString baseName)
{
    CV_TRACE();
    // Some kinds decipher before their group is in force: the base name names the kind.
    const ModuleDescriptor* descriptor = ModuleDescriptor::forBaseName(baseName);
    // A base name that matches no descriptor falls back to the group now in force.
    const QString folder = moduleDatabaseFolder(descriptor ? QLatin1String(descriptor->group) : moduleGroup);
    LegacyDatabase legacy(folder, baseName);
    const QString legacyFile = QDir::toNativeSeparators(legacy.legacyPath());
    switch (legacy.takeOver()) {
    case LegacyDatabase::Step::None:
        if (!QFileInfo::exists(legacy.plainPath()))
            CV_TRACE() << "DecryptError";
        break;
    case LegacyDatabase::Step::CurrentExists:
        tellLegacyNotTakenOver(tr("The legacy database \"%1\" was not taken over: a current database \"%2\" is "
                                  "already there.\n\nThe legacy file was left as it is.")
                                   .arg(legacyFile, QDir::toNativeSeparators(legacy.currentPath())));
        break;
    case LegacyDatabase::Step::Undecipherable:
        CV_TRACE() << "DecryptError";
        tellLegacyNotTakenOver(tr("The legacy database \"%1\" was not taken over: it could not be deciphered (it "
                                  "is damaged, or it was enciphered with another key).\n\nThe legacy file was left "
                                  "as it is.")
                                   .arg(legacyFile));
        break;
    case LegacyDatabase::Step::NotACaseDatabase:
        CV_TRACE() << "DecryptError";
        tellLegacyNotTakenOver(tr("The legacy database \"%1\" was not taken over: its contents are not a case "
                                  "database.\n\nThe legacy file was left as it is.")
                                   .arg(legacyFile));
        break;
    case LegacyDatabase::Step::NotWritten:
        // Nothing of it is left behind: the next opening tries again.
        if (legacy.privateFolderFailed())
            tellLegacyNotTakenOver(tr("The legacy database \"%1\" was not taken over: it could not be deciphered into "
                                      "the program's own folder \"%2\". %3\n\nThe legacy file was left as it is; it "
                                      "is taken over at the next opening.")
                                       .arg(legacyFile, QDir::toNativeSeparators(LegacyDatabase::scratchFolder()),
                                           StorageProblem::sentence(legacy.problem())));
        else
            tellLegacyNotTakenOver(tr("The legacy database \"%1\" was not taken over: the current database \"%2\" "
                                      "could not be written. %3\n\nThe legacy file was left as it is.")
                                       .arg(legacyFile, QDir::toNativeSeparators(legacy.currentPath()),
                                           StorageProblem::sentence(legacy.problem())));
        return false;
    case LegacyDatabase::Step::TakenOver:
        CV_TRACE() << "Decrypt Done";
        break;
    }
    return true;
}

void MainWindow::tellLegacyNotTakenOver(const QString& text)
{
    Prompts::instance().warning(this, tr("Legacy database"), text);
}

// Returns true once the copy window has been set up, not once a copy exists: the outcome comes
// later, through the three signals connected at the end. False means that no backup is due or that
// the database was found damaged, and then no offer is recorded.
bool MainWindow::backupDatabase(QString path)
{
    CV_TRACE() << path;
    // Read once, so that the backup's file name and the day recorded later agree even if the copy
    // ends after midnight.
    const QDate today = currentTime().date();
    {
        AppSettings settings;
        const QString key = BackupPlan::settingsKey(path);
        // A key that was never stored reads as 0 through toInt, so isDue is also told whether the
        // key exists.
        if (!BackupPlan::isDue(settings.contains(key), settings.value(key).toInt(), BackupPlan::dayCount(today)))
            return false;
    }
    // A damaged file is no backup, and its copy would push a sound one out: the offer waits
    // for the opening's check, and comes again once the file is sound.
    if (moduleDatabase && moduleDatabase->foundDamaged())
        return false;
    QDir().mkpath(BackupPlan::backupFolder(path));
    backupOffer = BackupOffer { path, today };

    // Set before showFromTo, because changing the window flags hides a widget that is already on
    // screen.
    copyWidget->setWindowFlags(Qt::WindowStaysOnTopHint);
    copyWidget->showFromTo(path, BackupPlan::backupPath(path, today), tr("Please make a backup of your database"));
    // Over the window that opens the module, not over its menu bar in the screen's corner.
    WindowPlacement::centreOver(copyWidget, this);
    // The copy widget is used again for later offers: a unique connection keeps a repeated offer
    // from running the slots twice.
    connect(copyWidget, &CopyWidget::copied, this, &MainWindow::backupCopied, Qt::UniqueConnection);
    connect(copyWidget, &CopyWidget::copyIsFinished, this, &MainWindow::copiedDatabase, Qt::UniqueConnection);
    connect(copyWidget, &CopyWidget::copyIsClosed, this, &MainWindow::copiedDatabase, Qt::UniqueConnection);
    return true;
}

void MainWindow::backupCopied(const QString& destination)
{
    CV_TRACE() << destination;
    // Without a pending offer there is neither a database nor a day to record.
    if (!backupOffer)
        return;
    // Until a copy exists, the offer comes again at the next opening and no copy goes.
    AppSettings().setValue(BackupPlan::settingsKey(backupOffer->database), BackupPlan::dayCount(backupOffer->day));
    const QString oldest = BackupPlan::backupToRemove(backupOffer->database, destination);
    if (!oldest.isEmpty() && QFile::remove(oldest))
        CV_TRACE() << "Last file removed";
}

// Serves both the finished and the closed signal, so it also runs when the user closes the window
// without copying. In that case backupCopied has stored no day.
void MainWindow::copiedDatabase()
{
    CV_TRACE();
    // Disconnected before the close below, which could otherwise emit copyIsClosed and enter this
    // slot a second time.
    disconnect(copyWidget, &CopyWidget::copied, this, &MainWindow::backupCopied);
    disconnect(copyWidget, &CopyWidget::copyIsClosed, this, &MainWindow::copiedDatabase);
    disconnect(copyWidget, &CopyWidget::copyIsFinished, this, &MainWindow::copiedDatabase);
    backupOffer.reset();
    if (copyWidget->isVisible())
        copyWidget->close();
    copyWidget->hide();
    // Comes last, because the dialog holds this call until it is closed; the offer and the copy
    // window are cleared away by then.
    if (caseManager)
        Prompts::instance().execDialog(caseManager);
}

void MainWindow::deleteACase(int caseId)
{
    CV_TRACE() << caseId;
    // With no module type in force, module is not touched and -1 stands for "no case open".
    const int openCase = getModuleType() == ModuleType::None ? -1 : module->getCurrentCaseId();
    if (caseId == openCase) {
        Prompts::instance().critical(this, tr("Error deleting case"), tr("Cannot delete a case that is open!"),
            QMessageBox::Ok);
        return;
    }
    if (caseManager)
        caseManager->procedeDeletingCase(caseId);
}

// The module hears of an edit only when it concerns the case it has open; edits to other cases
// need nothing from it.
void MainWindow::caseEdited(int caseId)
{
    CV_TRACE() << caseId;
    if (module && module->getCurrentCaseId() == caseId)
        module->caseEdited(caseId);
}

// Gives the main window back its folder view when the database dock closes. It has to run while
// the dock is still visible: once the dock is hidden, the guard returns before anything is
// restored.
void MainWindow::closingDatabaseWidget()
{
    CV_TRACE();
    const int type = getModuleType();
    if (!databaseDock->isVisible() || type == ModuleType::None)
        return;
    // The cast gives null when the module does not offer this interface, and the pause is then
    // skipped.
    if (type == ModuleType::XYZ)
        if (auto* xyz = dynamic_cast<XYZModuleInterface*>(module))
            xyz->pauseSerial();
    updateRecordAction();
    hideDatabaseTabs();
    showCorvaneTabs();
    // Adding the strip to this layout also makes it a child of the layout's window, so it leaves
    // the place it had before.
    ui->verticalLayout->addWidget(picFolder, 0);
    setTreePath(destinationFolder);
    if (dirModel)
        ui->treeView->expand(dirModel->index(destinationFolder));
    ui->actionHideFolder->setEnabled(true);
    ui->actionBrowse->setEnabled(true);
    if (currentScene)
        currentScene->hideCircle();
    replacePreferences(nullptr);
}

void MainWindow::newCaseFunc()
{
    CV_TRACE();
    if (!caseManager)
        return;
    // The dock appears only when newCase reports success; a cancelled entry leaves it hidden.
    if (caseManager->newCase() && databaseDock->isHidden())
        databaseDock->show();
}

// A hidden manager is shown without blocking. One that is already visible gets its model updated
// and is then run as a dialog, so the call returns only when that ends.
void MainWindow::caseManagerFunc()
{
    CV_TRACE();
    if (!caseManager)
        return;
    if (caseManager->isHidden()) {
        caseManager->show();
        caseManager->filter(QString());
    } else {
        caseManager->updateModel();
        Prompts::instance().execDialog(caseManager);
    }
}

void MainWindow::addCaseForDatabase()
{
    CV_TRACE();
    if (!caseManager)
        return;
    // The result is not looked at: the manager is hidden whether or not a case was made.
    caseManager->newCase();
    caseManager->hide();
}

void MainWindow::openDatabaseManager()
{
    CV_TRACE();
    if (!caseManager)
        return;
    caseManager->show();
    caseManager->updateModel();
    caseManager->setWindowFlags(Qt::WindowStaysOnTopHint);
}

// Moves the dock by a drag offset whose fractions are cut towards zero. From (100, 200), an offset
// of (12.7, -3.9) becomes (12, -3): a floating dock goes to (112, 197), a docked one is first
// floated and goes to (112, 217), 20 pixels lower.
void MainWindow::moveDatabaseWidget(QPointF offset)
{
    CV_TRACE();
    // Read before setFloating, which can change the position that the move is reckoned from.
    const QPoint position = databaseDock->pos();
    const int dx = int(offset.x());
    const int dy = int(offset.y());
    if (!databaseDock->isFloating()) {
        databaseDock->setFloating(true);
        databaseDock->move(position.x() + dx, position.y() + dy + 20);
    } else {
        databaseDock->move(position.x() + dx, position.y() + dy);
    }
}
