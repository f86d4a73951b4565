#pragma once
#include <QList>
#include <QPixmap>
#include <QStringList>

#include "modules/capillaroscopy/module/CapillaryModuleBase.h"

class CapillaryModuleDataCapi;
class PatientDatabase;

// A hand-map module for tests: the capillaroscopy data object on the given database
// (owned here; the database is the test's) and a report that records every call of the
// eight report and export operations.
class TestCapillaryModule : public CapillaryModuleBase
{
    Q_OBJECT
public:
    TestCapillaryModule(PatientDatabase* database, QString tempFolder, bool withData = true);
    ~TestCapillaryModule() override;

    void setReportExamination(int caseId, QString examination, CapiDocument* summary) override;
    void setReportSummary(QList<QStringList> rows, QString csuriText) override;
    void setReportTable(QStringList values, QStringList titles) override;
    void setReportPrintedName(QString name) override;
    void addReportTarnoviewImage(
        QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText) override;
    bool isReportVisible() override { return reportVisible; }
    void createReportTriggered() override;
    void exportCaseTriggered() override;

    CapillaryModuleGUI* window() const { return moduleWindow(); }
    CapiDocument* summary() const { return summaryDocument(); }
    CapillaryModuleDataCapi* data() const { return m_data; }
    int hovers() const { return hoverCounter; }

    // The names of the calls, in order.
    QStringList log;
    bool reportVisible = false;
    QList<QStringList> summaryRows;
    QString csuriText;
    QStringList tableValues;
    QStringList tableTitles;
    QString printedName;
    struct Picture {
        QPixmap picture;
        QString fileName;
        QString finger;
        int flag;
        QString text;
    };
    QList<Picture> pictures;

private:
    CapillaryModuleDataCapi* m_data = nullptr;
};
