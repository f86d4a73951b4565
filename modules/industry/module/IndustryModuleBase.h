#pragma once
#include "framework/module/Module.h"

#include <QByteArray>
#include <QString>

class IndustryCreateReportBase;
class IndustryDatabase;
class IndustryModuleData;
class IndustryModuleGUI;
class QTimer;

// The module widget the industrial and the XYZ module share: the open case's inspections,
// their files and notes (saved 100 ms after the last change), the report feed and the case
// export. It owns the data object and the notes timer; the window and the report belong to
// the subclass, which creates and deletes them. The database is not owned: the main window
// deletes it after flushPendingWrites() and before this widget, so the destructor never
// touches it.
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
    void cleanFiles() override;
    void getFiles() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    void setFilter(int kind, bool on) override;
    // The stored file's text, UTF-8 up to the first zero byte.
    QString getTextData(QString fileName) override;
    void flushPendingWrites() override;

    // Shows the current inspection's notes in the window.
    void getNotes();
    // Fills the report's case table: the case, the filled additional fields, the notes.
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
    // Wires the window's signals to this widget's slots and takes its layout over.
    void connectWindow(IndustryModuleGUI* window);
    void refillInspections();
    // Another inspection (of this or another case) is now the one shown; nothing by default.
    virtual void inspectionShown() {}

    IndustryModuleData* m_data;
    IndustryModuleGUI* moduleWindow = nullptr;
    IndustryCreateReportBase* report = nullptr;
    QTimer* notesTimer;

private:
    void exportFinished(int failed);
    void showCaseHeader();

    QString m_exportFolder;
};
