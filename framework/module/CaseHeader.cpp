/*
 * Caps the widgets of a grid's second column so that a long text there cannot squeeze out the
 * first. Each resize or layout request reaches event, which has shareWidth measure both columns
 * and apply the width from rightColumnWidth.
 */
#include "framework/module/CaseHeader.h"

#include <QEvent>
#include <QGridLayout>

CaseHeader::CaseHeader(QGridLayout* grid, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
{
    setLayout(grid);
}

int CaseHeader::rightColumnWidth(int available, int leftNeed, int rightNeed)
{
    if (leftNeed + rightNeed <= available)
        return rightNeed;
    // With 300 available, needs of 200 and 250 give the right column max(100, 150) = 150; a left
    // need of 80 leaves it 220.
    return qMax(0, qMin(rightNeed, qMax(available - leftNeed, available / 2)));
}

bool CaseHeader::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A new text or width: the columns are shared again (which changes neither once shared).
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
        shareWidth();
    return handled;
}

void CaseHeader::shareWidth()
{
    // Size hints are measured, not current widths, so an earlier cap does not lower the need.
    int need[2] = { 0, 0 };
    for (int row = 0; row < m_grid->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (QLayoutItem* item = m_grid->itemAtPosition(row, column))
                if (QWidget* widget = item->widget())
                    need[column] = qMax(need[column], widget->sizeHint().width());
    const QMargins margins = m_grid->contentsMargins();
    const int available = contentsRect().width() - margins.left() - margins.right() - m_grid->horizontalSpacing();
    const int right = rightColumnWidth(available, need[0], need[1]);
    for (int row = 0; row < m_grid->rowCount(); ++row)
        if (QLayoutItem* item = m_grid->itemAtPosition(row, 1))
            if (QWidget* widget = item->widget())
                widget->setMaximumWidth(right < need[1] ? right : QWIDGETSIZE_MAX);
}
