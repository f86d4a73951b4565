/*
 * Tests the magnification code with plain values and no window: the built-in calibrations, the
 * factor for a change of width, the conversion between metric and imperial units, and the stored
 * list of magnifications. Many checks come as a pair, a table of rows and a test that feeds one
 * row to the function under test. A magnification's calibration, unit and name belong together
 * through a shared index or key, and keeping them together is what much of this guards. The store
 * tests create a SettingsSandbox before their first AppSettings object, write raw keys and then
 * look at what MagnificationStore makes of them.
 */
#include "app/magnification/MagnificationPresets.h"
#include "app/magnification/MagnificationStore.h"
#include "app/magnification/UnitSystem.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QFile>

#include <cmath>

namespace {
// One 1.0 for each preset slot, 0 to 13. A value appended to this list lands at index 14, outside
// what the presets may write.
QList<double> uncalibrated() { return QList<double>() << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0
                                                      << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0; }
// The units that go with uncalibrated(): also 14 entries, so that both lists stay aligned by
// index.
QStringList pixelUnits() { return QStringList(QVector<QString>(14, "pixels").toList()); }
}

// QtTest runs the private slots as tests and takes the rows for a test from the slot of the same
// name with _data added, so the two names have to change together.
class TestMagnification : public QObject
{
    Q_OBJECT

private slots:
    void presets_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        // The expected calibration is a length divided by a width in pixels: 650.0 / 1600 is
        // 0.40625 µm per pixel.
        QTest::newRow("1600 metric: Marlow 500x") << 1600 << 0 << 6 << 650.0 / 1600 << "µm";
        // The divisor stays 1600 although the width is 1280: the narrower width shares the values
        // of the wider one and is not scaled by 1280 / 1600. The rows for 2592 (as 2000) and 640
        // (as 800) work the same way.
        QTest::newRow("1280 as 1600") << 1280 << 0 << 6 << 650.0 / 1600 << "µm";
        QTest::newRow("2592 imperial: Predefined 100x") << 2592 << 1 << 2 << 0.138188976237 / 2000 << "inch";
        QTest::newRow("640 as 800") << 640 << 0 << 9 << 3.1 / 800 << "mm";
        QTest::newRow("imperial column is its own, not the metric one converted")
            << 2000 << 1 << 3 << 0.300787401268 / 2000 << "inch";
        QTest::newRow("768") << 768 << 1 << 0 << 47.637795227 / 768 << "mil";
    }

    void presets()
    {
        QFETCH(int, width);
        QFETCH(int, unitType);
        QFETCH(int, index);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        // Fifteen entries, one more than there are presets, so the last one shows whether apply()
        // stops after index 13.
        QList<double> calibrations = uncalibrated() << 0.005;
        QStringList units = pixelUnits() << "mm";
        // Both lists are changed in place; the result tells whether the width has presets.
        QVERIFY(MagnificationPresets::apply(width, unitType, calibrations, units));
        QCOMPARE(calibrations.at(index), calibration);
        QCOMPARE(units.at(index), unit);
        // The user's magnification behind the presets keeps its own values.
        QCOMPARE(calibrations.size(), 15);
        QCOMPARE(calibrations.at(14), 0.005);
        QCOMPARE(units.at(14), QStringLiteral("mm"));
    }

    // A width without presets makes apply() return false and leaves the calibrations alone. 1024
    // lies between the known widths 768 and 1280 and is not taken for either of them.
    void unknownWidthChangesNothing()
    {
        QList<double> calibrations = uncalibrated();
        QStringList units = pixelUnits();
        QVERIFY(!MagnificationPresets::apply(1024, 0, calibrations, units));
        QCOMPARE(calibrations, uncalibrated());
        QCOMPARE(MagnificationPresets::name(13), QStringLiteral("Marlow Definition HM 100x"));
    }

    void rescale_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("now");
        QTest::addColumn<double>("factor");   // 0: none
        QTest::newRow("800 -> 1600 halves") << 800 << 1600 << 0.5;
        QTest::newRow("1600 -> 800 doubles") << 1600 << 800 << 2.0;
        QTest::newRow("1600 -> 1280 nothing") << 1600 << 1280 << 0.0;
        // A width of 0 on either side gives no factor, so neither a division by 0 nor a ratio of 0
        // reaches the calibrations.
        QTest::newRow("1600 -> 0 nothing") << 1600 << 0 << 0.0;
        QTest::newRow("0 -> 1600 nothing") << 0 << 1600 << 0.0;
        // The limits themselves count: 1600 / 1000 = 1.6 already halves and 1000 / 1600 = 0.625
        // already doubles, while 1280 / 1600 = 0.8 lies between them and gives nothing.
        QTest::newRow("1000 -> 1600 exactly 1.6") << 1000 << 1600 << 0.5;
        QTest::newRow("1600 -> 1000 exactly 0.625") << 1600 << 1000 << 2.0;
    }

    void rescale()
    {
        QFETCH(int, last);
        QFETCH(int, now);
        QFETCH(double, factor);
        const std::optional<double> got = MagnificationPresets::rescaleFactor(last, now);
        // The table writes 0 for "no factor", which cannot be mixed up with a real one. A mismatch
        // ends the test here, before the value is compared.
        QCOMPARE(got.has_value(), factor != 0);
        if (got)
            QCOMPARE(*got, factor);
    }

    void unitConversion_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<double>("factor");
        // Both metric rows share one factor because a mil is a thousandth of an inch and a µm a
        // thousandth of a mm. The two imperial rows share the inverse for the same reason.
        QTest::newRow("metric: mil -> µm") << 0 << "mil" << "µm" << 25.400000025908;
        QTest::newRow("metric: inch -> mm") << 0 << "inch" << "mm" << 25.400000025908;
        QTest::newRow("imperial: µm -> mil") << 1 << "µm" << "mil" << 0.0393700787;
        QTest::newRow("imperial: mm -> inch") << 1 << "mm" << "inch" << 0.0393700787;
        QTest::newRow("metric stays metric") << 0 << "mm" << "mm" << 1.0;
        QTest::newRow("pixels stay") << 1 << "pixels" << "pixels" << 1.0;
        QTest::newRow("another unit type changes nothing") << 2 << "mm" << "mm" << 1.0;
    }

    void unitConversion()
    {
        QFETCH(int, unitType);
        QFETCH(QString, unit);
        QFETCH(QString, after);
        QFETCH(double, factor);
        double value = 0.005;
        // Unit and value are rewritten together, in place. For mm and unit type 1, 0.005 becomes
        // 0.005 * 0.0393700787 = 0.0001968503935 and the unit becomes inch.
        UnitSystem::convert(unit, value, unitType);
        QCOMPARE(unit, after);
        QCOMPARE(value, 0.005 * factor);
    }

    // The sizes the overlay dialogs keep follow a change of unit type.
    void lengthConversion_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("length");
        QTest::newRow("mm -> inch") << 0 << 1 << 0.5 * 0.0393700787;
        QTest::newRow("inch -> mm") << 1 << 0 << 0.5 * 25.400000025908;
        QTest::newRow("same unit type") << 1 << 1 << 0.5;
    }

    // Unlike convert(), convertLength() returns its result and needs both the old and the new unit
    // type: 0.5 from 0 to 1 gives 0.01968503935.
    void lengthConversion()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, length);
        QCOMPARE(UnitSystem::convertLength(0.5, from, to), length);
    }


    // A length box in inches shows as finely as one in millimetres, and OK on the length
    // shown unchanged keeps the stored one, not its rounding: a 0.2 mm grid stays 0.2 mm.
    void lengthBox_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("accepted");
        // About 0.007874 inch, which four decimals show as 0.0079. Entering 0.0079 therefore means
        // "unchanged" and gives back the full stored value, while 0.0080 counts as a new length.
        const double grid = 0.2 * 0.0393700787;
        QTest::newRow("inch, unchanged") << 1 << grid << 0.0079 << grid;
        QTest::newRow("inch, changed") << 1 << grid << 0.0080 << 0.0080;
        QTest::newRow("mm, unchanged") << 0 << 0.123 << 0.12 << 0.123;
        QTest::newRow("mm, changed") << 0 << 0.123 << 0.13 << 0.13;
    }

    void lengthBox()
    {
        QFETCH(int, unitType);
        QFETCH(double, stored);
        QFETCH(double, entered);
        QFETCH(double, accepted);
        // Two decimals in millimetres become four in inches. The same number has to go to
        // acceptedLength(), which can tell an unchanged entry only by rounding the stored length
        // as the box showed it.
        const int decimals = UnitSystem::lengthDecimals(2, unitType);
        QCOMPARE(decimals, unitType == 1 ? 4 : 2);
        QCOMPARE(UnitSystem::acceptedLength(entered, stored, decimals), accepted);
    }
    // Read by number and aligned by key: a gap, a missing calibration or a stray value never
    // moves values onto other names.
    void storeReadsAligned()
    {
        SettingsSandbox sandbox;
        {
            AppSettings s;
            // Key 1 is a gap, key 3 below has a calibration but no name, and key 10 has a
            // calibration of 0.
            s.setValue("MagNames/0", "A");
            s.setValue("MagNames/2", "C");
            s.setValue("MagNames/10", "K");
            s.setValue("Calibrations/0", 0.5);
            s.setValue("Calibrations/2", 0.25);
            s.setValue("Calibrations/3", 9.0);
            s.setValue("Calibrations/10", 0);
            s.setValue("Units/0", "mm");
            s.setValue("Units/2", "µm");
            s.setValue("Units/10", "mm");
        }
        AppSettings s;
        const QList<MagnificationStore::Entry> read = MagnificationStore::read(s, "pixels");
        // The names decide which entries exist: keys 0, 2 and 10 give three, and the 9.0 at key 3
        // is dropped. They come in the order of their numbers; sorted as text, 10 would stand
        // before 2.
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0).name, QStringLiteral("A"));
        QCOMPARE(read.at(0).calibration, 0.5);
        QCOMPARE(read.at(1).name, QStringLiteral("C"));
        QCOMPARE(read.at(1).calibration, 0.25);
        QCOMPARE(read.at(1).unit, QStringLiteral("µm"));
        QCOMPARE(read.at(2).name, QStringLiteral("K"));
        // The stored 0 turns into 1.0 and the stored mm into pixels. The two change together,
        // since 1.0 with mm would read as a real calibration of 1 mm per pixel.
        QCOMPARE(read.at(2).calibration, 1.0);
        QCOMPARE(read.at(2).unit, QStringLiteral("pixels"));
    }

    // A calibration that is not usable reads as uncalibrated, and the entries beside it stay.
    void unusableCalibration_data()
    {
        QTest::addColumn<QString>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::newRow("zero") << "0" << "mm";
        QTest::newRow("negative") << "-0.5" << "mm";
        QTest::newRow("not a number") << "abc" << "mm";
        QTest::newRow("nan") << "nan" << "mm";
        QTest::newRow("infinite") << "inf" << "mm";
        QTest::newRow("missing unit") << "0.5" << "";
        // The stored value is still finite, but 1e307 * 25.4 for mil to µm passes the largest
        // double, about 1.8e308, and becomes infinite.
        QTest::newRow("near the largest double, imperial") << "0.1e308" << "mil";
        QTest::newRow("near the largest double, metric") << "1e300" << "µm";
        QTest::newRow("above 1e9") << "2e9" << "mm";
        QTest::newRow("below 1e-9") << "1e-12" << "inch";
        // 1e9 is not above the limit itself, but 1e9 inch converts to about 2.54e10 mm, which is.
        // The range has to hold in both unit systems.
        QTest::newRow("within, but not once converted") << "1e9" << "inch";
    }

    void unusableCalibration()
    {
        QFETCH(QString, calibration);
        QFETCH(QString, unit);
        SettingsSandbox sandbox;
        {
            AppSettings s;
            s.setValue("MagNames/0", "before");
            s.setValue("Calibrations/0", 0.25);
            s.setValue("Units/0", "µm");
            // The bad entry stands between two good ones, so an entry dropped or shifted by it
            // shows in the checks on either side.
            s.setValue("MagNames/1", "bad");
            s.setValue("Calibrations/1", calibration);
            s.setValue("Units/1", unit);
            s.setValue("MagNames/2", "after");
            s.setValue("Calibrations/2", 1e-3);
            s.setValue("Units/2", "inch");
        }
        AppSettings s;
        const QList<MagnificationStore::Entry> read = MagnificationStore::read(s, "pixels");
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(1).name, QStringLiteral("bad"));
        QCOMPARE(read.at(1).calibration, 1.0);
        QCOMPARE(read.at(1).unit, QStringLiteral("pixels"));
        QCOMPARE(read.at(0).calibration, 0.25);
        QCOMPARE(read.at(0).unit, QStringLiteral("µm"));
        QCOMPARE(read.at(2).calibration, 1e-3);
        QCOMPARE(read.at(2).unit, QStringLiteral("inch"));
        for (const MagnificationStore::Entry& e : read) {
            for (int unitType : { 0, 1 }) {
                // Copies, because convert() changes its arguments and the second unit type has to
                // start from the entry as read.
                QString u = e.unit;
                double v = e.calibration;
                UnitSystem::convert(u, v, unitType);
                QVERIFY2(std::isfinite(v) && v > 0, qPrintable(e.name));
            }
        }
    }

    void storeWritesFromZero()
    {
        SettingsSandbox sandbox;
        {
            AppSettings s;
            // Leftovers in two groups, with numbers beyond the three entries written next: merely
            // overwriting 0 to 2 would leave both behind.
            s.setValue("MagNames/3", "old");
            s.setValue("Units/7", "old");
        }
        {
            AppSettings s;
            MagnificationStore::write(s, { { "x", 0.1, "mm" }, { "y", 1.0, "pixels" }, { "z", 2.5, "mil" } }, "pixels");
        }
        AppSettings s;
        s.beginGroup("MagNames");
        QCOMPARE(s.childKeys(), (QStringList { "0", "1", "2" }));
        // The group has to be closed first, as keys are looked up relative to it: inside, the next
        // check would ask for MagNames/Units/7.
        s.endGroup();
        QVERIFY(!s.contains("Units/7"));
        const QList<MagnificationStore::Entry> back = MagnificationStore::read(s, "pixels");
        QCOMPARE(back.size(), 3);
        QCOMPARE(back.at(2).name, QStringLiteral("z"));
        QCOMPARE(back.at(2).calibration, 2.5);
        QCOMPARE(back.at(2).unit, QStringLiteral("mil"));
    }

    // The uncalibrated unit was stored in the interface language of the day: any of them
    // reads as uncalibrated, and it is stored untranslated from now on.
    void uncalibratedUnitInAnyLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("English") << "pixels";
        QTest::newRow("German") << "Pixel";
        QTest::newRow("Spanish") << "p\u00edxeles";
        QTest::newRow("Swedish") << "pixlar";
        QTest::newRow("Japanese") << "\u30d4\u30af\u30bb\u30eb";
        QTest::newRow("Chinese") << "\u50cf\u7d20";
        QTest::newRow("Korean") << "\ud53d\uc140";
        QTest::newRow("Russian") << "\u043f\u0438\u043a\u0441.";
    }

    void uncalibratedUnitInAnyLanguage()
    {
        QFETCH(QString, stored);
        SettingsSandbox sandbox;
        {
            AppSettings s;
            s.setValue("MagNames/0", "x");
            s.setValue("Calibrations/0", 1.0);
            s.setValue("Units/0", stored);
        }
        {
            AppSettings s;
            const QList<MagnificationStore::Entry> read = MagnificationStore::read(s, "pixels");
            QCOMPARE(read.size(), 1);
            QCOMPARE(read.at(0).unit, QStringLiteral("pixels"));
            QCOMPARE(read.at(0).calibration, 1.0);
            // The last argument is the caller's own word for the uncalibrated unit. The entry
            // whose unit equals it is stored as pixels, while mm goes in as it is.
            MagnificationStore::write(s, { { "x", 1.0, stored }, { "y", 0.5, "mm" } }, stored);
        }
        AppSettings s;
        QCOMPARE(s.value("Units/0").toString(), QStringLiteral("pixels"));
        QCOMPARE(s.value("Units/1").toString(), QStringLiteral("mm"));
    }
};

CORVANE_TEST_MAIN(TestMagnification)
#include "tst_magnification.moc"
