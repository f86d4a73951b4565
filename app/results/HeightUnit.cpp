#include "app/results/HeightUnit.h"

#include <cmath>

HeightUnit::HeightUnit(int unitType)
    : m_metric(unitType == 0)
{
}

double HeightUnit::of(double millimetres) const
{
    const double steps = m_metric ? 1000.0 : 10000.0;
    const double value = m_metric ? millimetres : millimetres / MillimetresPerInch;
    const double rounded = std::round(value * steps) / steps;
    // No "-0" for a height that rounds to nothing.
    return rounded == 0 ? 0.0 : rounded;
}

QString HeightUnit::shown(double millimetres) const
{
    // Fifteen digits write the rounded value as it is (up to 10^10 of the unit): no
    // second rounding.
    return QString::number(of(millimetres), 'g', 15);
}
