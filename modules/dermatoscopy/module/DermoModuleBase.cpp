/*
 * Runs the dermatoscopy tab: signals from the window, the picture list and the camera thread are
 * answered here by changing moduleData and then redrawing the window and the report from what is
 * stored. Opening a case or choosing an examination ends in selectedExaminationIndex, which loads
 * the views, shows slot 0, fills the report and tries to store photos kept from earlier failures.
 * The current view and current point live in moduleData and decide which mole a call works on, so
 * they are set first, together with the snap tolerance. Scene coordinates become picture
 * coordinates by adding the view's offset.
 */
#include "modules/dermatoscopy/module/DermoModuleBase.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

#include "framework/cases/BirthDate.h"
#include "framework/files/FileKinds.h"
#include "framework/files/PictureReader.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/CaseExport.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/PicFolderModule.h"
#include "framework/settings/Common.h"
#include "framework/ui/MenuEntries.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/module/MoleDeleteMenu.h"
#include "modules/dermatoscopy/module/ReportTable.h"
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"
#include "modules/dermatoscopy/views/ViewPictures.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"

namespace {
const QString kHandPicture = QStringLiteral(":/Corvane/images/capillaroscopy/Hand_320x230 pixles_1.jpg");
// The id under which the hand picture is handed to the report, behind the examination's own views.
constexpr int kHandView = 1000;
// Hover events beside a mole are counted from the moment a popup is built; the 26th hides it, so a
// short slip off the mole leaves it open.
constexpr int kHoverLimit = 25;

// Slots 2 to 11 take photos; 0 and 1 are the body pictures, which are neither turned nor dropped
// on.
bool isPhotoView(int slot)
{
    return slot >= 2 && slot < 12;
}

// A stored text, read up to its first NUL.
QString storedText(QByteArray data)
{
    // Without a NUL the index is -1 and the whole array is the text.
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

}

// Builds the report, the data and the window before connecting them, as each connect needs both of
// its ends. A tab without a private folder is complete except for the camera, which then stays
// null.
DermoModuleBase::DermoModuleBase(QWidget* guiParent, PatientDatabase* database, QString tempFolder)
    : Module(tempFolder)
{
    CV_TRACE();
    report = new DermoCapiCreateReport;
    // The report stays above the main window, where pictures selected in the list are added to it
    // while it is visible.
    report->setWindowFlags(Qt::WindowStaysOnTopHint);
    moduleData = new DermoModuleDataDermo(database, tempFolder);
    setModuleDataBase(moduleData);
    setCaseDatabase(database);
    dermoGUI = new DermoModuleGUI(guiParent, tempFolder);
    setModuleGUI(dermoGUI);

    connect(dermoGUI, &DermoModuleGUI::followupMenu, this, &DermoModuleBase::followupMenu);
    connect(dermoGUI, &DermoModuleGUI::deleteExaminationFunc, this, &DermoModuleBase::deleteExaminationFunc);
    connect(dermoGUI, &DermoModuleGUI::rightClickScene, this, &DermoModuleBase::rightClickScene);
    connect(dermoGUI, &DermoModuleGUI::mouseHoverEvent, this, &DermoModuleBase::mouseHoverEvent);
    connect(dermoGUI, &DermoModuleGUI::showVideoR, this, &DermoModuleBase::openRecord);
    connect(dermoGUI, &DermoModuleGUI::openImageSlot, this, &DermoModuleBase::openImageSlot);
    connect(dermoGUI, &ModuleBaseGUI::createReportTriggered, this, &DermoModuleBase::createReportTriggered);
    connect(dermoGUI, &ModuleBaseGUI::exportCaseTriggered, this, &DermoModuleBase::exportCaseTriggered);
    connect(dermoGUI, &ModuleBaseGUI::newExaminationTriggered, this, &DermoModuleBase::newExaminationTriggered);
    // Connected through the helper because openCase takes this one connection away while it
    // refills the box.
    connectSelector(true);
    connect(dermoGUI, &ModuleBaseGUI::saveAudioFile, this, &DermoModuleBase::saveFile);
    connect(dermoGUI, &DermoModuleGUI::insertExternalImages, this, &DermoModuleBase::insertExternalImages);
    connect(dermoGUI, &DermoModuleGUI::chooseCamera, this, &DermoModuleBase::chooseCamera);
    connect(dermoGUI, &DermoModuleGUI::imageIconClicked, this, &DermoModuleBase::imageIconClicked);
    connect(dermoGUI, &DermoModuleGUI::imageDroped, this, &DermoModuleBase::imageDroped);
    connect(dermoGUI, &DermoModuleGUI::rightClickIconView, this, &DermoModuleBase::rightClickIconView);
    connect(dermoGUI, &DermoModuleGUI::setMoleFolder, this, &DermoModuleBase::setMoleFolder);
    connect(dermoGUI, &DermoModuleGUI::rectangleZoomComplete, this, &DermoModuleBase::getFlags);
    connect(dermoGUI, &DermoModuleGUI::gridFunc, this, &DermoModuleBase::gridFunc);
    connect(dermoGUI, &DermoModuleGUI::rotateLeftFunc, this, &DermoModuleBase::rotateLeftFunc);
    connect(dermoGUI, &DermoModuleGUI::deleteSelectedview, this, &DermoModuleBase::deleteSelectedview);
    // These two signals come from the base class, not from the window: they report what was
    // selected in the picture list.
    connect(this, &Module::imageSelected, this, &DermoModuleBase::imageSelected);
    connect(this, &Module::txtFileSelected, this, &DermoModuleBase::selectedPointWithFileName);

    type = 1;

    // Without a private folder nothing may be received; the tab works without a device.
    if (tempFolder.isEmpty()) {
        CV_TRACE() << "no camera without a private folder";
        return;
    }
    camera = new Camera(tempFolder);
    // Queued, so that the handler runs in the thread this object lives in and not in the camera's:
    // it changes widgets, which Qt allows in the GUI thread alone.
    connect(camera, &Camera::imageReceived, this, &DermoModuleBase::imageReceived, Qt::QueuedConnection);
    connect(camera, &Camera::imageNotReceived, this, &DermoModuleBase::imageNotReceived, Qt::QueuedConnection);
    connect(camera, &Camera::deviceConnected, this, &DermoModuleBase::deviceConnected, Qt::QueuedConnection);
    connect(camera, &Camera::deviceDisconnected, this, &DermoModuleBase::deviceDisconnected, Qt::QueuedConnection);
    // Started after the connects, since a signal sent before them would reach nobody.
    camera->start(QThread::InheritPriority);
}

// The four objects made in the constructor are owned here. The camera may be null, on which delete
// does nothing.
DermoModuleBase::~DermoModuleBase()
{
    CV_TRACE();
    delete report;
    delete moduleData;
    delete dermoGUI;
    delete camera;
}

// Switches the examination box's effect on and off. With the unique connection, asking for it
// twice does not open an examination twice for one change.
void DermoModuleBase::connectSelector(bool connected)
{
    if (connected)
        connect(dermoGUI, &ModuleBaseGUI::selectedExaminationIndex, this, &DermoModuleBase::selectedExaminationIndex,
            Qt::UniqueConnection);
    else
        disconnect(dermoGUI, &ModuleBaseGUI::selectedExaminationIndex, this,
            &DermoModuleBase::selectedExaminationIndex);
}

// A point counts as on a mole within this distance. Circle size 10 gives 9, and size 0 gives 0
// instead of -1. Call it before a lookup by point, so that the mole found is the one whose circle
// is on show.
void DermoModuleBase::applySnapTolerance()
{
    moduleData->setSnapTolerance(qMax(0, dermoGUI->dermoView->getCircleSize() - 1));
}

void DermoModuleBase::showSignedBox(const QString& text)
{
    Prompts::instance().information(nullptr, QString(), text, QMessageBox::Ok);
}

void DermoModuleBase::runMenu(QMenu* menu, QPointF globalPos)
{
    // An older or signed examination offers nothing here: no greyed menu either.
    if (!MenuEntries::anyEnabled(menu)) {
        CV_TRACE() << "nothing to offer";
        return;
    }
    Prompts::instance().execMenu(menu, globalPos.toPoint());
}

// ---- the module interface

QString DermoModuleBase::getName()
{
    return moduleData->getName();
}

QString DermoModuleBase::getHelpFileName()
{
    return QStringLiteral("CorvaneDermatoscopyHelp.chm");
}

bool DermoModuleBase::cleanFiles()
{
    return moduleData->cleanFiles();
}

bool DermoModuleBase::isExaminationSigned()
{
    return moduleData->isSigned();
}

QMenu* DermoModuleBase::getFileMenu() const
{
    return dermoGUI->fileMenu;
}

void DermoModuleBase::setImportActionsEnabled(bool on)
{
    dermoGUI->chooseCameraAction->setEnabled(on);
    // Importing writes to the examination and so needs an unsigned one; choosing a device does
    // not.
    dermoGUI->importPicturesAction->setEnabled(on && !moduleData->isSigned());
}

void DermoModuleBase::setGridChecked(bool on)
{
    dermoGUI->gridAction->setChecked(on);
}

void DermoModuleBase::refreshBodyPicture()
{
    const int view = moduleData->getCurrentView();
    // A photo view is left alone: it does not depend on the body pictures, and loading it again
    // would put its current point back to the start.
    if (view == 0 || view == 1)
        imageIconClicked(view);
}

// ---- case and examinations

void DermoModuleBase::openCase(int caseId)
{
    CV_TRACE() << caseId;
    // The data must have the case open first: the list of examinations used below to sort out kept
    // photos is read from it.
    moduleData->openCase(caseId);
    // Kept photos of examinations deleted meanwhile go: their dates may be given again.
    if (!keptPhotos.forgetOtherExaminations(moduleData->databaseFile(), caseId, moduleData->getExaminations()))
        CV_TRACE() << "kept photos of deleted examinations stay";
    showCaseHeader();
    // Clearing and filling the box changes its index. Cut off meanwhile, it cannot open an
    // examination halfway; the newest one, at index 0, is opened explicitly at the end.
    connectSelector(false);
    dermoGUI->examinationBox->clear();
    dermoGUI->examinationBox->addItems(moduleData->getExaminations());
    connectSelector(true);
    applySnapTolerance();
    selectedExaminationIndex(0);
}

void DermoModuleBase::caseEdited(int caseId)
{
    CV_TRACE() << caseId;
    // Editing another case, or none, changes nothing on show here.
    if (caseId == 0 || caseId != moduleData->getCaseId())
        return;
    // Taken before the record is reloaded, as the comparison below needs the pictures of the old
    // gender.
    const QList<int> bodies = moduleData->getBodyMapPictures();
    moduleData->reloadCaseRecord();
    showCaseHeader();
    relabelKeptTexts();
    writeToReport();
    // With the same body pictures the texts are all that changed, and the views need not be loaded
    // again.
    if (moduleData->getBodyMapPictures() == bodies)
        return;
    // Another gender: other body pictures in the slots, the view and the report.
    const QList<ViewRecord> views = moduleData->getViews();
    dermoGUI->setIcons(views);
    refreshBodyPicture();
    loadReportViews(views);
}

void DermoModuleBase::caseDeleted(int caseId)
{
    if (!keptPhotos.forgetCase(moduleData->databaseFile(), caseId))
        CV_TRACE() << "kept photos of the deleted case stay";
}

// The date is looked up under the case open now, so this has to be called while the deleted
// examination's case is still open.
void DermoModuleBase::examinationDeleted(const QString& date)
{
    if (!keptPhotos.forgetExamination({moduleData->databaseFile(), moduleData->getCaseId(), date}))
        CV_TRACE() << "kept photos of the deleted examination stay";
}

void DermoModuleBase::showCaseHeader()
{
    dermoGUI->label1->setText(moduleData->getFirstName() + QLatin1Char(' ') + moduleData->getLastName());
    dermoGUI->label2->setText(moduleData->getCurrentIdNumber());
}

// Everything shown for an examination is replaced from here, whether the user chose it or openCase
// did. An index outside the box gives an empty date.
void DermoModuleBase::selectedExaminationIndex(int index)
{
    CV_TRACE() << "index:" << index;
    QComboBox* selector = dermoGUI->examinationBox;
    const QString date = selector->itemText(index);
    moduleData->openExamination(date);
    // The decoded pictures are used again just when the caller asked for it beforehand and the
    // report still holds this very case and date.
    const bool same = keepViewPictures && reportCase == moduleData->getCaseId() && reportExamination == date;
    // The request counts for one opening: the next one reads the views from the database again.
    keepViewPictures = false;
    const QList<ViewRecord> views = moduleData->getViews(same ? reportPictures : QMap<int, QPixmap>());
    CV_TRACE() << views.size() << "views";
    dermoGUI->setIcons(views);
    getSigned();
    // Shows the first body picture. It follows getSigned and settles the rotate action once more,
    // which also depends on the view loaded here.
    imageIconClicked(0);
    writeToReport();
    loadReportViews(views);
    emit updateNotes();
    emit openingCaseAndExamination(moduleData->getCaseId(), date);
    // Opening another examination lets the notice about kept photos appear again; opening the same
    // one again does not.
    if (!(openExamination() == keptPhotosTold))
        keptPhotosTold = {};
    // Comes last, because photos stored now go into the slots and the report filled above.
    takeKeptPhotos(true);
}

void DermoModuleBase::newExaminationTriggered()
{
    CV_TRACE();
    // Nothing stored: the selector stays as it is.
    if (!moduleData->newExamination()) {
        CV_TRACE() << "no new examination";
        Prompts::instance().warning(nullptr, tr("New Examination"),
            tr("The new examination could not be stored.") + QStringLiteral("\n\n") + moduleData->writeFailureText(),
            QMessageBox::Ok);
        return;
    }
    // The data puts the newest examination first, so it goes to the top of the box as well.
    const QString newest = moduleData->getExaminations().value(0);
    QComboBox* selector = dermoGUI->examinationBox;
    selector->insertItem(0, newest);
    // Inserting above the chosen entry moves its index from 0 to 1, and setting 0 then opens the
    // new examination by signal. Where the index is 0 already, setting it would signal nothing, so
    // the slot is called directly.
    if (selector->currentIndex() == 0)
        selectedExaminationIndex(0);
    else
        selector->setCurrentIndex(0);
}

void DermoModuleBase::deleteExaminationFunc()
{
    CV_TRACE();
    // The same texts as the other modules', but this module's translations.
    deleteExaminationAsked({tr("Delete Examination"), tr("You cannot delete the last examination"),
                               tr("Are you sure to delete current examination"), tr("permanently?"),
                               tr("The examination could not be deleted.")},
        [this](int index) { selectedExaminationIndex(index); });
}

// ---- showing a view and its moles

void DermoModuleBase::imageIconClicked(int slot)
{
    CV_TRACE() << "sceneNr:" << slot;
    // Every change of view, examination or case comes through here: the popup showed
    // the view being left.
    dermoGUI->history->hide();
    // Loading comes before the point and the markers: both are set for the view that is now
    // current.
    const QPixmap picture = moduleData->loadView(slot);
    // The start point must lie inside the picture: 640 x 480 starts at (80, 80), while one 79
    // pixels wide, or a null picture, starts at (0, 0).
    const QPoint start = picture.width() >= 80 && picture.height() >= 80 ? QPoint(80, 80) : QPoint(0, 0);
    moduleData->setCurrentPoint(start.x(), start.y());
    // The new picture brings a new scene: the ring goes on that one, sized for it.
    dermoGUI->dermoView->newImage(picture);
    dermoGUI->drawPoint(start.x(), start.y());
    applySnapTolerance();
    getFlags();
    showList(moduleData->listView());
    // A stored view that cannot be read is not turned either.
    viewIsPicture = !picture.isNull();
    enableRotation();
}

// Three things decide: the slot holds a photo, the photo could be read, and the examination is
// unsigned. Both imageIconClicked and getSigned call this, since either can change the answer.
void DermoModuleBase::enableRotation()
{
    dermoGUI->rotateLeftAction->setEnabled(
        isPhotoView(moduleData->getCurrentView()) && viewIsPicture && !moduleData->isSigned());
}

// Redraws the numbers and flag circles from the stored moles. It has to run after a change of
// picture, files or flags, as the scene does not follow the database by itself.
void DermoModuleBase::getFlags()
{
    const QList<MoleMarker> markers = moduleData->getMoles();
    DermoView* view = dermoGUI->dermoView;
    // Also with no marker left: the circle of a mole whose last file went must go.
    view->clearHasImage();
    for (const MoleMarker& marker : markers) {
        view->addText(marker.labelPoint.x(), marker.labelPoint.y(), marker.number);
        view->hasImage(marker.flagPoint.x(), marker.flagPoint.y(), marker.flag);
    }
}

void DermoModuleBase::setMoleFolder(int x, int y)
{
    CV_TRACE() << x << y;
    // The clicked point has to be current before the files at it are asked for; if nothing comes
    // back, the list stays as it is.
    makeCurrent(x, y);
    // A click on a mole lists its files, one beside every mole the view's.
    if (const auto laidOut = moduleData->listAt(moduleData->getCurrentPoint()))
        showList(*laidOut);
}

// Takes scene coordinates and stores picture coordinates: with an offset of 15, a click at 100
// becomes 115. selectedPointWithFileName goes the other way by subtracting the same offset.
void DermoModuleBase::makeCurrent(int x, int y)
{
    const QPointF offset = dermoGUI->dermoView->getOffset();
    moduleData->setCurrentPoint(int(x + offset.x()), int(y + offset.y()));
    applySnapTolerance();
}

void DermoModuleBase::getFiles()
{
    CV_TRACE();
    showList(moduleData->relist());
}

// Outdated thumbnails go before the list is laid out; otherwise a name used again would show the
// picture of its former file.
void DermoModuleBase::showList(const ModuleDataBase::LaidOut& laidOut)
{
    dropStaleThumbnails();
    showLaidOut(laidOut);
}

void DermoModuleBase::reloadThumbnails()
{
    CV_TRACE();
    dropStaleThumbnails();
    dermoGUI->picFolder->initFolder(tempFolder);
}

void DermoModuleBase::dropStaleThumbnails()
{
    // The list keeps a thumbnail by its file's name; the name may hold another mole's file now.
    for (const QString& name : moduleData->takeRelisted())
        dermoGUI->picFolder->removeThumbnail(tempFolder + name);
}

// ---- files of the current mole

ModuleDataBase::LaidOut DermoModuleBase::refreshAfterFileChange()
{
    // The popup may show a file that has just been changed or deleted.
    dermoGUI->history->hide();
    // Listing again comes first, as it decides which names changed their file and so which
    // thumbnails must go.
    const ModuleDataBase::LaidOut laidOut = moduleData->relist();
    dropStaleThumbnails();
    getFlags();
    dermoGUI->setNumberOfImages(moduleData->getMoleCount(), moduleData->getCurrentView());
    // Laid out but not shown yet: the callers pass it to showList.
    return laidOut;
}

bool DermoModuleBase::saveFile(QString fileName, QByteArray data)
{
    return saveFiles({fileName}, {data}, false);
}

// Stores the files with the mole at the current point. A signed examination and a failed write
// leave the list untouched, and the first gets a box of its own.
bool DermoModuleBase::saveFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    CV_TRACE() << names;
    applySnapTolerance();
    // The tolerance is set just before, because it decides which mole takes the files.
    const int result = moduleData->writeFiles(names, contents, replace);
    if (result == 2) {
        showSignedBox(tr("Current examination is signed,\n therefore the image will not be saved to the database."));
        return false;
    }
    if (result == ModuleDataBase::WriteFailed) {
        dropNotStored(names, replace);
        return false;
    }
    showList(refreshAfterFileChange());
    // Other results refresh the list too, but 3 alone is reported to the caller as saved.
    return result == 3;
}

