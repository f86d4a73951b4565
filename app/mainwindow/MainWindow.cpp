/*
 * Builds the main window and takes it down again, and holds its key handling, the switch between
 * its two dock sets and the question about unsaved measurements. The constructor sets up the form,
 * wires the actions to their slots, then makes the still and live views and last the docks; all of
 * these need the form. Both scenes work on the window's one measureData, whose saveFlag exitOk
 * reads and sets. Presses of F11 and Space are noted in event and acted on in keyReleaseEvent,
 * while Escape and the arrows act on the press, in full screen. databaseMode tells which dock set
 * was shown last. The destructor keeps a fixed order: capture, compare windows, module, then views
 * and dialogs.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareWindow.h"
#include "app/fonts/CustomizeFont.h"
#include "app/mainwindow/AppResources.h"
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainScrollArea.h"
#include "app/overlays/GraticuleOverlay.h"
#include "app/startup/UnattendedPrompts.h"
#include "app/ModuleType.h"
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/controller/TrackController.h"
#include "capture/devices/CameraProperties.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/database/PatientDatabase.h"
#include "framework/files/CopyHelper.h"
#include "framework/files/CopyWidget.h"
#include "framework/files/PicFolder.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/KeptTextsList.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/Preferences.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_aboutForm.h"
#include "ui_categoryForm.h"
#include "ui_editMagForm.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDirModel>
#include <QFile>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QTreeView>

namespace {
// Sets the Window brush for all colour groups, so the widget stays black when its window is
// inactive or disabled. Other palette roles keep their colours.
void paintBlack(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 255)));
    widget->setPalette(palette);
    // Without this a child widget need not paint its Window brush, and the palette set above could
    // stay without effect.
    widget->setAutoFillBackground(true);
}
}

// The three function members start with the real clock, sleep and file removal, and may be
// replaced after construction. Labels, tool group, module, track controller and compare windows
// are not made here and stay null, so code that can run early must check them.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , currentTime([] { return QDateTime::currentDateTime(); })
    , wait([](int milliseconds) { QThread::msleep(milliseconds); })
    , removeFile([](const QString& path) { return QFile::remove(path); })
{
    CV_TRACE();
    initAppResources();
    cameraButtonBusy = false;
    // Made without a parent, and connected before the form exists; it gets its place, and with it
    // a parent, when it joins verticalLayout near the end.
    picFolder = new PicFolder;
    connect(picFolder, &PicFolder::selectImage, this, &MainWindow::changeImage);
    connect(picFolder, &PicFolder::saveAsFunc, this, &MainWindow::saveAsFunc);
    connect(picFolder, &PicFolder::saveVideoAs, this, &MainWindow::saveVideoAs);
    connect(picFolder, &PicFolder::saveAudioAs, this, &MainWindow::saveAudioAs);
    connect(picFolder, &PicFolder::setLoading, this, &MainWindow::setLoading);

    // currentSettingsGroup hands this name to the scenes, so it must be set before buildViews
    // makes them.
    moduleGroup = QStringLiteral("Corvane");
    // No slot is given here: activated is connected further down. The shortcut takes the F11 press
    // while this window is active, which is why event also watches shortcut overrides.
    snapShortcut = new QShortcut(QKeySequence(Qt::Key_F11), this, nullptr, nullptr, Qt::WindowShortcut);
    snapShortcut->setEnabled(true);

    // Creates every ui member. Whatever touches ui, from the two shortcuts below to buildDocks,
    // has to come after this call.
    ui->setupUi(this);
    ui->actionZoom_In->setShortcut(QKeySequence(Qt::Key_F4));
    ui->actionZoom_Out->setShortcut(QKeySequence(Qt::Key_F3));

    connectActions();
    describeModuleActions();
    updateCaseActions();
    connect(ui->treeView, &QTreeView::clicked, this, &MainWindow::getTreePath);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::treeMenu);
    connect(snapShortcut, &QShortcut::activated, this, &MainWindow::snapShortcutFunc);
    ui->dockWidgetTable->hide();

    // Must come before any code that uses the scenes, the views or the scroll areas, since they
    // are null until now.
    buildViews();

    connect(ui->actionEditMagnification, &QAction::triggered, this, &MainWindow::magEdit);
    ui->actionShowHideDatabase->setVisible(false);

    buildDocks();

    graticuleShown = false;
    // Held weakly, because the viewport that shows it later may delete it first.
    fullScreenOverlay = new GraticuleOverlay(this);
    // F6 leaves full screen too, when the bars that carry the action are hidden.
    addAction(ui->actionFull_Screen);

    ui->verticalLayout->addWidget(picFolder);
    // Has no parent, so the destructor's delete is what frees it.
    copyWidget = new CopyWidget;
    CV_TRACE() << "end";
}

// Most actions use triggered, which comes when the user picks the action or code calls trigger,
// but not from setChecked. The table, count and select actions also or instead use toggled, which
// comes with each change of the checked state, including one made by code. Swapping the two
// signals changes what a setChecked elsewhere sets off.
void MainWindow::connectActions()
{
    connect(ui->actionOpen, &QAction::triggered, this, &MainWindow::openFunc);
    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::saveFunc);
    connect(ui->actionSaveAs, &QAction::triggered, this, &MainWindow::saveAsFunc);
    connect(ui->actionPrint, &QAction::triggered, this, &MainWindow::printFunc);
    connect(ui->actionPreview, &QAction::triggered, this, &MainWindow::previewFunc);
    connect(ui->actionBrowse, &QAction::triggered, this, &MainWindow::browseFunc);
    connect(ui->actionHideFolder, &QAction::triggered, this, &MainWindow::hideDestFolder);
    connect(ui->actionDetectDevice, &QAction::triggered, this, &MainWindow::automaticallyDetectDevice);
    connect(ui->actionInput_Device, &QAction::triggered, this, &MainWindow::selectDevice);
    connect(ui->actionCamera_Pin, &QAction::triggered, this, &MainWindow::videoPin);
    connect(ui->actionCamera_Properties, &QAction::triggered, this, &MainWindow::videoProperties);
    connect(ui->actionPlay, &QAction::triggered, this, &MainWindow::playPauseVideoSwitch);
    connect(ui->actionPanning, &QAction::triggered, this, &MainWindow::panFunc);
    connect(ui->actionCompare_Image, &QAction::triggered, this, &MainWindow::showCompareWindow);
    connect(ui->actionLiveCompare, &QAction::triggered, this, &MainWindow::showCompareLiveWindow);
    connect(ui->actionZoom_Out, &QAction::triggered, this, &MainWindow::zoomOut);
    connect(ui->actionZoom_In, &QAction::triggered, this, &MainWindow::zoomIn);
    connect(ui->actionZoom_Fit, &QAction::triggered, this, &MainWindow::zoomFit);
    connect(ui->actionFullSize, &QAction::triggered, this, &MainWindow::fullView);
    connect(ui->actionFull_Screen, &QAction::triggered, this, &MainWindow::fullScreen);
    connect(ui->actionAdjustment, &QAction::triggered, this, &MainWindow::openAdjust);
    connect(ui->actionInfo, &QAction::triggered, this, &MainWindow::infoFunc);
    connect(ui->actionExportTable, &QAction::triggered, this, &MainWindow::saveThisTable);
    // Follows the checked state, so a setChecked that changes it shows or hides the table just as
    // a click does.
    connect(ui->actionTable, &QAction::toggled, this, &MainWindow::tableFunc);
    connect(ui->actionClear, &QAction::triggered, this, &MainWindow::clearFunc);
    connect(ui->actionLine, &QAction::triggered, this, &MainWindow::lineFunc);
    connect(ui->actionSmartLine, &QAction::triggered, this, &MainWindow::smartLineFunc);
    connect(ui->actionAngle3Points, &QAction::triggered, this, &MainWindow::angle3PFunc);
    connect(ui->actionAngle2Lines, &QAction::triggered, this, &MainWindow::angle2LFunc);
    connect(ui->actionCircle3Points, &QAction::triggered, this, &MainWindow::circle3PFunc);
    connect(ui->actionCircleByRad, &QAction::triggered, this, &MainWindow::circleBRFunc);
    connect(ui->actionCurve, &QAction::triggered, this, &MainWindow::curveFunc);
    connect(ui->actionFreeForm, &QAction::triggered, this, &MainWindow::freeFormFunc);
    connect(ui->actionPolygon, &QAction::triggered, this, &MainWindow::polygonFunc);
    connect(ui->actionCount, &QAction::triggered, this, &MainWindow::countFunc);
    // Count has two connections: countFunc runs when the action is picked, countToggled also when
    // the check is lost, for example because code unchecks it. Select below is wired the same way.
    connect(ui->actionCount, &QAction::toggled, this, &MainWindow::countToggled);
    connect(ui->actionSelect, &QAction::triggered, this, &MainWindow::selectFunc);
    connect(ui->actionSelect, &QAction::toggled, this, &MainWindow::changeCursor);
    connect(ui->actionUndo, &QAction::triggered, this, &MainWindow::undoFunc);
    connect(ui->actionRedo, &QAction::triggered, this, &MainWindow::redoFunc);
    connect(ui->actionRectangle, &QAction::triggered, this, &MainWindow::rectangleFunc);
    connect(ui->actionGrid, &QAction::triggered, this, &MainWindow::gridFunc);
    connect(ui->actionRuler, &QAction::triggered, this, &MainWindow::rulerFunc);
    connect(ui->actionCross, &QAction::triggered, this, &MainWindow::crossFunc);
    connect(ui->actionGraticule, &QAction::triggered, this, &MainWindow::graticuleFunc);
    connect(ui->actionAnnotationLine, &QAction::triggered, this, &MainWindow::annotationLineFunc);
    connect(ui->actionFontColor, &QAction::triggered, this, &MainWindow::openColorDialogFont);
    connect(ui->actionItemColor, &QAction::triggered, this, &MainWindow::openColorDialogItem);
    connect(ui->actionQuick_Help, &QAction::triggered, this, &MainWindow::helpFunc);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::aboutFunc);
    connect(ui->actionNewFolder, &QAction::triggered, this, &MainWindow::newFolder);
    connect(ui->actionSetRoot, &QAction::triggered, this, &MainWindow::setRoot);
    connect(ui->actionSetDefRoot, &QAction::triggered, this, &MainWindow::setDefRoot);
    connect(ui->actionRefreshTree, &QAction::triggered, this, &MainWindow::refreshFolder);
    connect(ui->actionCopFolder, &QAction::triggered, this, &MainWindow::copyFolder);
    connect(ui->actionCutFolder, &QAction::triggered, this, &MainWindow::cutFolder);
    connect(ui->actionPasFolder, &QAction::triggered, this, &MainWindow::pasteFolder);
    connect(ui->actionDelFolder, &QAction::triggered, this, &MainWindow::deleteFolder);
    connect(ui->actionReFolder, &QAction::triggered, this, &MainWindow::renameFolder);
    connect(ui->actionHideTree, &QAction::triggered, this, &MainWindow::toggleTree);
    connect(ui->actionCalibrate, &QAction::triggered, this, &MainWindow::caliFunc);
    connect(ui->actionSnap, &QAction::triggered, this, &MainWindow::snapFunc);
    connect(ui->actionRecord, &QAction::triggered, this, &MainWindow::openRecord);
    connect(ui->actionStop, &QAction::triggered, this, &MainWindow::stopVideo);
    connect(ui->actionPause, &QAction::triggered, this, &MainWindow::pauseVideo);
    connect(ui->actionText, &QAction::triggered, this, &MainWindow::textFunc);
    connect(ui->actionOtsu, &QAction::triggered, this, &MainWindow::colorMap);
    connect(ui->actionLanguage, &QAction::triggered, this, &MainWindow::setLanguage);
    connect(ui->actionCapillary, &QAction::triggered, this, &MainWindow::initCapilaryModule);
    connect(ui->actionIndustry, &QAction::triggered, this, &MainWindow::XYZModuleFunc);
    connect(ui->actionDermatoscopy, &QAction::triggered, this, &MainWindow::dermatoscopyFunc);
    connect(ui->actionInspection, &QAction::triggered, this, &MainWindow::industryFunc);
    connect(ui->actionShowHideDatabase, &QAction::triggered, this, &MainWindow::showHideDatabaseFunc);
    connect(ui->actionNewCase, &QAction::triggered, this, &MainWindow::newCaseFunc);
    connect(ui->actionCaseManager, &QAction::triggered, this, &MainWindow::caseManagerFunc);
    // Texts a case database refused, kept in the profile, to copy or discard: last, so the
    // modules stay the menu's first entries.
    ui->menuModules->addSeparator();
    // Kept in a member because this entry is made in code and ui has no name for it. The menu owns
    // the action.
    keptTextsAction = ui->menuModules->addAction(KeptTexts::listEntryName());
    connect(keptTextsAction, &QAction::triggered, this, [this] { KeptTextsList::listAll(this); });
    connect(ui->actionPreferences, &QAction::triggered, this, &MainWindow::openPreferences);
}

// Makes each scene before the view that shows it, and each view before the scroll area takes it
// in. Both scenes get the address of the same measureData, so it must outlive them; as a plain
// member of the window it does, since the destructor deletes the scenes itself.
void MainWindow::buildViews()
{
    measurementsScene = new MeasurementsScene(this, &measureData);
    connect(measurementsScene, &MeasurementsScene::scrollingUp, this, &MainWindow::scrollUp);
    connect(measurementsScene, &MeasurementsScene::scrollingDown, this, &MainWindow::scrollDown);
    // Direct, so the scroll has already moved when the scene carries on after the signal; a queued
    // pan would lag behind the pointer.
    connect(measurementsScene, &MeasurementsScene::moveScroll, this, &MainWindow::panning, Qt::DirectConnection);
    connect(measurementsScene, &MeasurementsScene::fullScreenClick, this, &MainWindow::fullScreenClick);
    graphicsView = new GraphicsView(measurementsScene);
    // Queued, so the zoom runs after the view has finished its own wheel event and does not
    // rescale the view in the middle of it.
    connect(graphicsView, &GraphicsView::zoomWheel, this, &MainWindow::zoomWheel, Qt::QueuedConnection);
    connect(graphicsView, &GraphicsView::claheCheckedChanged, this, &MainWindow::claheFuncTriggeredFromAdjustment,
        Qt::QueuedConnection);
    graphicsView->setWindowIcon(windowIcon());
    // The view made its adjustment dialog already: a second one would cost start-up its
    // building again.
    graphicsView->resetAdjustment();
    graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    graphicsView->setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));
    graphicsView->setCursor(Qt::CrossCursor);
    // The view sits inside imageScrollArea, which does the scrolling; bars of the view's own would
    // make a second, competing set.
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    imageScrollArea = new MainScrollArea(this);
    connect(imageScrollArea, &MainScrollArea::scrollUp, this, &MainWindow::scrollUp);
    connect(imageScrollArea, &MainScrollArea::scrollDown, this, &MainWindow::scrollDown);
    // setWidget makes the view a child of the area's viewport, so the area would delete it too.
    // The destructor therefore deletes the view first.
    imageScrollArea->setWidget(graphicsView);
    imageScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    imageScrollArea->setContentsMargins(0, 0, 0, 0);
    paintBlack(imageScrollArea);

    videoScene = new VideoScene(this, &measureData);
    connect(videoScene, &VideoScene::moveScroll, this, &MainWindow::panning, Qt::DirectConnection);
    videoView = new VideoView(videoScene);
    videoView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    videoView->setFrameShadow(QFrame::Plain);
    videoView->setWindowIcon(windowIcon());
    // zoomWheel is inherited from GraphicsView, so the live and the still view share one slot,
    // which has to find out for itself which of them is shown.
    connect(videoView, &GraphicsView::zoomWheel, this, &MainWindow::zoomWheel, Qt::QueuedConnection);
    videoScrollArea = new MainScrollArea(this);
    videoScrollArea->setWidget(videoView);
    videoScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    videoScrollArea->setContentsMargins(0, 0, 0, 0);
    paintBlack(videoScrollArea);

    // Both areas share one layout. A hidden widget takes no room in it, so the area that is shown
    // fills the whole space.
    ui->verticalLayout_2->addWidget(imageScrollArea);
    ui->verticalLayout_2->addWidget(videoScrollArea);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout_2->setSpacing(0);
    // Both start hidden: there is neither a picture nor a camera yet.
    imageScrollArea->hide();
    videoScrollArea->hide();
}

// Creates the module's dock and the notes dock, then puts the viewer's two docks in place. The
// lists decide what the show and hide methods work on; databaseDocks stays empty here, so until it
// is filled showDatabaseTabs adds nothing.
void MainWindow::buildDocks()
{
    databaseDock = new DatabaseDockWidget;
    databaseDock->setWindowTitle(tr("Database Window"));
    // QMainWindow's saveState and restoreState recognise a dock by its object name; with another
    // name, a stored layout no longer finds this dock.
    databaseDock->setObjectName(QStringLiteral("database_widget"));
    setStyleSheet(QStringLiteral("QDockWidget  { font-size: 10pt; } QDockWidget::title { text-align: center; }"));
    // Not added to a dock area here and without a parent, so the destructor deletes it.
    notesDock = new DatabaseDockWidget;
    connect(notesDock, &DatabaseDockWidget::closing, this, &MainWindow::closingDatabaseWidget);
    connect(databaseDock, &DatabaseDockWidget::closing, this, &MainWindow::closingDatabaseWidget);

    addDockWidget(Qt::RightDockWidgetArea, databaseDock);
    databaseDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Tabs of right-hand docks go on their left side, and those of left-hand docks on their right,
    // so in both cases they face the picture in the middle.
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::West);
    setTabPosition(Qt::LeftDockWidgetArea, QTabWidget::East);
    databaseDock->hide();

    // The order counts: docks are tabbed in this order, and showCorvaneTabs raises the first.
    viewerDocks = { ui->dockWidget_6, ui->dockWidgetTable };
    // The dock's title is also its tab's text, so the two spaces at each end widen the tab:
    // "Table" becomes "  Table  ".
    ui->dockWidgetTable->setWindowTitle(QStringLiteral("  ") + ui->dockWidgetTable->windowTitle()
        + QStringLiteral("  "));
    // Takes the docks from where the form put them, so that the next call can add them afresh on
    // the right as one stack of tabs. That call also shows dockWidgetTable, which the constructor
    // had hidden.
    hideCorvaneTabs();
    showCorvaneTabs();
}

// The order matters in several places. Members not made in this run are null, and deleting null
// does nothing, so most need no check; those that are dereferenced first are tested.
MainWindow::~MainWindow()
{
    CV_TRACE();
    delete cameraProperties;
    // Capture first: frames reach the live view on the capture side's thread until the
    // controller, and with it the capture thread, is gone.
    if (trackController) {
        videoView->setFrame(nullptr);
        // The camera is stopped and released only when it is really running. The controller itself
        // is deleted in either case.
        if (trackController->isCapturing() && cameraConnected) {
            stopVideo();
            if (trackController->getAdjustmentWindow())
                trackController->getAdjustmentWindow()->hide();
            killCamera();
        }
        delete trackController;
        trackController = nullptr;
    }
    // While the live compare window borrows the live view, it is the view's parent and would
    // delete it. setWidget brings the view back, so that videoView is still valid for its own
    // delete further down.
    if (compareLiveWindow && compareLiveWindow->borrowedVideoView() == videoView && videoView
        && videoView->parentWidget() != videoScrollArea)
        videoScrollArea->setWidget(videoView);

    delete compareLiveWindow;
    delete compareWindow;
    // An open module writes what it still holds while its database is there.
    if (module)
        module->flushPendingWrites();
    delete caseManager;
    // The database goes before the module, so the module must have nothing left to write by now;
    // the flush above sees to that.
    delete moduleDatabase;
    delete module;
    // From here getModuleType answers None, should a later delete bring an event or signal back to
    // this window.
    module = nullptr;
    delete picFolder;
    delete itemColorDialog;
    delete measurementsScene;
    // A deleted child leaves its parent, so view first and area second frees each once. The other
    // way round, the area would delete the view and this pointer would dangle. The live pair below
    // follows the same rule.
    delete graphicsView;
    delete imageScrollArea;
    delete videoScene;
    delete videoView;
    delete videoScrollArea;
    delete editMagDialog;
    delete editMagForm;
    delete databaseDock;
    delete notesDock;
    // May have gone already with the viewport it was shown on; the weak pointer is then null.
    delete fullScreenOverlay;
    delete dirModel;
    delete cameraFolderWatcher;

    if (toolGroup) {
        // actions() returns a list of its own, so the loop is not upset when each deleted action
        // takes itself out of the group. The magnification group below is cleared the same way.
        qDeleteAll(toolGroup->actions());
        delete toolGroup;
    }
    delete progressBar;
    delete instructionsLabel;
    delete cameraLabel;
    delete measurementLabel;
    delete zoomLabel;
    delete magnificationLabel;
    delete ratioLabel;
    delete resolutionLabel;
    delete imageModeLabel;
    delete resultsTableWidget;
    delete aboutWindow;
    delete aboutForm;
    delete categoryWindow;
    delete categoryForm;
    delete categoryButtons;
    delete closeFullScreenAction;

    delete fontDialog;
    delete preferences;
    delete copyWidget;
    // A paste still running is stopped here; its thread removes what it copied and ends.
    if (CopyHelper* running = folderCopyWidget ? folderCopyWidget->activeCopy() : nullptr) {
        running->stop();
        // Blocks until the copy's thread has ended. Without the wait, the thread could still be at
        // work while the widget and the rest of the window are deleted.
        if (QThread* worker = running->worker())
            worker->wait();
    }
    delete folderCopyWidget;
    delete calibrationList;
    delete unitList;
    if (magnificationGroup) {
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }
    // Frees just the struct of pointers. The widgets it names are children of the window and go
    // with QMainWindow's own destructor.
    delete ui;
}

// QMainWindow's default menu lists the docks and tool bars with check marks; with null there is
// none, and the user cannot hide a bar or dock that way.
QMenu* MainWindow::createPopupMenu()
{
    return nullptr;
}

// The constructor does not make the label, so a scene that asks early gets an empty text.
QString MainWindow::resolutionLabelText() const
{
    return resolutionLabel ? resolutionLabel->text() : QString();
}

QString MainWindow::deviceLabelText() const
{
    return cameraLabel ? cameraLabel->text() : QString();
}

// Asks only while saveFlag is false. OK sets the flag, so later calls answer true without asking
// again until something clears it; Cancel leaves it false, and the caller must stop. Nothing is
// deleted here: that is left to the caller.
bool MainWindow::exitOk()
{
    CV_TRACE();
    if (!measureData.saveFlag) {
        CV_TRACE() << 1;
        const QMessageBox::StandardButton answer = Prompts::instance().warning(nullptr, QStringLiteral("Corvane"),
            tr("Measurements' datas will be deleted.\nAre you sure you want to continue?"),
            QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok)
            measureData.saveFlag = true;
    }
    CV_TRACE() << "Exit OK Exits";
    return measureData.saveFlag;
}

// Notes presses and always passes the event on. A shortcut override comes before the key press,
// and still comes when a shortcut then takes the key, as snapShortcut does with F11. A key that no
// shortcut takes can bring both events, so a HeldKey may be told of one press twice.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        snapKey.press(key);
        // A space typed into a text field is never noted as a press of the play key, so its
        // release has nothing to act on.
        if (!focusTakesText())
            playKey.press(key);
    }
    return QMainWindow::event(event);
}

// Goes by the kind of widget, so a read-only text field counts as well. With no focus each cast
// gives null and the answer is false.
bool MainWindow::focusTakesText()
{
    const QWidget* focus = QApplication::focusWidget();
    // Tested first, because a combo box takes text only when editable; in a plain one Space does
    // not type.
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
        || qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

// The base class gets the event first. Outside full screen nothing more happens here, as the
// scroll area handles the arrows itself.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE() << event->key();
    QMainWindow::keyPressEvent(event);
    if (!fullScreenOn)
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        // The same slot as the Full Screen action; as fullScreenOn is known to be true here, it
        // can only leave full screen.
        fullScreen();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The slot names do not follow the arrows: Left and Up call scrollDown, Right and Down
        // call scrollUp. This matches the strip's previous and next, so the pairs must not be
        // swapped to suit the names.
        scrollDown();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        scrollUp();
        break;
    default:
        break;
    }
}

// Acting on the release means that a key held down does not set off one action after another. The
// branches exclude each other, and the base class gets the event in every case.
void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11) {
        // A release counts only if snapKey accepts it as the end of a press it was told of in
        // event.
        if (snapKey.release(*event))
            snapFunc();
    } else if (event->matches(QKeySequence::Save) && fullScreenOn) {
        // In full screen the bars that carry the Save action are hidden, so its shortcut does not
        // fire and the key is caught here. Ctrl must still be down when S is released, or the
        // event does not match.
        saveFunc();
    } else if (event->key() == Qt::Key_F12) {
        CV_TRACE() << "MainWindow::refreshDevice";
        restartCamera();
    } else if (playKey.release(*event) && !focusTakesText()) {
        CV_TRACE();
        // The focus is checked again because it may have moved into a text field since the press.
        // playKey.release comes first in the condition, so the key's state is brought up to date
        // even when the focus then forbids the action.
        playPauseVideoSwitch();
    }
    QMainWindow::keyReleaseEvent(event);
}

// Adds, tabs and shows the module's docks. It leaves the viewer's docks alone: a caller that wants
// one set instead of the other calls hideCorvaneTabs as well.
void MainWindow::showDatabaseTabs()
{
    databaseMode = 1;
    for (QDockWidget* dock : databaseDocks)
        addDockWidget(Qt::RightDockWidgetArea, dock);
    // Each dock is tabbed onto its neighbour, so A, B and C are joined as A with B, then B with C,
    // and end in one stack. With one dock or none the loop does not run; writing size() - 1
    // instead would rely on the size being signed.
    for (int i = 0; i + 1 < databaseDocks.size(); ++i)
        tabifyDockWidget(databaseDocks.at(i), databaseDocks.at(i + 1));
    for (QDockWidget* dock : databaseDocks)
        dock->show();
    // The module's dock keeps one width, at least the module's minimum (a width restored
    // from the last run may be narrower), whatever the pictures it shows later ask for.
    if (isVisible() && databaseDock->isVisible()) {
        // Carries out the pending layout now, so that the width read next is the real one after
        // the docks were added.
        layout()->activate();
        // Takes the larger of the two widths: at 240 with a minimum of 300 the dock becomes 300
        // wide, at 500 it stays 500.
        resizeDocks({ databaseDock }, { qMax(databaseDock->width(), databaseDock->minimumSizeHint().width()) },
            Qt::Horizontal);
    }
}

// The counterpart of showDatabaseTabs for the viewer's docks, also used by buildDocks at start-up.
// Showing them does not hide the module's docks.
void MainWindow::showCorvaneTabs()
{
    databaseMode = 0;
    for (QDockWidget* dock : viewerDocks)
        addDockWidget(Qt::RightDockWidgetArea, dock);
    for (int i = 0; i + 1 < viewerDocks.size(); ++i)
        tabifyDockWidget(viewerDocks.at(i), viewerDocks.at(i + 1));
    for (QDockWidget* dock : viewerDocks)
        dock->show();
    // The folder tree in front, as at start-up: the viewer's pictures are chosen there.
    if (!viewerDocks.isEmpty())
        viewerDocks.first()->raise();
}

// removeDockWidget takes a dock out of the layout and hides it but does not delete it, so the list
// stays valid; that is why showing the set again needs both addDockWidget and show. databaseMode
// is left as it is.
void MainWindow::hideDatabaseTabs()
{
    for (QDockWidget* dock : databaseDocks)
        removeDockWidget(dock);
}

void MainWindow::hideCorvaneTabs()
{
    for (QDockWidget* dock : viewerDocks)
        removeDockWidget(dock);
}

// Lets just the four known types through. No module, a module that reports None and an unknown
// number all give None, so callers can switch on the result without a case for strange values.
int MainWindow::getModuleType()
{
    if (!module)
        return ModuleType::None;
    const int type = module->getType();
    switch (type) {
    case ModuleType::Capillaroscopy:
    case ModuleType::BodyMap:
    case ModuleType::Industrial:
    case ModuleType::XYZ:
        return type;
    case ModuleType::None:
        CV_TRACE() << "Error module is active";
        return ModuleType::None;
    default:
        CV_TRACE() << "Other type not identified" << type;
        return ModuleType::None;
    }
}

// Needs both: the dock may be visible with no module open, and a module may be open with its dock
// closed. The dock must exist, so this cannot be called before buildDocks.
bool MainWindow::databaseWindowShown()
{
    return databaseDock->isVisible() && getModuleType() != ModuleType::None;
}

void MainWindow::wheelEvent(QWheelEvent* event)
{
    QMainWindow::wheelEvent(event);
}
