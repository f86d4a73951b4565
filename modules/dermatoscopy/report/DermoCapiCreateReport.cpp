/*
 * Puts the summary table of the hand map into the body-map report as a page of its own.
 * writeToSummary() fills the table and addPageModuleBased() draws it at the current zoom, so rows
 * have to be written before the page is drawn.
 */
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/report/CapiCreateReportSummaryTable.h"

DermoCapiCreateReport::DermoCapiCreateReport()
    : m_summary(new CapiCreateReportSummaryTable)
{
    CV_TRACE();
}

DermoCapiCreateReport::~DermoCapiCreateReport()
{
    CV_TRACE();
    delete m_summary;
}

void DermoCapiCreateReport::addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber,
    const QString& prefix)
{
    CV_TRACE() << pageNumber;
    m_summary->drawPage(printer, painter, pageNumber, prefix, zoom);
}

void DermoCapiCreateReport::writeToSummary(QList<QStringList> rows, QString csuriText)
{
    // The rows are clinical findings: only their number is traced.
    CV_TRACE() << rows.size();
    m_summary->writeToTable(rows);
    m_csuriText = csuriText;
}
