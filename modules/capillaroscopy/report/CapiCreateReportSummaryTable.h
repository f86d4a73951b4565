#pragma once
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

class QPainter;
class QPdfWriter;
class QTextTable;

// The summary page of the capillaroscopy report: the title and a table with the nine
// summary rows under Density, Background and Morphology, one column per map finger with
// a gap between the hands. Laid out for the print zoom; never shown on screen.
class CapiCreateReportSummaryTable : public QTextDocument
{
    Q_OBJECT
public:
    CapiCreateReportSummaryTable();
    ~CapiCreateReportSummaryTable() override;

    // Up to nine rows of up to nine strings: the title, then R5, R4, R3, R2, L2, L3, L4, L5.
    void writeToTable(QList<QStringList> rows);
    void rescaleTable(double zoom);
    // The summary page of a report's PDF: a new page with the table over the page rectangle
    // and the footer prefix + page number as on the report's other pages (zoom: the page's).
    void drawPage(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix, double zoom);

    QTextTable* table() const { return m_table; }

private:
    // Empties the cell and writes the text at its start.
    void writeCell(int row, int column, const QString& text, const QTextCharFormat& format, bool centred);

    QTextTable* m_table = nullptr;
    double m_zoom = 3.516;
    QTextCharFormat m_headingFormat;
    QTextCharFormat m_cellFormat;
    QFont m_headingFont;
    QFont m_cellFont;
    QTextBlockFormat m_centred;
    QList<QStringList> m_rows;
};
