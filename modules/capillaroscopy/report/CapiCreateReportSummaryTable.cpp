/*
 * Builds a 13 by 14 text table once and afterwards only rewrites its cells. Row 0 carries the
 * finger names, rows 1, 4 and 7 the grey headings, and the other nine rows the findings. The last
 * rows written are kept, so that a change of zoom can set new font sizes and write everything
 * again with them. Cell text is replaced through writeCell, which empties a cell first and so
 * makes repeated writing harmless. drawPage then lays the document out for the printer's page and
 * paints it.
 */
#include "modules/capillaroscopy/report/CapiCreateReportSummaryTable.h"

#include "framework/report/CreateReport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextTable>

#include "framework/ui/Trace.h"

namespace {
// Table row for each summary row, skipping the finger names in row 0 and the headings in rows 1, 4
// and 7. Summary row 2, for example, goes to table row 5.
const int TableRows[] = {2, 3, 5, 6, 8, 9, 10, 11, 12};
const struct {
    int row;
    const char* text;
} Headings[] = {
    {1, QT_TRANSLATE_NOOP("CapiCreateReportSummaryTable", "Density")},
    {4, QT_TRANSLATE_NOOP("CapiCreateReportSummaryTable", "Background")},
    {7, QT_TRANSLATE_NOOP("CapiCreateReportSummaryTable", "Morphology")},
};
const char* const RightFingers[] = {"R5", "R4", "R3", "R2"};
const char* const LeftFingers[] = {"L2", "L3", "L4", "L5"};
}

CapiCreateReportSummaryTable::CapiCreateReportSummaryTable()
    : QTextDocument(nullptr)
{
    CV_TRACE();
    m_centred.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    QTextCursor cursor(this);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat titleBlock;
    titleBlock.setTopMargin(0);
    titleBlock.setBottomMargin(0);
    titleBlock.setLeftMargin(0);
    QFont titleFont(QStringLiteral("Calibri"));
    titleFont.setWeight(75);
    // At the initial zoom of 3.516 this is int(56.256) = 56 points. rescaleTable does not touch
    // the title.
    titleFont.setPointSize(int(m_zoom * 16));
    QTextCharFormat titleFormat;
    titleFormat.setFont(titleFont);
    cursor.insertBlock(titleBlock, titleFormat);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(tr("Examination Summary"), titleFormat);

    QTextBlockFormat spacer;
    spacer.setAlignment(Qt::AlignCenter);
    spacer.setLeftMargin(0);
    spacer.setIndent(0);
    spacer.setBottomMargin(0);
    spacer.setTopMargin(0);
    for (int i = 0; i < 3; ++i)
        cursor.insertBlock(spacer, titleFormat);
    cursor.movePosition(QTextCursor::End);

    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setBorderBrush(QBrush(Qt::black));
    tableFormat.setCellPadding(10);
    // A spacing of -1 lets the borders of neighbouring cells, each 1 wide, overlap, so inner lines
    // are not drawn double.
    tableFormat.setCellSpacing(-1);
    tableFormat.setHeaderRowCount(0);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 90));
    tableFormat.setAlignment(Qt::AlignHCenter);
    m_table = cursor.insertTable(13, 14, tableFormat);
    // Columns 0 to 4 become one wide title cell. That leaves 5 to 8 for the right hand, 9 as the
    // gap and 10 to 13 for the left hand.
    for (int row = 0; row < 13; ++row)
        m_table->mergeCells(row, 0, 1, 5);
    // The gap column is joined down each block of findings: rows 2 to 3, 5 to 6 and 8 to 12.
    m_table->mergeCells(2, 9, 2, 1);
    m_table->mergeCells(5, 9, 2, 1);
    m_table->mergeCells(8, 9, 5, 1);

    m_headingFont = QFont(QStringLiteral("Calibri"));
    m_headingFont.setWeight(75);
    m_cellFont = QFont(QStringLiteral("Calibri"));
    m_headingFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    m_cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // Gives both formats their fonts before the headings below are inserted with them. No summary
    // rows are stored yet, so only finger names and headings are written.
    rescaleTable(m_zoom);

    for (const auto& heading : Headings) {
        m_table->mergeCells(heading.row, 0, 1, 14);
        QTextTableCell cell = m_table->cellAt(heading.row, 0);
        cell.firstCursorPosition().insertText(tr(heading.text), m_headingFormat);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(QBrush(Qt::lightGray));
        cell.setFormat(format);
    }

    QList<QStringList> empty;
    for (int i = 0; i < 9; ++i)
        empty << QStringList{QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
            QString()};
    writeToTable(empty);
    writeToTable(empty);
    // Writes all texts again through writeCell. Each heading has been inserted twice by now, by
    // the first rescale and by the loop above, and emptying the cell brings it back to one.
    rescaleTable(3.516);
}

