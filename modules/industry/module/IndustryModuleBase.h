#pragma once
#include "framework/module/Module.h"

#include <QByteArray>
#include <QSet>
#include <QString>

class IndustryCreateReportBase;
class IndustryDatabase;
class IndustryModuleData;
class IndustryModuleGUI;
class QTimer;

// The module widget the industrial and the XYZ module share: the open case's inspections,
// their files and notes (saved 100 ms after the last change), the report feed and the case
// export. Notes the database did not take stay in the notes field with the inspection they
// were typed for: it is left only once they are stored, or dropped when the user says so.
// Meanwhile they are kept in the profile's kept texts, so that the inspection's next
// opening, also after a restart, offers them. The picture list shows what the case holds:
// copies of deleted files that the folder would not let go stay out of it. It owns the data
// object and the notes timer; the window and the report belong to the subclass, which
// creates and deletes them. The database is not owned: the main window deletes it after
// flushPendingWrites() and before this widget, so the destructor never touches it.
class IndustryModuleBase : public Module
{
    Q_OBJECT

public:
    IndustryModuleBase(QWidget* parent, IndustryDatabase* database, QString folder);
    ~IndustryModuleBase() override;

    void openCase(int caseId) override;
    // The open case's header and report table follow its edited fields (the export's
    // folder name too), on the inspection shown.
    void caseEdited(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    [[nodiscard, gnu::warn_unused_result]] bool cleanFiles() override;
    void getFiles() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    void setFilter(int kind, bool on) override;
    // The stored file's text, UTF-8 up to the first zero byte.
    QString getTextData(QString fileName) override;
    // Notes not stored yet go to the database now; a refusal is told, unless the program is
    // closing (they stay kept for the inspection's next opening).
    void flushPendingWrites() override;

    // Shows the current inspection's notes in the window.
    void getNotes();
    // Fills the report's case table: the case, the filled additional fields, the stored notes.
    void writeToReport();

    IndustryModuleData* data() const { return m_data; }
    IndustryCreateReportBase* reportPage() const { return report; }
    IndustryModuleGUI* window() const { return moduleWindow; }

public slots:
    void createReportTriggered();
    virtual void exportCaseTriggered();
    void newExaminationTriggered();
    void deleteExaminationFunc();
    void selectedExaminationIndex(int index);
    void imageSelected(QString path);
    void selectedPointWithFileName(QString fileName);
    [[nodiscard, gnu::warn_unused_result]] bool saveFile(QString fileName, QByteArray data) override;
    [[nodiscard, gnu::warn_unused_result]] bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteFile(QString fileName) override;
    void txtFileChanged(QString fileName, QString text) override;
    void saveNotes();
    void noteTextChanged();

protected:
    QString recordingToOpen(const QString& path) override;
    [[nodiscard]] bool storeBeforeDeleting() override;
    // Wires the window's signals to this widget's slots and takes its layout over.
    void connectWindow(IndustryModuleGUI* window);
    void refillInspections();
    // Another inspection (of this or another case) is now the one shown; nothing by default.
    virtual void inspectionShown() {}
    // Before another inspection or case is shown: true when the notes field holds what is
    // stored (stored now if need be), or the user dropped what the database did not take.
    // False: the inspection stays, its notes as typed.
    [[nodiscard]] bool leaveNotes();

    IndustryModuleData* m_data;
    IndustryModuleGUI* moduleWindow = nullptr;
    IndustryCreateReportBase* report = nullptr;
    QTimer* notesTimer;

private:
    void exportFinished(int failed);
    // Copies of a deleted file that the module's folder kept: out of the list, and the user told.
    void copiesLeft(const QString& fileName, const QStringList& left);
    // The list shows no item of m_leftCopies (and every other one).
    void hideLeftCopies();
    void showCaseHeader();
    // The notes field's text to the current inspection, unless it holds what is stored.
    [[nodiscard]] bool storeNotes();
    QString notesNotStoredText();
    void showInspectionInBox();

    QString m_exportFolder;
    // The current inspection's notes as the database holds them.
    QString m_storedNotes;
    // The inspection whose notes the field shows, as kept texts name it.
    KeptTexts::Key m_shownNotes;
    // Names in the module's folder whose files were deleted from the case, the folder
    // refusing to let them go (read-only): the list does not show them.
    QSet<QString> m_leftCopies;
};
