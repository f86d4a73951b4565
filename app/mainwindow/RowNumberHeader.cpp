#include "app/mainwindow/RowNumberHeader.h"

#include <QEvent>

RowNumberHeader::RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    // As the table's own row header is.
    setSectionsClickable(true);
    setHighlightSections(true);
}

RowNumberHeader::~RowNumberHeader()
{
    // The model may outlive the header, or tell of its rows going while it is taken down.
    letModelGo();
}

void RowNumberHeader::letModelGo()
{
    for (const QMetaObject::Connection& c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
}

void RowNumberHeader::setModel(QAbstractItemModel* model)
{
    letModelGo();
    forget();
    // Connected before the header's own handling, which may measure at once: the sizes are
    // let go before any change that can move a row's text.
    if (model) {
        const auto all = [this] { forget(); };
        m_connections << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &RowNumberHeader::rowsAdding)
                      << connect(model, &QAbstractItemModel::headerDataChanged, this, all)
                      << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, all)
                      << connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, all)
                      << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, all)
                      << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, all);
    }
    QHeaderView::setModel(model);
}

void RowNumberHeader::rowsAdding(const QModelIndex& parent, int first, int)
{
    // Rows added at the end leave the others' texts; anywhere else they may move them.
    if (parent.isValid() || !model() || first != model()->rowCount())
        forget();
    else if (m_sizes.size() > first)
        m_sizes.resize(first);
}

QSize RowNumberHeader::sectionSizeFromContents(int logicalIndex) const
{
    if (logicalIndex < 0)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (logicalIndex >= m_sizes.size())
        m_sizes.resize(logicalIndex + 1);
    QSize& size = m_sizes[logicalIndex];
    if (!size.isValid())
        size = QHeaderView::sectionSizeFromContents(logicalIndex);
    return size;
}

bool RowNumberHeader::changesTextSizes(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationFontChange:
    case QEvent::Polish:
        return true;
    default:
        return false;
    }
}

bool RowNumberHeader::event(QEvent* event)
{
    if (changesTextSizes(event))
        forget();
    return QHeaderView::event(event);
}
