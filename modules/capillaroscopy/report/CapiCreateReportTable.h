#pragma once
#include <QStringList>
#include <QTextEdit>

class QTextDocument;
class QTextTable;

// The case and notes table at the top of the report's first page: name, ID number, date
// of birth and examination, the case's additional fields two to a row, then anamnesis,
// status, actions and notes across the width. Each cell is a bold title with a colon
// above its value. Read-only; mouse and wheel go on to the page. It owns its document.
class CapiCreateReportTable : public QTextEdit
{
    Q_OBJECT
public:
    CapiCreateReportTable();
    ~CapiCreateReportTable() override;

    void createTable(int rows, int columns);
    // values: one per title (base titles with the additional titles after "Examination").
    void writeAllToTable(QStringList values, QStringList titles, double zoom);
    void writeToTable(int index, QString title, QString value);
    void rescaleTable(double zoom);
    // The first value, " - " and the second value.
    QString getFullName() const { return m_fullName; }

    QTextTable* table() const { return m_table; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QTextDocument* m_document;
    QTextTable* m_table = nullptr;
    QStringList m_baseTitles;
    QStringList m_titles;
    QStringList m_values;
    double m_zoom = 1.0;
    QString m_fullName;
};
