/*
 * Fills a rich-text table with label and value pairs and keeps its size hint equal to the height
 * of the laid-out document. The constructor hands the translated labels to the base class and
 * builds an empty grid of 5 x 4 cells. Whatever can change the height, such as a new grid, written
 * cells or a new width, ends in updateGeometry, so that the layout asks sizeHint again.
 */
#include "modules/dermatoscopy/report/DermoCreateReportTable.h"

#include "framework/ui/Trace.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {
// Only marked for translation here; translatedLabels looks the texts up when a table is
// constructed, in the language active then.
const char* const Labels[] = {QT_TRANSLATE_NOOP("DermoCreateReportTable", "Name"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "ID Number"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Date of Birth"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Examination"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Anamnesis"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Hereditary"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Skin Type"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Previous Skin Diseases"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Status"), QT_TRANSLATE_NOOP("DermoCreateReportTable", "Actions"),
    QT_TRANSLATE_NOOP("DermoCreateReportTable", "Notes")};
// Where the additional titles go: after "Examination".
const int TitlesAt = 4;

QStringList translatedLabels()
{
    QStringList labels;
    for (const char* label : Labels)
        labels << DermoCreateReportTable::tr(label);
    return labels;
}

QTextCharFormat textFormat(int points, int weight)
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("Calibri"));
    // Small zooms truncate to 0, which is no valid point size: int(9 * 0.1) is 0 and becomes 1.
    format.setFontPointSize(qMax(1, points));
    format.setFontWeight(weight);
    // Without ligatures: a ligature glyph has no letters behind it in a PDF.
    format.setFontStyleStrategy(QFont::PreferNoShaping);
    return format;
}
}

DermoCreateReportTable::DermoCreateReportTable()
    : CaseReportTable(translatedLabels(), TitlesAt, 5)
{
    CV_TRACE();
    createTable(5, 4);
}

DermoCreateReportTable::~DermoCreateReportTable()
{
    CV_TRACE();
}

void DermoCreateReportTable::createTable(int rows, int columns)
{
    CV_TRACE() << rows << columns;
    // Clearing the document removes the old table with all its rows.
    m_document->clear();
    insertTable(rows, columns, solidFrame(), 1);
    updateGeometry();
}

void DermoCreateReportTable::writeToTable(int index, const QString& label, const QString& value)
{
    QTextCursor cursor = emptiedCell(index);
    if (cursor.isNull())
        return;
    // An empty label still gets its line break, so the value stays on the second line.
    const QString heading = label.isEmpty() ? QStringLiteral("\n") : label + QStringLiteral(":\n");
    cursor.insertText(heading, textFormat(int(9 * m_zoom), QFont::Bold));
    cursor.insertText(value, textFormat(int(11 * m_zoom), QFont::Normal));
}

void DermoCreateReportTable::cellsWritten()
{
    updateGeometry();
}

QSize DermoCreateReportTable::sizeHint() const
{
    const QSize base = QTextEdit::sizeHint();
    const int frame = 2 * frameWidth();
    // The extra 1 makes up for the fraction int() cuts off: a height of 310.6 with a frame of 1
    // gives 310 + 2 + 1 = 313.
    return QSize(base.width(), int(m_document->size().height()) + frame + 1);
}

void DermoCreateReportTable::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // The text wraps at the new width: the table's height may have changed with it.
    updateGeometry();
}
