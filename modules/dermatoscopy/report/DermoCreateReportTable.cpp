#include "modules/dermatoscopy/report/DermoCreateReportTable.h"

#include "framework/ui/Trace.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWheelEvent>

namespace {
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

QTextCharFormat textFormat(int points, int weight)
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("Calibri"));
    format.setFontPointSize(qMax(1, points));
    format.setFontWeight(weight);
    return format;
}
}

DermoCreateReportTable::DermoCreateReportTable()
    : QTextEdit(nullptr)
    , m_document(new QTextDocument)
{
    CV_TRACE();
    for (const char* label : Labels)
        m_labels << tr(label);
    m_workingLabels = m_labels;
    setReadOnly(true);
    // The table is as wide as the page: it never scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("background: white; border: 0px"));
    setContentsMargins(0, 0, 0, 0);
    setDocument(m_document);
    createTable(5, 4);
}

DermoCreateReportTable::~DermoCreateReportTable()
{
    CV_TRACE();
    setDocument(nullptr);
    delete m_document;
}

void DermoCreateReportTable::createTable(int rows, int columns)
{
    CV_TRACE() << rows << columns;
    // Clearing the document removes the old table with all its rows.
    m_document->clear();
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::Start);
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorderBrush(QBrush(Qt::black, Qt::SolidPattern));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_table = cursor.insertTable(rows, columns, format);
    for (int row = 1; row < rows - 1; ++row) {
        m_table->mergeCells(row, 0, 1, 2);
        m_table->mergeCells(row, 2, 1, 2);
    }
    if (rows > 1)
        m_table->mergeCells(rows - 1, 0, 1, columns);
    updateGeometry();
}

int DermoCreateReportTable::cellCount() const
{
    const int rows = m_table ? m_table->rows() : 0;
    return rows < 2 ? rows * 4 : 4 + 2 * (rows - 2) + 1;
}

void DermoCreateReportTable::writeAllToTable(QStringList values, QStringList titles, double zoom)
{
    // The values are patient data: only counts are traced.
    CV_TRACE() << values.size() << titles.size() << zoom;
    m_zoom = zoom;
    m_values = values;
    const int k = titles.size();
    createTable(5 + (k + 1) / 2, 4);
    m_workingLabels = m_labels;
    for (int i = 0; i < k; ++i)
        m_workingLabels.insert(TitlesAt + i, titles.at(i));
    if (k % 2)
        m_workingLabels.insert(TitlesAt + k, QString());
    m_fullName = values.value(0) + QStringLiteral(" - ") + values.value(1);
    const int cells = qMin(values.size(), cellCount());
    for (int i = 0; i < cells; ++i)
        writeToTable(i, m_workingLabels.value(i), values.at(i));
    updateGeometry();
}

void DermoCreateReportTable::writeToTable(int index, const QString& label, const QString& value)
{
    if (!m_table)
        return;
    QTextCursor cursor = m_table->cellAt(0, 0).firstCursorPosition();
    for (int i = 0; i < index; ++i)
        cursor.movePosition(QTextCursor::NextCell);
    const QTextTableCell cell = m_table->cellAt(cursor);
    cursor.setPosition(cell.firstPosition());
    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const QString heading = label.isEmpty() ? QStringLiteral("\n") : label + QStringLiteral(":\n");
    cursor.insertText(heading, textFormat(int(9 * m_zoom), QFont::Bold));
    cursor.insertText(value, textFormat(int(11 * m_zoom), QFont::Normal));
}

void DermoCreateReportTable::rescaleTable(double zoom)
{
    CV_TRACE() << zoom;
    m_zoom = zoom;
    const int cells = qMin(m_values.size(), cellCount());
    for (int i = 0; i < cells; ++i)
        writeToTable(i, m_workingLabels.value(i), m_values.at(i));
    updateGeometry();
}

QSize DermoCreateReportTable::sizeHint() const
{
    const QSize base = QTextEdit::sizeHint();
    const int frame = 2 * frameWidth();
    return QSize(base.width(), int(m_document->size().height()) + frame + 1);
}

void DermoCreateReportTable::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // The text wraps at the new width: the table's height may have changed with it.
    updateGeometry();
}

void DermoCreateReportTable::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void DermoCreateReportTable::mouseMoveEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void DermoCreateReportTable::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void DermoCreateReportTable::wheelEvent(QWheelEvent* event)
{
    CV_TRACE() << event->position();
    event->ignore();
}