bool DermoModuleBase::deleteFile(QString fileName)
{
    CV_TRACE();
    applySnapTolerance();
    // The list's file of that name, whichever mole holds it.
    return deleted(fileName, moduleData->deleteListedFile(fileName));
}

// Deletes from the mole at the current point, where deleteFile goes by the list. followupMenu sets
// that point before calling it.
bool DermoModuleBase::deleteMoleFile(const QString& fileName)
{
    applySnapTolerance();
    return deleted(fileName, moduleData->deleteFile(fileName));
}

// Shared ending of both ways to delete. Results 3 to 5 mean the file is gone, and 5 also calls
// pictureDeleted for it; anything else returns false with the list unchanged.
bool DermoModuleBase::deleted(const QString& fileName, int result)
{
    if (result == 5)
        pictureDeleted(fileName);
    if (result >= 3 && result <= 5) {
        showList(refreshAfterFileChange());
        return true;
    }
    // Refused while signed: the picture list refused it already.
    if (!moduleData->isSigned())
        keptNotDeleted(fileName);
    return false;
}

StoredName DermoModuleBase::storedName(const QString& fileName)
{
    // The mole new files go to is found with the circles on show.
    applySnapTolerance();
    return Module::storedName(fileName);
}

void DermoModuleBase::txtFileChanged(QString fileName, QString text)
{
    CV_TRACE() << text.size();
    // Written as UTF-8, the encoding storedText reads back. On failure the text is handed on, so
    // that the edit is not lost without a word.
    if (!moduleData->changeFileWithData(fileName, text.toUtf8()))
        commentsNotStored(fileName, text);
}

