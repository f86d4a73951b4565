#include "framework/report/CaseReportTable.h"

#include "framework/ui/Trace.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <QTextTable>
#include <QWheelEvent>

CaseReportTable::CaseReportTable(const QStringList& fixedLabels, int titlesAt, int fixedRows)
    : QTextEdit(nullptr)
    , m_document(new QTextDocument(this))
    , m_fixedLabels(fixedLabels)
    , m_titlesAt(titlesAt)
    , m_fixedRows(fixedRows)
    , m_labels(fixedLabels)
{
    CV_TRACE();
    setReadOnly(true);
    setStyleSheet(QStringLiteral("background: white; border: 0px"));
    setContentsMargins(0, 0, 0, 0);
    setDocument(m_document);
}

CaseReportTable::~CaseReportTable()
{
    CV_TRACE();
}

void CaseReportTable::writeAllToTable(QStringList values, QStringList titles, double zoom)
{
    // The values are case data: only counts are traced.
    CV_TRACE() << values.size() << titles.size() << zoom;
    m_zoom = zoom;
    m_values = values;
    const int k = titles.size();
    createTable(m_fixedRows + (k + 1) / 2, 4);
    m_labels = m_fixedLabels;
    for (int i = 0; i < k; ++i)
        m_labels.insert(m_titlesAt + i, titles.at(i));
    if (k % 2 == 1)
        m_labels.insert(m_titlesAt + k, QString());
    m_fullName = values.value(0) + QStringLiteral(" - ") + values.value(1);
    writeCells();
}

void CaseReportTable::rescaleTable(double zoom)
{
    CV_TRACE() << zoom;
    m_zoom = zoom;
    writeCells();
}

void CaseReportTable::writeCells()
{
    // Every cell has a label; a value without a cell has nowhere to go.
    if (m_values.size() > m_labels.size())
        CV_TRACE() << "values dropped" << m_values.size() - m_labels.size();
    for (int i = 0; i < qMin(m_values.size(), m_labels.size()); ++i)
        writeToTable(i, m_labels.at(i), m_values.at(i));
    cellsWritten();
}

void CaseReportTable::cellsWritten()
{
}

void CaseReportTable::insertTable(int rows, int columns, const QTextTableFormat& format, int fullRows)
{
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::Start);
    m_table = cursor.insertTable(rows, columns, format);
    for (int row = 1; row < rows - fullRows; ++row) {
        m_table->mergeCells(row, 0, 1, 2);
        m_table->mergeCells(row, 2, 1, 2);
    }
    for (int row = qMax(0, rows - fullRows); row < rows; ++row)
        m_table->mergeCells(row, 0, 1, columns);
}

QTextTableFormat CaseReportTable::solidFrame()
{
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorderBrush(QBrush(Qt::black, Qt::SolidPattern));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return format;
}

QTextCursor CaseReportTable::emptiedCell(int index) const
{
    if (!m_table)
        return QTextCursor();
    // Cells in reading order, a merged cell once.
    QList<QTextTableCell> cells;
    for (int row = 0; row < m_table->rows(); ++row) {
        for (int column = 0; column < m_table->columns(); ++column) {
            const QTextTableCell cell = m_table->cellAt(row, column);
            if (cell.row() == row && cell.column() == column)
                cells << cell;
        }
    }
    if (index < 0 || index >= cells.size())
        return QTextCursor();
    const QTextTableCell& cell = cells.at(index);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return cursor;
}

void CaseReportTable::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void CaseReportTable::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void CaseReportTable::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void CaseReportTable::wheelEvent(QWheelEvent* event)
{
    CV_TRACE();
    event->ignore();
}
