#pragma once
#include <QStringList>
#include <QTextEdit>

class QTextDocument;
class QTextTable;

// The read-only case table of the industrial and XYZ report pages: case name, case ID,
// company and inspection date in the first row, the case's additional fields in pairs,
// the notes over the last row. It never scrolls: the page gives it the height of its
// contents. Mouse and wheel events go on to the page, which pans and zooms. The table owns
// its document.
class IndustryCreateReportTable : public QTextEdit
{
    Q_OBJECT

public:
    IndustryCreateReportTable();
    ~IndustryCreateReportTable() override;

    // r rows of c columns; the middle rows in two merged pairs, the last one cell.
    void createTable(int rows, int columns);
    // One value per working label: the four fixed ones, the titles (padded to an even
    // number with an empty one), the notes. Values beyond the cells are dropped.
    void writeAllToTable(QStringList values, QStringList titles, double zoom);
    void writeToTable(int cell, const QString& label, const QString& value);
    void rescaleTable(double zoom);
    // Value 0 + " - " + value 1.
    QString getFullName() const { return m_fullName; }
    // The height that shows every row and the whole notes at the table's present width.
    int contentsHeight();
    // While a PDF is written the page's picture gets an empty table; the text goes on as text.
    void setTextShown(bool shown);

    QTextTable* table() const { return m_table; }
    QStringList labels() const { return m_labels; }
    QStringList values() const { return m_values; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void writeAll();

    QStringList m_fixedLabels;
    QStringList m_labels;
    QStringList m_values;
    QString m_fullName;
    QTextDocument* m_document;
    QTextTable* m_table = nullptr;
    double m_zoom = 1.0;
    bool m_textShown = true;
};
