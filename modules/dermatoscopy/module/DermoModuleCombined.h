#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "framework/database/PatientDatabase.h"
#include "framework/module/ModuleBase.h"
#include "framework/module/UnstoredNotes.h"

class DermoModuleBase;
class DermoModuleCapi;
class DermoNotes;
class PatientDatabase;
class QTabWidget;
class QVBoxLayout;

// The combined module "Capillaroscopy Perlan": the tabs "Hand Map" (DermoModuleCapi) and
// "Body Map" (DermoModuleBase) on one DermoDatabase, with one notes window. The main
// window's calls go to the current tab; the tabs' signals reach the main window through
// this module's relays; both tabs are kept on the same case and examination.
//
// Ownership: owns both tabs, the notes window (docked by the main window, which may
// delete it first), the tab widget and its layout. The database belongs to the main
// window, which deletes it before this module.
class DermoModuleCombined : public ModuleBase
{
    Q_OBJECT
public:
    DermoModuleCombined(QWidget* guiParent, PatientDatabase* database);
    ~DermoModuleCombined() override;

    int getType() override;
    void openCase(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    [[nodiscard, gnu::warn_unused_result]] bool cleanFiles() override;
    void getFiles() override;
    QString getFolderPath() override;
    void reloadPicFolder() override;
    void videoPaused() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    int getCurrentCaseId() override;
    QString getCurrentExamination() override;
    QWidget* getNotesWidget() override;
    QString getDateNFinger() override;
    void setFilter(int kind, bool on) override;
    QString getTextData(QString fileName) override;
    void removeFolderThumbnail(QString path) override;
    [[nodiscard, gnu::warn_unused_result]] bool saveFile(QString fileName, QByteArray data) override;
    [[nodiscard, gnu::warn_unused_result]] bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteFile(QString fileName) override;
    StoredName storedName(const QString& fileName) override;
    // Notes still waiting for their timer and the open summary form, each stored under the
    // examination it was typed for.
    void flushPendingWrites() override;
    // Both tabs show the edited record.
    void caseEdited(int caseId) override;
    void caseDeleted(int caseId) override;

    // 0 the body tab, 1 the hand tab.
    void switchToModule(int module);

    DermoModuleBase* bodyTab() const { return dermoModule; }
    DermoModuleCapi* handTab() const { return capiModule; }
    DermoNotes* notes() const;
    QTabWidget* tabs() const { return tabWidget; }

signals:
    void openImage(QImage image);
    void loadMeasurement(QByteArray text);
    void removeThumbnail(QString path);
    void openRecord();
    void imageSelected(QString path);
    void filterToggled(bool on);
    void saveAsFunc();
    void saveAudioAs(QString fileName);
    void saveVideoAs(QString fileName);
    void setLoading(int percent);
    void gridFunc();

public slots:
    void tabChanged(int index);
    void dermoCaseAndExaminationChanged(int caseId, QString examination);
    void capiCaseAndExaminationChanged(int caseId, QString examination);
    void saveNote(QStringList texts, QList<bool> flags);
    void changeNotes();

private:
    // The follower opens the case and selects the date; its own announcements meanwhile
    // reach nobody.
    void follow(DermoModuleCapi* follower, int caseId, const QString& examination);
    void follow(DermoModuleBase* follower, int caseId, const QString& examination);
    // The key of the notes of that examination among the kept texts.
    KeptTexts::Key notesKey(int caseId, const QString& examination);

    DermoModuleBase* dermoModule = nullptr;
    DermoModuleCapi* capiModule = nullptr;
    ModuleBase* currentModule = nullptr;
    QPointer<DermoNotes> notesWindow;
    QWidget* guiParent;
    // Deleted by the main window before this module: nothing is written after that.
    QPointer<PatientDatabase> database;
    QTabWidget* tabWidget = nullptr;
    QVBoxLayout* tabLayout = nullptr;
    bool openedOnce = false;
    // The examination whose record the notes window was last given.
    int notesCase = 0;
    QString notesCaseName;
    QString notesCaseIdNumber;
    QString notesExamination;
    UnstoredNotes unstoredNotes;
    QString databaseFile;
};
