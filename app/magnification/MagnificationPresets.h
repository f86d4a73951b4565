#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fourteen built-in magnifications: their names (never translated) and the field
// width each stands for in both unit systems. A preset's calibration is that width
// divided by the reference width of the device's frame width.
class MagnificationPresets
{
public:
    static constexpr int Count = 14;

    static QString name(int index);
    // 1600 for 1280 and 1600; 2000 for 1920, 2000 and 2592; 800 for 640 and 800; 768 for
    // 768; nothing for any other width.
    static std::optional<int> referenceWidth(int frameWidth);
    // Length per pixel and its unit ("µm"/"mm" for unit type 0, "mil"/"inch" otherwise).
    static double calibration(int index, int unitType, int referenceWidth);
    static QString unit(int index, int unitType);

    // Writes the presets' calibrations and units for the frame width into entries 0 to 13
    // (the lists hold at least those fourteen); false, with nothing changed, for an
    // unknown width.
    static bool apply(int frameWidth, int unitType, QList<double>& calibrations, QStringList& units);

    // The factor a change of frame width rescales calibrations by: 0.5 when the width grew
    // by 1.6 or more, 2.0 when it shrank to 0.625 or less, nothing otherwise or when a
    // width is not above 0.
    static std::optional<double> rescaleFactor(int lastWidth, int newWidth);
};
