#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "framework/module/Module.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/device/KeptDevicePhotos.h"
#include "modules/dermatoscopy/window/ViewEntry.h"

class Camera;
class DermoCapiCreateReport;
class DermoModuleGUI;
class PatientDatabase;
class QAction;
class QMenu;

// The "Body Map" tab of the combined module: moles on the front and back body pictures and
// on up to ten photo views per examination, their files and flags, the view slots, the
// history popup, the portable camera's pictures, the report feed and the case export.
//
// Ownership: the tab owns the report window (no parent, also used by the hand tab), the
// data object, the module window (whose layout this widget takes over) and the camera
// thread. The destructor deletes them in that order; the camera's destructor stops and
// joins its thread, and camera signals still queued for this object are dropped with it.
class DermoModuleBase : public Module
{
    Q_OBJECT
public:
    DermoModuleBase(QWidget* guiParent, PatientDatabase* database, QString tempFolder);
    ~DermoModuleBase() override;

    void openCase(int caseId) override;
    // The open case's header and report table follow its edited record, and the body
    // pictures its gender, on the examination shown.
    void caseEdited(int caseId) override;
    void caseDeleted(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    [[nodiscard, gnu::warn_unused_result]] bool cleanFiles() override;
    void getFiles() override;
    bool isExaminationSigned() override;
    QString getTextData(QString fileName) override;
    void doubleClickedOnOtherFile(QString path) override;
    StoredName storedName(const QString& fileName) override;

    // For the combined module.
    DermoModuleDataDermo* getModuleData() const { return moduleData; }
    QMenu* getFileMenu() const;
    DermoCapiCreateReport* getReport() const { return report; }
    DermoModuleGUI* getWindow() const { return dermoGUI; }
    Camera* getCamera() const { return camera; }
    void getSigned();
    void writeToReport();
    // The report's views again after one slot's view changed: that slot's picture as stored
    // (read anew unless given), the others as the report was last given them.
    void changeExaminationReport(int changedSlot, const QPixmap& stored = QPixmap());
    // The next opening of the case and examination on show takes the photo views' pictures
    // already read instead of reading them again: the combined module's first opening opens
    // the case here twice in one go, and nothing changes the views in between.
    void keepViewPicturesForNextOpening(bool keep);
    // "Choose Camera Device" follows on; "Import External Pictures" too, unless signed.
    void setImportActionsEnabled(bool on);
    void setGridChecked(bool on);
    // Shows a body picture again (after the "genitals" setting changed); photo views stay.
    void refreshBodyPicture();
    // Before the open examination is signed, which takes no more pictures: the photos kept
    // for it are stored first; where some stay kept the user is asked, since signing drops
    // them. False when the user keeps them: the examination is not to be signed.
    [[nodiscard]] bool keptPhotosLetSign();
    // The open examination was signed: the photos still kept for it go, as the user agreed.
    void dropKeptPhotos();

public slots:
    [[nodiscard, gnu::warn_unused_result]] bool deleteFile(QString fileName) override;
    void imageIconClicked(int slot);
    void getFlags();
    void rightClickScene(QPointF scenePos, QPointF globalPos);
    void followupMenu(QAction* action);
    void openImageSlot(QString fileName, QString examination);
    void setMoleFolder(int x, int y);
    void mouseHoverEvent(int x, int y, int globalX, int globalY, bool overMark);
    void selectedExaminationIndex(int index);
    void createReportTriggered();
    void exportCaseTriggered();
    void newExaminationTriggered();
    void deleteExaminationFunc();
    [[nodiscard, gnu::warn_unused_result]] bool saveFile(QString fileName, QByteArray data) override;
    [[nodiscard, gnu::warn_unused_result]] bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) override;
    void txtFileChanged(QString fileName, QString text) override;
    void imageDroped(bool isNew, int slot);
    void rightClickIconView(QPointF globalPos, int slot);
    void deleteSelectedview();
    void rotateLeftFunc();
    void insertExternalImages();
    void chooseCamera();
    void imageReceived(QString path);
    // A photo of the device that its folder could not take: it is still on the device.
    void imageNotReceived(QString folder, QString why);
    void deviceConnected(QString name);
    void deviceDisconnected();
    // Named like Module's signal: connect that one as &Module::imageSelected.
    void imageSelected(QString path);
    void selectedPointWithFileName(QString path);

signals:
    void openingCaseAndExamination(int caseId, QString examination);
    void openImage(QImage image);
    void loadMeasurement(QByteArray text);
    void openRecord();
    void gridFunc();
    void updateNotes();

protected:
    QString recordingToOpen(const QString& path) override;
    QString filesPlace() override;
    void examinationDeleted(const QString& date) override;

private:
    // The snap tolerance of the picture on show: its mole circles' radius minus 1, never
    // negative. Set before every lookup or write at a body point, since the hand tab sets
    // the shared database's tolerance to 1 on every examination change.
    void applySnapTolerance();
    // The report's examination and views: the view records given, then the hand map.
    void loadReportViews(const QList<ViewRecord>& views);
    void reloadThumbnails();
    // The list after a lay-out: stale thumbnails dropped, the folder listed or withheld.
    void showList(const ModuleDataBase::LaidOut& laidOut);
    void dropStaleThumbnails();
    void connectSelector(bool connected);
    void showCaseHeader();
    // The place listed again, as stored after a change, with its markers.
    [[nodiscard]] ModuleDataBase::LaidOut refreshAfterFileChange();
    void showSignedBox(const QString& text);
    // The slot shows again what is stored for it: the view with its mole count, or the empty
    // drop target.
    void showStoredSlot(int slot);
    // A view change the database did not take: what stays, and why.
    void viewNotChanged(const QString& what);
    // The flag of the flag menu's mole; the circles show what is stored, a refusal is told.
    void setMoleFlag(int flag);
    // A file of the mole at the current point (the flag menu's), and a deletion's outcome on
    // the screen: true when it went, false (and told) when the case kept it.
    bool deleteMoleFile(const QString& fileName);
    bool deleted(const QString& fileName, int result);
    // A view point (crop offset not added) becomes the current point.
    void makeCurrent(int x, int y);
    // "Rotate Left" for a photo view whose picture reads, while not signed.
    void enableRotation();
    // Runs a menu through the prompts seam; a choice triggers its action.
    void runMenu(QMenu* menu, QPointF globalPos);
    void removeReceivedFile(const QString& path);
    // A photo from the device that the database did not take waits in the keep for the
    // examination open now, and is stored at the next connection of the device, the next
    // photo or the next opening of that examination (after a restart too); told either way.
    KeptDevicePhotos::Examination openExamination() const;
    void keepRefusedPhoto(const QString& path, const QString& storedName);
    // Stores the photos kept for the open examination, oldest first, each in the first free
    // view; with `tell`, says why any stays kept. False when the database did not take one:
    // it and the later ones stay kept.
    bool takeKeptPhotos(bool tell);
    // A box about the open examination's kept photos, once at an opening (the two tabs' sync
    // and the device connecting open it again).
    void tellKeptPhotos(const QString& text);
    void showReceivedView(int slot, const DermoModuleDataDermo::ViewResult& stored);

    DermoModuleDataDermo* moduleData = nullptr;
    DermoModuleGUI* dermoGUI = nullptr;
    DermoCapiCreateReport* report = nullptr;
    int hoverCounter = 0;
    Camera* camera = nullptr;
    KeptDevicePhotos keptPhotos;
    KeptDevicePhotos::Examination keptPhotosTold;   // whose kept photos a box told of at its opening
    QStringList deleteAllFiles;   // what the mole menu's "Delete All" deletes
    QMap<int, QPixmap> reportPictures;   // the report's view pictures by slot, as last given
    int reportCase = 0;                  // and their case and examination
    QString reportExamination;
    bool keepViewPictures = false;
    bool viewIsPicture = false;   // the view on show decoded
};