QString DermoModuleBase::filesPlace()
{
    // The picture list shows the files of every mole of the view.
    return QStringLiteral("view %1").arg(moduleData->currentView());
}

QString DermoModuleBase::getTextData(QString fileName)
{
    CV_TRACE();
    return storedText(moduleData->getFileData(fileName));
}

void DermoModuleBase::doubleClickedOnOtherFile(QString path)
{
    // The file's mole becomes the current one before the base class deals with the file.
    selectedPointWithFileName(path);
    Module::doubleClickedOnOtherFile(path);
}

QString DermoModuleBase::recordingToOpen(const QString& path)
{
    // The row holds the recording's location; only one inside the videos folder opens.
    return moduleData->recordingPath(moduleData->getFileData(fileNameOf(path)));
}

// Makes the file's mole current in either case, and adds the picture to the report if that is
// open.
void DermoModuleBase::imageSelected(QString path)
{
    selectedPointWithFileName(path);
    if (!report->isVisible())
        return;
    const QString name = fileNameOf(path);
    QByteArray text;
    QPixmap picture;
    moduleData->getImageAndText(name, &text, &picture);
    // The flag is looked up at the current point, which the first call has set, and needs the
    // tolerance of the view on show.
    applySnapTolerance();
    const int flag = moduleData->getCurrentFingerFlag();
    report->addTarnoviewImage(
        picture, name, moduleData->getCurrentPoint(), moduleData->getCurrentView(), flag, storedText(text));
}

