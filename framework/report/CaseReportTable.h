#pragma once
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTableFormat>

#include <memory>

class QPainter;
class QTextDocument;
class QTextTable;

// The read-only case table of a report page: each cell a label over its value, the
// module's fixed labels with the case's additional titles inserted in pairs. Passive:
// mouse and wheel events go on to the page, which pans and zooms. Owns its document.
// A module's table gives its layout (createTable) and its cells' look (writeToTable).
// In a PDF the table is drawn as text, not as part of the page's picture, so that its
// values can be found and copied: the page hides the painted text meanwhile.
class CaseReportTable : public QTextEdit
{
    Q_OBJECT

public:
    // fixedLabels: the cells' labels without additional fields; titlesAt: where the titles
    // go in; fixedRows: the rows without additional fields.
    CaseReportTable(const QStringList& fixedLabels, int titlesAt, int fixedRows);
    ~CaseReportTable() override;

    // A table of rows × columns in place of the old one.
    virtual void createTable(int rows, int columns) = 0;
    // One value per label: the fixed ones with the titles inserted (and an empty one after
    // an odd number of them, so that they fill whole rows). Values beyond the cells are
    // dropped.
    void writeAllToTable(QStringList values, QStringList titles, double zoom);
    // Writes the cell of that index (row by row, a merged cell once).
    virtual void writeToTable(int index, const QString& label, const QString& value) = 0;
    void rescaleTable(double zoom);
    // Value 0 + " - " + value 1.
    QString getFullName() const { return m_fullName; }

    // The height that shows every row and the whole notes at the table's present width.
    int contentsHeight();
    // While a PDF is written the page's picture gets an empty table; the text goes on as text.
    void setTextShown(bool shown);
    bool isTextShown() const { return m_textShown; }
    // A copy of the text laid out at the table's width on pages pageHeight tall, starting
    // at the table's place on the page (an ancestor) on the first of them. One paragraph per
    // line: a paragraph that crosses a page is drawn whole, its hidden lines only clipped
    // away, and a PDF reader would still find them there. The first row is a header that
    // every further page repeats, so a continued page still says whose table it is.
    std::unique_ptr<QTextDocument> printableDocument(const QWidget* page, int pageHeight) const;
    // The pages such a copy fills, the first one included.
    static int printedPages(QTextDocument* printed, int pageHeight);
    // One of those pages: the first at the table's place, the others from the page's top.
    void drawPrintedPage(QPainter* painter, QTextDocument* printed, const QWidget* page, int index, int pageHeight) const;

    QTextTable* table() const { return m_table; }
    QStringList labels() const { return m_labels; }
    QStringList values() const { return m_values; }

protected:
    // Inserts the table at the start of the document: the rows between the first and the
    // last `fullRows` in two merged pairs, those last rows merged across.
    void insertTable(int rows, int columns, const QTextTableFormat& format, int fullRows);
    // The frame the body-map and industrial tables have.
    static QTextTableFormat solidFrame();
    // A cursor over the cell of that index with its text removed; a null cursor without one.
    QTextCursor emptiedCell(int index) const;
    // After the cells were written (again).
    virtual void cellsWritten();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QTextDocument* m_document;
    QTextTable* m_table = nullptr;
    double m_zoom = 1.0;

private:
    void writeCells();
    static void splitIntoLines(QTextDocument* document);

    const QStringList m_fixedLabels;
    const int m_titlesAt;
    const int m_fixedRows;
    QStringList m_labels;
    QStringList m_values;
    QString m_fullName;
    bool m_textShown = true;
};
