#pragma once
#include "app/folders/FolderOperations.h"
#include "app/mainwindow/ClosingSequence.h"
#include "app/results/ResultsFile.h"
#include "framework/ui/HeldKey.h"
#include "imaging/scene/MeasureData.h"
#include "imaging/scene/MeasurementHost.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CameraPin;
class CameraProperties;
class CompareLiveWindow;
class CompareWindow;
class CopyWidget;
class CustomizeFont;
class DatabaseDockWidget;
class ElidedLabel;
class GraphicsScene;
class GraticuleOverlay;
class GraphicsView;
class Label;
class MainScrollArea;
class MeasurementsScene;
class ModuleBase;
struct ModuleDescriptor;
class PatientDatabase;
class PatientGUI;
class PicFolder;
struct StoredName;
class Preferences;
class QAction;
class QActionGroup;
class QButtonGroup;
class QColorDialog;
class QDialog;
class QDirModel;
class QDockWidget;
class QFileSystemWatcher;
class QLabel;
class QMouseEvent;
class QPainter;
class QPrinter;
class QProgressBar;
class QScrollArea;
class QShortcut;
class QTableWidget;
class QTextStream;
class TrackController;
class UnattendedPrompts;
class Ui_MainWindow;
class Ui_aboutForm;
class Ui_categoryForm;
class Ui_editMagForm;
class VideoScene;
class VideoView;

// The application's one main window: live video and still pictures with their
// measurements, the folder tree and thumbnail strip, magnifications, the compare windows,
// and the host of one imaging module at a time.
//
// Ownership and teardown: the window owns the scenes, views and scroll areas, the docks,
// the dialogs and windows without a parent, the track controller, the open module with its
// database and case manager, and the compare windows; the destructor deletes each once
// (members are nulled or held weakly, so a Qt parent that deleted one first is no harm).
// Live frames reach updateVideoView on the capture side's thread (a direct connection) and
// go straight to the live view, which copies them under its own lock; so the destructor
// stops the capture and deletes the track controller before it deletes the live view, and
// takes the live view back from the live compare window before that window goes.
// The members form the window's record and are reached directly by its slots (and tests).
class MainWindow : public QMainWindow, public MeasurementHost
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // No context menu for the tool bars and docks.
    QMenu* createPopupMenu() override;

    // MeasurementHost: state the scenes read.
    QTableWidget* resultsTable() const override { return resultsTableWidget; }
    int shownPictureWidth() const override { return imageWidth; }
    QString resolutionLabelText() const override;
    QString deviceLabelText() const override;
    QActionGroup* magnificationActions() const override { return magnificationGroup; }
    bool isInFullScreen() const override { return fullScreenOn; }
    QButtonGroup* countCategoryButtons() const override { return categoryButtons; }
    QString currentSettingsGroup() const override { return moduleGroup; }
    QList<double>* magnificationCalibrations() override { return calibrationList; }
    QStringList* magnificationUnits() override { return unitList; }
    QIcon hostWindowIcon() const override { return windowIcon(); }
    void calibrateDone() override;

    // Start-up and settings.
    void readSettings();
    // True when the settings reached their file.
    [[nodiscard]] bool saveProgState();
    // After the settings could not be saved at Exit: tells why, and answers true when the
    // user closes without them (false, the default: stay, and Exit tries again).
    bool closeWithoutSettings();
    void setDefCalibration(int width);
    void convertDefinedMag();
    static void checkUnitType(QString* unit, double* value);
    void updateEnabledFunctions();
    void updateCategories();

    // The unsaved-measurements question; answers saveFlag afterwards.
    bool exitOk();
    // The close of a logout or shutdown (SIGTERM, SIGINT), with nobody to answer, at any
    // moment: ends what is open unanswered, asks nothing, keeps what the case database did not
    // take, stops and files a running recording as a whole file, writes the settings and
    // ends the program. True when the window is closed now; false while the close waits (for
    // the loop of a box just ended, for a folder paste to stop, for the close under way).
    bool closeWithoutAsking();

    // Dock sets.
    void showDatabaseTabs();
    void showCorvaneTabs();
    void hideDatabaseTabs();
    void hideCorvaneTabs();
    int getModuleType();

    // Live video.
    void restartCamera();
    void killCamera();
    void initCameraView(int width, int height);
    void changePinCali(double factor);
    void showCalibrationRatio();
    double debugScaleFactors(double facHeight, double facWidth);

    // Still pictures.
    void putStillImage(QImage image);
    void deleteImageView();
    void changeImageVisiblity(bool live);
    void initImageView();
    void setCaliImage(QString imagePath);
    void readBytearraysToTable(QTextStream& in);

    // Saving. Each answers whether its file was written (and, in a shown module, stored);
    // the user has been told why not.
    [[nodiscard]] bool saveImage(QString base, QString suffix, bool replace);
    [[nodiscard]] bool saveImageAs(QString base, QString suffix);
    [[nodiscard]] bool saveTable(QString path);
    [[nodiscard]] bool saveTableAs(QString path);
    // Hands a file to the open module's store; false when it was not stored (the module
    // has said why) or no module is open.
    [[nodiscard]] bool writeFileToDatabase(QString fileName, QByteArray data);

    // Magnifications.
    void onlyShowCalibrations(const QList<int>& shown, int defaultIndex);
    void saveMagSettings();

    // Folder tree.
    void setSelectedBranchOnly(const QModelIndex& index);
    // Removes a folder with its contents; answers what stayed (nothing once it is gone).
    [[nodiscard]] FolderOperations::Shortfall deleteDir(QDir dir);

    // Overlays and views.
    void foregroundFunctions();
    // The overlay sizes the user entered (the rectangle's, the grid's, kept and stored) in the
    // length unit of another unit type.
    void convertOverlaySizes(int fromUnitType, int toUnitType);
    void zoom(double step);

    // Modules.
    void disableModules();
    void checkDatabase();
    // False when a legacy file could not be written as the current database: the module
    // must not open, or an empty current database would stand in the legacy file's way.
    bool decryptDatabase(QString baseName);
    bool backupDatabase(QString path);

