/*
 * Checks how detected device names and a module name become a product category, and how the preset
 * of that category reaches the camera once. loadProductCategory() picks the device, the category
 * and its two names; CategoryPresets::row() gives the preset for a category, device group and
 * module; apply() carries it out through a TrackController on the simulated kit and leaves an
 * "initiated" mark under settingsGroup, so that a second apply() returns false. The tests share
 * the simulator and the settings, which init() and cleanup() set back around each test and data
 * row.
 */
#include "capture/categories/CategoryPresets.h"
#include "capture/categories/ProductCategories.h"
#include "capture/controller/TrackController.h"
#include "capture/thread/CaptureThread.h"
#include "framework/report/ReportDevices.h"
#include "framework/settings/AppSettings.h"
#include "platform/capkit/KitSim.h"
#include "tests/capture/CaptureTestSupport.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QTranslator>

#include <memory>

// QTest::addColumn() and QFETCH pass values through QVariant, which takes this enum only once it
// is declared as a metatype.
Q_DECLARE_METATYPE(CategoryPresets::PinAction)

namespace {

// A catalogue with one translated display name.
class TestTranslator : public QTranslator
{
public:
    // With no catalogue file loaded the base class would call itself empty, and Qt sends no
    // LanguageChange event when an empty translator is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both the context and the source text must match, so one display name is translated and
        // everything else keeps its source text.
        if (QByteArray(context) == "ProductCategories" && QByteArray(source) == "Orlen Inspection")
            return QStringLiteral("Inspektion Orlen");
        // A null string makes Qt go on to the next translator and at last to the source text; an
        // empty but non-null one would be taken as the translation.
        return {};
    }
};


} // namespace

class TestProductCategories : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;

