/*
 * Drives a real MainWindow through changes of its preferences and checks which parts of it react.
 * A typical test starts the window on its own settings, writes a setting and calls
 * applyPreferences() with six flags that say what changed; the flags carry no values, so the new
 * value has to come from the settings. A TraceRecorder made just before the call shows which
 * methods ran and in what order, and fake modules list the calls they received. The restart tests
 * run the application's event loop and judge by its exit code.
 */
#include "app/ModuleRegistry.h"
#include "app/startup/Startup.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Preferences.h"
#include "framework/ui/ElidedLabel.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

namespace {
// One flag for each kind of change. The tests below use 1 for the unit type, 2 for the picture
// list and 5 for the language.
const QList<bool> Nothing { false, false, false, false, false, false };

// Works on a copy, so Nothing stays all false. The index has to be 0 to 5, as changed[index] does
// not grow the list.
QList<bool> only(int index)
{
    QList<bool> changed = Nothing;
    changed[index] = true;
    return changed;
}
}

// Applying the preferences to the running window, and the restart for a new language.
class TestApplyPreferences : public QObject
{
    Q_OBJECT

private:
    // The window is made after the sandbox and the prompts and goes before them, so it finds both
    // during its whole life.
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;

    // Brings the window up in a fixed order: the simulated devices are described before it is
    // built, the settings are read before AppInit(), and the camera starts last. With an empty
    // description no camera is started.
    void start(const std::string& devices = "")
    {
        simdevices::setDescription(devices);
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        if (!devices.empty()) {
            window->deviceIndex = 0;
            window->restartCamera();
        }
        // Questions asked during the start are forgotten, so a test counts its own only.
        prompts->asked.clear();
    }

    // Adds a magnification behind those already there, as a user's own one. The group,
    // calibrationList and unitList are matched by position, so each of them gets exactly one new
    // entry. The window has to exist already, as it becomes the action's parent and deletes it in
    // the end.
    QAction* userMagnification(const QString& name, double calibration, const QString& unit)
    {
        auto* action = new QAction(name, window.get());
        action->setCheckable(true);
        // The size is taken before the action is added and so is its own index: with 14 actions in
        // the group, the new one gets 14.
        action->setData(window->magnificationGroup->actions().size());
        window->magnificationGroup->addAction(action);
        window->calibrationList->append(calibration);
        window->unitList->append(unit);
        return action;
    }

