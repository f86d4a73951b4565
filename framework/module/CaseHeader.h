#pragma once
#include <QWidget>

class QGridLayout;

// The case header of a module window: a grid of two columns, the case's name beside its ID
// on the first row. The right column gets what its texts need as long as the left one keeps
// half the width (or what it needs, when less); past that both are cut, so a long ID never
// leaves only the first letters of the name.
class CaseHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CaseHeader(QGridLayout* grid, QWidget* parent = nullptr);

    // The right column's width within `available` pixels for columns that need `leftNeed`
    // and `rightNeed`.
    static int rightColumnWidth(int available, int leftNeed, int rightNeed);

protected:
    bool event(QEvent* event) override;

private:
    void shareWidth();

    QGridLayout* m_grid;
};
