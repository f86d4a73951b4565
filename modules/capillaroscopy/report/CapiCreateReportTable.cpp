#include "modules/capillaroscopy/report/CapiCreateReportTable.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWheelEvent>

#include "framework/ui/Trace.h"

namespace {
QTextCharFormat calibri(int points, int weight)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(qMax(1, points));
    font.setWeight(weight);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}
}

CapiCreateReportTable::CapiCreateReportTable()
    : QTextEdit(nullptr)
    , m_document(new QTextDocument)
{
    CV_TRACE();
    m_baseTitles = QStringList{tr("Name"), tr("ID Number"), tr("Date of Birth"), tr("Examination"), tr("Anamnesis"),
        tr("Status"), tr("Actions"), tr("Notes")};
    m_titles = m_baseTitles;
    setReadOnly(true);
    createTable(5, 4);
    setStyleSheet(QStringLiteral("background: white; border: 0px"));
    setContentsMargins(0, 0, 0, 0);
    setDocument(m_document);
}

CapiCreateReportTable::~CapiCreateReportTable()
{
    CV_TRACE();
    setDocument(nullptr);
    delete m_document;
}

void CapiCreateReportTable::createTable(int rows, int columns)
{
    if (m_table)
        m_table->removeRows(0, m_table->rows());
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::Start);
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black));
    format.setCellPadding(3);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setAlignment(Qt::AlignHCenter);
    m_table = cursor.insertTable(rows, columns, format);
    for (int row = 1; row < rows - 4; ++row) {
        m_table->mergeCells(row, 0, 1, 2);
        m_table->mergeCells(row, 2, 1, 2);
    }
    for (int row = qMax(0, rows - 4); row < rows; ++row)
        m_table->mergeCells(row, 0, 1, columns);
}

void CapiCreateReportTable::writeAllToTable(QStringList values, QStringList titles, double zoom)
{
    CV_TRACE() << values.size() << titles.size();
    m_zoom = zoom;
    m_values = values;
    const int n = titles.size();
    createTable(5 + n / 2 + n % 2, 4);
    m_titles = m_baseTitles;
    for (int i = 0; i < n; ++i)
        m_titles.insert(4 + i, titles.at(i));
    if (n % 2 == 1)
        m_titles.insert(4 + n, QString());
    m_fullName = values.value(0) + QStringLiteral(" - ") + values.value(1);
    // One value per cell: more values than cells are not written.
    for (int i = 0; i < m_values.size() && i < m_titles.size(); ++i)
        writeToTable(i, m_titles.at(i), m_values.at(i));
    moveCursor(QTextCursor::Start);
}

void CapiCreateReportTable::writeToTable(int index, QString title, QString value)
{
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
        return;
    const QTextTableCell& cell = cells.at(index);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(title + (title.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("\n"),
        calibri(int(m_zoom * 9), 75));
    cursor.insertText(value, calibri(int(m_zoom * 11), 50));
}

void CapiCreateReportTable::rescaleTable(double zoom)
{
    m_zoom = zoom;
    for (int i = 0; i < m_values.size() && i < m_titles.size(); ++i)
        writeToTable(i, m_titles.at(i), m_values.at(i));
    moveCursor(QTextCursor::Start);
}

void CapiCreateReportTable::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void CapiCreateReportTable::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void CapiCreateReportTable::mouseMoveEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void CapiCreateReportTable::wheelEvent(QWheelEvent* event)
{
    CV_TRACE();
    event->ignore();
}
