#pragma once
#include "modules/dermatoscopy/report/DermoCreateReport.h"

#include <QList>
#include <QString>
#include <QStringList>

class CapiCreateReportSummaryTable;

// The combined module's one report: the body-map report with the hand map's summary page
// after its first page. The report owns the summary table and deletes it before its base
// part. The CSURI result text is kept, not printed, as in the capillaroscopy report.
class DermoCapiCreateReport : public DermoCreateReport
{
    Q_OBJECT

public:
    DermoCapiCreateReport();
    ~DermoCapiCreateReport() override;

    void addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix) override;
    // Nine rows of a title and the values of R5, R4, R3, R2, L2, L3, L4, L5.
    void writeToSummary(QList<QStringList> rows, QString csuriText);

    CapiCreateReportSummaryTable* summaryTable() const { return m_summary; }
    QString getCSURIText() const { return m_csuriText; }

private:
    QString m_csuriText;
    CapiCreateReportSummaryTable* m_summary;
};