void DermoModuleBase::selectedPointWithFileName(QString path)
{
    CV_TRACE();
    // The mole of the file the list shows, not another one holding the same name.
    const QString name = fileNameOf(path);
    const std::optional<QPoint> listed = moduleData->listedAt(name);
    // The list knows the place of each file it shows; searching by name is left for a file it does
    // not list.
    const QPoint stored = listed ? *listed : moduleData->getFileXY(name);
    const QPointF offset = dermoGUI->dermoView->getOffset();
    // From picture to scene coordinates, for drawing. makeCurrent adds the offset again: a stored
    // 115 with offset 15 is drawn at 100 and becomes 115 once more.
    const int x = int(stored.x() - offset.x());
    const int y = int(stored.y() - offset.y());
    dermoGUI->dermoView->fillPoint(x, y);
    makeCurrent(x, y);
}

// ---- signed state

void DermoModuleBase::getSigned()
{
    const bool locked = moduleData->isSigned();
    CV_TRACE() << locked;
    // The body pictures (slots 0 and 1) never take drops.
    for (DermoIconView* slot : qAsConst(dermoGUI->iconViews))
        slot->setAcceptDrops(slot->getIndex() >= 2 && !locked);
    // Only the newest examination's flags change; an older one stays as it was.
    const bool newest = moduleData->getCurrentExamination() == moduleData->getExaminations().value(0);
    dermoGUI->moleMenu->setEnabled(!locked && newest);
    dermoGUI->deleteExaminationAction->setEnabled(!locked && newest);
    dermoGUI->picFolder->setSigned(locked);
    // These ask for an unsigned examination but not for the newest one, unlike the flags and the
    // deletion of the examination above.
    dermoGUI->deleteViewAction->setEnabled(!locked);
    dermoGUI->importPicturesAction->setEnabled(!locked);
    dermoGUI->recordVideoAction->setEnabled(!locked);
    dermoGUI->recordAction->setEnabled(!locked);
    // Depends on the view as well as on the signature, so the shared check decides.
    enableRotation();
}

// ---- the mole menu

void DermoModuleBase::rightClickScene(QPointF scenePos, QPointF globalPos)
{
    CV_TRACE();
    const QPointF offset = dermoGUI->dermoView->getOffset();
    const QPoint at(int(scenePos.x() + offset.x()), int(scenePos.y() + offset.y()));
    // Kept apart from the current point, so that followupMenu can return to the mole the menu was
    // opened on even if another one was made current meanwhile.
    moduleData->setFlagMenuPoint(at.x(), at.y());
    // The entries are made anew for each right click with the module as parent; without this they
    // would pile up until the module goes. The list is emptied as well, since its pointers are
    // dead afterwards.
    qDeleteAll(dermoGUI->fileDeleteActions);
    dermoGUI->fileDeleteActions.clear();
    dermoGUI->deleteMenu->clear();
    deleteAllFiles.clear();

    applySnapTolerance();
    QStringList names;
    QList<QByteArray> contents;
    // The names decide the entries: with no last entry to offer, no menu opens.
    moduleData->getFiles(at.x(), at.y(), &names, &contents);
    const MoleDeleteMenu entries = MoleDeleteMenu::build(names, tr("Delete All"));
    if (entries.lastEntry.isEmpty())
        return;
    for (const QString& picture : entries.pictureEntries) {
        auto* action = new QAction(picture, this);
        dermoGUI->fileDeleteActions.append(action);
        dermoGUI->deleteMenu->addAction(action);
    }
    dermoGUI->deleteAllAction->setText(entries.lastEntry);
    dermoGUI->deleteMenu->addAction(dermoGUI->deleteAllAction);
    // The "Delete All" entry does not name its files, so they are remembered here for
    // followupMenu.
    deleteAllFiles = entries.deleteAllFiles;
    runMenu(dermoGUI->moleMenu, globalPos);
}

void DermoModuleBase::followupMenu(QAction* action)
{
    CV_TRACE();
    if (!action)
        return;
    const QString text = action->text();
    const int view = moduleData->getCurrentView();
    // The entries are told apart by their text: a picture's entry is its file name with ".jpg" in
    // it, the others are recognized by the translated phrases, which must match those the menu was
    // built with.
    const bool deleting = text.contains(QLatin1String(".jpg")) || text.contains(tr("Delete All"));
    if (deleting) {
        // The menu listed the files of the mole it was opened on: those go, not another
        // mole's files of the same names.
        const QPoint mole = moduleData->getFlagMenuPoint();
        moduleData->setCurrentPoint(mole.x(), mole.y());
    }
    if (text.contains(QLatin1String(".jpg"))) {
        CV_TRACE() << "Delete:";
        // Not deleted: the box said so, and the view shows what is stored already.
        if (deleteMoleFile(text))
            imageIconClicked(view);
    } else if (text.contains(tr("Delete All"))) {
        const QStringList files = deleteAllFiles;
        bool all = true;
        // Ends at the first file that could not be deleted, so one failure does not bring a box
        // for every file after it.
        for (int i = 0; i < files.size() && all; ++i)
            all = deleteMoleFile(files.at(i));
        // Shown again even after a failure, because files before it may be gone.
        imageIconClicked(view);
    } else if (text.contains(tr("Follow Up"))) {
        // The value stored here also steers the hover popup, which goes back to older examinations
        // for a first flag of 1 or 4.
        setMoleFlag(1);
    } else if (text.contains(tr("Surgical Removal"))) {
        setMoleFlag(2);
    } else if (text.contains(tr("Remove Flag"))) {
        setMoleFlag(0);
    }
}

