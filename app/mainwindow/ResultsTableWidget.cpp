#include "app/mainwindow/ResultsTableWidget.h"

#include "app/mainwindow/RowNumberHeader.h"

#include <QEvent>
#include <QHeaderView>

#include <tuple>

ResultsTableWidget::ResultsTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setVerticalHeader(new RowNumberHeader(this));
    // Anything else that asks for a layout changes what shows.
    const auto other = [this] { m_pending = Pending::Other; };
    QAbstractItemModel* m = model();
    m_connections << connect(m, &QAbstractItemModel::rowsRemoved, this, other)
                  << connect(m, &QAbstractItemModel::rowsMoved, this, other)
                  << connect(m, &QAbstractItemModel::columnsInserted, this, other)
                  << connect(m, &QAbstractItemModel::columnsRemoved, this, other)
                  << connect(m, &QAbstractItemModel::columnsMoved, this, other)
                  << connect(m, &QAbstractItemModel::layoutChanged, this, other)
                  << connect(m, &QAbstractItemModel::modelReset, this, other);
}

ResultsTableWidget::~ResultsTableWidget()
{
    // The model, the table's child, tells of its rows going while the table is taken down.
    for (const QMetaObject::Connection& c : qAsConst(m_connections))
        disconnect(c);
}

void ResultsTableWidget::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent.isValid() || end != model()->rowCount() - 1)
        m_pending = Pending::Other;
    else if (m_pending == Pending::Nothing) {
        m_pending = Pending::Added;
        m_firstAdded = start;
    } else if (m_pending == Pending::Added)
        m_firstAdded = qMin(m_firstAdded, start);
    QTableWidget::rowsInserted(parent, start, end);
}

bool ResultsTableWidget::event(QEvent* event)
{
    if (RowNumberHeader::changesTextSizes(event) || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        m_pending = Pending::Other;
    return QTableWidget::event(event);
}

bool ResultsTableWidget::onlyAddedBelow() const
{
    if (m_pending != Pending::Added || m_firstAdded <= 0 || isRowHidden(m_firstAdded) || !isVisible())
        return false;
    // The row header's width follows the widest row number: where it changes, the cells move.
    const QHeaderView* rows = verticalHeader();
    if (!rows->isHidden()
        && qBound(rows->minimumWidth(), rows->sizeHint().width(), rows->maximumWidth()) != rows->width())
        return false;
    return rowViewportPosition(m_firstAdded) >= viewport()->height();
}

void ResultsTableWidget::doItemsLayout()
{
    const bool quiet = onlyAddedBelow();
    m_pending = Pending::Nothing;
    if (!quiet) {
        QTableWidget::doItemsLayout();
        return;
    }
    // Where the cells lie and which of them show: when the layout moves them (a table
    // scrolled to its end follows the rows added), all is repainted as Qt does.
    QWidget* cells = viewport();
    const auto place = [this, cells] {
        return std::make_tuple(cells->geometry(), verticalHeader()->offset(), horizontalHeader()->offset());
    };
    const auto before = place();
    // The flag alone, not setUpdatesEnabled(): that repaints all when it is set back.
    cells->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableWidget::doItemsLayout();
    cells->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (place() != before)
        cells->update();
}