    // Runs the application's event loop around the action: its result, or -1 when nothing
    // ended it.
    static int loopResult(const std::function<void()>& action)
    {
        // Both timers are tied to this object. When the action ends the loop itself, guard is
        // destroyed on return and the waiting 200 ms timer dies with it; otherwise it could end a
        // later loop with -1.
        QObject guard;
        // Starts the action from inside the running loop, because an exit() called before exec()
        // would have no loop to end.
        QTimer::singleShot(0, &guard, [&] {
            action();
            // The time counts from the end of the action, which leaves 200 ms for whatever it has
            // queued to end the loop with its own code.
            QTimer::singleShot(200, &guard, [] { QCoreApplication::exit(-1); });
        });
        return QApplication::exec();
    }

private slots:
    void initTestCase() { Startup::installServices(); }

    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }

    // QtTest calls this after each row, also after a failed one. The window goes first, while the
    // prompts and settings it may still use exist. The registry outlives the window, so a factory
    // installed by combinedModule() is taken out here and does not reach the next test.
    void cleanup()
    {
        window.reset();
        ModuleRegistry::instance().remove(ModuleType::Combined);
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // Nothing changed: the calibration copied and the enabled functions read again only.
    void nothingChanged()
    {
        start();
        window->measureData.calibration = 0.25;
        window->measureData.previousCalibration = 0.5;
        window->measureData.penWidth = 3;
        // The pen width is changed in the settings but not announced by a flag, so the window has
        // to keep its 3. The switched-off function in the next line has no flag either, yet is
        // expected to take effect.
        AppSettings().setValue("Font&Color/Item Thickness", 7.0);
        AppSettings().setValue("Corvane/Enabled Functions/Measurement Functions/1", false);
        TraceRecorder trace;
        window->applyPreferences(Nothing);
        QCOMPARE(window->measureData.previousCalibration, 0.25);
        QVERIFY(!window->ui->actionLine->isVisible());
        QCOMPARE(window->measureData.penWidth, 3.0);
        // No other recorded method of the window may run, which is how an unneeded redraw or
        // reload would show.
        QCOMPARE(trace.windowMethods(), QStringList({ "MainWindow::applyPreferences" }));
    }

    void switchedOffTool_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("putDown");
        QTest::newRow("the current tool") << "Measurement Functions/5" << true;
        QTest::newRow("another tool") << "Measurement Functions/1" << false;
        QTest::newRow("panning") << "File Functions/7" << false;
    }

    // A tool switched off while it is the current one is put down for Select; switching off
    // another leaves the current one in hand.
    void switchedOffTool()
    {
        QFETCH(QString, key);
        QFETCH(bool, putDown);
        start();
        window->ui->actionPolygon->trigger();
        QVERIFY(window->ui->actionPolygon->isChecked());
        // Kept for the rows in which the tool stays in hand: the mode then has to be this one, and
        // 0, the mode of Select, when it is put down.
        const int polygon = window->measureData.mode;
        AppSettings().setValue("Corvane/Enabled Functions/" + key, false);
        window->applyPreferences(Nothing);
        QCOMPARE(window->ui->actionSelect->isChecked(), putDown);
        QCOMPARE(window->measureData.mode, putDown ? 0 : polygon);
    }

    void unitType_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("live view") << "live" << true;
        QTest::newRow("picture without results file") << "file" << true;
        QTest::newRow("picture with results file") << "file with results" << false;
    }

    // Metric to imperial: user magnifications and the calibration in force converted, the
    // drawn values recomputed, the magnifications offered as they were before (in live view
    // and for a picture without results file).
    void unitType()
    {
        QFETCH(QString, shown);
        QFETCH(bool, offered);
        const bool live = shown == "live";
        start(live ? "Generic Webcam" : "");
        userMagnification("user 5", 0.005, "mm");
        QAction* current = userMagnification("user 2", 0.002, "mm");
        current->setChecked(true);
        // Checking the action does not apply it; setMag() is called by hand to make it the
        // magnification in force.
        window->setMag(current);
        QTemporaryDir folder;
        if (!live) {
            const QString picture = folder.filePath("picture.jpg");
            QVERIFY(QImage(64, 48, QImage::Format_RGB32).save(picture));
            if (shown == "file with results") {
                // A text file beside the picture with the same base name is its results file. It
                // brings a calibration of its own, and the magnifications are then not offered.
                QFile results(folder.filePath("picture.txt"));
                QVERIFY(results.open(QIODevice::WriteOnly));
                results.write("Image Name:\tpicture\n\nDevice:\tx\nResolution:\t64x48\n"
                              "Magnification:\tNo Magnification\nCalibration:\t0.002\tmm\n\nComments:\n");
            }
            window->changeImage(picture);
        }
        QCOMPARE(window->viewMode, live ? 0 : 2);
        QCOMPARE(window->ui->menuMagnifications->isEnabled(), offered);
        // Set again after the picture is loaded, so that the three rows convert from the same
        // 0.002 mm per pixel.
        window->measureData.calibration = 0.002;
        window->measureData.unit = "mm";
        // A rectangle of 0.5 x 0.3 mm entered before.
        AppSettings().setValue("Rectangle/Width", 0.5);
        AppSettings().setValue("Rectangle/Height", 0.3);
        window->rectangleWidth = 0.5;
        window->rectangleHeight = 0.3;

        // The flag below says only that the unit type changed; which one is now chosen is stored
        // here.
        AppSettings().setValue("Unit Type", 1);
        TraceRecorder trace;
        window->applyPreferences(only(1));
        // Two magnifications were added, so size - 2 is the first, "user 5": 0.005 mm *
        // 0.0393700787 = 0.0001968503935 inch.
        const int user = window->calibrationList->size() - 2;
        QCOMPARE(window->calibrationList->at(user), 0.0001968503935);
        QCOMPARE(window->unitList->at(user), QStringLiteral("inch"));
        QCOMPARE(window->measureData.calibration, 0.002 * 0.0393700787);
        QCOMPARE(window->measureData.unit, QStringLiteral("inch"));
        QCOMPARE(window->measureData.unitType, 1);
        QCOMPARE(window->measureData.previousCalibration, window->measureData.calibration);
        // The two ways exclude each other: live view applies the current magnification again,
        // while a picture has its drawn values recomputed.
        QCOMPARE(trace.count("MainWindow::setMag"), live ? 1 : 0);
        QCOMPARE(trace.count("MeasurementsScene::calibrateValues"), live ? 0 : 1);
        QCOMPARE(window->magnificationGroup->isEnabled(), offered);
        QCOMPARE(window->ui->menuMagnifications->isEnabled(), offered);
        QCOMPARE(window->ratioLabel->text(),
            "Calibration ratio: " + QString::number(window->measureData.calibration, 'g', 6) + " inch/pixels");
        // The size is kept twice, in the settings and in the window, and both have to be converted
        // once: 0.5 mm becomes 0.01968503935 inch, 0.3 mm becomes 0.01181102361 inch.
        QCOMPARE(AppSettings().value("Rectangle/Width").toDouble(), 0.5 * 0.0393700787);
        QCOMPARE(AppSettings().value("Rectangle/Height").toDouble(), 0.3 * 0.0393700787);
        QCOMPARE(window->rectangleWidth, 0.5 * 0.0393700787);
    }

    void pictureList()
    {
        start();
        window->show();
        TraceRecorder trace;
        window->applyPreferences(only(2));
        QCOMPARE(trace.count("MainWindow::getTreePath"), 1);

        auto* module = new FakeCapillaroscopyModule;
        window->module = module;
        window->databaseDock->show();
        // Drops the first reload from the record, so the 0 below speaks for the second call alone:
        // with the module and its dock shown, the module reloads the pictures instead of the
        // window.
        trace.clear();
        window->applyPreferences(only(2));
        QCOMPARE(trace.count("MainWindow::getTreePath"), 0);
        QCOMPARE(module->calls, QStringList({ "reloadPicFolder" }));
    }

    void xyzUnitType()
    {
        start();
        auto* module = new FakeXYZModule;
        window->module = module;
        // The module is told about the unit type even when no flag is set, so it must cope with
        // being told an unchanged one.
        window->applyPreferences(Nothing);
        QCOMPARE(module->calls, QStringList({ "updateUnitType" }));
    }

    // The combined module's page: the genitals choice redraws, a new database folder
    // reopens the module, once the page that asked (deleted by the reopening) is done.
    void combinedModule()
    {
        start();
        // The first flag stands for the genitals choice, the second for the database folder.
        window->applyDermoPreferences({ true, true });   // no module: nothing
        FakeModuleFactory* factory = FakeModuleFactory::install(ModuleType::Combined);
        window->dermatoscopyFunc();
        emit factory->caseManager->mainOpenCase(12);
        // QPointers turn null when their object is deleted, which is how the test sees the old
        // module and page go without touching freed memory.
        QPointer<FakeModule> first = factory->module;
        auto* page = qobject_cast<FakeCombinedPreferences*>(window->preferences);
        QVERIFY(first && page);

        AppSettings().setValue("Capillaroscopy Perlan/genitals", false);
        emit page->applyDermoPreferences({ true, false });
        QCOMPARE(first->calls.last(), QStringLiteral("setFilter 2 0"));

        QPointer<Preferences> asking = page;
        TraceRecorder trace;
        emit page->applyDermoPreferences({ false, true });
        // The page is still in the middle of its own signals, with applyPreferences and accept()
        // to follow, so the reopening has to wait until it is done. Deleting it at once would
        // leave the next two lines on a dead object.
        QVERIFY(asking);
        emit page->applyPreferences(Nothing);
        page->accept();
        QTRY_VERIFY(first.isNull());
        QVERIFY(asking.isNull());
        QCOMPARE(factory->calls.count("createModule"), 2);
        const QStringList order = trace.windowMethods();
        // Needed beside the comparison below, because indexOf() gives -1 for a missing entry and
        // -1 would pass as earlier.
        QVERIFY(order.indexOf("MainWindow::checkDatabase") >= 0);
        QVERIFY(order.indexOf("MainWindow::checkDatabase") < order.indexOf("MainWindow::dermatoscopyFunc"));
    }

    void preferencesDialog()
    {
        start();
        // Made at its first opening, not with the window.
        QVERIFY(!window->preferences);
        QDialog* shown = nullptr;
        bool categoriesEnabled = false;
        // The handler runs in place of the user while the dialog is open, so the state of the
        // categories box is noted here and checked after the dialog has closed.
        prompts->onDialog([&](QDialog* dialog) {
            shown = dialog;
            categoriesEnabled = window->preferences->categoriesBox()->isEnabled();
            return int(QDialog::Rejected);
        });
        window->ui->actionPreferences->trigger();
        QCOMPARE(prompts->count("dialog"), 1);
        QVERIFY(shown);
        QCOMPARE(shown, window->preferences);
        QVERIFY(categoriesEnabled);
    }

    void restart_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("result");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("camera running") << "Generic Webcam" << QVariant("Deutsch") << false << 10 << QVariant(3);
        QTest::newRow("no camera") << "" << QVariant("Svenska") << false << 10 << QVariant(4);
        // The language is stored although the close is cancelled, so 3 is expected with no
        // restart. In the next row no language was chosen and the key stays absent, which reads as
        // an invalid QVariant.
        QTest::newRow("unsaved, close cancelled") << "Generic Webcam" << QVariant("Deutsch") << true << -1
                                                  << QVariant(3);
        QTest::newRow("language cancelled") << "Generic Webcam" << QVariant() << false << -1 << QVariant();
    }

    // The restart goes through the normal close: this run's settings written, then the
    // camera released, then the loop ends with 10; a cancelled close restarts nothing.
    void restart()
    {
        QFETCH(QString, devices);
        QFETCH(QVariant, language);
        QFETCH(bool, unsaved);
        QFETCH(int, result);
        QFETCH(QVariant, stored);
        start(devices.toStdString());
        window->show();
        window->measureData.saveFlag = !unsaved;
        prompts->answer(language);
        TraceRecorder trace;
        QCOMPARE(loopResult([&] { window->setLanguage(); }), result);

        QCOMPARE(AppSettings().value("Language/Select Language"), stored);
        QCOMPARE(prompts->last("getItem")->title, QStringLiteral("Language"));
        QCOMPARE(prompts->last("getItem")->text,
            QStringLiteral("Select Language (Requires Restart to Apply Changes):"));
        const bool restarted = result == 10;
        QCOMPARE(window->isVisible(), !restarted);
        // The geometry is written when the window really closes, so the key tells a normal close
        // from a loop that was merely ended.
        QCOMPARE(AppSettings().contains("MainWindow/geometry"), restarted);
        if (!devices.isEmpty())
            QCOMPARE(window->trackController == nullptr, restarted);
        if (restarted && !devices.isEmpty()) {
            const QStringList order = trace.windowMethods();
            QVERIFY(order.indexOf("MainWindow::saveProgState") < order.indexOf("MainWindow::killCamera"));
        }
    }

    // The preference's own language entry restarts too, once the dialog is done.
    void languageEntryRestarts()
    {
        start();
        window->show();
        // The flag is enough: the test neither stores a language nor answers a question, and the
        // loop still ends with 10.
        QCOMPARE(loopResult([&] { window->applyPreferences(only(5)); }), 10);
        QVERIFY(!window->isVisible());
    }
};

CORVANE_TEST_MAIN(TestApplyPreferences)
#include "tst_applypreferences.moc"
