#include "imaging/scene/ResultsTable.h"

#include "imaging/items/SceneItemBase.h"

#include <QTableWidget>

namespace ResultsTable {

void writeRow(QTableWidget* table, int row, double value, const QString& toolName, const QString& quantity,
    const QString& unit)
{
    table->setRowCount(table->rowCount() + 1);
    auto cell = [](const QVariant& content) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, content);
        item->setFlags(Qt::ItemIsSelectable);
        return item;
    };
    table->setItem(row, 0, cell(toolName));
    table->setItem(row, 1, cell(quantity));
    table->setItem(row, 2, cell(value));
    table->setItem(row, 3, cell(unit));
}

void refill(QTableWidget* table, int indexValue, const QList<SceneItemBase*>& items)
{
    // One repaint for the whole refill; the rows end up the same.
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    table->setRowCount(indexValue);
    int row = indexValue;
    for (SceneItemBase* item : items) {
        if (!item->isVisible())
            break;
        const QList<MeasurementResult> rows = item->results();
        for (const MeasurementResult& r : rows)
            writeRow(table, row++, r.value, r.toolName, r.physicalQuantity, r.unit);
    }
    table->setSortingEnabled(sorting);
    table->setUpdatesEnabled(updates);
}

}
