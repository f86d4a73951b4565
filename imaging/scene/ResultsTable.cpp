#include "imaging/scene/ResultsTable.h"

#include "imaging/items/SceneItemBase.h"

#include <QTableWidget>

namespace ResultsTable {

namespace {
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
    if (table->rowCount() < indexValue)
        table->setRowCount(indexValue);
    int kept = table->rowCount();
    int row = indexValue;
    for (SceneItemBase* item : items) {
        if (!item->isVisible())
            break;
        // A figure still being clicked (a circle or an angle short of its points, an open
        // polygon) measures nothing yet, and what the table holds is what is saved.
        if (!item->isFinished())
            continue;
        const QList<MeasurementResult> rows = item->results();
        for (const MeasurementResult& r : rows) {
            // Rows that read the same already stay: one more line appends its row instead
            // of writing every row again. From the first row that differs on, the rows are
            // written anew, as all of them were before.
            if (row < kept && holds(table, row, r)) {
                ++row;
                continue;
            }
            if (row < kept) {
                table->setRowCount(row);
                kept = row;
            }
            writeRow(table, row, r.value, r.toolName, r.physicalQuantity, r.unit);
            ++row;
        }
    }
    table->setRowCount(qMax(row, indexValue));
    table->setSortingEnabled(sorting);
    table->setUpdatesEnabled(updates);
}

}