public slots:
    void deleteMarlowFile(QString path);
    void dermoGrid();
    void fullScreenClick(QPointF position);
    void playVideo();
    void stopVideo();
    void pauseVideo();
    void playPauseVideoSwitch();
    void videoProperties();
    void videoPin();
    void openAdjust();
    void openRecord();
    void selectDevice();
    void automaticallyDetectDevice();
    void generateTree();
    void getTreePath();
    void setTreePath(QString path);
    void changeLabel(QImage image);
    void changeLabelM(QImage image);
    void changeImage(QString path);
    void selectFunc();
    void panFunc();
    void aboutFunc();
    void helpFunc();
    void caliFunc();
    void lineFunc();
    void smartLineFunc();
    void circle3PFunc();
    void circleBRFunc();
    void angle2LFunc();
    void angle3PFunc();
    void curveFunc();
    void freeFormFunc();
    void polygonFunc();
    void rectangleFunc();
    void undoFunc();
    void redoFunc();
    void clearFunc() override;
    void saveFunc() override;
    void saveAsFunc();
    void tableFunc(bool show);
    void countFunc();
    void crossFunc();
    void gridFunc();
    void textFunc();
    void annotationLineFunc();
    void rulerFunc();
    void infoFunc();
    void openFunc();
    void browseFunc();
    void snapFunc() override;
    void browseToWeb(QString link);
    void snapShortcutFunc();
    void rightClickMag(QMouseEvent* event);
    void rightClickCamera(QMouseEvent* event);
    void scrollUp();
    void scrollDown();
    void panning(QPointF delta);
    void printFunc();
    void previewFunc();
    void print(QPrinter* printer);
    void flipVertical(bool on);
    void flipHorizontal(bool on);
    void setMag(QAction* action);
    void deleteFolder();
    void newFolder();
    void setRoot();
    void setDefRoot();
    void renameFolder();
    void copyFolder();
    void pasteFolder();
    void cutFolder();
    void changeCursor(bool on);
    void fullView();
    void toggleTree();
    void saveThisTable();
    void readTxtToTable(QString imagePath);
    void addNewMag();
    void removeMag();
    void magEdit();
    Ui_editMagForm* magnificationEditor();
    void showCompareWindow();
    void showCompareLiveWindow();
    void destroyCompareLiveWindow();
    void moveDatabaseWidget(QPointF offset);
    void destroyCompareWindow();
    void setLanguage();
    bool AppInit();
    void countToggled(bool on);
    void zoomOut();
    void zoomIn();
    void zoomFit();
    void openColorDialogFont();
    void changeColorOfFontIcon(QColor colour);
    void openColorDialogItem();
    void changeColorOfItem(QColor colour);
    void generateDropData();
    void hideDestFolder();
    void fullScreen() override;
    void changeResoulution(int w, int h);
    void updateVideoView(QImage* image);
    void initCapilaryModule();
    void openCapiModule(int caseId);
    void openDermoModule(int caseId);
    void openIndustryModule(int caseId);
    void addCaseForDatabase();
    void openDatabaseManager();
    void industryFunc();
    void moduleClosed();
    void claheFunc(bool on);
    void claheFuncTriggeredFromAdjustment(bool on);
    void openXYZModule(int caseId);
    void saveXYZValuesToFile(QString path);
    void enableCross(bool on);
    void enableCircle(bool on);
    void dermatoscopyFunc();
    void XYZModuleFunc();
    void deleteACase(int caseId);
    // An edited case record reaches the open module when it is the open case.
    void caseEdited(int caseId);
    void setLoading(int percent);
    void newCaseFunc();
    void caseManagerFunc();
    void closingDatabaseWidget();
    void showHideDatabaseFunc();
    void refreshFolder();
    // The folder tree's context menu at a point of its viewport.
    void treeMenu(const QPoint& position);
    void openPreferences();
    void applyPreferences(QList<bool> changed);
    void applyDermoPreferences(QList<bool> changed);
    void closingRecordWidget();
    void recordingDone(QString tempPath, QString fileName);
    // The recordings the last run left unfinished in the examination the module shows now,
    // finished at the start: each offered for filing there.
    void offerUnfinishedRecordings();
    void zoomWheel(QPoint viewPos, QPoint parentPos, int delta);
    void refreshDevice();
    void graticuleFunc();
    void putMeasurementInTable(QByteArray bytes);
    void colorMap();
    void changedMeasurementType(QAction* action);
    void windowsDidLoad();
    void calibratedSelectedMagnification();
    void saveVideoAs(QString iconName);
    void saveAudioAs(QString iconName);
    void copiedDatabase();
    // The offered backup copy is made (to `destination`).
    void backupCopied(const QString& destination);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // The window's record.
    QString moduleGroup;
    QTableWidget* resultsTableWidget = nullptr;
    ElidedLabel* resolutionLabel = nullptr;
    QLabel* instructionsLabel = nullptr;
    QLabel* measurementLabel = nullptr;
    ElidedLabel* ratioLabel = nullptr;
    Label* cameraLabel = nullptr;
    bool fullScreenOn = false;
    // The menu bar, tool bars and status bar that were shown when full screen began.
    QList<QWidget*> barsBeforeFullScreen;
    int imageWidth = 0;
    int imageHeight = 0;
    QActionGroup* magnificationGroup = nullptr;
    QList<double>* calibrationList = nullptr;
    QStringList* unitList = nullptr;
    QButtonGroup* categoryButtons = nullptr;
    QString currentMagName;
    // The magnification named by the results text of the picture shown (empty: none), from
    // its opening until a magnification is chosen or calibrated; what is saved names it.
    std::optional<QString> stillMagnification;
    bool snapping = false;
    bool cameraButtonBusy = false;
    bool folderPending = false;
    bool graticuleShown = false;
    bool folderCut = false;
    bool rectangleDrawn = true;
    bool cameraConnected = false;
    bool compareShown = false;
    bool compareLiveShown = false;
    int languageIndex = 0;
    int digitalZoom = 100;
    int databaseMode = 0;
    int defaultCalibrationWidth = 0;
    int deviceCount = 0;
    int deviceIndex = 0;
    int viewMode = 0;
    double previousGridSizeMetric = 0;
    double liveZoomFactor = 1.0;
    double imageZoomFactor = 1.0;
    double rectangleWidth = 0;
    double rectangleHeight = 0;
    double rectangleCorners[4] = { 0, 0, 0, 0 };
    QString destinationFolder;
    QString openedFilePath;
    QString folderClipboard;
    QString imageTitle;
    QString deviceName;
    QString cameraFolder;
    QString databasePrefix;
    // Lives in the viewport it is shown on once shown: the view may delete it first.
    QPointer<GraticuleOverlay> fullScreenOverlay;
    ElidedLabel* zoomLabel = nullptr;
    QLabel* imageModeLabel = nullptr;
    Label* magnificationLabel = nullptr;
    QAction* closeFullScreenAction = nullptr;
    QAction* keptTextsAction = nullptr;   // Database > Kept Texts
    DatabaseDockWidget* databaseDock = nullptr;
    DatabaseDockWidget* notesDock = nullptr;
    QWidget* aboutWindow = nullptr;
    QWidget* categoryWindow = nullptr;
    MainScrollArea* videoScrollArea = nullptr;
    MainScrollArea* imageScrollArea = nullptr;
    VideoView* videoView = nullptr;
    GraphicsScene* currentScene = nullptr;
    MeasurementsScene* measurementsScene = nullptr;
    VideoScene* videoScene = nullptr;
    GraphicsView* graphicsView = nullptr;
    CompareWindow* compareWindow = nullptr;
    CompareLiveWindow* compareLiveWindow = nullptr;
    CameraPin* cameraPin = nullptr;
    CameraProperties* cameraProperties = nullptr;
    TrackController* trackController = nullptr;
    QProgressBar* progressBar = nullptr;
    QShortcut* snapShortcut = nullptr;
    // F11's presses come as shortcut overrides (snapShortcut takes them), its releases as keys.
    HeldKey snapKey{ Qt::Key_F11 };
    // Space freezes and resumes live video, but not while it is typed into a text field:
    // text fields leave its release to the window.
    HeldKey playKey{ Qt::Key_Space };
    QDialog* editMagDialog = nullptr;
    Ui_editMagForm* editMagForm = nullptr;
    ::measureData measureData;
    Ui_aboutForm* aboutForm = nullptr;
    Ui_categoryForm* categoryForm = nullptr;
    QColorDialog* itemColorDialog = nullptr;   // null until first opened
    // Persistent: a refresh of the tree frees the model's nodes and finds this one again by
    // its path (invalid once the folder is gone).
    QPersistentModelIndex rootIndex;
    Ui_MainWindow* ui = nullptr;
    int frameWidth = -1;
    int frameHeight = -1;
    QActionGroup* toolGroup = nullptr;
    PatientDatabase* moduleDatabase = nullptr;
    QByteArray geometryState;
    QList<int> columnWidths;
    CustomizeFont* fontDialog = nullptr;   // null until first needed (fontWindow)
    CustomizeFont* fontWindow();
    Preferences* preferences = nullptr;   // null until first needed (preferencesPage)
    Preferences* preferencesPage();
    QList<QDockWidget*> databaseDocks;
    QList<QDockWidget*> viewerDocks;
    QPixmap graticulePixmap;
    QFileSystemWatcher* cameraFolderWatcher = nullptr;
    CopyWidget* copyWidget = nullptr;
    // The progress of a folder being pasted; made at the first paste.
    CopyWidget* folderCopyWidget = nullptr;
    QDirModel* dirModel = nullptr;
    PatientGUI* caseManager = nullptr;
    PicFolder* picFolder = nullptr;
    ModuleBase* module = nullptr;
    // The backup copy offered at the module's opening, until the copy dialog reports. The
    // day of the offer is stored, and the oldest copy goes, only once the copy is made.
    struct BackupOffer {
        QString database;
        QDate day;
    };
    std::optional<BackupOffer> backupOffer;

    // Seams for tests: the clock of snapshot names and backups, the wait between removal
    // attempts, the removal of a camera file, and the folder tree's file work.
    std::function<QDateTime()> currentTime;
    std::function<void(int milliseconds)> wait;
    std::function<bool(const QString& path)> removeFile;
    FolderOperations folderOperations;

    // Compare windows and zoom.
    bool compareLiveClosing = false;   // destroyCompareLiveWindow is running

    // A folder being pasted, from the start of its copy on the copy's own thread to its end.
    // The job owns a copy of folderOperations and writes `outcome`, read here only after
    // folderCopyWidget reported the job's end.
    struct FolderPaste {
        QString source;
        QString copy;
        bool cut = false;
        std::shared_ptr<FolderOperations::Pasted> outcome;
        bool closeWhenStopped = false;   // the window's close asked to stop it
    };
    std::optional<FolderPaste> folderPaste;

