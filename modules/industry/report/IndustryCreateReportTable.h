#pragma once
#include "framework/report/CaseReportTable.h"

// The read-only case table of the industrial and XYZ report pages: case name, case ID,
// company and inspection date in the first row, the case's additional fields in pairs,
// the notes over the last row. It never scrolls: the page gives it the height of its
// contents.
class IndustryCreateReportTable : public CaseReportTable
{
    Q_OBJECT

public:
    IndustryCreateReportTable();
    ~IndustryCreateReportTable() override;

    // r rows of c columns; the middle rows in two merged pairs, the last one cell.
    void createTable(int rows, int columns) override;
    void writeToTable(int cell, const QString& label, const QString& value) override;
};
