/*
 * Converts lengths and calibrations between metric and imperial units, going by the unit's text.
 * convert changes a unit and its value together, and isUsableCalibration runs it towards both
 * families to test a calibration. The length functions work in the dialogs' unit, which lengthUnit
 * chooses: inches for unit type 1, millimetres for any other.
 */
#include "app/magnification/UnitSystem.h"

#include <cmath>

void UnitSystem::convert(QString& unit, double& value, int unitType)
{
    if (unitType == 0) {
        // One factor serves both pairs, since a mil is a thousandth of an inch as a µm is of a
        // millimetre: 2 mil become about 50.8 µm.
        if (unit == QLatin1String("mil")) {
            unit = QStringLiteral("µm");
            value *= InchToMm;
        } else if (unit == QLatin1String("inch")) {
            unit = QStringLiteral("mm");
            value *= InchToMm;
        }
    } else if (unitType == 1) {
        if (unit == QStringLiteral("µm")) {
            unit = QStringLiteral("mil");
            value *= MmToInch;
        } else if (unit == QLatin1String("mm")) {
            unit = QStringLiteral("inch");
            value *= MmToInch;
        }
    }
}

QString UnitSystem::lengthUnit(int unitType)
{
    return unitType == 1 ? QStringLiteral("inch") : QStringLiteral("mm");
}

double UnitSystem::defaultLength(int unitType)
{
    return unitType == 1 ? 0.01 : 1.0;
}

int UnitSystem::lengthDecimals(int metricDecimals, int unitType)
{
    return lengthUnit(unitType) == QLatin1String("inch") ? metricDecimals + 2 : metricDecimals;
}

// Keeps an untouched box from rounding the stored length. With 3 decimals a stored 0.123456 shows
// as 0.123; entered 0.123 gives back 0.123456, entered 0.124 is taken as it is. The tolerance, a
// millionth of the last decimal, only absorbs floating-point error.
double UnitSystem::acceptedLength(double entered, double stored, int decimals)
{
    // Rounded as a decimal spin box rounds what it is given.
    const double shown = QString::number(stored, 'f', decimals).toDouble();
    return std::abs(entered - shown) < std::pow(10.0, -decimals) * 1e-6 ? stored : entered;
}

double UnitSystem::convertLength(double length, int fromUnitType, int toUnitType)
{
    const QString from = lengthUnit(fromUnitType);
    // Compared by unit rather than by type, so a length that stays in its unit is returned
    // exactly, without a factor.
    if (from == lengthUnit(toUnitType))
        return length;
    return length * (from == QLatin1String("mm") ? MmToInch : InchToMm);
}

namespace {
// No microscope leaves this range; far outside it a conversion into the other unit family
// overflows or vanishes, and every measurement would read "inf" or 0.
constexpr double SmallestCalibration = 1e-9;
constexpr double LargestCalibration = 1e9;

bool inRange(double value)
{
    return std::isfinite(value) && value >= SmallestCalibration && value <= LargestCalibration;
}
}

bool UnitSystem::isUsableCalibration(double calibration, const QString& unit)
{
    if (!inRange(calibration))
        return false;
    // convert leaves a unit of the target family alone, so one pass repeats the first test and the
    // other tests the converted value: 5e8 "inch" is in range itself but about 1.27e10 in "mm",
    // and is refused.
    for (int unitType : { 0, 1 }) {
        QString converted = unit;
        double value = calibration;
        convert(converted, value, unitType);
        if (!inRange(value))
            return false;
    }
    return true;
}

// For 1 mm at 2 µm per pixel: 1 / 2 = 0.5, times 1000 is 500 pixels. Any unit but "µm" and "mil"
// gets the plain quotient.
double UnitSystem::lengthToPixels(double length, double calibration, const QString& unit)
{
    double pixels = length / calibration;
    if (unit == QStringLiteral("µm") || unit == QLatin1String("mil"))
        pixels *= 1000;
    return pixels;
}
