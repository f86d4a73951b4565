/*
 * Flattens case values, additional fields and notes into one list whose positions must match the
 * labels of the report.
 */
#include "modules/dermatoscopy/module/ReportTable.h"

ReportTable ReportTable::build(const QStringList& caseValues, const QStringList& notes, const QStringList& titles,
    const QStringList& fieldTexts)
{
    ReportTable table;
    table.values = caseValues;
    for (int i = 1; i < notes.size() - 1; ++i)
        table.values.append(notes.at(i));
    int position = 4;
    for (int j = 0; j < titles.size(); ++j) {
        if (titles.at(j).isEmpty())
            continue;
        table.titles.append(titles.at(j));
        table.values.insert(position++, fieldTexts.value(j));
    }
    // Three titles fill indexes 4 to 6, so the blank goes to 7 and the fields take an even number
    // of places.
    if (table.titles.size() % 2 == 1)
        table.values.insert(4 + table.titles.size(), QString());
    if (!notes.isEmpty()) {
        table.values.append(notes.first());
        table.printedName = notes.last();
    }
    return table;
}
