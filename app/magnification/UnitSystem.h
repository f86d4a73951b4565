#pragma once
#include <QString>

// The two unit families of lengths: metric ("µm", "mm", unit type 0) and imperial
// ("mil", "inch", any other unit type).
class UnitSystem
{
public:
    static constexpr double InchToMm = 25.400000025908;
    static constexpr double MmToInch = 0.0393700787;

    // Converts a unit text and its value into the family of the unit type, in place:
    // with 0 "mil" -> "µm" and "inch" -> "mm"; with 1 "µm" -> "mil" and "mm" -> "inch".
    // Anything else ("pixels", a unit already of that family, another unit type) stays.
    static void convert(QString& unit, double& value, int unitType);

    // A calibration (units per pixel) that stays finite and within 1e-9 to 1e9 in its own
    // unit and converted into each unit family: one outside would make measurements read
    // "inf" or 0.
    static bool isUsableCalibration(double calibration, const QString& unit);

    // The unit the dialogs ask lengths in ("mm", or "inch" for unit type 1) and its default.
    static QString lengthUnit(int unitType);
    static double defaultLength(int unitType);
    // Decimals a length box shows in the dialogs' unit of a unit type, for a box that shows
    // `metricDecimals` in millimetres: an inch is 25.4 mm, so two more keep it as fine.
    static int lengthDecimals(int metricDecimals, int unitType);
    // What a length box accepted: the stored length when the box showed it unchanged (it
    // shows the stored length rounded), else the entered one.
    static double acceptedLength(double entered, double stored, int decimals);
    // A length in the dialogs' unit of one unit type, in that of another.
    static double convertLength(double length, int fromUnitType, int toUnitType);

    // Pixels a length in the dialogs' unit covers at a calibration (units per pixel): a
    // calibration in "µm" or "mil" is per thousandth of the dialogs' unit. Nothing
    // usable for a calibration that is not above 0.
    static double lengthToPixels(double length, double calibration, const QString& unit);
};
