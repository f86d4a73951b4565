#include "modules/industry/report/IndustryCreateReportTable.h"

#include "framework/ui/Trace.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWheelEvent>

#include <cmath>

namespace {
QTextCharFormat calibri(int pointSize, int weight)
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("Calibri"));
    format.setFontPointSize(qMax(1, pointSize));
    format.setFontWeight(weight);
    // Without ligatures: a ligature glyph has no letters behind it in a PDF, so "ti" in
    // "Inspection" could neither be found nor copied.
    format.setFontStyleStrategy(QFont::PreferNoShaping);
    return format;
}
}

IndustryCreateReportTable::IndustryCreateReportTable()
    : QTextEdit(nullptr)
    , m_fixedLabels({tr("Case Name"), tr("Case ID"), tr("Company"), tr("Inspection Date"), tr("Notes")})
    , m_labels(m_fixedLabels)
    , m_document(new QTextDocument(this))
{
    CV_TRACE();
    createTable(2, 4);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("background: white; border: 0px"));
    setContentsMargins(0, 0, 0, 0);
    setDocument(m_document);
}

IndustryCreateReportTable::~IndustryCreateReportTable()
{
    CV_TRACE();
}

void IndustryCreateReportTable::createTable(int rows, int columns)
{
    CV_TRACE() << rows << columns;
    if (m_table)
        m_table->removeRows(0, m_table->rows());
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorderBrush(QBrush(Qt::black, Qt::SolidPattern));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::Start);
    m_table = cursor.insertTable(rows, columns, format);
    for (int row = 1; row < rows - 1; ++row) {
        m_table->mergeCells(row, 0, 1, 2);
        m_table->mergeCells(row, 2, 1, 2);
    }
    m_table->mergeCells(rows - 1, 0, 1, columns);
}

void IndustryCreateReportTable::writeAllToTable(QStringList values, QStringList titles, double zoom)
{
    CV_TRACE() << values.size() << titles.size();
    m_zoom = zoom;
    m_values = values;
    const int k = titles.size();
    createTable(2 + (k + 1) / 2, 4);
    m_labels = m_fixedLabels;
    for (int i = 0; i < k; ++i)
        m_labels.insert(4 + i, titles.at(i));
    if (k % 2 == 1)
        m_labels.insert(4 + k, QString());
    m_fullName = values.value(0) + QStringLiteral(" - ") + values.value(1);
    writeAll();
}

void IndustryCreateReportTable::writeAll()
{
    // Every cell has a label; a value without a cell has nowhere to go.
    if (m_values.size() > m_labels.size())
        CV_TRACE() << "values dropped" << m_values.size() - m_labels.size();
    for (int i = 0; i < qMin(m_values.size(), m_labels.size()); ++i)
        writeToTable(i, m_labels.at(i), m_values.at(i));
}

void IndustryCreateReportTable::writeToTable(int cell, const QString& label, const QString& value)
{
    QTextCursor cursor = m_table->cellAt(0, 0).firstCursorPosition();
    for (int i = 0; i < cell; ++i)
        cursor.movePosition(QTextCursor::NextCell);
    const QTextTableCell target = m_table->cellAt(cursor);
    cursor = target.firstCursorPosition();
    cursor.setPosition(target.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(label + QLatin1Char(':') + QChar(QChar::LineSeparator), calibri(int(9 * m_zoom), 75));
    cursor.insertText(value, calibri(int(11 * m_zoom), 50));
}

void IndustryCreateReportTable::rescaleTable(double zoom)
{
    CV_TRACE() << zoom;
    m_zoom = zoom;
    writeAll();
}

int IndustryCreateReportTable::contentsHeight()
{
    // The width is the layout's: the document follows it only on a resize event, which a
    // page that is not shown has not had yet.
    m_document->setTextWidth(contentsRect().width());
    return int(std::ceil(m_document->size().height())) + 2 * frameWidth();
}

void IndustryCreateReportTable::setTextShown(bool shown)
{
    m_textShown = shown;
    viewport()->update();
}

void IndustryCreateReportTable::paintEvent(QPaintEvent* event)
{
    if (m_textShown)
        QTextEdit::paintEvent(event);
}

void IndustryCreateReportTable::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void IndustryCreateReportTable::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void IndustryCreateReportTable::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE();
    event->ignore();
}

void IndustryCreateReportTable::wheelEvent(QWheelEvent* event)
{
    CV_TRACE();
    event->ignore();
}