void DermoModuleBase::setMoleFlag(int flag)
{
    applySnapTolerance();
    const bool stored = moduleData->writeFlag(flag);
    // The circles show the flags as stored, whatever happened.
    getFlags();
    if (stored)
        return;
    // A flag not stored has two explanations; the signed state picks the message, and what remains
    // is the database.
    if (moduleData->isSigned())
        showSignedBox(tr("Current examination is signed,\n therefore it cannot be changed"));
    else
        viewNotChanged(tr("The mole's flag was not changed; it is kept as it was. The case database could not be "
                          "changed."));
}

// ---- the report and the export

void DermoModuleBase::createReportTriggered()
{
    CV_TRACE();
    report->showReport();
}

// Brings the report up to date after one view changed. changedSlot is looked up in reportPictures,
// whose keys are the views' image ids, so it must be the id of that view.
void DermoModuleBase::changeExaminationReport(int changedSlot, const QPixmap& stored)
{
    CV_TRACE() << changedSlot;
    // Decoding every view again would make each change cost more the more views the
    // examination has.
    QMap<int, QPixmap> known;
    // The remembered pictures belong to one case and date; for another examination the map stays
    // empty and the views are all read anew.
    if (reportCase == moduleData->getCaseId() && reportExamination == moduleData->getCurrentExamination())
        known = reportPictures;
    // Without its entry the view is read from the database again. If slots 2, 3 and 4 are known
    // and 3 changed, 3 is the one decoded.
    known.remove(changedSlot);
    // A caller that has the decoded picture at hand saves even that; a null picture leaves the
    // reading to getViews.
    if (!stored.isNull())
        known.insert(changedSlot, stored);
    loadReportViews(moduleData->getViews(known));
}

// To be called just before reopening the same examination. selectedExaminationIndex clears the
// request whatever it opens.
void DermoModuleBase::keepViewPicturesForNextOpening(bool keep)
{
    keepViewPictures = keep;
}

// Hands the views to the report and remembers their pictures with the case and date, which later
// tell whether they may be used again.
void DermoModuleBase::loadReportViews(const QList<ViewRecord>& views)
{
    report->setExamination(moduleData->getCaseId(), moduleData->getCurrentExamination());
    QList<QPixmap> pictures;
    QList<int> ids;
    reportPictures.clear();
    reportCase = moduleData->getCaseId();
    reportExamination = moduleData->getCurrentExamination();
    for (const ViewRecord& view : views) {
        pictures.append(view.picture);
        ids.append(view.imageId);
        // QPixmap shares its data between copies, so remembering the pictures does not double
        // their memory.
        reportPictures.insert(view.imageId, view.picture);
    }
    CV_TRACE() << views.size() << "views";
    // Added to both lists, which must stay equally long and in the same order, but not to
    // reportPictures, since it is no view of the examination.
    pictures.append(QPixmap(kHandPicture));
    ids.append(kHandView);
    report->loadViews(pictures, ids);
}

void DermoModuleBase::writeToReport()
{
    // Reads names, notes and date from moduleData as it stands, so an edited case record has to be
    // reloaded first, as caseEdited does.
    CV_TRACE();
    QStringList notes;
    QList<bool> flags;
    QStringList titles;
    QStringList fieldTexts;
    moduleData->getReportNotes(&notes, &flags, &titles, &fieldTexts);
    const ReportTable table = ReportTable::build({moduleData->getFirstName() + QLatin1Char(' ') + moduleData->getLastName(),
                                                     moduleData->getCurrentIdNumber(), BirthDate::shown(moduleData->getBirthDate()),
                                                     moduleData->getCurrentExamination()},
        notes, titles, fieldTexts);
    report->writeAllToTable(table.values, table.titles);
    report->writePrintedName(table.printedName);
}

void DermoModuleBase::exportCaseTriggered()
{
    CV_TRACE();
    const QString dir = CaseExport::ask(this, moduleData, QMessageBox::Ok);
    // Without a folder nothing is exported and no outcome is told.
    if (dir.isEmpty())
        return;
    const QString path = CaseExport::write(moduleData, dir);
    CaseExport::tellOutcome(this, path, moduleData->exportFailures());
}

// ---- view slots

void DermoModuleBase::rightClickIconView(QPointF globalPos, int slot)
{
    CV_TRACE() << slot;
    // The slot travels in the action's data; deleteSelectedview reads it from there, as the
    // triggered signal carries none.
    dermoGUI->deleteViewAction->setData(slot);
    QMenu menu;
    // The menu does not take ownership of the action, which therefore outlives this local menu and
    // can be used for the next slot.
    menu.addAction(dermoGUI->deleteViewAction);
    runMenu(&menu, globalPos);
}

void DermoModuleBase::deleteSelectedview()
{
    CV_TRACE();
    const int slot = dermoGUI->deleteViewAction->data().toInt();
    // Asked before the question, so that nobody confirms a deletion that will be refused.
    if (moduleData->isSigned()) {
        showSignedBox(tr("Current examination is signed,\n therefore it cannot be changed"));
        return;
    }
    MessageDialog question;
    question.setTitleAndText(
        tr("Delete View"), tr(" Are you sure to delete selected view and all it content permanently ?"));
    if (question.exec() != QMessageBox::Ok)
        return;
    if (!moduleData->deleteView(slot)) {
        viewNotChanged(tr("The view could not be deleted; it is kept, with its pictures and moles. The case "
                          "database could not be changed."));
        return;
    }
    // The slot is emptied after the database has let go of the view; a failure above leaves it as
    // it was.
    dermoGUI->clearIconView(slot);
    // An open report must not keep showing the deleted view and its letters.
    changeExaminationReport(slot);
    // The deleted view cannot stay on show, so the first body picture takes its place. Another
    // view on show is not disturbed.
    if (slot == moduleData->getCurrentView())
        imageIconClicked(0);
}

