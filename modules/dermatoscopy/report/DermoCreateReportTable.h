#pragma once
#include <QStringList>
#include <QTextEdit>

class QTextDocument;
class QTextTable;

// The read-only notes table of the body-map report: name, ID number, date of birth,
// examination, the case's additional fields and the examination notes, each cell a bold
// label over its value. Passive: mouse and wheel events go on to the page. Its size hint
// is the whole table, so the page gives it all the room it can. Owns its document.
class DermoCreateReportTable : public QTextEdit
{
    Q_OBJECT

public:
    DermoCreateReportTable();
    ~DermoCreateReportTable() override;

    void createTable(int rows, int columns);
    // values: one per working label (the fixed labels with the titles inserted after
    // "Examination", and an empty one after an odd number of titles).
    void writeAllToTable(QStringList values, QStringList titles, double zoom);
    void writeToTable(int index, const QString& label, const QString& value);
    void rescaleTable(double zoom);
    // The first two values joined by " - ".
    QString getFullName() const { return m_fullName; }

    QTextTable* table() const { return m_table; }
    QStringList workingLabels() const { return m_workingLabels; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int cellCount() const;

    QTextDocument* m_document;
    QTextTable* m_table = nullptr;
    QStringList m_labels;
    QStringList m_workingLabels;
    QStringList m_values;
    QString m_fullName;
    double m_zoom = 1.0;
};