CapiCreateReportSummaryTable::~CapiCreateReportSummaryTable()
{
    CV_TRACE();
}

void CapiCreateReportSummaryTable::writeCell(
    int row, int column, const QString& text, const QTextCharFormat& format, bool centred)
{
    const QTextTableCell cell = m_table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // The selection runs from the first to the last position inside the cell, so removing it
    // clears the text and leaves the table's structure alone.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::StartOfBlock);
    if (centred)
        cursor.setBlockFormat(m_centred);
    cursor.insertText(text, format);
}

void CapiCreateReportSummaryTable::writeToTable(QList<QStringList> rows)
{
    // The summary form has nine rows of a title and eight values; nothing more is printed.
    m_rows = rows.mid(0, 9);
    // Cells beyond the rows or values passed keep their old text. To blank a cell, pass an empty
    // string for it, as the constructor does.
    for (int i = 0; i < m_rows.size(); ++i) {
        const QStringList& values = m_rows.at(i);
        for (int j = 0; j < values.size() && j < 9; ++j) {
            // Value 0 is the title in column 0. Values 1 to 4 go to columns 5 to 8 and values 5 to
            // 8 to columns 10 to 13, so the step from 4 to 5 jumps over the gap in column 9.
            const int column = j == 0 ? 0 : (j <= 4 ? 4 + j : 5 + j);
            writeCell(TableRows[i], column, values.at(j), m_cellFormat, j != 0);
        }
    }
}

void CapiCreateReportSummaryTable::rescaleTable(double zoom)
{
    m_zoom = zoom;
    // Sizes are cut to whole points: at zoom 3.516 headings get int(49.224) = 49 and cells
    // int(38.676) = 38.
    m_headingFont.setPointSize(int(zoom * 14));
    m_cellFont.setPointSize(int(zoom * 11));
    m_headingFormat.setFont(m_headingFont);
    m_cellFormat.setFont(m_cellFont);
    for (int i = 0; i < 4; ++i) {
        writeCell(0, 5 + i, QString::fromLatin1(RightFingers[i]), m_headingFormat, true);
        writeCell(0, 10 + i, QString::fromLatin1(LeftFingers[i]), m_headingFormat, true);
    }
    for (const auto& heading : Headings)
        writeCell(heading.row, 0, tr(heading.text), m_headingFormat, false);
    // Text already in the table keeps the format it was inserted with, so the stored rows have to
    // be written again to take the new size.
    writeToTable(m_rows);
}

void CapiCreateReportSummaryTable::drawPage(
    QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix, double zoom)
{
    CV_TRACE() << pageNumber;
    painter->save();
    printer->newPage();
    const QRect pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
    // The page size sets the layout width, from which the table takes its 90 percent. It has to be
    // set before drawing.
    setPageSize(QSizeF(pageRect.width(), pageRect.height()));
    drawContents(painter, QRectF(0, 0, pageRect.width(), pageRect.height()));
    CreateReport::drawPageLabel(*painter, pageRect, zoom, prefix, pageNumber);
    // Raised only after the label is drawn, so this page carries the number passed in and the
    // caller gets the next free one.
    ++pageNumber;
    painter->restore();
}
