/*
 * Turns a fixed table of field widths into calibrations in length per pixel. apply finds the
 * reference width for a frame width, then fills both lists by table row, so a row's position is
 * also its index in the lists. rescaleFactor uses no table: it only compares two frame widths.
 */
#include "app/magnification/MagnificationPresets.h"

namespace {
// Each width is in the unit that largeUnit picks for its column: the first row is 1210 µm or
// 47.637795227 mil.
struct Preset {
    const char* name;
    double metric;     // unit type 0
    double imperial;   // any other unit type
    bool largeUnit;    // "mm"/"inch" rather than "µm"/"mil"
};
// Both columns as stored: the imperial one is not computed from the metric one.
const Preset Table[MagnificationPresets::Count] = {
    { "Predefined 300x", 1210, 47.637795227, false },
    { "Predefined 200x", 1715, 67.5196849705, false },
    { "Predefined 100x", 3.51, 0.138188976237, true },
    { "Predefined 50x", 7.525, 0.300787401268, true },
    { "Predefined 30x", 11.402, 0.4635826766925, true },
    { "Predefined 20x", 17.667, 0.7159448811595, true },
    { "Marlow Definition 500x", 650, 25.590551155, false },
    { "Marlow Definition 250x", 1250, 49.212598375, false },
    { "Marlow Definition 170x", 1900, 74.80314953, false },
    { "Marlow Definition 100x", 3.1, 0.12204724397, true },
    { "Marlow Definition HM 500x", 380, 14.960629906, false },
    { "Marlow Definition HM 250x", 750, 29.527559025, false },
    { "Marlow Definition HM 170x", 1130, 44.488188931, false },
    { "Marlow Definition HM 100x", 1860, 73.228346382, false },
};
}

QString MagnificationPresets::name(int index)
{
    return index >= 0 && index < Count ? QString::fromLatin1(Table[index].name) : QString();
}

std::optional<int> MagnificationPresets::referenceWidth(int frameWidth)
{
    switch (frameWidth) {
    case 640:
    case 800:
        return 800;
    case 768:
        return 768;
    case 1280:
    case 1600:
        return 1600;
    case 1920:
    case 2000:
    case 2592:
        return 2000;
    default:
        return std::nullopt;
    }
}

// The index must be 0 to Count - 1 and the reference width not 0, as neither is checked here. Row
// 0 with unit type 0 and reference 1600 gives 1210 / 1600 = 0.75625 µm per pixel.
double MagnificationPresets::calibration(int index, int unitType, int referenceWidth)
{
    const Preset& p = Table[index];
    return (unitType == 0 ? p.metric : p.imperial) / referenceWidth;
}

QString MagnificationPresets::unit(int index, int unitType)
{
    if (unitType == 0)
        return Table[index].largeUnit ? QStringLiteral("mm") : QStringLiteral("µm");
    return Table[index].largeUnit ? QStringLiteral("inch") : QStringLiteral("mil");
}

bool MagnificationPresets::apply(int frameWidth, int unitType, QList<double>& calibrations, QStringList& units)
{
    const std::optional<int> reference = referenceWidth(frameWidth);
    // Tested before the first write, so a refusal leaves both lists whole, and the loop below
    // cannot index past the end of a short one.
    if (!reference || calibrations.size() < Count || units.size() < Count)
        return false;
    for (int i = 0; i < Count; ++i) {
        calibrations[i] = calibration(i, unitType, *reference);
        units[i] = unit(i, unitType);
    }
    return true;
}

std::optional<double> MagnificationPresets::rescaleFactor(int lastWidth, int newWidth)
{
    if (lastWidth <= 0 || newWidth <= 0 || lastWidth == newWidth)
        return std::nullopt;
    // Divided as doubles: as integers, 1280 / 800 would be 1 instead of 1.6. The two limits are
    // reciprocal, so a change and its way back cancel out: 800 to 1280 gives 0.5, 1280 to 800
    // gives 2.0. From 1280 to 1600 the ratio is 1.25 and nothing is rescaled.
    const double ratio = double(newWidth) / double(lastWidth);
    if (ratio >= 1.6)
        return 0.5;
    if (ratio <= 0.625)
        return 2.0;
    return std::nullopt;
}
