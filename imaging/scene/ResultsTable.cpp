#include "imaging/scene/ResultsTable.h"

#include "imaging/items/SceneItemBase.h"

#include <QAbstractItemModel>
#include <QTableWidget>
#include <QVector>

namespace ResultsTable {

namespace {
const char* const WrittenName = "corvane_written_rows";

// What refill last wrote into a table, kept beside it: while nothing else has touched the
// table since, its rows are known without reading thousands of cells back.
class WrittenRows : public QObject
{
public:
    explicit WrittenRows(QTableWidget* table) : QObject(table)
    {
        setObjectName(QLatin1String(WrittenName));
        const QAbstractItemModel* model = table->model();
        const auto touched = [this] {
            if (!writing)
                known = false;
        };
        connect(model, &QAbstractItemModel::dataChanged, this, touched);
        connect(model, &QAbstractItemModel::rowsInserted, this, touched);
        connect(model, &QAbstractItemModel::rowsRemoved, this, touched);
        connect(model, &QAbstractItemModel::rowsMoved, this, touched);
        connect(model, &QAbstractItemModel::columnsInserted, this, touched);
        connect(model, &QAbstractItemModel::columnsRemoved, this, touched);
        connect(model, &QAbstractItemModel::columnsMoved, this, touched);
        connect(model, &QAbstractItemModel::layoutChanged, this, touched);
        connect(model, &QAbstractItemModel::modelReset, this, touched);
    }

    static WrittenRows* of(QTableWidget* table)
    {
        auto* found = static_cast<WrittenRows*>(
            table->findChild<QObject*>(QLatin1String(WrittenName), Qt::FindDirectChildrenOnly));
        return found ? found : new WrittenRows(table);
    }

    // The results of one item as refill wrote them, in the rows after the previous item's.
    struct Written
    {
        const SceneItemBase* item;
        QList<MeasurementResult> results;
    };

    bool writing = false;
    bool known = false;
    int first = 0;                       // the first row refill wrote: its indexValue
    QVector<Written> items;              // what the rows from `first` on hold
};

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
    WrittenRows* written = WrittenRows::of(table);
    const bool known = written->known && written->first == indexValue;
    QVector<WrittenRows::Written>& last = written->items;
    if (!known)
        last.clear();
    written->writing = true;
    // Turning sorting off and on again, even when it is off, repaints the header.
    const bool sorting = table->isSortingEnabled();
    if (sorting)
        table->setSortingEnabled(false);
    if (table->rowCount() < indexValue)
        table->setRowCount(indexValue);
    int kept = table->rowCount();
    int row = indexValue;
    // Rows written anew over others are painted once, when all are written; rows added
    // after the last are painted where they show, as the table paints them.
    bool paused = false;
    const bool updates = table->updatesEnabled();
    // While every item so far gave the rows it gave last time, `same` counts them.
    bool matching = known;
    int same = 0;
    for (SceneItemBase* item : items) {
        if (!item->isVisible())
            break;
        // A figure still being clicked (a circle or an angle short of its points, an open
        // polygon) measures nothing yet, and what the table holds is what is saved.
        if (!item->isFinished())
            continue;
        const QList<MeasurementResult> results = item->results();
        // Most items give the very results they gave last time, shared with what was
        // written: their rows stay without a row read or compared.
        if (matching && same < last.size() && last.at(same).item == item && row + results.size() <= kept) {
            WrittenRows::Written& was = last[same];
            if (was.results.isSharedWith(results) || was.results == results) {
                was.results = results;
                row += results.size();
                ++same;
                continue;
            }
        }
        if (matching) {
            matching = false;
            last.resize(same);
        }
        for (const MeasurementResult& r : results) {
            // Rows that read the same already stay: one more line appends its row instead
            // of writing every row again. From the first row that differs on, the rows are
            // written anew, as all of them were before.
            if (row < kept) {
                if (holds(table, row, r)) {
                    ++row;
                    continue;
                }
                if (!paused) {
                    paused = true;
                    table->setUpdatesEnabled(false);
                }
                table->setRowCount(row);
                kept = row;
            }
            writeRow(table, row, r.value, r.toolName, r.physicalQuantity, r.unit);
            ++row;
        }
        last.append({item, results});
    }
    if (matching)
        last.resize(same);
    table->setRowCount(qMax(row, indexValue));
    if (sorting)
        table->setSortingEnabled(true);
    if (paused)
        table->setUpdatesEnabled(updates);
    written->first = indexValue;
    written->known = true;
    written->writing = false;
}

}
