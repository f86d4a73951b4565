/*
 * Restores the window's settings at the start, builds the parts that depend on them and writes
 * them back later. readSettings has to run before AppInit, which uses the magnification group, the
 * two lists, the column widths and the geometry it leaves behind. The actions of
 * magnificationGroup, calibrationList and unitList share one index, presets first and the user's
 * entries after them; setMag, convertDefinedMag and saveProgState all rely on that order. The
 * remaining functions show or hide the tools by the current module's settings and keep the window
 * within its screen.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/devices/CaptureDevices.h"
#include "app/magnification/MagnificationPresets.h"
#include "app/magnification/MagnificationStore.h"
#include "app/magnification/UnitSystem.h"
#include "app/mainwindow/Label.h"
#include "app/mainwindow/ResultsTableWidget.h"
#include "app/recordings/UnfinishedRecordings.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoScene.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/module/KeptTextsList.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/ElidedLabel.h"
#include "framework/ui/ScreenFit.h"
#include "framework/ui/WindowPlacement.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"

#include "ui_aboutForm.h"
#include "ui_categoryForm.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QDir>
#include <QDirModel>
#include <QMouseEvent>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QProgressBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace {
// The position of a key is its column number, so the order must match the table's columns.
const char* const ColumnKeys[] = { "MainWindow/columnTool", "MainWindow/columnQuant", "MainWindow/columnValue",
    "MainWindow/columnUnit" };

// Reads a key, writing its default back when it is missing.
QVariant valueOrWriteBack(AppSettings& settings, const QString& key, const QVariant& fallback)
{
    // Writing the default back makes the key exist for whoever reads it later without a default of
    // their own.
    if (!settings.contains(key)) {
        settings.setValue(key, fallback);
        return fallback;
    }
    return settings.value(key);
}

// The user's pictures folder, made when missing, ending in "/"; "/" (none chosen) when it
// cannot be made.
QString defaultDestinationFolder()
{
    // mkpath also succeeds for a folder that already exists, so "/" is returned only when there is
    // no usable folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty() || !QDir().mkpath(pictures))
        return QStringLiteral("/");
    return pictures + QLatin1Char('/');
}

// Makes the folder under the user's documents when it is missing and returns it with a closing
// "/", so that a name can be appended directly.
QString defaultDatabaseFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = documents + QStringLiteral("/CorvaneDatabase");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

// Made without a parent; the status bar takes it over when it is added there.
QFrame* separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Raised);
    line->setLineWidth(1);
    return line;
}
}

// Fills the window's state from the stored settings, with a default for each missing value. It
// runs before AppInit has made the status bar, the tool group and the table, so whatever it calls
// has to cope without them.
void MainWindow::readSettings()
{
    CV_TRACE();
    calibrationList = new QList<double>;
    unitList = new QStringList;
    magnificationGroup = new QActionGroup(this);
    CV_TRACE() << "reading MainWindow settings";
    AppSettings settings;
    // Only kept here: AppInit applies it once the window's parts exist and then fits the result to
    // the screen.
    geometryState = settings.value(QStringLiteral("MainWindow/geometry")).toByteArray();

    if (settings.contains(QStringLiteral("Font&Color/Font Type"))) {
        measureData.textFont = settings.value(QStringLiteral("Font&Color/Font Type")).value<QFont>();
    } else {
        measureData.textFont.setPointSize(18);
        measureData.textFont.setFamily(QStringLiteral("Verdana"));
    }
    measureData.textBrush = settings.contains(QStringLiteral("Font&Color/Font Color"))
        ? settings.value(QStringLiteral("Font&Color/Font Color")).value<QBrush>()
        : QBrush(QColor(85, 0, 255), Qt::SolidPattern);
    measureData.penWidth = valueOrWriteBack(settings, QStringLiteral("Font&Color/Item Thickness"), 2.5).toDouble();
    // The results of these three calls are dropped: they are made only to put the defaults into
    // the settings.
    valueOrWriteBack(settings, QStringLiteral("Font&Color/Unit Type"), 0);
    valueOrWriteBack(settings, QStringLiteral("Font&Color/Hide Warning Message"), false);
    valueOrWriteBack(settings, QStringLiteral("Font&Color/Hide Text File"), true);
    measureData.itemColor = settings.contains(QStringLiteral("Font&Color/Item Color"))
        ? settings.value(QStringLiteral("Font&Color/Item Color")).value<QColor>()
        : QColor(255, 0, 0);
    // The unit family in force is the one the preferences write.
    measureData.unitType = settings.value(QStringLiteral("Unit Type"), 0).toInt();

    CV_TRACE() << "reading table settings";
    for (const char* key : ColumnKeys)
        if (settings.contains(QLatin1String(key)))
            columnWidths << settings.value(QLatin1String(key)).toInt();

    CV_TRACE() << "reading other settings";
    if (settings.contains(QStringLiteral("MainWindow/windowState")))
        restoreState(settings.value(QStringLiteral("MainWindow/windowState")).toByteArray(), 0);
    // A first start files pictures in the user's pictures folder, never in the file
    // system's top; a stored folder stays as it is.
    if (settings.contains(QStringLiteral("MainWindow/folder")))
        destinationFolder = settings.value(QStringLiteral("MainWindow/folder")).toString();
    else
        destinationFolder = defaultDestinationFolder();

    // The preset entries come first from the start, so entry i always belongs to action i.
    for (int i = 0; i < MagnificationPresets::Count; ++i) {
        // The action carries its list index as data, which is how setMag finds the calibration and
        // unit. Every preset starts as 1.0 in pixels and keeps that until setDefCalibration is
        // called with a width the presets know.
        QAction* action = magnificationGroup->addAction(MagnificationPresets::name(i));
        action->setCheckable(true);
        action->setData(i);
        calibrationList->append(1.0);
        unitList->append(tr("pixels"));
    }
    const QList<MagnificationStore::Entry> stored = MagnificationStore::read(settings, tr("pixels"));
    CV_TRACE() << "reading MagNames settings" << stored.size();
    for (const MagnificationStore::Entry& entry : stored) {
        QAction* action = magnificationGroup->addAction(entry.name);
        action->setCheckable(true);
        // The size is read before the append, so it is the index the entry is about to get: with 8
        // entries in the lists the action gets 8 and its values land at position 8.
        action->setData(calibrationList->size());
        calibrationList->append(entry.calibration);
        unitList->append(entry.unit);
    }
    CV_TRACE() << "reading Calibrations settings" << calibrationList->size();
    CV_TRACE() << "reading Units settings" << unitList->size();

    // A stored key gives only the index here; the calibration and unit belonging to it are looked
    // up in AppInit, after the index has been checked against the lists. Without a key the window
    // starts uncalibrated, at 1.0 in pixels.
    auto readMagnification = [this, &settings](const QString& key) {
        if (settings.contains(key)) {
            measureData.magIndex = settings.value(key).toInt();
            measureData.calibrated = true;
            CV_TRACE() << "Found Current Mag!!" << measureData.magIndex;
        } else {
            measureData.magIndex = 0;
            measureData.calibration = 1.0;
            measureData.previousCalibration = 1.0;
            measureData.unit = tr("pixels");
            measureData.calibrated = false;
        }
    };
    readMagnification(moduleGroup + QStringLiteral("/Current Mag"));
    // Nothing writes this older key: only a stored one may replace the mode's magnification.
    if (settings.contains(QStringLiteral("MainWindow/unit")))
        readMagnification(QStringLiteral("MainWindow/unit"));

    valueOrWriteBack(settings, QStringLiteral("Capillaroscopy Perlan/genitals"), true);
    // Each round overwrites databasePrefix, so the last key, "Database/dir", decides the folder in
    // use. The rounds before it matter because they give a missing key its default.
    for (const char* key : { "Capillaroscopy Perlan/databaseDir", "Capillaroscopy/databaseDir",
             "XYZMeasurements/databaseDir", "Industry/databaseDir", "Database/dir" }) {
        if (settings.contains(QLatin1String(key))) {
            databasePrefix = settings.value(QLatin1String(key)).toString();
        } else {
            databasePrefix = defaultDatabaseFolder();
            CV_TRACE() << databasePrefix;
            settings.setValue(QLatin1String(key), databasePrefix);
        }
    }
    measureData.overlayColor = settings.contains(QStringLiteral("Font&Color/Color of Overlay Patterns"))
        ? settings.value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>()
        : QColor(Qt::darkGreen);
    // Writes the defaults added above to the file now rather than at some later time.
    settings.sync();
    // The tool group may not exist yet at this point; updateEnabledFunctions tests for that before
    // asking for the tool in use.
    updateEnabledFunctions();
}

// Makes a trial write of the current geometry. setValue alone only changes the cache, so the
// status is asked for after sync() has tried to write the file.
bool MainWindow::settingsCanBeSaved()
{
    // The file is written whole at every sync: one value tells whether all of them can be.
    AppSettings settings;
    settings.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Stores the window's layout, the user's magnifications, the device and the drawing style. False
// means the settings did not reach the file, which is known only after the final sync().
bool MainWindow::saveProgState()
{
    CV_TRACE();
    saveMagSettings();
    AppSettings settings;
    CV_TRACE() << "Saving MainWindow settings";
    settings.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("MainWindow/windowState"), saveState(0));
    settings.setValue(QStringLiteral("MainWindow/folder"), destinationFolder);
    // Without a valid root an empty text is stored, which replaces an earlier one.
    settings.setValue(QStringLiteral("MainWindow/root"),
        dirModel && rootIndex.isValid() ? dirModel->filePath(rootIndex) : QString());
    if (resultsTableWidget)
        for (int column = 0; column < 4; ++column)
            settings.setValue(QLatin1String(ColumnKeys[column]), resultsTableWidget->columnWidth(column));

    CV_TRACE() << "Saving Calibration settings";
    CV_TRACE() << "Saving Units settings";
    CV_TRACE() << "Saving MagNames settings";
    QList<MagnificationStore::Entry> user;
    if (magnificationGroup) {
        const QList<QAction*> actions = magnificationGroup->actions();
        // Starts behind the presets, which readSettings makes anew at each start; saving them too
        // would add them a second time as user entries. value() with a default covers lists that
        // are shorter than the group.
        for (int i = MagnificationPresets::Count; i < actions.size(); ++i)
            user.append({ actions.at(i)->text(), calibrationList->value(i, 1.0), unitList->value(i, tr("pixels")) });
    }
    MagnificationStore::write(settings, user, tr("pixels"));

    CV_TRACE() << "Saving Device settings";
    // Without a controller the stored size stays: it cannot come from a missing device.
    if (trackController) {
        settings.setValue(QStringLiteral("Device/Device Name"), deviceName);
        settings.setValue(QStringLiteral("Device/Frame_Width"), trackController->getFrameWidth());
        settings.setValue(QStringLiteral("Device/Frame_Height"), trackController->getFrameHeight());
    }
    CV_TRACE() << "Saving Font&Color settings";
    settings.setValue(QStringLiteral("Font&Color/Font Type"), measureData.textFont);
    settings.setValue(QStringLiteral("Font&Color/Font Color"), measureData.textBrush);
    settings.setValue(QStringLiteral("Font&Color/Item Color"), measureData.itemColor);
    // What did not reach the file stays pending in Qt's cache: a later sync writes it too.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    CV_TRACE() << "settings not written" << settings.status();
    return false;
}

// The second stage of the start, after readSettings. The order matters: the labels and lists exist
// before the device is looked for, the presets are calibrated before a magnification is chosen,
// and the geometry is restored before the window is fitted to the screen. There is one exit, and
// it returns true.
bool MainWindow::AppInit()
{
    CV_TRACE();
    currentScene = videoScene;

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A file system watcher accepts only paths that exist, so the folder is made before it is
    // added.
    QDir().mkpath(pictures + QStringLiteral("/Telvaro"));
    cameraFolderWatcher = new QFileSystemWatcher;
    cameraFolderWatcher->addPath(pictures + QStringLiteral("/Telvaro"));
    cameraFolder = pictures + QStringLiteral("/Telvaro/");

    cameraConnected = compareShown = fullScreenOn = compareLiveShown = snapping = false;
    rectangleDrawn = true;
    liveZoomFactor = imageZoomFactor = 1.0;
    digitalZoom = 100;

    toolGroup = new QActionGroup(this);
    // With an exclusive group checkedAction() names the one tool in use, which
    // updateEnabledFunctions relies on.
    toolGroup->setExclusive(true);
    for (QAction* action : { ui->actionSelect, ui->actionPanning, ui->actionCalibrate, ui->actionLine,
             ui->actionSmartLine, ui->actionCircle3Points, ui->actionCircleByRad, ui->actionAngle2Lines,
             ui->actionAngle3Points, ui->actionFreeForm, ui->actionPolygon, ui->actionCount,
             ui->actionAnnotationLine, ui->actionText, ui->actionCurve })
        toolGroup->addAction(action);
    connect(toolGroup, &QActionGroup::triggered, this, &MainWindow::changedMeasurementType);

    progressBar = new QProgressBar(this);
    progressBar->setMaximumHeight(15);
    // The fields may shrink (their texts cut, whole in the tip): no text, translation or
    // tool hint may make the window wider than the screen.
    progressBar->setMinimumWidth(24);
    instructionsLabel = new ElidedLabel;
    cameraLabel = new Label;
    measurementLabel = new ElidedLabel;
    zoomLabel = new ElidedLabel;
    magnificationLabel = new Label;
    ratioLabel = new ElidedLabel;
    resolutionLabel = new ElidedLabel;
    imageModeLabel = new ElidedLabel;
    connect(magnificationLabel, &Label::rightClickEvent, this, &MainWindow::rightClickMag);
    connect(cameraLabel, &Label::rightClickEvent, this, &MainWindow::rightClickCamera);
    // The instructions field is the status bar's message area: a status tip shows in its
    // place while it lasts (the field keeps its room meanwhile); the others are permanent.
    QSizePolicy keepRoom = instructionsLabel->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    instructionsLabel->setSizePolicy(keepRoom);
    statusBar()->addWidget(instructionsLabel, 3);
    // The numbers are stretch factors: these fields share 11 parts against the 3 of the
    // instructions, and the separators added between them take none.
    const QList<QPair<QWidget*, int>> fields { { imageModeLabel, 1 }, { cameraLabel, 1 }, { measurementLabel, 2 },
        { zoomLabel, 1 }, { magnificationLabel, 2 }, { ratioLabel, 2 }, { resolutionLabel, 1 }, { progressBar, 1 } };
    for (const auto& field : fields) {
        statusBar()->addPermanentWidget(separator(), 0);
        statusBar()->addPermanentWidget(field.first, field.second);
    }
    instructionsLabel->setText(tr("Instructions"));
    imageModeLabel->setText(tr("Image mode"));
    cameraLabel->setText(CaptureDevices::nameAt(deviceIndex));
    measurementLabel->setText(tr("Measurement information"));
    magnificationLabel->setText(tr("Magnification"));
    zoomLabel->setText(tr("Digital Zoom"));
    ratioLabel->setText(tr("Ratio"));
    resolutionLabel->setText(tr("Resolution"));

    // The menu is built at the pointer (treeMenu): its folder entries need a row there.
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A widget lists an action only once, so each separator has to be an action of its own.
    auto treeSeparator = [this] {
        auto* line = new QAction(ui->treeView);
        line->setSeparator(true);
        return line;
    };
    ui->treeView->addActions({ ui->actionNewFolder, ui->actionSetRoot, ui->actionSetDefRoot, ui->actionRefreshTree,
        treeSeparator(), ui->actionCopFolder, ui->actionCutFolder, ui->actionPasFolder, treeSeparator(),
        ui->actionDelFolder, ui->actionReFolder });

    resultsTableWidget = new ResultsTableWidget(this);
    resultsTableWidget->setColumnCount(4);
    resultsTableWidget->setHorizontalHeaderLabels({ tr("Tool"), tr("Physical quantity"), tr("Value"), tr("Unit") });
    // Rows of one text line, all of one line's height: sizing each row by its contents lays
    // out the whole table again on every change, which a long results file cannot afford.
    QHeaderView* rows = resultsTableWidget->verticalHeader();
    // A single sample row gives the header something real to measure. Its height becomes the
    // default for later rows, and the row is taken out again before the table is used.
    resultsTableWidget->setRowCount(1);
    resultsTableWidget->setItem(0, 0, new QTableWidgetItem(tr("Tool")));
    rows->resizeSections(QHeaderView::ResizeToContents);
    rows->setDefaultSectionSize(rows->sectionSize(0));
    resultsTableWidget->setRowCount(0);
    // The width is that of the four columns plus 4 pixels: columns of 100 each give 404.
    int tableWidth = 4;
    for (int column = 0; column < 4; ++column)
        tableWidth += resultsTableWidget->columnWidth(column);
    resultsTableWidget->setGeometry(500, 500, tableWidth, 250);
    ui->dockWidgetTable->setWidget(resultsTableWidget);
    ui->dockWidgetTable->setGeometry(resultsTableWidget->geometry());
    ui->dockWidgetTable->show();
    ui->dockWidgetTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->dockWidgetTable->addAction(ui->actionExportTable);

    // Nothing has been measured yet, so the work counts as saved, the same state saveFunc sets
    // after a full save.
    measureData.saveFlag = true;
    folderPending = false;

    aboutWindow = new QWidget;
    aboutForm = new Ui_aboutForm;
    categoryForm = new Ui_categoryForm;
    categoryWindow = new QWidget;
    categoryWindow->setWindowIcon(windowIcon());
    categoryForm->setupUi(categoryWindow);
    // Its labels show the first letter of a user's category name.
    for (QLabel* label : categoryWindow->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // At least 70 pixels, more if a translated caption needs it. It is set before the window's
    // size is fixed to its contents.
    categoryForm->doneButton->setMaximumWidth(qMax(70, categoryForm->doneButton->sizeHint().width()));
    fixSizeToContents(categoryWindow);
    categoryWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
    categoryButtons = new QButtonGroup;
    categoryButtons->addButton(categoryForm->cataButton, 0);
    categoryButtons->addButton(categoryForm->catbButton, 1);
    categoryButtons->addButton(categoryForm->catcButton, 2);
    categoryButtons->addButton(categoryForm->catdButton, 3);
    categoryButtons->addButton(categoryForm->cateButton, 4);
    categoryButtons->addButton(categoryForm->catfButton, 5);
    connect(categoryForm->doneButton, &QPushButton::clicked, this, &MainWindow::countFunc);
    // The picker never shows its form's placeholders.
    updateCategories();

    closeFullScreenAction = new QAction(tr("Close Fullscreen"), this);
    connect(closeFullScreenAction, &QAction::triggered, this, &MainWindow::fullScreen);
    connect(magnificationGroup, &QActionGroup::triggered, this, &MainWindow::setMag);

    // Comes before the calibration steps, which look at the device, the view mode and the
    // controller.
    automaticallyDetectDevice();

    const QString name = CaptureDevices::nameAt(deviceIndex);
    CV_TRACE() << "sedDefCali called" << name;
    // Known cameras calibrate the presets by their name, even when no live picture is running.
    if (name == QLatin1String("Telvaro 5MP Cam") || name == QLatin1String("5MP Camera")) {
        defaultCalibrationWidth = 2000;
        setDefCalibration(2000);
    } else if (name == QLatin1String("Telvaro 2.0MP Camera")) {
        defaultCalibrationWidth = 1600;
        setDefCalibration(1600);
    }
    // Touches the user's entries only; the presets get their units from the unit type when they
    // are applied.
    convertDefinedMag();
    // A running live picture has the last word: a frame width the presets know replaces the
    // calibration chosen by name, any other width leaves it as it is.
    if (viewMode == 0 && trackController)
        setDefCalibration(trackController->getFrameWidth());
    CV_TRACE() << "sedDefCali called ?";
    updateRecordAction();

    measureData.lastMode = 0;
    moduleDatabase = nullptr;
    caseManager = nullptr;
    // Live video set up above already runs: comparing with it is offered at once.
    ui->actionLiveCompare->setEnabled(cameraConnected);
    restoreGeometry(geometryState);
    // The designed size, or one stored on a larger screen, is wider than a laptop's.
    keepOnScreen();

    changeColorOfFontIcon(measureData.textBrush.color());
    currentScene->setItemsColor(measureData.itemColor);
    for (int column = 0; column < columnWidths.size() && column < 4; ++column)
        resultsTableWidget->setColumnWidth(column, columnWidths.at(column));

    menuBar()->show();
    for (QToolBar* bar : { ui->Edit, ui->File, ui->Measurements, ui->toolBar4, ui->databaseToolBar })
        bar->show();

    // A stale stored index (another list, an older file) must not index past the lists.
    const QList<QAction*> magnifications = magnificationGroup->actions();
    if (measureData.magIndex < 0 || measureData.magIndex >= magnifications.size()
        || measureData.magIndex >= unitList->size()) {
        measureData.magIndex = 0;
        measureData.calibrated = false;
    }
    CV_TRACE() << "settings calibration" << measureData.magIndex;
    ui->menuMagnifications->addSeparator();
    ui->menuMagnifications->addActions(magnifications);
    magnifications.at(measureData.magIndex)->setChecked(true);
    // The index from readSettings has now been checked, so its unit and calibration can be looked
    // up at last.
    measureData.unit = unitList->at(measureData.magIndex);
    measureData.calibration = measureData.previousCalibration = calibrationList->at(measureData.magIndex);
    // The translated word for pixels is what marks an entry as uncalibrated. The lists are filled
    // with the same tr("pixels"), so the text has to stay identical in all these places.
    measureData.calibrated = measureData.unit != tr("pixels");
    currentMagName = magnifications.at(measureData.magIndex)->text();
    // Six significant digits: 0.123456789 in mm is shown as "0.123457 mm/pixels".
    ratioLabel->setCaptionedText(tr("Calibration ratio: "),
        QString::number(measureData.calibration, 'g', 6) + QLatin1Char(' ') + measureData.unit
            + QStringLiteral("/pixels"));
    magnificationLabel->setCaptionedText(tr("Magnification: "), currentMagName);

    // UniqueConnection keeps the slot from being called twice for one change if the same
    // connection already exists.
    if (name == QLatin1String("Telvaro 2.0MP Camera"))
        connect(cameraFolderWatcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::deleteMarlowFile,
            Qt::UniqueConnection);

    databaseDock->hide();

    const AppSettings settings;
    // The current module's own magnification is read and checked here, and the setMag call below
    // replaces the calibration, unit and labels set above with those of this entry.
    const QString currentMagKey = moduleGroup + QStringLiteral("/Current Mag");
    measureData.magIndex = settings.contains(currentMagKey) ? settings.value(currentMagKey).toInt() : 0;
    if (measureData.magIndex < 0 || measureData.magIndex >= magnifications.size())
        measureData.magIndex = 0;
    // The menu's check mark names the magnification in force (the live picture draws it).
    magnifications.at(measureData.magIndex)->setChecked(true);
    // setChecked does not make the group emit triggered, so setMag is called directly to put the
    // entry into force.
    setMag(magnifications.at(measureData.magIndex));

    // Recordings the last run left unfinished (killed, the power gone) are finished before
    // any list shows them.
    const UnfinishedRecordings::Recovered recovered = UnfinishedRecordings::ofProfile().recover();
    CV_TRACE() << "recordings finished" << recovered.finished.size() << "removed" << recovered.removed.size()
               << "damaged" << recovered.damaged.size();

    // Both timers fire from the event loop, so neither function runs before AppInit has returned.
    QTimer::singleShot(1000, this, &MainWindow::windowsDidLoad);
    // Texts kept from an earlier run that cannot go back to their examinations, once the
    // window is up.
    QTimer::singleShot(0, this, [this] { KeptTextsList::listUnreachable(this); });
    return true;
}

// Recalculates the presets for a picture width. A width the presets do not know changes nothing,
// and neither does a call made before readSettings has created the lists. The unit type is read
// from the settings, so a change stored there counts at once.
void MainWindow::setDefCalibration(int width)
{
    CV_TRACE() << width;
    if (!MagnificationPresets::referenceWidth(width) || !calibrationList)
        return;
    magnificationGroup->setEnabled(true);
    ui->menuMagnifications->setEnabled(true);
    const int unitType = AppSettings().value(QStringLiteral("Unit Type"), 0).toInt();
    MagnificationPresets::apply(width, unitType, *calibrationList, *unitList);
    CV_TRACE() << width << " end";
}

// Puts one magnification into force: values, labels and drawn foreground. The entry is found by
// the index in the action's data, not by its text, so two entries with the same name stay apart.
// An action whose index does not fit the lists is ignored.
void MainWindow::setMag(QAction* action)
{
    CV_TRACE();
    if (!action || !calibrationList || calibrationList->isEmpty())
        return;
    const int index = action->data().toInt();
    if (index < 0 || index >= calibrationList->size() || index >= unitList->size())
        return;
    measureData.calibration = calibrationList->at(index);
    measureData.unit = unitList->at(index);
    measureData.calibrated = measureData.unit != tr("pixels");
    // From now on resultsHeader names the chosen entry and no longer the magnification held for a
    // still picture.
    stillMagnification.reset();
    statusBar()->clearMessage();
    showRatio();
    magnificationLabel->setCaptionedText(tr("Magnification: "), action->text());
    currentMagName = action->text();
    // During this call previousCalibration and magIndex still hold the values from before the
    // change; they are brought up to date only afterwards.
    foregroundFunctions();
    measureData.previousCalibration = measureData.calibration;
    measureData.magIndex = index;
    CV_TRACE() << "end";
}

// Changes unit and value in place and together, since a calibration means nothing without its
// unit.
void MainWindow::checkUnitType(QString* unit, double* value)
{
    UnitSystem::convert(*unit, *value, AppSettings().value(QStringLiteral("Unit Type"), 0).toInt());
}

// Begins behind the presets and converts each user entry where it lies in the lists, so the
// indexes do not move.
void MainWindow::convertDefinedMag()
{
    for (int i = MagnificationPresets::Count; i < calibrationList->size() && i < unitList->size(); ++i)
        checkUnitType(&(*unitList)[i], &(*calibrationList)[i]);
}

// Without a progress bar the call does nothing.
void MainWindow::setLoading(int percent)
{
    if (progressBar)
        progressBar->setValue(percent);
}

// Shows or hides each tool by the settings of the current module. The position of an action in its
// list is part of its settings key, so an action put in the middle would take over the stored
// choice of the one it pushes back. The lists themselves stand in the order of
// VisibleIconsDialog::Group, and there must be one for each group.
void MainWindow::updateEnabledFunctions()
{
    const QList<QList<QAction*>> sections {
        { ui->actionEditMagnification, ui->actionLine, ui->actionSmartLine, ui->actionCurve, ui->actionFreeForm,
            ui->actionPolygon, ui->actionAngle3Points, ui->actionAngle2Lines, ui->actionCircle3Points,
            ui->actionCircleByRad, ui->actionCount },
        { ui->actionOpen, ui->actionSave, ui->actionSaveAs, ui->actionZoom_In, ui->actionZoom_Out,
            ui->actionZoom_Fit, ui->actionFull_Screen, ui->actionPanning, ui->actionCompare_Image,
            ui->actionLiveCompare, ui->actionAdjustment, ui->actionInput_Device, ui->actionDetectDevice,
            ui->actionCamera_Pin, ui->actionCamera_Properties, ui->actionSnap, ui->actionRecord },
        { ui->actionSelect, ui->actionUndo, ui->actionRedo, ui->actionClear, ui->actionRectangle, ui->actionGrid,
            ui->actionCross, ui->actionRuler, ui->actionGraticule, ui->actionAnnotationLine, ui->actionFontColor,
            ui->actionItemColor },
        { ui->actionInfo },
        { ui->actionNewCase, ui->actionCaseManager },
    };
    AppSettings settings;
    settings.beginGroup(moduleGroup);
    settings.beginGroup(QStringLiteral("Enabled Functions"));
    for (int g = 0; g < VisibleIconsDialog::GroupCount; ++g) {
        const auto group = VisibleIconsDialog::Group(g);
        const QString section = VisibleIconsDialog::settingsGroup(group) + QLatin1Char('/');
        // Bounded by both the dialog's count and the list, so a difference between the two cannot
        // reach past the end.
        for (int i = 0; i < VisibleIconsDialog::entryCount(group) && i < sections.at(g).size(); ++i) {
            const QString key = section + QString::number(i);
            // A function without a stored choice is visible.
            sections.at(g).at(i)->setVisible(!settings.contains(key) || settings.value(key).toBool());
        }
    }
    settings.endGroup();
    settings.endGroup();
    // The loop set the record action by the settings alone; this adds the condition that the
    // device can record.
    updateRecordAction();
    // A tool switched off while in use must not go on drawing.
    QAction* tool = toolGroup ? toolGroup->checkedAction() : nullptr;
    // trigger() is used because it also reaches changedMeasurementType through the group, which
    // setChecked would not. The select tool is left out, as it is the one fallen back to.
    if (tool && !tool->isVisible() && tool != ui->actionSelect)
        ui->actionSelect->trigger();
}

// Goes by the device name shown in the status bar. The label is made in AppInit, while
// readSettings already gets here through updateEnabledFunctions, hence the null test.
bool MainWindow::liveDeviceRecords() const
{
    return cameraLabel && CaptureDevices::records(cameraLabel->text());
}

void MainWindow::updateRecordAction()
{
    // Enabled or not, recording needs a live device that records.
    AppSettings settings;
    // 16 is the position of actionRecord in the second list of updateEnabledFunctions, counted
    // from 0. If that list changes its order, this number has to follow.
    const QString key = moduleGroup + QStringLiteral("/Enabled Functions/")
        + VisibleIconsDialog::settingsGroup(VisibleIconsDialog::File) + QStringLiteral("/16");
    ui->actionRecord->setVisible(settings.value(key, true).toBool() && liveDeviceRecords());
}

// Moves or shrinks the window into the free area of its screen. A visible window that is
// maximised, full screen or minimised is left alone, because its size then belongs to that state.
void MainWindow::keepOnScreen()
{
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    QScreen* shownOn = screen();
    // A hidden window's geometry is its normal one, whatever state it will be shown in.
    if (!shownOn || (isVisible() && (windowState() & filling)))
        return;
    // geometry() leaves out the window frame, so the frame's margins are passed on separately;
    // otherwise the title bar could end up outside the screen.
    const QRect inner = geometry();
    const QRect fitted
        = ScreenFit::clamp(inner, WindowPlacement::frameMargins(this), shownOn->availableGeometry(), minimumSize());
    // A window that already fits is not touched, so repeated calls cause no movement.
    if (fitted != inner)
        setGeometry(fitted);
}

// The base class handles the event first; after that only changes of the window state matter.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The cast holds because the type was tested just above. The event knows the state before the
    // change, windowState() the one after it.
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    // Un-maximised: the window manager gives back the geometry of before once it has it, on a
    // busy machine after the first look, so it is looked at again for a while.
    if ((before & (Qt::WindowMaximized | Qt::WindowFullScreen)) && windowState() == Qt::WindowNoState) {
        // Several looks within 600 ms catch a late geometry. One that comes after the window has
        // been maximised again does nothing, since keepOnScreen checks the state itself.
        for (const int ms : {0, 50, 150, 300, 600})
            QTimer::singleShot(ms, this, &MainWindow::keepOnScreen);
    }
}
