/*
 * Fills the base page's grid with six picture cells, row by row in two columns, each capped at 300
 * wide.
 */
#include "modules/industry/report/XYZCreateReport.h"

#include "framework/report/CreateReportImageView.h"
#include "framework/ui/Trace.h"

#include <QGridLayout>

namespace {
const int Cells = 6;
const int Columns = 2;
const double MaxCellWidth = 300;
}

XYZCreateReport::XYZCreateReport()
{
    CV_TRACE();
    for (int i = 0; i < Cells; ++i) {
        CreateReportImageView* cell = addCell(i);
        // Cell 3 lands in row 1, column 1.
        imageGrid->addWidget(cell, i / Columns, i % Columns, Qt::AlignHCenter);
        cell->setMaxWidth(MaxCellWidth);
    }
}

XYZCreateReport::~XYZCreateReport()
{
    CV_TRACE();
}
