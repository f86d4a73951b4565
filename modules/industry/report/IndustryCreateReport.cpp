/*
 * Fills the base page's picture grid with cells and deletes them again.
 */
#include "modules/industry/report/IndustryCreateReport.h"

#include "framework/report/CreateReportImageView.h"
#include "framework/ui/Trace.h"

#include <QGridLayout>

namespace {
const int Cells = 12;
const int Columns = 4;
}

IndustryCreateReport::IndustryCreateReport()
{
    CV_TRACE();
    // Cells go in row by row: cell 6 lands in row 1, column 2.
    for (int i = 0; i < Cells; ++i)
        imageGrid->addWidget(addCell(i), i / Columns, i % Columns);
}

IndustryCreateReport::~IndustryCreateReport()
{
    CV_TRACE();
    qDeleteAll(imageCells);
    imageCells.clear();
}