void DermoModuleBase::imageDroped(bool isNew, int slot)
{
    CV_TRACE() << isNew << slot;
    // The slot shows the dropped picture already: whatever is not stored goes from it again.
    if (moduleData->isSigned()) {
        showStoredSlot(slot);
        showSignedBox(tr("Current examination is signed,\n therefore it cannot be changed"));
        return;
    }
    QString name;
    QByteArray data;
    dermoGUI->getSelectedCurrentImage(name, data);
    // A file that is no picture was refused (and told) by the slot.
    if (data.isEmpty()) {
        showStoredSlot(slot);
        return;
    }
    // Storing can still fail after the checks above; the slot then goes back to what the database
    // holds.
    if (!moduleData->dropOnView(slot, name, data)) {
        showStoredSlot(slot);
        viewNotChanged(tr("\"%1\" was not stored in the view; the view is kept as it was. The case database could "
                          "not take it.")
                           .arg(name));
        return;
    }
    if (isNew)
        dermoGUI->showFirstHiddenIconView();
    // No picture is passed along, so the report's copy of this view is read from the database.
    changeExaminationReport(slot);
}

// Undoes what a drop has put into the slot. A view without a stored picture becomes an empty slot,
// another gets its stored picture and mole count back.
void DermoModuleBase::showStoredSlot(int slot)
{
    const QPixmap stored = moduleData->viewPicture(slot);
    if (stored.isNull())
        dermoGUI->clearIconView(slot);
    else
        dermoGUI->setIcon(slot, moduleData->getMoleCount(slot), stored);
}

void DermoModuleBase::viewNotChanged(const QString& what)
{
    CV_TRACE();
    Prompts::instance().warning(
        nullptr, tr("Warning!"), what + QStringLiteral("\n\n") + moduleData->writeFailureText(), QMessageBox::Ok);
}

void DermoModuleBase::rotateLeftFunc()
{
    CV_TRACE();
    const DermoModuleDataDermo::ViewResult turned = moduleData->rotateCurrentView();
    if (turned.change == DermoModuleDataDermo::ViewChange::Failed)
        viewNotChanged(tr("The view was not turned; it is kept as it was. The case database could not be changed."));
    // Any result but Done leaves the view as it was, and a failure has been told above, so there
    // is nothing to redraw.
    if (turned.change != DermoModuleDataDermo::ViewChange::Done)
        return;
    const int view = moduleData->getCurrentView();
    // The turned picture goes to the slot at once; the large view is loaded again from the data,
    // which also redraws the moles, and the report follows last.
    dermoGUI->setIcon(view, moduleData->getMoleCount(), turned.picture);
    imageIconClicked(view);
    changeExaminationReport(view);
}

void DermoModuleBase::insertExternalImages()
{
    CV_TRACE();
    const QStringList files = Prompts::instance().getOpenFileNames(
        this, tr("Open File(s)"), Common::getFolderLocation(), tr("Images (*.png *.xpm *.jpg)"));
    const int count = files.size();
    QStringList unreadable;
    QStringList notStored;
    for (int i = 0; i < count; ++i) {
        // A file that cannot be read yields no JPEG data and joins the unreadable ones; the loop
        // goes on with the next file.
        const QImage picture = PictureReader::read(files.at(i));
        const QByteArray data = ViewPictures::jpeg(picture, -1);
        if (data.isEmpty()) {
            unreadable.append(fileNameOf(files.at(i)));
        } else {
            // One name serves both the case and the private folder, so the list finds the stored
            // picture under its file's name.
            const QString name = moduleData->newPictureName();
            // The folder shows what the case holds: a picture not stored is not put there.
            if (!moduleData->insertExternalImage(name, data))
                notStored.append(fileNameOf(files.at(i)));
            else if (!WholeFileWriter::save(tempFolder + name, data, WholeFileWriter::Access::OwnerOnly))
                CV_TRACE() << "error file open";
        }
        // The division comes last: four files give 0, 25, 50 and 75, and the 100 is sent after the
        // loop. With no files the loop does not run, so nothing is divided by zero.
        emit setLoading((100 * i + 1) / count);
    }
    // The first file exists only if some were chosen; a cancelled dialog leaves the remembered
    // folder alone.
    if (count > 0)
        Common::setFolderLocation(QFileInfo(files.first()).absolutePath());
    emit setLoading(100);
    // Once after the loop, not after each picture, because it reads the whole folder.
    reloadThumbnails();
    // Failures are gathered into one box for each cause, so a large import is not stopped at every
    // bad file.
    if (!unreadable.isEmpty())
        Prompts::instance().warning(nullptr, tr("Warning!"),
            tr("The picture could not be read.") + QLatin1Char('\n') + unreadable.join(QLatin1Char('\n')),
            QMessageBox::Ok);
    if (!notStored.isEmpty())
        viewNotChanged(tr("The case database could not take these pictures:") + QLatin1Char('\n')
            + notStored.join(QLatin1Char('\n')));
}

// ---- the portable still-image device

void DermoModuleBase::chooseCamera()
{
    CV_TRACE();
    // A tab without a private folder has no camera and gets the same empty list as one without
    // devices.
    const QStringList names = camera ? camera->enumerateAllDevices() : QStringList();
    CV_TRACE() << names.size() << "devices";
    const QStringList entries = names.isEmpty() ? QStringList{tr("No devices found")} : names;
    bool ok = false;
    const QString choice = Prompts::instance().getItem(
        this, tr("Image Device"), tr("Select Image Device:"), entries, 0, false, &ok);
    // The line saying that no devices were found is an entry too, but it is not among the names.
    // Passing this test also means that the camera exists, which the call below relies on.
    if (!ok || choice.isEmpty() || !names.contains(choice))
        return;
    CV_TRACE() << choice;
    if (!camera->openAndRegisterDevice(choice))
        Prompts::instance().warning(this, tr("Image Device"), camera->lastError(), QMessageBox::Ok);
}

void DermoModuleBase::deviceConnected(QString name)
{
    CV_TRACE() << name;
    dermoGUI->cameraIconAction->setVisible(true);
    dermoGUI->cameraNameAction->setVisible(true);
    dermoGUI->cameraNameAction->setText(name);
    // A device connecting again is one of the moments at which photos refused earlier are tried
    // once more.
    takeKeptPhotos(true);
}

void DermoModuleBase::deviceDisconnected()
{
    CV_TRACE();
    dermoGUI->cameraIconAction->setVisible(false);
    dermoGUI->cameraNameAction->setVisible(false);
}

// The folders are compared as text. absolutePath ends without a slash, so one is added to match
// the destination folder; a file from elsewhere stays.
void DermoModuleBase::removeReceivedFile(const QString& path)
{
    // Only what the camera wrote into its own folder.
    if (camera && QFileInfo(path).absolutePath() + QLatin1Char('/') == camera->getDestinationFolder())
        QFile::remove(path);
}

void DermoModuleBase::imageNotReceived(QString folder, QString why)
{
    CV_TRACE();
    // Both values are filled in by one call, so a "%2" in the folder's name is not taken for a
    // placeholder.
    Prompts::instance().warning(nullptr, tr("Warning!"),
        tr("The photo from the device could not be received into the folder \"%1\". %2\n\nIt is still on the device.")
            .arg(QDir::toNativeSeparators(folder), why),
        QMessageBox::Ok);
}

