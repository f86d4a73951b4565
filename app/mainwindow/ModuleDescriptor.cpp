/*
 * Holds the fixed description of each module and the signal and slot pairs it needs, as constant
 * tables searched by key or base name. A descriptor found by either lookup can then be asked for
 * its wires, which are filtered from one shared list by a bit for the module. Supporting another
 * module means adding a descriptor, a bit in Kinds, a case in kindBit and its bit on the rows it
 * uses.
 */
#include "app/mainwindow/ModuleDescriptor.h"

#include "app/ModuleType.h"

#include <QtGlobal>

namespace {
// The trailing blanks keep each module's texts apart as translation entries.
const ModuleDescriptor Descriptors[] = {
    { ModuleType::Capillaroscopy, ModuleType::Capillaroscopy, "Capillaroscopy", "CorvaneData", "Capillaroscopy",
        QT_TRANSLATE_NOOP("MainWindow", "New Case   "), QT_TRANSLATE_NOOP("MainWindow", "Case Manager   "),
        QT_TRANSLATE_NOOP("MainWindow", "Capillaroscopy Halden Database"), "openCapiModule(int)", { 0, 1, 2 }, 1, true, true, true, true,
        "ABCDEFGHIJKLMN" },
    { ModuleType::Combined, ModuleType::BodyMap, "Capillaroscopy Perlan", "dermoDatabase", "",
        QT_TRANSLATE_NOOP("MainWindow", "New Case  "), QT_TRANSLATE_NOOP("MainWindow", "Case Manager  "),
        QT_TRANSLATE_NOOP("MainWindow", "Capillaroscopy Perlan Database"), "openDermoModule(int)", { 0, 1, 2, 3, 4, 5 }, 1, true, true,
        false, true, "BCDIEHFGJKLMN" },
    { ModuleType::Industrial, ModuleType::Industrial, "Industry", "industryDatabase", "Industry",
        QT_TRANSLATE_NOOP("MainWindow", "New Case  "), QT_TRANSLATE_NOOP("MainWindow", "Case Manager  "),
        QT_TRANSLATE_NOOP("MainWindow", "Industry Database Add-On"), "openIndustryModule(int)", { 6, 7, 8, 9, 10, 11, 12, 13 }, 13, false,
        false, true, false, "BFGDIEJKLMN" },
    { ModuleType::XYZ, ModuleType::XYZ, "XYZMeasurements", "XYZDatabase", "XYZMeasurements",
        QT_TRANSLATE_NOOP("MainWindow", "New Case "), QT_TRANSLATE_NOOP("MainWindow", "Case Manager "),
        QT_TRANSLATE_NOOP("MainWindow", "XYZ Measurement Database"), "openXYZModule(int)", { 10, 11 }, 10, false, false, false, false,
        "BFGDEIJKLMN" },
};

// Each value is a separate bit so that one row can serve several modules: Capi | Combined is 3. A
// further kind would need the next free power of two, 16.
enum Kinds { Capi = 1, Combined = 2, Industrial = 4, XYZ = 8 };

struct Row {
    ModuleDescriptor::Wire wire;
    // An int rather than Kinds, because combining these enumerators with | yields an int.
    int kinds;
};

// Both signatures are plain text, so the compiler cannot catch a misspelt name or argument type
// here. Row order is also the order in which wires() returns the pairs.
const Row Wiring[] = {
    { { "openImage(QImage)", "changeLabelM(QImage)" }, Capi | Combined },
    { { "loadMeasurement(QByteArray)", "putMeasurementInTable(QByteArray)" }, Capi | Combined },
    { { "imageSelected(QString)", "changeImage(QString)" }, Capi | Combined | Industrial | XYZ },
    { { "saveAsFunc()", "saveAsFunc()" }, Capi | Combined | Industrial | XYZ },
    { { "saveAudioAs(QString)", "saveAudioAs(QString)" }, Capi | Combined | Industrial | XYZ },
    { { "saveVideoAs(QString)", "saveVideoAs(QString)" }, Capi | Combined },
    { { "setLoading(int)", "setLoading(int)" }, Capi | Combined | Industrial | XYZ },
    { { "openRecord()", "openRecord()" }, Capi | Combined },
    { { "filterToggled(bool)", "claheFunc(bool)" }, Capi | Combined },
    { { "gridFunc()", "dermoGrid()" }, Combined },
    { { "saveXYZValuesSignal(QString)", "saveXYZValuesToFile(QString)" }, XYZ },
    { { "playVideoSignal()", "playVideo()" }, XYZ },
    { { "crosshairSignal(bool)", "enableCross(bool)" }, XYZ },
    { { "circleSignal(bool)", "enableCircle(bool)" }, XYZ },
};

// Translates a module key into its bit, so the tables do not depend on the numeric values of
// ModuleType.
int kindBit(int key)
{
    switch (key) {
    case ModuleType::Capillaroscopy:
        return Capi;
    case ModuleType::Combined:
        return Combined;
    case ModuleType::Industrial:
        return Industrial;
    case ModuleType::XYZ:
        return XYZ;
    default:
        // No bit is set for other keys, so wires() matches no row and returns an empty list.
        return 0;
    }
}
}

// Returns null for an unknown key, so callers must check. Otherwise the pointer leads into the
// static table: it stays valid while the program runs and must not be deleted.
const ModuleDescriptor* ModuleDescriptor::forKey(int key)
{
    // The loop variable has to remain a reference; with a copy, the returned address would dangle.
    for (const ModuleDescriptor& descriptor : Descriptors)
        if (descriptor.key == key)
            return &descriptor;
    return nullptr;
}

// The match is exact and case-sensitive, with null for no match, including an empty name unless a
// descriptor has one.
const ModuleDescriptor* ModuleDescriptor::forBaseName(const QString& baseName)
{
    for (const ModuleDescriptor& descriptor : Descriptors)
        if (baseName == QLatin1String(descriptor.baseName))
            return &descriptor;
    return nullptr;
}

QList<ModuleDescriptor::Wire> ModuleDescriptor::wires() const
{
    QList<Wire> result;
    const int bit = kindBit(key);
    // For Industrial the bit is 4: a row with all four kinds has mask 15 and is kept, while Capi |
    // Combined is 3 and is skipped. That leaves four pairs.
    for (const Row& row : Wiring)
        if (row.kinds & bit)
            result << row.wire;
    return result;
}
