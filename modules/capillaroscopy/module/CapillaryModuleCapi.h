#pragma once
#include <QList>
#include <QPointer>
#include <QStringList>

#include "framework/module/UnstoredNotes.h"
#include "modules/capillaroscopy/module/CapillaryModuleBase.h"
#include "modules/capillaroscopy/notes/CapiNotes.h"

class CapiCreateReport;
class CapillaryModuleDataCapi;
class PatientDatabase;

// The capillaroscopy module: the hand-map module widget with its data object on the
// capillaroscopy database, the notes window with signing, the report and the case
// export. Owns the data object, the notes window (docked by the main window) and the
// report; the database belongs to the main window, which deletes it first.
class CapillaryModuleCapi : public CapillaryModuleBase
{
    Q_OBJECT
public:
    CapillaryModuleCapi(QWidget* guiParent, PatientDatabase* database, QString tempFolder);
    ~CapillaryModuleCapi() override;

    void setReportExamination(int caseId, QString examination, CapiDocument* summary) override;
    void setReportSummary(QList<QStringList> rows, QString csuriText) override;
    void setReportTable(QStringList values, QStringList titles) override;
    void setReportPrintedName(QString name) override;
    void addReportTarnoviewImage(
        QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText) override;
    bool isReportVisible() override;
    // Stores what is still pending (notes being typed, an open summary) before closing.
    void flushPendingWrites() override;

    CapiNotes* notes() const { return m_notes; }
    CapiCreateReport* report() const { return m_report; }
    CapillaryModuleDataCapi* data() const { return m_data; }

public slots:
    void changeNotes();
    void createReportTriggered() override;
    void exportCaseTriggered() override;
    void saveNote(QStringList texts, QList<bool> flags);

protected:
    void leavingExamination() override;
    [[nodiscard]] bool storeBeforeDeleting() override;

private:
    CapillaryModuleDataCapi* m_data;
    QPointer<CapiNotes> m_notes;
    CapiCreateReport* m_report;
    UnstoredNotes m_unstoredNotes;
};