private:
    bool databaseWindowShown();
    // The keyboard focus is in a field that takes typed text.
    static bool focusTakesText();
    // The results file's first lines for a picture of that name.
    ResultsFile::Header resultsHeader(const QString& imageName) const;
    // Writes the results file whole or not at all; tells the user when it cannot.
    [[nodiscard]] bool writeResultsFile(const QString& path, ResultsFile::Variant variant);
    // saveTable's work: the file, then, in a shown module, its bytes to the module together
    // with the picture saveImage held for it. True when the file was written and, in a shown
    // module, stored.
    [[nodiscard]] bool saveResults(const QString& path);
    // A module picture saveImage rendered: the module stores it with its results file, both
    // or neither. The module's thumbnail of `thumbnailPath` (when set) goes after the store.
    // With `replace` the module's stored picture of that name goes in the same step.
    struct HeldPicture {
        QString name;
        QByteArray bytes;
        QString thumbnailPath;
        bool replace = false;
    };
    std::optional<HeldPicture> heldPicture;
    // Writes a picture whole or not at all in the format its suffix names; tells the user
    // when it cannot.
    [[nodiscard]] bool writePicture(const QImage& picture, const QString& path);
    // A module's folder that a picture goes to is there, made afresh when it went or could
    // not be made while its disk took no writes; false, with a box that says why, when it
    // cannot be.
    [[nodiscard]] bool moduleFolderReady(const QString& folder);
    // Whether the live view holds a picture of the device to save; tells the user why not.
    bool liveImageReady();
    void refreshInfoBox();
    // Where the open module's examination keeps the picture of that base name or its results.
    StoredName storedPicture(const QString& name) const;
    // "Print Image"'s page: title, date and footer over the page, the still view inside it.
    void paintPrintout(QPainter& painter, const QRect& page);
    // Opens a document, recording or sound note in the desktop's application; anything that
    // is not a known document kind, or is executable, is refused.
    void openWithDesktop(const QString& path);
    // Tells a shown module the state of a display filter (0 contrast enhancement, 1 grid).
    void reportFilter(int kind, bool on);
    // "Record" is offered while its enabled function is on and the live device records.
    bool liveDeviceRecords() const;
    void updateRecordAction();
    // The status bar's zoom and calibration fields, from the present values.
    void showZoom();
    void showRatio();
    // Brings the normal (not maximised) geometry onto the screen, frame and title bar included.
    void keepOnScreen();
    // Recordings and sound notes: the file a picture list names, in the module's folder or
    // the destination; empty when the name is not a single file name.
    QString mediaSource(const QString& iconName);
    // Asks the question and offers the folder chooser; true once a destination folder is chosen.
    bool offerDestinationFolder(const QString& question);
    // Files the recording folder/fileName into the module's shown examination; false when
    // it was not (the module has said why).
    bool fileRecording(const QString& folder, const QString& fileName);
    bool offeringRecordings = false;

    // The state a calibration started from: a run that changed neither value was cancelled.
    double calibrationBeforeRun = 0;
    QString unitBeforeRun;
    bool savedBeforeRun = true;
    void drawingTool(int mode, const char* hint);

    // Modules: the opening steps of one kind, the showing of a case, and the pieces they share.
    void openModule(int key);
    void showCase(int key, int caseId);
    // Another case or examination is shown in the module: the main view shows what the camera
    // shows again (nothing without a device), so that no snapshot files a picture of the one
    // before. Unsaved items are asked about first; a picture kept for them is then no longer
    // filed in the module (stillFilesHere).
    void leaveStillPicture();
    // False, with a box, while the still picture shown was kept from the case or examination
    // shown before and the module would file it.
    bool stillFilesHere();
    bool stillOfAnotherPlace = false;
    void trimToolBars();
    void restoreToolBars();
    // The magnification in force and the presets the menu shows.
    struct MagnificationChoice {
        QPointer<QAction> checked;
        int magIndex = 0;
        double calibration = 0;
        double previousCalibration = 0;
        QString unit;
        bool calibrated = false;
        QString name;
        std::optional<QString> stillMagnification;
        QList<bool> presetsShown;
    };
    MagnificationChoice magnificationChoice() const;
    void restoreMagnificationChoice(const MagnificationChoice& choice);
    // A module whose database did not open: undoes what the opening did so far, and gives
    // back the magnification chosen before it.
    void abandonModule(const ModuleDescriptor& descriptor, const MagnificationChoice& before);
    // Offers another folder for a module's database that did not open; true when the user
    // chose one (it is then the module's folder setting).
    bool chooseDatabaseFolder(const ModuleDescriptor& descriptor);
    void tellLegacyNotTakenOver(const QString& text);
    // "New Case" and "Open Case Manager" act on the open module's case manager only.
    void updateCaseActions();
    // The module entries of the Database menu name the database each one opens.
    void describeModuleActions();
    void writeDefaultCategories(const QString& group);
    // Deletes the preferences dialog and puts the given one in its place; with none, the
    // viewer's plain one is made by preferencesPage when first needed.
    void replacePreferences(Preferences* page);
    void makeCompareWindows();
    // The folder of a module group's database files, ending in a separator.
    QString moduleDatabaseFolder(const QString& group) const;

    // Reads the whole tree again; a branch shown alone whose folder is gone gives way to the
    // whole tree.
    void refreshTree();
    // The tree's current folder when the tree shows it, else the empty text.
    QString treeFolder() const;
    // Copies (or moves) the folder marked by Copy or Cut Folder as the new folder copy, on
    // the copy's thread, with its progress shown.
    void startFolderPaste(const QString& copy);
    void folderPasteEnded();
    // What a paste came to, told; the tree read again and the mark cleared.
    void endFolderPaste(const FolderOperations::Pasted& pasted, const QString& copy);
    // Why folder work may not touch folder: a row reached through a link that leads outside
    // the branch the tree shows; empty when it may. Work on the row itself (delete, rename,
    // cut) looks where the row lies, not where it leads: a link row is the link, and the
    // root row is the branch's own.
    QString outsideTheRoot(const QString& folder, bool rowItself = false) const;
    // The tree's folder work, offered or not (not while a folder is being pasted).
    void setFolderWorkEnabled(bool enabled);
    // The window's close, one sequence (see ClosingSequence); the answers that discard are
    // applied in tearDownForClose.
    ClosingSequence closing;
    // Installed by a close that asks nothing, for the rest of the run.
    std::unique_ptr<UnattendedPrompts> unattended;
    // Every closing question in turn; false when one keeps the program open.
    bool askBeforeClosing();
    // Whether the settings file takes a write now (the window's geometry, written anyway).
    [[nodiscard]] bool settingsCanBeSaved();
    // A folder still being pasted: asks whether to stop it (No, the default, goes on pasting
    // and stays). True when the close may go on.
    bool pasteMayStop();
    // At the teardown: a paste still running is stopped; true while it stops (its end closes
    // the window again).
    bool closeWaitsForFolderPaste();
    // Exit with texts the case database did not take (notes, summaries, comments): asks
    // whether to stay, leave and keep them for the next start (the default), or discard
    // them; says when not even their file can be written. False: the program stays.
    bool keptTextsLetClose();
    // Closes the compare windows and the module, discards what the answers discarded, writes
    // the settings.
    void tearDownForClose();
    // After a save or a change of folder lists: the tree's highlight back on the destination
    // and the strip read again. Arrow keys and type-ahead move the highlight without choosing.
    void showDestination();

    void connectActions();
    void buildViews();
    void buildDocks();

    // Zoom: the scroll area shown (live first), a step keeping the visible centre in place.
    MainScrollArea* visibleScrollArea() const;
    void zoomAroundCentre(bool in);

    // Preferences: the restart through the normal close (exit code 10 once it is accepted),
    // and the combined module reopened on its new database folder.
    void restartProgram();
    void reopenCombinedModule();
};
