#include "imaging/scene/ResultsTable.h"

#include "imaging/items/SceneItemBase.h"

#include <QTableWidget>

namespace ResultsTable {

namespace {
// The four cells of a row as writeRow makes them.
void fillRow(QTableWidget* table, int row, double value, const QString& toolName, const QString& quantity,
    const QString& unit)
{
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

bool holdsCell(QTableWidget* table, int row, int column, const QVariant& content)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item || item->flags() != Qt::ItemIsSelectable)
        return false;
    const QVariant shown = item->data(Qt::DisplayRole);
    return shown.userType() == content.userType() && shown == content;
}

// Whether the row holds exactly the cells writeRow would make of the result.
bool holds(QTableWidget* table, int row, const MeasurementResult& r)
{
    return holdsCell(table, row, 2, r.value) && holdsCell(table, row, 0, r.toolName)
        && holdsCell(table, row, 1, r.physicalQuantity) && holdsCell(table, row, 3, r.unit);
}
}

void writeRow(QTableWidget* table, int row, double value, const QString& toolName, const QString& quantity,
    const QString& unit)
{
    table->setRowCount(table->rowCount() + 1);
    fillRow(table, row, value, toolName, quantity, unit);
}

void refill(QTableWidget* table, int indexValue, const QList<SceneItemBase*>& items)
{
    // One repaint for the whole refill; the rows end up the same.
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    if (table->rowCount() < indexValue)
        table->setRowCount(indexValue);
    const int before = table->rowCount();
    int row = indexValue;
    for (SceneItemBase* item : items) {
        if (!item->isVisible())
            break;
        const QList<MeasurementResult> rows = item->results();
        for (const MeasurementResult& r : rows) {
            // A row that reads the same already is left as it is: one more line appends
            // its row instead of writing every row again.
            if (row < before && holds(table, row, r)) {
                ++row;
                continue;
            }
            if (row < before)
                fillRow(table, row, r.value, r.toolName, r.physicalQuantity, r.unit);
            else
                writeRow(table, row, r.value, r.toolName, r.physicalQuantity, r.unit);
            ++row;
        }
    }
    table->setRowCount(qMax(row, indexValue));
    table->setSortingEnabled(sorting);
    table->setUpdatesEnabled(updates);
}

}
