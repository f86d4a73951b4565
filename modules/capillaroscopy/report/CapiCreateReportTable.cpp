/*
 * Supplies the layout and the cell style of the report's case table, while the base class holds
 * the table and finds the cells. createTable replaces the whole table, so the cells have to be
 * written again after it. writeToTable fills one cell with a small bold title line and a larger
 * value line, both sized from the current zoom.
 */
#include "modules/capillaroscopy/report/CapiCreateReportTable.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "framework/cases/FieldCaption.h"
#include "framework/ui/Trace.h"

namespace {
QTextCharFormat calibri(int points, int weight)
{
    QFont font(QStringLiteral("Calibri"));
    // A point size must be above zero, but a small zoom can cut it to that: 0.1 x 9 gives int(0.9)
    // = 0, which is raised to 1.
    font.setPointSize(qMax(1, points));
    font.setWeight(weight);
    // Without ligatures: a ligature glyph has no letters behind it in a PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}
}

CapiCreateReportTable::CapiCreateReportTable()
    : CaseReportTable({tr("Name"), tr("ID Number"), tr("Date of Birth"), tr("Examination"), tr("Anamnesis"),
                          tr("Status"), tr("Actions"), tr("Notes")},
        4, 5)
{
    CV_TRACE();
    // Four cells in the first row and four rows of full width make room for the eight titles
    // above.
    createTable(5, 4);
}

CapiCreateReportTable::~CapiCreateReportTable()
{
    CV_TRACE();
}

void CapiCreateReportTable::createTable(int rows, int columns)
{
    // Removing all rows removes the table itself, so a rebuilt one does not end up behind the old
    // one.
    if (m_table)
        m_table->removeRows(0, m_table->rows());
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black));
    format.setCellPadding(3);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setAlignment(Qt::AlignHCenter);
    // Anamnesis, status, actions and notes each take a whole row.
    insertTable(rows, columns, format, 4);
}

void CapiCreateReportTable::writeToTable(int index, const QString& title, const QString& value)
{
    QTextCursor cursor = emptiedCell(index);
    if (cursor.isNull())
        return;
    cursor.movePosition(QTextCursor::StartOfBlock);
    // The line break is written even without a title, so the value starts on the second line in
    // every cell.
    cursor.insertText((title.isEmpty() ? QString() : FieldCaption::of(title)) + QStringLiteral("\n"),
        calibri(int(m_zoom * 9), 75));
    cursor.insertText(value, calibri(int(m_zoom * 11), 50));
}

void CapiCreateReportTable::cellsWritten()
{
    moveCursor(QTextCursor::Start);
}
