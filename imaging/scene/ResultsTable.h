#pragma once
#include <QList>
#include <QString>

class QTableWidget;
class SceneItemBase;

// The scene's part of the main window's results table: rows below the first indexValue,
// which belong to a results file read into the table.
namespace ResultsTable {
// Appends a row and fills it at the given row: tool, quantity, the value as a number, unit.
// Every cell is selectable only.
void writeRow(QTableWidget* table, int row, double value, const QString& toolName,
    const QString& quantity, const QString& unit);
// Makes the rows after indexValue one row per result row of every finished item, in list
// order, up to the first hidden item (undone items lie at the end): the leading rows that
// already read so stay, the rows from the first that differs on are written anew.
void refill(QTableWidget* table, int indexValue, const QList<SceneItemBase*>& items);
}
