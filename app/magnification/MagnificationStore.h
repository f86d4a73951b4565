#pragma once
#include <QList>
#include <QString>

class QSettings;

// The user's magnifications in the settings: groups "MagNames", "Calibrations" and
// "Units", key k for the magnification at position 14 + k. Read by number, ascending and
// aligned by key, so a gap or a missing value never shifts values onto other names.
class MagnificationStore
{
public:
    struct Entry {
        QString name;
        double calibration = 1.0;
        QString unit;
    };

    // A name without a usable calibration (missing, not a number, or outside 1e-9 to 1e9
    // units per pixel in its own unit or converted into the other unit family) or unit, or
    // stored with the uncalibrated unit in any interface language, comes back uncalibrated:
    // 1.0 and `pixels` (the uncalibrated unit in the present language). A value without a
    // name is dropped.
    static QList<Entry> read(QSettings& settings, const QString& pixels);
    // Empties the three groups, then writes keys 0, 1, ... in list order; the uncalibrated
    // unit `pixels` is written untranslated, so another interface language reads it right.
    static void write(QSettings& settings, const QList<Entry>& entries, const QString& pixels);

    // The uncalibrated unit as stored: untranslated now, in the interface language of the
    // day by earlier runs.
    static bool isUncalibratedUnit(const QString& unit);
};
