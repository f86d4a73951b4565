#include "framework/report/CaseReportTable.h"

#include "framework/ui/Trace.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QWheelEvent>

#include <cmath>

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
    // The page gives the table its size: a scroll bar would only cover its edge.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDocument(m_document);
    // A long name or ID without blanks wraps inside its cell instead of widening it.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    // Equal columns, whatever the values: a long value wraps in its own cell.
    QTextTableFormat equal = format;
    equal.setColumnWidthConstraints(
        QVector<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / qMax(1, columns))));
    m_table = cursor.insertTable(rows, columns, equal);
    for (int row = 1; row < rows - fullRows; ++row) {
        m_table->mergeCells(row, 0, 1, 2);
        m_table->mergeCells(row, 2, 1, 2);
    }
    for (int row = qMax(0, rows - fullRows); row < rows; ++row)
        m_table->mergeCells(row, 0, 1, columns);
}

int CaseReportTable::contentsHeight()
{
    // The width is the layout's: the document follows it only on a resize event, which a
    // page that is not shown has not had yet.
    m_document->setTextWidth(contentsRect().width());
    return int(std::ceil(m_document->size().height())) + 2 * frameWidth();
}

void CaseReportTable::setTextShown(bool shown)
{
    m_textShown = shown;
    viewport()->update();
}

void CaseReportTable::paintEvent(QPaintEvent* event)
{
    if (m_textShown)
        QTextEdit::paintEvent(event);
}

std::unique_ptr<QTextDocument> CaseReportTable::printableDocument(const QWidget* page, int pageHeight) const
{
    std::unique_ptr<QTextDocument> document(m_document->clone());
    document->setDefaultTextOption(m_document->defaultTextOption());
    document->setTextWidth(contentsRect().width());
    splitIntoLines(document.get());
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
    }
    // The empty paragraph before the table moves it to its place on the first page only.
    QTextCursor start(document.get());
    QTextBlockFormat before = start.blockFormat();
    before.setTopMargin(mapTo(page, contentsRect().topLeft()).y());
    start.setBlockFormat(before);
    document->setPageSize(QSizeF(contentsRect().width(), qMax(1, pageHeight)));
    return document;
}

int CaseReportTable::printedPages(QTextDocument* printed, int pageHeight)
{
    // The table's bottom, not the document's: the empty paragraph after it would start a
    // page of its own when the table ends at a page's foot.
    double bottom = 0;
    for (QTextFrame* frame : printed->rootFrame()->childFrames())
        bottom = qMax(bottom, printed->documentLayout()->frameBoundingRect(frame).bottom());
    return qMax(1, (int(std::ceil(bottom)) - 1) / qMax(1, pageHeight) + 1);
}

void CaseReportTable::drawPrintedPage(
    QPainter* painter, QTextDocument* printed, const QWidget* page, int index, int pageHeight) const
{
    const QRect area = contentsRect();
    painter->save();
    painter->translate(mapTo(page, area.topLeft()).x(), -index * pageHeight);
    // Room for the frame's right line, which lies on the box's edge.
    const QRectF box(0, index * pageHeight, area.width() + 2, pageHeight);
    painter->setClipRect(box);
    printed->drawContents(painter, box);
    painter->restore();
}

void CaseReportTable::splitIntoLines(QTextDocument* document)
{
    document->size();   // lays it out
    QList<int> breaks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 1; i < lines->lineCount(); ++i)
            breaks << block.position() + lines->lineAt(i).textStart();
    }
    QTextCursor cursor(document);
    for (int i = breaks.size() - 1; i >= 0; --i) {
        // A line break of the text itself becomes the paragraph's end.
        const int at = breaks.at(i);
        const bool separator = document->characterAt(at - 1) == QChar(QChar::LineSeparator);
        cursor.setPosition(separator ? at - 1 : at);
        if (separator)
            cursor.deleteChar();
        cursor.insertBlock();
    }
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
