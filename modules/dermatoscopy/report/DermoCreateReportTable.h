#pragma once
#include "framework/report/CaseReportTable.h"

// The read-only notes table of the body-map report: name, ID number, date of birth,
// examination, the case's additional fields and the examination notes, each cell a bold
// label over its value. Its size hint is the whole table, so the page gives it all the
// room it can.
class DermoCreateReportTable : public CaseReportTable
{
    Q_OBJECT

public:
    DermoCreateReportTable();
    ~DermoCreateReportTable() override;

    void createTable(int rows, int columns) override;
    void writeToTable(int index, const QString& label, const QString& value) override;

    // The fixed labels with the titles inserted after "Examination", and an empty one
    // after an odd number of titles.
    QStringList workingLabels() const { return labels(); }
    QSize sizeHint() const override;

protected:
    void cellsWritten() override;
    void resizeEvent(QResizeEvent* event) override;
};
