/*
 * Keeps magnifications as three settings groups joined by a numeric key. read lets the keys of the
 * names group decide which entries exist and looks up calibration and unit under the same key;
 * write replaces all three groups. The uncalibrated unit changes its text on the way: the caller's
 * `pixels` in memory, one fixed word in the settings.
 */
#include "app/magnification/MagnificationStore.h"

#include <QSettings>
#include <QStringList>

#include "app/magnification/UnitSystem.h"
#include "framework/ui/Trace.h"

#include <algorithm>

namespace {
const char* const Names = "MagNames";
const char* const Calibrations = "Calibrations";
const char* const Units = "Units";
const char* const Uncalibrated = "pixels";

// The keys of a group that are whole numbers from 0 up; others are skipped. Sorted as numbers,
// because as text "10" would come before "2".
QList<int> numericKeys(QSettings& settings, const char* group)
{
    QList<int> keys;
    settings.beginGroup(QLatin1String(group));
    for (const QString& key : settings.childKeys()) {
        bool ok = false;
        const int k = key.toInt(&ok);
        if (ok && k >= 0)
            keys << k;
    }
    // Must be closed before returning: read goes on with full keys such as "MagNames/3", which an
    // open group would prefix once more.
    settings.endGroup();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString keyOf(const char* group, int k)
{
    return QLatin1String(group) + QLatin1Char('/') + QString::number(k);
}
}

QList<MagnificationStore::Entry> MagnificationStore::read(QSettings& settings, const QString& pixels)
{
    QList<Entry> entries;
    for (int k : numericKeys(settings, Names)) {
        Entry e;
        e.name = settings.value(keyOf(Names, k)).toString();
        bool ok = false;
        const double calibration = settings.value(keyOf(Calibrations, k)).toDouble(&ok);
        const QString unit = settings.value(keyOf(Units, k)).toString();
        // A missing calibration converts with ok false. Whatever fails here, the entry keeps its
        // name and the default calibration of 1.0.
        if (ok && UnitSystem::isUsableCalibration(calibration, unit) && !unit.isEmpty() && !isUncalibratedUnit(unit)) {
            e.calibration = calibration;
            e.unit = unit;
        } else {
            // Only a number with a real unit that is out of range is logged; entries that are
            // uncalibrated or incomplete pass silently.
            if (ok && !isUncalibratedUnit(unit) && !unit.isEmpty())
                CV_TRACE() << "calibration" << k << "not usable, read as uncalibrated:" << calibration;
            e.unit = pixels;
        }
        entries << e;
    }
    return entries;
}

void MagnificationStore::write(QSettings& settings, const QList<Entry>& entries, const QString& pixels)
{
    // Without this a shorter list would leave old keys behind: after five entries, writing three
    // would keep 3 and 4, and read would bring them back.
    for (const char* group : { Names, Calibrations, Units })
        settings.remove(QLatin1String(group));
    for (int k = 0; k < entries.size(); ++k) {
        settings.setValue(keyOf(Names, k), entries.at(k).name);
        settings.setValue(keyOf(Calibrations, k), entries.at(k).calibration);
        const QString& unit = entries.at(k).unit;
        settings.setValue(keyOf(Units, k), unit == pixels ? QString::fromLatin1(Uncalibrated) : unit);
    }
}

// The whole text is compared, case included. A word dropped from the list would be taken by read
// for a real unit, and its entry for a calibrated one.
bool MagnificationStore::isUncalibratedUnit(const QString& unit)
{
    // What the nine interface languages called it when it was stored translated.
    static const QStringList stored = { QString::fromLatin1(Uncalibrated), QStringLiteral("Pixel"),
        QStringLiteral("píxeles"), QStringLiteral("pixlar"), QStringLiteral("ピクセル"), QStringLiteral("像素"),
        QStringLiteral("픽셀"), QStringLiteral("пикс.") };
    return stored.contains(unit);
}
