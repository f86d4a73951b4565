#include "modules/industry/report/IndustryCreateReportTable.h"

#include "framework/cases/FieldCaption.h"
#include "framework/ui/Trace.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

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
    : CaseReportTable({tr("Case Name"), tr("Case ID"), tr("Company"), tr("Inspection Date"), tr("Notes")}, 4, 2)
{
    CV_TRACE();
    createTable(2, 4);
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
    insertTable(rows, columns, solidFrame(), 1);
}

void IndustryCreateReportTable::writeToTable(int cell, const QString& label, const QString& value)
{
    QTextCursor cursor = emptiedCell(cell);
    if (cursor.isNull())
        return;
    // The filler cell after an odd number of additional fields stays blank, its line kept.
    const QString heading = label.isEmpty() ? QString() : FieldCaption::of(label);
    cursor.insertText(heading + QChar(QChar::LineSeparator), calibri(int(9 * m_zoom), 75));
    cursor.insertText(value, calibri(int(11 * m_zoom), 50));
}
