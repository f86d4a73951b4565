#pragma once
#include <QPointer>

#include "modules/capillaroscopy/module/CapillaryModuleBase.h"

class DermoCapiCreateReport;
class DermoModuleDataDermo;
class PatientDatabase;
class QMenu;

// The "Hand Map" tab of the combined module: the hand-map module widget on the combined
// database (fingers are rows of view 1000), without notes window or report of its own.
// Its report data goes to the body tab's report window, and its window shows the body
// window's "&File" menu in place of its own.
//
// Ownership: owns its data object; the report belongs to the body tab (which the combined
// module deletes first), so it is only held weakly here.
class DermoModuleCapi : public CapillaryModuleBase
{
    Q_OBJECT
public:
    DermoModuleCapi(QWidget* guiParent, PatientDatabase* database, QWidget* notesWindow, QString tempFolder,
        DermoCapiCreateReport* report);
    ~DermoModuleCapi() override;

    void setReportExamination(int caseId, QString examination, CapiDocument* summary) override;
    void setReportSummary(QList<QStringList> rows, QString csuriText) override;
    // The body tab writes the table in the combined layout; this tab's layout differs.
    void setReportTable(QStringList values, QStringList titles) override;
    void setReportPrintedName(QString name) override;
    void addReportTarnoviewImage(
        QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText) override;
    bool isReportVisible() override;
    // The open summary form, when it belongs to the current examination.
    void flushPendingWrites() override;

    // Puts the menu into the window's menu bar in front of "Examination".
    void insertFileMenu(QMenu* menu);
    DermoModuleDataDermo* getModuleData() const { return m_data; }

public slots:
    void createReportTriggered() override;
    void exportCaseTriggered() override;

private:
    DermoModuleDataDermo* m_data;
    QPointer<DermoCapiCreateReport> m_report;
};