private slots:
    // Runs before each test function and each data row. The tests expect the first apply() to
    // return true, which fails if an "initiated" mark from an earlier test is still in the
    // settings.
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        capkit::sim::reset();
    }
    // Runs after a failed test too, so a test that stops at a QCOMPARE leaves no simulated devices
    // to the next one.
    void cleanup()
    {
        capkit::sim::reset();
        m_sandbox.reset();
    }

    void supportedDevicesAndTheReport()
    {
        QCOMPARE(ProductCategories::supportedDevices(),
            (QStringList{ "Telvaro 5MP Cam", "5MP Camera", "DFG/USB2pro", "DFG/USB2-lt", "Blackmagic WDM Capture",
                "Telvaro 2.0MP Camera" }));
        ProductCategories::installReportProvider();
        // Installed twice on purpose: the list compared below must still name each device once.
        ProductCategories::installReportProvider();
        QCOMPARE(ReportDevices::supportedDevices(), ProductCategories::supportedDevices());
        QCOMPARE(ReportDevices::defaultDevices(), ProductCategories::supportedDevices());
        // The provider is set through a static function and would outlast this test, so it is
        // taken out again.
        ReportDevices::setProvider(nullptr);
    }

    // "index" is the position of the chosen name in the detected list and "group" the kind of
    // device found. When no name suits the module, the result is category -1, index -1 and group
    // 6.
    void loadProductCategory_data()
    {
        QTest::addColumn<QStringList>("detected");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        const QStringList three{ "Generic Webcam", "5MP Camera", "Telvaro 2.0MP Camera" };
        const QStringList rk{ "Telvaro 2.0MP Camera" };
        const QStringList tovik{ "Telvaro 5MP Cam" };
        // The webcam at 0 is passed over and the 5MP Camera at 1 is chosen, although the 2.0MP
        // camera at 2 would also do for this module, as the row "RK410 in XYZ" shows.
        QTest::newRow("webcam, 5MP, RK410 in XYZ") << three << "XYZMeasurements" << 2 << 1 << 0 << "Vardo Measurement";
        // Both names are supported. The converter gives group 2 and category 5, where the
        // Blackmagic name alone gives group 4 and category 0.
        QTest::newRow("converter before Blackmagic") << QStringList{ "DFG/USB2-lt", "Blackmagic WDM Capture" }
                                                     << "Industry" << 5 << 0 << 2 << "Marlow Analog";
        QTest::newRow("Blackmagic") << QStringList{ "Blackmagic WDM Capture" } << "Industry" << 0 << 0 << 4
                                    << "Sable Camera";
        // A supported device is not enough: in this module and in Perlan the 2.0MP camera counts
        // as no device, while in Corvane it gives category 4.
        QTest::newRow("RK410 in Capillaroscopy") << rk << "Capillaroscopy" << -1 << -1 << 6
                                                 << "No appropiate device identified";
        QTest::newRow("RK410 in Perlan") << rk << "Capillaroscopy Perlan" << -1 << -1 << 6
                                         << "No appropiate device identified";
        QTest::newRow("RK410 in Industry") << rk << "Industry" << 1 << 0 << 5 << "Orlen Inspection";
        QTest::newRow("RK410 in Corvane") << rk << "Corvane" << 4 << 0 << 5 << "Capillaroscopy";
        QTest::newRow("RK410 in XYZ") << rk << "XYZMeasurements" << 2 << 0 << 5 << "Vardo Measurement";
        // The same device gets another name, and in Perlan also another category, by the module
        // alone. The name matters beyond display, as it is also the settings group.
        QTest::newRow("portable in Corvane") << tovik << "Corvane" << 4 << 0 << 0 << "Capillaroscopy Tovik";
        QTest::newRow("portable in Capillaroscopy") << tovik << "Capillaroscopy" << 4 << 0 << 0
                                                    << "Capillaroscopy Halden";
        QTest::newRow("portable in Perlan") << tovik << "Capillaroscopy Perlan" << 3 << 0 << 0
                                            << "Capillaroscopy Perlan";
        // The order of the kinds decides, not the order in the list: the 2.0MP camera comes first
        // at 0, yet the 5MP Camera at 1 is chosen, with group 0.
        QTest::newRow("portable in Industry") << QStringList{ "Telvaro 2.0MP Camera", "5MP Camera" } << "Industry" << 1
                                              << 1 << 0 << "Orlen Inspection";
        // Of two equal names the first is taken: index 1, not 2.
        QTest::newRow("named twice") << QStringList{ "X", "5MP Camera", "5MP Camera" } << "Industry" << 1 << 1 << 0
                                     << "Orlen Inspection";
        // Names are compared with their letter case, so this spelling is no known device.
        QTest::newRow("other letter case") << QStringList{ "5mp camera" } << "Industry" << -1 << -1 << 6
                                           << "No appropiate device identified";
        QTest::newRow("nothing") << QStringList{} << "Corvane" << -1 << -1 << 6 << "No appropiate device identified";
    }
    void loadProductCategory()
    {
        QFETCH(QStringList, detected);
        QFETCH(QString, module);
        QFETCH(int, category);
        QFETCH(int, index);
        QFETCH(int, group);
        QFETCH(QString, name);
        const ProductCategory c = ProductCategories::loadProductCategory(detected, module);
        QCOMPARE(c.category, category);
        QCOMPARE(c.detectedIndex, index);
        QCOMPARE(c.deviceGroup, group);
        QCOMPARE(c.displayName, name);
        // The two names agree here because no translator is installed;
        // languageChangeKeepsTheMark() covers the case where they part.
        QCOMPARE(c.settingsGroup, name);
    }

    // Row names read category/group. The module is a key as well, since some presets differ
    // between modules that share a category and a group.
    void rows_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<CategoryPresets::PinAction>("pin");
        QTest::addColumn<bool>("properties");
        QTest::addColumn<int>("gain");        // -1: no camera settings
        QTest::addColumn<int>("contrast");    // -1: none
        using P = CategoryPresets::PinAction;
        QTest::newRow("0") << 0 << 4 << "Corvane" << "" << P::Unchanged << false << -1 << -1;
        QTest::newRow("1/5") << 1 << 5 << "Industry" << "Orlen 2MP" << P::Disable << false << -1 << -1;
        QTest::newRow("1/0") << 1 << 0 << "Industry" << "Orlen 5MP" << P::Enable << false << 12 << 100;
        // A known category with a group that has no preset of its own: no trace text, no pin
        // change and no camera values, yet the row still counts as known.
        QTest::newRow("1/2 marks only") << 1 << 2 << "Industry" << "" << P::Unchanged << false << -1 << -1;
        QTest::newRow("2/5") << 2 << 5 << "XYZMeasurements" << "Vardo 2MP" << P::Disable << false << -1 << -1;
        QTest::newRow("2/0") << 2 << 0 << "XYZMeasurements" << "Vardo 5MP" << P::Enable << false << 4 << -1;
        QTest::newRow("3/0") << 3 << 0 << "Capillaroscopy Perlan" << "Dermatoscopy 5MP" << P::Enable << false << 4 << -1;
        // Differs from the next row by the module alone: Corvane adds a contrast of 160,
        // Capillaroscopy leaves the contrast as it is.
        QTest::newRow("4/0 Corvane") << 4 << 0 << "Corvane" << "Capillaroscopy 5MP" << P::Enable << false << 4 << 160;
        QTest::newRow("4/0 Capillaroscopy") << 4 << 0 << "Capillaroscopy" << "Capillaroscopy 5MP" << P::Enable << false
                                            << 4 << -1;
        QTest::newRow("4/5") << 4 << 5 << "Corvane" << "Capillaroscopy 2MP" << P::Disable << false << -1 << 120;
        QTest::newRow("5") << 5 << 2 << "Industry" << "Marlow analog" << P::Unchanged << true << -1 << -1;
        // Lies outside the known categories, so the row must come back with nothing to apply and
        // known false.
        QTest::newRow("7 unknown") << 7 << 0 << "Industry" << "" << P::Unchanged << false << -1 << -1;
    }
    void rows()
    {
        QFETCH(int, category);
        QFETCH(int, group);
        QFETCH(QString, module);
        QFETCH(QString, trace);
        QFETCH(CategoryPresets::PinAction, pin);
        QFETCH(bool, properties);
        QFETCH(int, gain);
        QFETCH(int, contrast);
        const CategoryPresets::Row r = CategoryPresets::row(category, group, module);
        // The rows use categories 0 to 5 and the unknown 7, so this comparison gives the expected
        // flag without a column for it.
        QCOMPARE(r.known, category <= 5);
        QCOMPARE(r.trace, trace);
        QCOMPARE(r.pin, pin);
        QCOMPARE(r.disableProperties, properties);
        // Settings and contrast may be absent. They are tested before they are read, and -1 stands
        // for absent in the table.
        QCOMPARE(r.settings ? r.settings->gain : -1, gain);
        QCOMPARE(r.contrast ? *r.contrast : -1, contrast);
        // These values belong to single rows and have no column. The settings are read without a
        // test here, since the gain compared above was not -1 and so they exist.
        if (category == 4 && group == 0)
            QCOMPARE(r.settings->exposureTime, 30);
        if (category == 1 && group == 0) {
            QVERIFY(r.settings->wbAuto && !r.settings->aeAuto && !r.settings->autoGain);
            QCOMPARE(r.settings->aeTarget, 70);
        }
    }

    // Applies the preset to a 5MP Camera, checks the writes that reach the device, then applies it
    // again and expects none.
    void portableDevicePresetOnce()
    {
        capturetest::describeDevices("Telvaro 2.0MP Camera;Generic Webcam;5MP Camera");
        TrackController controller;
        // The 5MP Camera is the third device described, so it is opened by index 2, the same
        // position it has in the list given to loadProductCategory().
        controller.initCamera(2, 640, 480);
        const ProductCategory c = ProductCategories::loadProductCategory(
            { "Telvaro 2.0MP Camera", "Generic Webcam", "5MP Camera" }, "XYZMeasurements");
        QAction pin(nullptr), properties(nullptr);
        // A new QAction is enabled, so it is disabled first; otherwise the preset's Enable would
        // leave nothing to see.
        pin.setEnabled(false);
        // Opening the camera may already have written properties; the log is cleared so that it
        // holds the preset's writes alone.
        capkit::sim::clearPropertyLog("5MP Camera");
        QVERIFY(CategoryPresets::apply(c, "XYZMeasurements", &controller, &pin, &properties));
        // The list is compared in order: the fixed exposure and gain come first and the automatic
        // modes are switched on last.
        QCOMPARE(capturetest::propertyLog(), (QStringList{ "Exposure/Value=0.04", "Gain/Value=4", "Exposure/Auto Reference=160",
                            "White Balance/Auto=1", "Gain/Auto=1", "Exposure/Auto=1" }));
        QVERIFY(pin.isEnabled());
        // The mark stands under the category's settings group, not under the module name
        // "XYZMeasurements".
        QVERIFY(AppSettings().value("Vardo Measurement/initiated").toBool());
        // Cleared again, so that an empty log afterwards proves that the second call wrote nothing
        // to the device.
        capkit::sim::clearPropertyLog("5MP Camera");
        QVERIFY(!CategoryPresets::apply(c, "XYZMeasurements", &controller, &pin, &properties));
        QVERIFY(capturetest::propertyLog().isEmpty());
        controller.killCamera();
    }

    // This device's preset has no camera settings, only a contrast and a disabled pin action, so
    // the result shows in the capture thread and the stored settings rather than in the property
    // log.
    void rk410PresetThroughTheAdjustmentWindow()
    {
        capturetest::describeDevices("Telvaro 2.0MP Camera");
        TrackController controller;
        controller.initCamera(0);
        controller.applyModuleVideoSettings("Corvane");
        const ProductCategory c = ProductCategories::loadProductCategory({ "Telvaro 2.0MP Camera" }, "Corvane");
        QAction pin(nullptr), properties(nullptr);
        QVERIFY(CategoryPresets::apply(c, "Corvane", &controller, &pin, &properties));
        QVERIFY(!pin.isEnabled());
        // The preset for 4/5 leaves the properties action alone, so it keeps the enabled state it
        // was created with.
        QVERIFY(properties.isEnabled());
        QCOMPARE(controller.getCaptureThread()->getContrast(), 120);
        // The contrast is stored under the module, "Corvane", while the mark below goes under the
        // category's name, "Capillaroscopy". Both keys must stay as they are for stored settings
        // to be found again.
        QCOMPARE(AppSettings().value("Corvane/adjustmentVideo/contrast").toInt(), 120);
        QVERIFY(AppSettings().value("Capillaroscopy/initiated").toBool());
        controller.killCamera();
    }

    void converterAndNoDevice()
    {
        TrackController controller;
        QAction pin(nullptr), properties(nullptr);
        const ProductCategory marlow = ProductCategories::loadProductCategory({ "DFG/USB2pro" }, "Industry");
        QVERIFY(CategoryPresets::apply(marlow, "Industry", &controller, &pin, &properties));
        // Category 5 is the row that disables the properties action; its pin entry is Unchanged,
        // so the pin action stays enabled.
        QVERIFY(!properties.isEnabled());
        QVERIFY(pin.isEnabled());
        const ProductCategory none = ProductCategories::loadProductCategory({}, "Industry");
        // With no device the category is -1: nothing is applied and no mark is left, so a device
        // plugged in later still gets its preset.
        QVERIFY(!CategoryPresets::apply(none, "Industry", &controller, &pin, &properties));
        QVERIFY(!AppSettings().contains(none.settingsGroup + "/initiated"));
        const ProductCategory orlen = ProductCategories::loadProductCategory({ "Telvaro 2.0MP Camera" }, "Industry");
        QVERIFY(!CategoryPresets::apply(orlen, "Industry", nullptr, &pin, &properties));   // still due
        // This succeeds only because the call without a controller left no mark. The preset for
        // 1/5 wants the pin disabled, so a null action has to be skipped.
        QVERIFY(CategoryPresets::apply(orlen, "Industry", &controller, nullptr, nullptr));
    }

    void languageChangeKeepsTheMark()
    {
        TestTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const ProductCategory translated = ProductCategories::loadProductCategory({ "Telvaro 2.0MP Camera" }, "Industry");
        QCOMPARE(translated.displayName, QString("Inspektion Orlen"));
        // The settings group keeps the source text whatever the language, and that is what lets
        // the mark survive a language change.
        QCOMPARE(translated.settingsGroup, QString("Orlen Inspection"));
        TrackController controller;
        QVERIFY(CategoryPresets::apply(translated, "Industry", &controller, nullptr, nullptr));
        QVERIFY(AppSettings().contains("Orlen Inspection/initiated"));
        QVERIFY(!AppSettings().contains("Inspektion Orlen/initiated"));
        QCoreApplication::removeTranslator(&translator);
        const ProductCategory english = ProductCategories::loadProductCategory({ "Telvaro 2.0MP Camera" }, "Industry");
        // The mark was made while the translated name was shown; it is found again in English, so
        // the preset is not applied twice.
        QVERIFY(!CategoryPresets::apply(english, "Industry", &controller, nullptr, nullptr));

        // an older file holding the mark only under the translated name
        AppSettings().remove("Orlen Inspection");
        // The remove() above took the whole group with its mark, so the translated group now holds
        // the only one.
        AppSettings().setValue("Inspektion Orlen/initiated", true);
        // The translator has to be in place before the category is loaded: the old mark is found
        // through the translated displayName.
        QCoreApplication::installTranslator(&translator);
        const ProductCategory again = ProductCategories::loadProductCategory({ "Telvaro 2.0MP Camera" }, "Industry");
        QVERIFY(CategoryPresets::isInitiated(again));
        QVERIFY(!CategoryPresets::apply(again, "Industry", &controller, nullptr, nullptr));
        QCoreApplication::removeTranslator(&translator);
    }
};

CORVANE_TEST_MAIN(TestProductCategories)
#include "tst_productcategories.moc"
