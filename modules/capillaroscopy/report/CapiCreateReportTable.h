#pragma once
#include "framework/report/CaseReportTable.h"

// The case and notes table at the top of the report's first page: name, ID number, date
// of birth and examination, the case's additional fields two to a row, then anamnesis,
// status, actions and notes across the width. Each cell is a bold title with a colon
// above its value.
class CapiCreateReportTable : public CaseReportTable
{
    Q_OBJECT
public:
    CapiCreateReportTable();
    ~CapiCreateReportTable() override;

    void createTable(int rows, int columns) override;
    void writeToTable(int index, const QString& title, const QString& value) override;

protected:
    void cellsWritten() override;
};
