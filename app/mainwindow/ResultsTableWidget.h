#pragma once
#include <QTableWidget>
#include <QVector>

// The main window's results table. Qt lays a table out and repaints all of it whenever rows
// are added; with a long table that is more than the rest of drawing one more measurement
// costs. A row added below the part that shows changes nothing there: the layout is done as
// Qt does it (scroll bars, header), without the repaint. The row header keeps the sizes of
// its rows' numbers (RowNumberHeader).
class ResultsTableWidget : public QTableWidget
{
public:
    explicit ResultsTableWidget(QWidget* parent = nullptr);
    ~ResultsTableWidget() override;

    void doItemsLayout() override;

protected:
    bool event(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    // Whether the layout Qt asked for since the last follows only from rows added at the
    // end, the first of them below what shows.
    bool onlyAddedBelow() const;

    enum class Pending { Nothing, Added, Other };
    Pending m_pending = Pending::Nothing;
    int m_firstAdded = -1;
    QVector<QMetaObject::Connection> m_connections;
};