// Stores a photo the camera has written to its folder as a new view of the open examination. The
// camera's file goes in every case; a photo the database refuses is kept by keptPhotos instead.
void DermoModuleBase::imageReceived(QString path)
{
    CV_TRACE();
    // The destructor removes the received file on whichever return is taken. It runs after the
    // return's own work, so keepRefusedPhoto and writeView still find the file.
    struct Remove
    {
        DermoModuleBase* module;
        QString path;
        ~Remove() { module->removeReceivedFile(path); }
    } removeAfterwards{this, path};

    if (moduleData->isSigned()) {
        showSignedBox(tr("Current examination is signed,\n therefore it cannot be changed"));
        return;
    }
    // Named as it arrives, whenever it is stored.
    const QString name = moduleData->newPictureName();
    // Those kept before go first; while the database refuses them, this one joins them (one
    // box tells of both).
    if (!takeKeptPhotos(false)) {
        keepRefusedPhoto(path, name);
        return;
    }
    int slot = 0;
    // Fills in the slot to use. Asked after the kept photos were stored, because they take slots
    // as well.
    if (!dermoGUI->showNextIconView(slot)) {
        Prompts::instance().warning(nullptr, tr("Warning!"),
            tr(" Maximum amount of views reached. To add further views delete previous taken."),
            QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    CV_TRACE() << slot;
    const DermoModuleDataDermo::ViewResult stored = moduleData->writeView(slot, path, name);
    switch (stored.change) {
    case DermoModuleDataDermo::ViewChange::Nothing:
        Prompts::instance().warning(nullptr, tr("Warning!"), tr("The picture could not be read."), QMessageBox::Ok);
        return;
    case DermoModuleDataDermo::ViewChange::Failed:
        keepRefusedPhoto(path, name);
        return;
    // Counts as settled, without a message or a new icon: takeKeptPhotos likewise lets a kept
    // photo go on this result.
    case DermoModuleDataDermo::ViewChange::Held:
        return;
    case DermoModuleDataDermo::ViewChange::Done:
        showReceivedView(slot, stored);
        return;
    }
}

// Shows a view just stored. The report gets the picture already read, which spares decoding it
// again, and the slot starts with no moles.
void DermoModuleBase::showReceivedView(int slot, const DermoModuleDataDermo::ViewResult& stored)
{
    changeExaminationReport(slot, stored.read);
    dermoGUI->setIcon(slot, 0, stored.picture);
    dermoGUI->showFirstHiddenIconView();
}

// The key for kept photos. The database file belongs to it because the same case number and date
// can occur in two databases.
KeptDevicePhotos::Examination DermoModuleBase::openExamination() const
{
    return {moduleData->databaseFile(), moduleData->getCaseId(), moduleData->getCurrentExamination()};
}

// Puts the photo aside for the examination open now, under the name given on arrival, so that a
// later attempt stores it under that same name.
void DermoModuleBase::keepRefusedPhoto(const QString& path, const QString& storedName)
{
    if (keptPhotos.keep(path, openExamination(), storedName)) {
        viewNotChanged(tr("The picture from the device was not stored: the case database could not take it. It is "
                          "kept, and stored in this examination when the device connects again, the next picture "
                          "arrives or the examination is opened again."));
        return;
    }
    viewNotChanged(tr("The picture from the device was not stored: the case database could not take it, and it "
                      "could not be kept either. It is still on the device: once there is room, copy it from there "
                      "with \"Import External Pictures\"."));
}

// Tries to store the photos kept for the open examination. The result is false when the database
// refused one, and true also when there was nothing to do, the examination is signed or no slot is
// free. With tell false the last two differ: a missing slot and a refusal stay silent, a signed
// examination is still told.
bool DermoModuleBase::takeKeptPhotos(bool tell)
{
    const KeptDevicePhotos::Examination examination = openExamination();
    // Without an open case and examination there is no key to look under.
    if (examination.caseId <= 0 || examination.date.isEmpty())
        return true;
    const QList<KeptDevicePhotos::Photo> photos = keptPhotos.of(examination);
    if (photos.isEmpty())
        return true;
    CV_TRACE() << photos.size() << "kept photos";
    const auto leaveKeep = [this](const KeptDevicePhotos::Photo& photo) {
        // Left behind, it is found stored the next time and leaves then.
        if (!keptPhotos.remove(photo))
            CV_TRACE() << "kept photo not removed:" << photo.path;
    };
    // Nothing unsigns an examination: they can never be stored in it (signed elsewhere).
    if (moduleData->isSigned()) {
        // They leave the keep before the box is shown, so the next opening does not bring it
        // again.
        for (const KeptDevicePhotos::Photo& photo : photos)
            leaveKeep(photo);
        Prompts::instance().warning(nullptr, tr("Warning!"),
            tr("The pictures from the device kept for this examination cannot be stored: the examination is "
               "signed. They are still on the device: copy them from there into another examination with "
               "\"Import External Pictures\"."),
            QMessageBox::Ok);
        return true;
    }
    for (const KeptDevicePhotos::Photo& photo : photos) {
        int slot = 0;
        // No room is not a refusal, hence true. imageReceived, which calls with tell false, then
        // finds no slot for its own photo either and says so itself.
        if (!dermoGUI->showNextIconView(slot)) {
            if (tell)
                tellKeptPhotos(tr("The pictures from the device kept for this examination wait for a free view: "
                                  "delete a view, then open the examination again."));
            return true;
        }
        const DermoModuleDataDermo::ViewResult stored = moduleData->writeView(slot, photo.path, photo.storedName);
        switch (stored.change) {
        // Ends the round: of five photos with the third refused, two are stored and three stay
        // kept for the next attempt.
        case DermoModuleDataDermo::ViewChange::Failed:
            if (tell)
                tellKeptPhotos(tr("The pictures from the device kept for this examination could still not be "
                                  "stored. They stay kept, and are stored when the device connects again, the next "
                                  "picture arrives or the examination is opened again.")
                    + QStringLiteral("\n\n") + moduleData->writeFailureText());
            return false;
        case DermoModuleDataDermo::ViewChange::Nothing:
            // An unreadable photo leaves the keep like a stored one; otherwise this box would
            // return at every attempt.
            Prompts::instance().warning(
                nullptr, tr("Warning!"), tr("The picture could not be read."), QMessageBox::Ok);
            break;
        case DermoModuleDataDermo::ViewChange::Held:
            break;
        case DermoModuleDataDermo::ViewChange::Done:
            showReceivedView(slot, stored);
            break;
        }
        // Reached after Nothing, Held and Done, but not after Failed, so a refused photo is not
        // removed.
        leaveKeep(photo);
    }
    return true;
}

// Shows a notice once per examination: opening A twice in a row tells it once, while opening A,
// then B, then A tells it again, as selectedExaminationIndex clears the mark on leaving.
void DermoModuleBase::tellKeptPhotos(const QString& text)
{
    const KeptDevicePhotos::Examination examination = openExamination();
    if (examination == keptPhotosTold)
        return;
    // Marked before the box opens, so a call arriving while it is open does not bring a second
    // one.
    keptPhotosTold = examination;
    Prompts::instance().warning(nullptr, tr("Warning!"), text, QMessageBox::Ok);
}

// To be asked before signing; false means that the examination should stay unsigned. A last quiet
// attempt to store the photos comes first, which often leaves nothing to ask about.
bool DermoModuleBase::keptPhotosLetSign()
{
    if (!takeKeptPhotos(false))
        CV_TRACE() << "kept photos still refused";
    // Looks at what is still kept and not at the result above, which is true as well when photos
    // wait for a free view.
    if (keptPhotos.of(openExamination()).isEmpty())
        return true;
    const QString ofCase = KeptTexts::caseText(
        moduleData->caseName(), moduleData->getCurrentIdNumber(), moduleData->getCaseId());
    // Cancel is the default button, so pressing Enter does not give up the photos.
    return Prompts::instance().question(nullptr, tr("Sign Examination"),
               tr("The pictures from the device kept for examination %1 of %2 could not be stored yet: the case "
                  "database did not take them. A signed examination takes no more pictures: signing drops them "
                  "from the program, and they stay only on the device.\n\nSign all the same?")
                   .arg(moduleData->getCurrentExamination(), ofCase),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

// The counterpart of keptPhotosLetSign, for use once the examination is signed: its kept photos
// can no longer be stored there.
void DermoModuleBase::dropKeptPhotos()
{
    if (!keptPhotos.forgetExamination(openExamination()))
        CV_TRACE() << "kept photos of the signed examination stay";
}

// ---- the history popup

void DermoModuleBase::mouseHoverEvent(int x, int y, int globalX, int globalY, bool overMark)
{
    const QStringList examinations = moduleData->getExaminations();
    const int current = examinations.indexOf(moduleData->getCurrentExamination());
    DermoHistory* history = dermoGUI->history;
    // The popup outlasts a few events beside the mole, which gives the pointer time to reach it.
    if (!overMark) {
        if (++hoverCounter > kHoverLimit)
            history->hide();
        return;
    }
    // An open popup is not rebuilt with each movement over the mole; it has to be hidden before
    // another mole's can appear.
    if (history->isVisible()) {
        CV_TRACE() << "dermoHistory is Shown";
        return;
    }
    if (current < 0)
        return;
    const QPointF offset = dermoGUI->dermoView->getOffset();
    const QPoint at(int(x + offset.x()), int(y + offset.y()));
    applySnapTolerance();
    if (moduleData->getFlagsAt(at.x(), at.y()).isEmpty())
        return;
    // The pointer may be anywhere in the circle. From here on the mole's own stored point is used,
    // so that the other examinations are searched at the same place.
    const QPoint mole = moduleData->getFlagXY(at.x(), at.y());
    // The popup stays clear of the mole: its clicks and its flag menu are the mole's.
    const QRect moleOnScreen
        = dermoGUI->dermoView->markOnScreen(int(mole.x() - offset.x()), int(mole.y() - offset.y()));
    hoverCounter = 0;
    history->deleteItems();
    // Must be set before the loop, whose calls name an examination but no point.
    moduleData->setHoverPoint(mole.x(), mole.y());

    int rows = 0;
    int widest = 0;
    // The list runs from newest to oldest, so this goes from the open examination back in time;
    // newer ones are not shown.
    for (int i = current; i < examinations.size(); ++i) {
        // Checked once, at the first older examination: if its first flag is neither 1 nor 4, the
        // popup is shown with what has been gathered so far. Otherwise all older ones follow
        // without a further check.
        if (i == current + 1) {
            // Older examinations only for a mole followed up in the one just before.
            const QList<int> flags = moduleData->getHoverFlags(examinations.at(i));
            if (flags.isEmpty() || (flags.first() != 1 && flags.first() != 4)) {
                history->getHistory(globalX, globalY, 110 * widest + 12, 90 * rows + 19, moleOnScreen);
                return;
            }
        }
        QStringList names;
        QList<QByteArray> thumbnails;
        moduleData->getHoverThumbnails(examinations.at(i), &names, &thumbnails);
        // An examination without files gets no row. Its loop below does not run either, so the row
        // number rows - 1 used there is never negative.
        if (!names.isEmpty())
            history->addTextItem(examinations.at(i), rows++);
        int column = 0;
        for (int j = 0; j < names.size(); ++j) {
            const QString& name = names.at(j);
            // Recordings and comments have no picture to show and take no column. The name is
            // searched as a whole, not just its ending.
            if (name.contains(QLatin1String("wav")) || name.contains(QLatin1String("avi"))
                || name.contains(QLatin1String("txt")))
                continue;
            history->addPixmap(
                QPixmap::fromImage(PictureReader::fromData(thumbnails.value(j))), column++, rows - 1, name);
        }
        widest = qMax(widest, column);
    }
    // Each column takes 110 and each row 90, plus a fixed margin: three pictures in the widest of
    // two rows give 342 by 199.
    const int width = 110 * widest + 12;
    const int height = 90 * rows + 19;
    // No column gives 12 and one gives 122, so this catches a popup without a single picture.
    if (width < 111) {
        history->hide();
        return;
    }
    CV_TRACE() << "width:" << width << "height:" << height;
    history->getHistory(globalX, globalY, width, height, moleOnScreen);
}

void DermoModuleBase::openImageSlot(QString fileName, QString examination)
{
    CV_TRACE();
    QByteArray pictureBytes;
    QByteArray textBytes;
    QList<int> flags;
    // Fetches the picture and its text from the examination clicked in the popup, which can be
    // older than the open one.
    moduleData->getHoverFile(examination, fileName, &pictureBytes, &textBytes, &flags);
    const QPoint point = moduleData->getCurrentPoint();
    const QImage image = PictureReader::fromData(pictureBytes);
    // Missing, damaged or refused data is not shown, nor put into the report.
    if (image.isNull()) {
        CV_TRACE() << "picture does not decode";
        return;
    }
    // A file without a flag is passed on with 1000 in its place.
    if (report->isVisible())
        report->addTarnoviewImage(QPixmap::fromImage(image), fileName, point, moduleData->getCurrentView(),
            flags.value(0, 1000), storedText(textBytes));
    emit openImage(image);
    // Sent after the picture, to which the measurement belongs.
    emit loadMeasurement(textBytes);
    // The point is in picture coordinates, so the offset comes off before the circle is filled.
    const QPointF offset = dermoGUI->dermoView->getOffset();
    dermoGUI->dermoView->fillPoint(int(point.x() - offset.x()), int(point.y() - offset.y()));
    // The hovered mole is the current one now: the list shows its files.
    if (const auto laidOut = moduleData->listAt(point))
        showList(*laidOut);
    // Selecting comes last, since the file must be in the list before it can be found there by
    // name.
    dermoGUI->selectItemsWithName(fileName);
}
