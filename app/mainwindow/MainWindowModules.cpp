/*
 * Opens, shows and closes the case modules that turn the viewer into a case database. openModule
 * runs the step letters of a module's descriptor in order; they prepare menus and settings, then
 * make the database, the case manager and the module itself. The case manager's signal later leads
 * to a case being shown through showCase, which puts the module into the docks. checkDatabase and
 * moduleClosed lead back to the plain viewer, and abandonModule does so for an opening that
 * failed. The pointers module, moduleDatabase and caseManager tell what is open, and moduleGroup
 * names the settings group in force.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/ModuleDescriptor.h"
#include "app/ModuleRegistry.h"
#include "app/overlays/OverlaySizes.h"
#include "capture/controller/TrackController.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/database/PatientDatabase.h"
#include "framework/files/PicFolder.h"
#include "framework/module/KeptTextsList.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Preferences.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QTimer>

namespace {
// Written to the settings as they stand, untranslated. writeDefaultCategories counts to six by
// itself, so its loop must change with this list.
const char* const DefaultCategories[] = { "Capillary", "Giant Capillary", "Enlarged Loop", "Hemorrhage",
    "Ramification", "Disorganisation" };

// Builds at run time what the SIGNAL macro makes of a literal: the code digit in front of the
// signature, as in "2clicked()". It is needed because the descriptor holds the signatures as plain
// text.
QByteArray signalSignature(const char* signature)
{
    return QByteArray::number(QSIGNAL_CODE) + signature;
}

// The counterpart of the SLOT macro, with the digit 1. The result must live until connect returns,
// which a temporary within the call does.
QByteArray slotSignature(const char* signature)
{
    return QByteArray::number(QSLOT_CODE) + signature;
}
}

void MainWindow::initCapilaryModule()
{
    CV_TRACE();
    openModule(ModuleType::Capillaroscopy);
}

void MainWindow::dermatoscopyFunc()
{
    CV_TRACE();
    openModule(ModuleType::Combined);
}

void MainWindow::industryFunc()
{
    CV_TRACE();
    openModule(ModuleType::Industrial);
}

void MainWindow::XYZModuleFunc()
{
    CV_TRACE();
    openModule(ModuleType::XYZ);
}

// Works through the descriptor's steps, one letter each. Their order matters: D sets moduleGroup
// before E reads the stored magnification from it, and J makes the database that K and M pass on.
// Only B, G and K can end the opening early; unknown letters are skipped.
void MainWindow::openModule(int key)
{
    CV_TRACE() << key;
    const ModuleDescriptor* descriptor = ModuleDescriptor::forKey(key);
    ModuleFactory* factory = ModuleRegistry::instance().factory(key);
    if (!descriptor || !factory) {
        CV_TRACE() << "module not available" << key;
        return;
    }
    const QString group = QLatin1String(descriptor->group);
    const QString baseName = QLatin1String(descriptor->baseName);
    ModuleContext context;
    context.window = this;
    context.group = group;
    // The address of the pointer, not the scene itself, so whoever holds the context sees which
    // scene is current at the time of use.
    context.currentScene = &currentScene;
    context.record = &measureData;
    // Copied before a step can change the magnification; abandonModule puts it back when the
    // opening fails.
    const MagnificationChoice before = magnificationChoice();

    for (const char* step = descriptor->steps; *step; ++step) {
        CV_TRACE() << "step" << QString(QLatin1Char(*step));
        switch (*step) {
        case 'A':
            hideDatabaseTabs();
            break;
        case 'B':
            // The module asked for is already shown, so the wish is taken as one for its case
            // manager.
            if (getModuleType() == descriptor->shownType) {
                if (caseManager)
                    caseManager->open();
                return;
            }
            // One module per run: another kind's objects are never overwritten.
            if (module || moduleDatabase || caseManager) {
                CV_TRACE() << "another module is open";
                return;
            }
            break;
        case 'C':
            trimToolBars();
            break;
        case 'D':
            // From here on the settings of the magnification and of its closing are read and
            // written under the module's group.
            moduleGroup = group;
            updateEnabledFunctions();
            break;
        case 'E':
            onlyShowCalibrations(descriptor->shownMagnifications, descriptor->defaultMagnification);
            break;
        case 'F':
            ui->actionNewCase->setText(tr(descriptor->newCaseText));
            ui->actionCaseManager->setText(tr(descriptor->caseManagerText));
            break;
        case 'G':
            // Nothing of the module has been made yet, but menus and magnification may have
            // changed already, hence the full way back.
            if (!decryptDatabase(baseName)) {
                abandonModule(*descriptor, before);
                return;
            }
            break;
        case 'H':
            if (descriptor->defaultCategories)
                writeDefaultCategories(group);
            break;
        case 'I':
            // Without a track controller there are no video settings to apply, and the opening
            // goes on.
            if (trackController) {
                trackController->applyModuleVideoSettings(group);
                if (descriptor->applyFlip)
                    trackController->applyFlipSettings(group);
            }
            break;
        case 'J':
            moduleDatabase = factory->createDatabase();
            break;
        case 'K':
            caseManager = factory->createCaseManager(moduleDatabase, context);
            // The database has told the user why it did not open; nothing of the module stays.
            // Its folder is set only in the module's own preferences, which need an open
            // case: the user may choose another folder here and the opening starts again.
            if (!caseManager || !moduleDatabase || !moduleDatabase->isOpen()) {
                // Asked before abandonModule, which sets both pointers to null. The question makes
                // sense only if the objects exist and merely the database did not open.
                const bool again = caseManager && moduleDatabase && chooseDatabaseFolder(*descriptor);
                abandonModule(*descriptor, before);
                // The second attempt starts with the first one's objects gone, so step B does not
                // mistake them for another open module. It may end here again, until the user
                // declines.
                if (again)
                    openModule(key);
                return;
            }
            // Connected by name, because the slot to call differs from module to module and comes
            // from the descriptor.
            connect(caseManager, SIGNAL(mainOpenCase(int)), this, slotSignature(descriptor->openCaseSlot).constData());
            connect(caseManager, &PatientGUI::deleteACase, this, &MainWindow::deleteACase);
            connect(caseManager, &PatientGUI::caseEdited, this, &MainWindow::caseEdited);
            // Texts kept for cases deleted meanwhile (by another program) are not lost unseen.
            KeptTextsList::listWithoutCase(moduleDatabase, this);
            // The module is looked up when the signal arrives: at this step it has not been made
            // yet, and without one there is nothing to tell.
            connect(caseManager, &PatientGUI::caseDeleted, this, [this](int caseId) {
                if (module)
                    module->caseDeleted(caseId);
            });
            updateCaseActions();
            break;
        case 'L':
            disableModules();
            automaticallyDetectDevice();
            break;
        case 'M':
            // An empty name in the descriptor means that the module gets no temporary folder.
            if (*descriptor->tempFolder)
                context.tempFolder = ModuleBase::createTempfolderPath(QLatin1String(descriptor->tempFolder));
            module = factory->createModule(moduleDatabase, context);
            if (module) {
                for (const ModuleDescriptor::Wire& wire : descriptor->wires())
                    connect(module, signalSignature(wire.signal).constData(), this,
                        slotSignature(wire.slot).constData());
                connect(module, &ModuleBase::examinationShown, this, &MainWindow::leaveStillPicture);
                // Queued, so the offer comes from the event loop after the direct handlers of the
                // same signal, leaveStillPicture among them, have finished.
                connect(module, &ModuleBase::examinationShown, this, &MainWindow::offerUnfinishedRecordings,
                    Qt::QueuedConnection);
                // The combined module's tabs are modules of their own.
                for (ModuleBase* part : module->findChildren<ModuleBase*>()) {
                    connect(part, &ModuleBase::examinationShown, this, &MainWindow::leaveStillPicture);
                    connect(part, &ModuleBase::examinationShown, this, &MainWindow::offerUnfinishedRecordings,
                        Qt::QueuedConnection);
                }
            }
            break;
        case 'N':
            // The folder already ends in a separator, so the file name can be joined to it:
            // "/data/" and "cases" give "/data/cases.dbb2". The case manager comes up here only
            // when backupDatabase returns false.
            if (!backupDatabase(moduleDatabaseFolder(group) + baseName + QStringLiteral(".dbb2")) && caseManager)
                Prompts::instance().execDialog(caseManager);
            break;
        default:
            break;
        }
    }
}

void MainWindow::trimToolBars()
{
    ui->Measurements->removeAction(ui->actionPolygon);
    ui->Measurements->removeAction(ui->actionAngle3Points);
    ui->File->removeAction(ui->actionCamera_Pin);
}

void MainWindow::restoreToolBars()
{
    // insertAction moves an action the bar still holds, so nothing is ever doubled.
    ui->Measurements->insertAction(ui->actionCircle3Points, ui->actionAngle3Points);
    // Polygon is placed before Angle3Points, which must therefore be back on the bar already; with
    // an anchor the bar does not hold, the action would land at the end.
    ui->Measurements->insertAction(ui->actionAngle3Points, ui->actionPolygon);
    ui->Edit->insertAction(ui->actionRuler, ui->actionCross);
    ui->Edit->insertAction(ui->actionAnnotationLine, ui->actionGraticule);
    ui->File->insertAction(ui->actionCamera_Properties, ui->actionCamera_Pin);
}

// Undoes a failed opening. checkDatabase closes what was made and selects the viewer's stored
// magnification, so the earlier choice can be put back only after it.
void MainWindow::abandonModule(const ModuleDescriptor& descriptor, const MagnificationChoice& before)
{
    CV_TRACE() << descriptor.group;
    // The descriptor decides here, because checkDatabase goes by the type of the module shown, and
    // a failed one may never have got that far.
    if (descriptor.trimToolBars)
        restoreToolBars();
    checkDatabase();
    restoreMagnificationChoice(before);
    ui->actionNewCase->setText(tr("New Case"));
    ui->actionCaseManager->setText(tr("Open Case Manager"));
}

// Returns true only when a new folder has been stored, which is the caller's sign to try again. A
// declined question or a cancelled folder dialog leaves the settings as they were.
bool MainWindow::chooseDatabaseFolder(const ModuleDescriptor& descriptor)
{
    CV_TRACE() << descriptor.group;
    const QString group = QLatin1String(descriptor.group);
    const QString title = tr(descriptor.dockTitle);
    if (Prompts::instance().question(this, title, tr("Choose another folder for this module's case database?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    QString folder = Prompts::instance().getExistingDirectory(this, title, moduleDatabaseFolder(group));
    if (folder.isEmpty())
        return false;
    // The database joins its file name to the folder directly.
    folder = QDir::fromNativeSeparators(folder);
    // "/srv/cases" becomes "/srv/cases/"; without the slash the file name would run into the
    // folder's name.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    AppSettings().setValue(group + QStringLiteral("/databaseDir"), folder);
    return true;
}

// Goes by caseManager alone, so it has to be called whenever that pointer is set or cleared. With
// an empty tip, Qt shows the action's own text as its tool tip.
void MainWindow::updateCaseActions()
{
    const bool open = caseManager != nullptr;
    const QString tip = open ? QString() : tr("Open a module from the Database menu first");
    for (QAction* action : { ui->actionNewCase, ui->actionCaseManager }) {
        action->setEnabled(open);
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
}

void MainWindow::describeModuleActions()
{
    // A descriptor must exist for each key listed here, since the pointer is used directly.
    const QList<QPair<QAction*, int>> entries { { ui->actionCapillary, ModuleType::Capillaroscopy },
        { ui->actionDermatoscopy, ModuleType::Combined }, { ui->actionInspection, ModuleType::Industrial },
        { ui->actionIndustry, ModuleType::XYZ } };
    for (const auto& entry : entries) {
        const ModuleDescriptor* descriptor = ModuleDescriptor::forKey(entry.second);
        const QString title = tr(descriptor->dockTitle);
        entry.first->setStatusTip(title);
        entry.first->setToolTip(title);
    }
    // The module entries' names alone do not tell "Inspection" from "Industrial" apart.
    ui->menuModules->setToolTipsVisible(true);
}

void MainWindow::writeDefaultCategories(const QString& group)
{
    AppSettings settings;
    settings.beginGroup(group);
    const QString first = QStringLiteral("Category/0");
    // The names are written only when none are stored or the first is still the placeholder in the
    // current language. After one run the first reads "Capillary", so later openings leave the
    // user's changes alone.
    if (!settings.contains(first) || settings.value(first).toString() == tr("Category")) {
        for (int i = 0; i < 6; ++i)
            settings.setValue(QStringLiteral("Category/%1").arg(i), QLatin1String(DefaultCategories[i]));
    }
    settings.endGroup();
}

QString MainWindow::moduleDatabaseFolder(const QString& group) const
{
    // Each module keeps its files in its own group's folder.
    QString folder = AppSettings().value(group + QStringLiteral("/databaseDir"), databasePrefix).toString();
    // Both kinds of separator count as an ending. An empty folder stays empty, because a lone
    // slash would mean the root of the file system.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

// Takes over the page and deletes the one before, whose connections go with it. With null there is
// no page until preferencesPage makes the viewer's own.
void MainWindow::replacePreferences(Preferences* page)
{
    delete preferences;
    preferences = page;
    if (preferences)
        connect(preferences, &Preferences::applyPreferences, this, &MainWindow::applyPreferences);
}

Preferences* MainWindow::preferencesPage()
{
    // The viewer's page is made when first asked for: the first window does not need it.
    if (!preferences)
        replacePreferences(new Preferences);
    return preferences;
}

void MainWindow::openCapiModule(int caseId)
{
    CV_TRACE() << caseId;
    showCase(ModuleType::Capillaroscopy, caseId);
}

void MainWindow::openDermoModule(int caseId)
{
    CV_TRACE() << caseId;
    showCase(ModuleType::Combined, caseId);
}

void MainWindow::openIndustryModule(int caseId)
{
    CV_TRACE() << caseId;
    showCase(ModuleType::Industrial, caseId);
}

void MainWindow::openXYZModule(int caseId)
{
    CV_TRACE() << caseId;
    showCase(ModuleType::XYZ, caseId);
}

// Puts the open module into the docks and then opens the case. A repeated call for another case
// ends half-way, as docks, tabs and preferences are already in place; without an open module
// nothing happens.
void MainWindow::showCase(int key, int caseId)
{
    const ModuleDescriptor* descriptor = ModuleDescriptor::forKey(key);
    if (!descriptor || !module)
        return;
    databaseDocks.clear();
    if (descriptor->hasNotes)
        notesDock->setWidget(module->getNotesWidget());
    databaseDock->setWidget(module);
    databaseDocks << databaseDock;
    if (descriptor->hasNotes)
        databaseDocks << notesDock;
    databaseDocks << ui->dockWidgetTable;
    if (descriptor->hasNotes)
        notesDock->setWindowTitle(QStringLiteral("  ") + tr("Notes") + QStringLiteral("  "));
    databaseDock->setWindowTitle(QStringLiteral("  ") + tr(descriptor->dockTitle) + QStringLiteral("  "));
    module->show();
    // Before the new case opens, so that a picture taken for the former case is put away or marked
    // as belonging elsewhere.
    leaveStillPicture();
    module->openCase(caseId);
    if (key == ModuleType::XYZ)
        module->videoPlayed();
    // Once the case stands on the screen.
    QTimer::singleShot(0, this, &MainWindow::offerUnfinishedRecordings);

    // The rest is needed only when the module first appears or its dock has been hidden in the
    // meantime.
    if (databaseDock->isVisible() && getModuleType() != ModuleType::None)
        return;
    hideCorvaneTabs();
    showDatabaseTabs();
    ModuleFactory* factory = ModuleRegistry::instance().factory(key);
    replacePreferences(factory ? factory->createPreferences() : nullptr);
    // Connected by name, since preferencesPage returns only the base class: the signal is looked
    // up on the page's real class at run time.
    if (key == ModuleType::Combined)
        connect(preferencesPage(), SIGNAL(applyDermoPreferences(QList<bool>)), this,
            SLOT(applyDermoPreferences(QList<bool>)));
    if (key != ModuleType::Capillaroscopy)
        preferencesPage()->updateCategories(moduleGroup);
}

// Returns to the live picture, for which viewMode is 0, when the case or examination changes. The
// outcome is read from viewMode afterwards: if the still remains, it is marked, and stillFilesHere
// keeps it from being stored in the wrong place.
void MainWindow::leaveStillPicture()
{
    CV_TRACE() << viewMode << stillOfAnotherPlace;
    // A still already marked is not asked about again at the next change of case.
    if (viewMode == 0 || stillOfAnotherPlace)
        return;
    if (trackController) {
        playVideo();
    } else if (exitOk()) {
        deleteImageView();
        changeImageVisiblity(true);
    }
    // Kept for its unsaved items, or while a calibration runs.
    stillOfAnotherPlace = viewMode != 0;
}

bool MainWindow::stillFilesHere()
{
    // Storing is fine for the live picture, for a still of the present place, and when the
    // database window is not shown.
    if (viewMode == 0 || !stillOfAnotherPlace || !databaseWindowShown())
        return true;
    Prompts::instance().information(this, QString(),
        tr("The picture shown belongs to the case or examination shown before: it is not stored in this one. "
           "Show the live picture to take a picture here."));
    return false;
}

void MainWindow::showHideDatabaseFunc()
{
    CV_TRACE();
    if (databaseDock->isHidden()) {
        hideCorvaneTabs();
        showDatabaseTabs();
        if (getModuleType() == ModuleType::XYZ)
            if (auto* xyz = dynamic_cast<XYZModuleInterface*>(module))
                xyz->resumeSerial();
    } else {
        hideDatabaseTabs();
        showCorvaneTabs();
    }
}

// Brings back the plain viewer from whatever state the modules are in. It is also the clean-up of
// a failed opening, so it must cope with objects that are only partly there.
void MainWindow::checkDatabase()
{
    CV_TRACE();
    // Read once before the tabs are hidden and the module is closed; both decisions below rest on
    // this first answer.
    const int type = getModuleType();
    if (type == ModuleType::Capillaroscopy || type == ModuleType::BodyMap)
        restoreToolBars();
    hideDatabaseTabs();
    showCorvaneTabs();
    ui->verticalLayout->addWidget(picFolder, 0);
    setTreePath(destinationFolder);
    // The objects are tested too, as a failed opening can leave a database or case manager without
    // a module being shown.
    if (type != ModuleType::None || module || moduleDatabase || caseManager)
        moduleClosed();
    ui->actionShowHideDatabase->setVisible(false);
    ui->actionHideFolder->setEnabled(true);
    ui->actionBrowse->setEnabled(true);
    moduleGroup = QStringLiteral("Corvane");
    updateEnabledFunctions();
    // After moduleGroup is set, so that the viewer's own stored magnification is read; position 9
    // is used if there is none. Presets not named, such as 0 and 3, are hidden.
    onlyShowCalibrations({ 1, 2, 6, 7, 8, 9, 10, 11, 12, 13 }, 9);
    if (trackController) {
        trackController->applyModuleVideoSettings(moduleGroup);
        trackController->applyFlipSettings(moduleGroup);
    }
    replacePreferences(nullptr);
}

void MainWindow::moduleClosed()
{
    CV_TRACE();
    // First of all, while moduleGroup still names the module: the position would otherwise be
    // stored as the viewer's.
    saveMagSettings();
    // Whatever the module still holds goes to its database while that is open.
    if (module)
        module->flushPendingWrites();
    // The case manager goes before the database it was made with. The pointers are cleared because
    // openModule, showCase and updateCaseActions take them as the sign of what is open.
    delete caseManager;
    caseManager = nullptr;
    delete moduleDatabase;
    moduleDatabase = nullptr;
    if (module) {
        // What stays is removed at the next start, before any module opens.
        if (!module->cleanFiles())
            CV_TRACE() << "files left in the module's folder";
        delete module;
        module = nullptr;
    }
    moduleGroup = QStringLiteral("Corvane");
    updateEnabledFunctions();
    updateCaseActions();
    picFolder->show();
}

// Switches the grid by what the scene shows. Unlike gridFunc it asks for no size but works the
// step out from the calibration.
void MainWindow::dermoGrid()
{
    CV_TRACE();
    if (!currentScene)
        return;
    if (currentScene->isGridShown()) {
        ui->actionGrid->setChecked(false);
        currentScene->hideGrid();
    } else {
        ui->actionGrid->setChecked(true);
        const QString pixels = tr("pixels");
        measureData.gridSize
            = OverlaySizes::moduleGridStep(measureData.unit, measureData.calibration, measureData.calibrated, pixels);
        if (measureData.calibrated) {
            // One millimetre in the unit of the calibration for inch and mil: 0.0393700787 inch or
            // 39.3700787 mil. foregroundFunctions works out the step again from this length when
            // the calibration changes.
            double base = 1.0;
            if (measureData.unit == QLatin1String("inch"))
                base = 0.0393700787;
            else if (measureData.unit == QLatin1String("mil"))
                base = 39.3700787;
            previousGridSizeMetric = base;
        } else if (measureData.unit != pixels) {
            previousGridSizeMetric = 100;
        }
        currentScene->showGrid();
    }
    currentScene->update();
}
