#pragma once
#include <QList>
#include <QString>

// One row of results: what the results table, the results file and reports show.
struct MeasurementResult
{
    MeasurementResult() = default;
    MeasurementResult(const QString& tool, const QString& quantity, double v, const QString& u)
        : toolName(tool), physicalQuantity(quantity), value(v), unit(u) {}

    QString toolName;           // empty in the second row of a free form or polygon
    QString physicalQuantity;   // "Length", "Perimiter", "Area", "Angle", "Objects"
    double value = 0;
    QString unit;               // "²" appended for areas, "°" for angles

    bool operator==(const MeasurementResult& o) const
    {
        return toolName == o.toolName && physicalQuantity == o.physicalQuantity && value == o.value
            && unit == o.unit;
    }
};

using MeasurementResults = QList<MeasurementResult>;
