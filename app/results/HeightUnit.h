#pragma once
#include <QString>

// The unit the XYZ module's heights and readings are given in, from "Unit Type": millimetres
// (0) to three decimals, or inches (any other type: millimetres / 25.4, the exact inch) to
// four. A value is converted and rounded once, here, so that the picture's captions, the
// values file, and with it the report and the results table, all say the same number.
class HeightUnit
{
public:
    explicit HeightUnit(int unitType);

    // "mm" or "inch".
    QString text() const { return m_metric ? QStringLiteral("mm") : QStringLiteral("inch"); }
    // Millimetres in this unit, rounded to its decimals (half away from zero).
    double of(double millimetres) const;
    // of() as text: no trailing zeros ("1", "12.346", "-0.5").
    QString shown(double millimetres) const;

    static constexpr double MillimetresPerInch = 25.4;

private:
    bool m_metric;
};
