/*
 * Drives the opening of application modules through a real MainWindow while fake factories, fake
 * prompts and sandboxed settings stand in for its surroundings. A test starts the window, installs
 * a FakeModuleFactory for one kind and then opens that kind, usually through its menu entry. What
 * happened is read back from the factory's recorded calls, the prompt counters, the trace lines
 * and the window's own fields. Settings and the device description must be in place before
 * start(), because the window is built and initialised there. A TraceRecorder is created after
 * start(), so start-up work stays out of the lines it is asked about.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/startup/Startup.h"
#include "framework/files/CopyWidget.h"
#include "framework/settings/AppSettings.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/ModuleEntries.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QProgressBar>
#include <QTabBar>
#include <QToolBar>

namespace {
// cleanup() unregisters by walking this list, so a kind left out here would keep its factory
// registered into the next test.
const int Kinds[] = { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ };

// Opens a kind the way a user does. QAction::trigger() does nothing on a disabled action, so this
// works only while the kind's entry is enabled.
void trigger(MainWindow& window, int key)
{
    moduleEntry(window, key)->trigger();
}

// The weekly backups count as offered today, so openings show their case manager at once.
void offerBackupsToday()
{
    const QDate today = QDate::currentDate();
    AppSettings settings;
    // Years count as 365 days and months as 30, so the result is a rough day number and not a
    // calendar one: 15 March 2024 gives 738760 + 90 + 15 = 738865. One entry is written for every
    // kind's database, so the same preparation serves whichever kind a test opens.
    for (const char* base : { "CorvaneData", "dermoDatabase", "industryDatabase", "XYZDatabase" })
        settings.setValue(QStringLiteral("database/") + base, today.year() * 365 + today.month() * 30 + today.day());
}

// The opening as a string: each step's letter, followed by the lower-case letter of the
// work it is seen to do (a factory call or a window method).
QString observedSteps(const QStringList& lines)
{
    // Pairs the first word of a trace line with the letter of the step expected to cause it. The
    // lower-case letter matches that step's capital, so "Jj" reads as step J creating the
    // database, and a letter after the wrong capital shows work done in the wrong step.
    const QList<QPair<QString, QChar>> effects { { "FakeModuleFactory::createDatabase", 'j' },
        { "FakeModuleFactory::createCaseManager", 'k' }, { "FakeModuleFactory::createModule", 'm' },
        { "MainWindow::decryptDatabase", 'g' }, { "MainWindow::onlyShowCalibrations", 'e' },
        { "MainWindow::disableModules", 'l' }, { "MainWindow::backupDatabase", 'n' } };
    QString steps;
    for (const QString& line : lines) {
        // A step line ends in its letter, so "MainWindow::openModule step J" adds "J". Its first
        // word is not among the effects, so the inner loop adds nothing more for it.
        if (line.startsWith("MainWindow::openModule step "))
            steps += line.right(1);
        // Comparing the whole first word keeps arguments later in the line from mattering. The
        // endsWith() test folds direct repeats, so two disableModules lines in a row after step L
        // still give "Ll"; a repeat after some other letter would be added again and fail the
        // comparison.
        for (const auto& effect : effects)
            if (line.section(' ', 0, 0) == effect.first && !steps.endsWith(effect.second))
                steps += effect.second;
    }
    return steps;
}
}

// Every test function, and every data row of it, runs between its own init() and cleanup(), so no
// window, prompt count or setting carries over. The window is not built in init(), because some
// tests change settings or the device description first and then call start() themselves.
class TestModuleOpening : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;

    // The title of the dock in front among the tabbed docks of the folder tree.
    QString frontTab() const
    {
        // Qt makes the tab bars for tabbed docks itself and gives no direct access to them, so the
        // right one is found by looking for a tab titled like dockWidget_6. The answer is the
        // title of that bar's current tab, or an empty string when the dock is not tabbed.
        for (QTabBar* bar : window->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == window->ui->dockWidget_6->windowTitle())
                    return bar->tabText(bar->currentIndex());
        return QString();
    }

    // Settings are read before AppInit() runs, and the tests rely on both having finished before
    // they install a factory or open a kind.
    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
    }

private slots:
    // Runs once, ahead of all tests and therefore before the first window exists.
    void initTestCase() { Startup::installServices(); }

    void init()
    {
        simdevices::setDescription("");
        // The sandbox has to exist before offerBackupsToday() writes, and before any window reads
        // settings.
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        offerBackupsToday();
    }

    void cleanup()
    {
        // The window goes first, so that whatever it does while being destroyed still finds the
        // factories, the fake prompts and the sandboxed settings in place. Resetting an empty
        // pointer is harmless, so this also works for a test that failed before start().
        window.reset();
        for (int key : Kinds)
            ModuleRegistry::instance().remove(key);
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void stepOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("steps");
        QTest::newRow("capillaroscopy") << int(ModuleType::Capillaroscopy) << "ABCDEeFGgHIJjKkLlMmNn";
        QTest::newRow("combined") << int(ModuleType::Combined) << "BCDIEeHFGgJjKkLlMmNn";
        QTest::newRow("industrial") << int(ModuleType::Industrial) << "BFGgDIEeJjKkLlMmNn";
        QTest::newRow("XYZ") << int(ModuleType::XYZ) << "BFGgDEeIJjKkLlMmNn";
    }

    // Each kind runs its steps in its own order, and the case manager is run modally at the end.
    void stepOrder()
    {
        QFETCH(int, key);
        QFETCH(QString, steps);
        start();
        FakeModuleFactory* factory = FakeModuleFactory::install(key);
        TraceRecorder trace;
        trigger(*window, key);

        QCOMPARE(observedSteps(trace.lines()), steps);
        // The parentheses around the braced list are needed: the preprocessor does not group by
        // braces and would split the macro's arguments at the commas.
        QCOMPARE(factory->calls, QStringList({ "createDatabase", "createCaseManager", "createModule" }));
        QVERIFY(window->module == factory->module.data());
        QVERIFY(window->moduleDatabase == factory->database.data());
        QVERIFY(window->caseManager == factory->caseManager.data());
        QCOMPARE(prompts->count("dialog"), 1);
        QVERIFY(trace.connectWarnings().isEmpty());
        // The loop covers the opened kind too, so its own entry is disabled as well. That is why
        // sameModuleAndMissingFactory() repeats an opening by calling the window's method and not
        // through the entry.
        for (int other : Kinds)
            QVERIFY(!moduleEntry(*window, other)->isEnabled());
    }

    void wiring_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("receivers");
        // setLoading is seen on the progress bar (it is not traced).
        const QStringList common { "MainWindow::changeImage", "MainWindow::saveAsFunc", "MainWindow::saveAudioAs",
            "setLoading" };
        // Added to the common four for the two capillaroscopy kinds. The list lengths matter as
        // much as the names, since wiring() compares them with the number of signals emitted: 9
        // for capillaroscopy, 10 for combined, 4 for industrial and 8 for XYZ.
        const QStringList clinical { "MainWindow::changeLabelM", "MainWindow::putMeasurementInTable",
            "MainWindow::saveVideoAs", "MainWindow::openRecord", "MainWindow::claheFunc" };
        QTest::newRow("capillaroscopy") << int(ModuleType::Capillaroscopy) << common + clinical;
        QTest::newRow("combined") << int(ModuleType::Combined) << common + clinical + QStringList { "MainWindow::dermoGrid" };
        QTest::newRow("industrial") << int(ModuleType::Industrial) << common;
        QTest::newRow("XYZ") << int(ModuleType::XYZ)
                             << common + QStringList { "MainWindow::saveXYZValuesToFile", "MainWindow::playVideo",
                                    "MainWindow::enableCross", "MainWindow::enableCircle" };
    }

    // Every signal the kind has reaches its slot, and nothing else is connected; the case
    // manager's signals reach the kind's open-case slot, the deletion guard and the module.
    void wiring()
    {
        QFETCH(int, key);
        QFETCH(QStringList, receivers);
        start();
        FakeModuleFactory* factory = FakeModuleFactory::install(key);
        TraceRecorder trace;
        trigger(*window, key);
        QVERIFY(trace.connectWarnings().isEmpty());
        FakeModule* module = factory->module;
        QVERIFY(module);

        const QMetaObject* meta = module->metaObject();
        int emitted = 0;
        // Starting at methodOffset() leaves out what the class inherits, such as
        // QObject::destroyed, which must not be emitted by hand on a living object.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray name = method.name();
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            // Signals with a string argument get a path inside the sandbox, so a slot that writes
            // a file there leaves nothing outside it.
            const QString temporary = sandbox->path() + "/values.txt";
            // Stays false when a signal's first parameter has a type not handled below, so adding
            // such a signal fails the test by name until a branch is written for it. Direct
            // connection makes the emission happen inside invoke(), before the trace is read.
            bool ok = false;
            if (method.parameterCount() == 0)
                ok = method.invoke(module, Qt::DirectConnection);
            else if (method.parameterType(0) == QMetaType::QImage)
                ok = method.invoke(module, Qt::DirectConnection, Q_ARG(QImage, picture));
            else if (method.parameterType(0) == QMetaType::QByteArray)
                ok = method.invoke(module, Qt::DirectConnection, Q_ARG(QByteArray, QByteArray()));
            else if (method.parameterType(0) == QMetaType::QString)
                ok = method.invoke(module, Qt::DirectConnection, Q_ARG(QString, temporary));
            else if (method.parameterType(0) == QMetaType::Int)
                ok = method.invoke(module, Qt::DirectConnection, Q_ARG(int, 5));
            else if (method.parameterType(0) == QMetaType::Bool)
                ok = method.invoke(module, Qt::DirectConnection, Q_ARG(bool, false));
            QVERIFY2(ok, name.constData());
            ++emitted;
        }
        // Holds the signals to one per listed receiver: a new signal without an entry in
        // wiring_data() fails here even if it is connected.
        QCOMPARE(emitted, receivers.size());
        const QStringList entered = trace.windowMethods();
        for (const QString& slot : receivers)
            QVERIFY2(slot == "setLoading" || entered.contains(slot), qPrintable(slot));
        // The 5 is the value sent above with the integer signals, so finding it on the bar shows
        // that setLoading was reached.
        QCOMPARE(window->progressBar->value(), 5);

        const QString openSlot = key == ModuleType::Capillaroscopy ? "MainWindow::openCapiModule"
            : key == ModuleType::Combined                          ? "MainWindow::openDermoModule"
            : key == ModuleType::Industrial                        ? "MainWindow::openIndustryModule"
                                                                   : "MainWindow::openXYZModule";
        // Drops the lines from the module's signals, so that first() below can only be the slot
        // that mainOpenCase entered.
        trace.clear();
        emit factory->caseManager->mainOpenCase(12);
        emit factory->caseManager->deleteACase(99);
        QCOMPARE(trace.windowMethods().first(), openSlot);
        QVERIFY(trace.windowMethods().contains("MainWindow::deleteACase"));

        // An edited record reaches the module when it is the open case.
        module->currentCase = 12;
        // Case 7 is not the open one and must be dropped, while 12 matches currentCase and is
        // passed on. Comparing the whole filtered list catches both a missing 12 and a stray 7.
        emit factory->caseManager->caseEdited(7);
        emit factory->caseManager->caseEdited(12);
        QCOMPARE(module->calls.filter("caseEdited"), QStringList { "caseEdited 12" });
    }

    void categories_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rewritten");
        // A null string means nothing is stored at all, which differs from the stored word
        // "Category". Both lead to the defaults for the capillaroscopy kinds, while XYZ must leave
        // even that word alone.
        QTest::newRow("capillaroscopy, none") << int(ModuleType::Capillaroscopy) << QString() << true;
        QTest::newRow("capillaroscopy, the word") << int(ModuleType::Capillaroscopy) << "Category" << true;
        QTest::newRow("capillaroscopy, own names") << int(ModuleType::Capillaroscopy) << "Loops" << false;
        QTest::newRow("combined, none") << int(ModuleType::Combined) << QString() << true;
        QTest::newRow("combined, the word") << int(ModuleType::Combined) << "Category" << true;
        QTest::newRow("combined, own names") << int(ModuleType::Combined) << "Loops" << false;
        QTest::newRow("industrial") << int(ModuleType::Industrial) << QString() << false;
        QTest::newRow("XYZ") << int(ModuleType::XYZ) << "Category" << false;
    }

    // The six defaults replace nothing the user named.
    void categories()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        QFETCH(bool, rewritten);
        const QString group = key == ModuleType::Capillaroscopy ? "Capillaroscopy"
            : key == ModuleType::Combined                       ? "Capillaroscopy Perlan"
            : key == ModuleType::Industrial                     ? "Industry"
                                                                : "XYZMeasurements";
        // Writes entries 0 and 3 only, leaving gaps that show whether the defaults were filled in.
        // The block ends the AppSettings object before the window starts and reads the values.
        if (!stored.isNull()) {
            AppSettings settings;
            settings.setValue(group + "/Category/0", stored);
            settings.setValue(group + "/Category/3", "Kept");
        }
        start();
        FakeModuleFactory::install(key);
        trigger(*window, key);

        const AppSettings settings;
        const QStringList defaults { "Capillary", "Giant Capillary", "Enlarged Loop", "Hemorrhage", "Ramification",
            "Disorganisation" };
        if (rewritten) {
            // Entry 0 decides for the whole set. With "Category" stored there, all six are
            // replaced, so entry 3 changes from "Kept" to "Hemorrhage".
            for (int i = 0; i < 6; ++i)
                QCOMPARE(settings.value(group + QString("/Category/%1").arg(i)).toString(), defaults.at(i));
        } else {
            QCOMPARE(settings.value(group + "/Category/0").toString(), stored);
            QCOMPARE(settings.value(group + "/Category/3").toString(), stored.isNull() ? QString() : QString("Kept"));
            // Entry 1 was never written, so its absence shows that the gaps were not filled with
            // defaults either.
            QVERIFY(!settings.contains(group + "/Category/1"));
        }
    }

    // The same kind again only shows its case manager; without a factory nothing changes.
    void sameModuleAndMissingFactory()
    {
        start();
        TraceRecorder trace;
        // No factory is registered yet, so the opening has to stop before it changes the group,
        // the action texts or the database, and the entry stays enabled for another try.
        window->initCapilaryModule();
        QVERIFY(trace.lines().contains("MainWindow::openModule module not available 0"));
        QVERIFY(window->ui->actionCapillary->isEnabled());
        QCOMPARE(window->moduleGroup, QString("Corvane"));
        QCOMPARE(window->ui->actionNewCase->text(), QString("New Case"));
        QVERIFY(!window->moduleDatabase);

        FakeModuleFactory* factory = FakeModuleFactory::install(ModuleType::Capillaroscopy);
        window->initCapilaryModule();
        QCOMPARE(prompts->count("dialog"), 1);
        window->initCapilaryModule();
        // The three calls come from the first opening: database, case manager and module. The
        // second adds none of them; it calls open on the existing case manager, and the count of
        // modal dialogs stays at 1.
        QCOMPARE(factory->calls.size(), 3);
        QCOMPARE(factory->caseManager->calls, QStringList { "open" });
        QCOMPARE(prompts->count("dialog"), 1);

        // Another kind never replaces the open one.
        FakeModuleFactory* xyz = FakeModuleFactory::install(ModuleType::XYZ);
        window->XYZModuleFunc();
        QVERIFY(xyz->calls.isEmpty());
        QCOMPARE(window->moduleGroup, QString("Capillaroscopy"));
    }

    // The Database menu offers the four kinds apart, each naming the database it opens.
    void databaseMenuOffersEveryModule()
    {
        start();
        const QList<QAction*> entries = window->ui->menuModules->actions();
        QStringList texts;
        for (int key : Kinds) {
            QAction* entry = moduleEntry(*window, key);
            QVERIFY(entries.contains(entry));
            QVERIFY(entry->isEnabled());
            QVERIFY(!texts.contains(entry->text()));
            texts << entry->text();
        }
        // The action names do not follow the kinds: actionInspection carries the industry database
        // and actionIndustry the XYZ one. Tests reach entries through moduleEntry() by key, which
        // avoids mixing them up.
        QCOMPARE(window->ui->actionInspection->statusTip(), QString("Industry Database Add-On"));
        QCOMPARE(window->ui->actionIndustry->statusTip(), QString("XYZ Measurement Database"));
        QCOMPARE(window->ui->actionCapillary->statusTip(), QString("Capillaroscopy Halden Database"));
        QCOMPARE(window->ui->actionDermatoscopy->statusTip(), QString("Capillaroscopy Perlan Database"));
    }

    // Without a module "New Case" and "Open Case Manager" have nothing to act on: they are
    // disabled and say why, and come alive with the module's case manager.
    void caseActionsWaitForAModule()
    {
        start();
        for (QAction* action : { window->ui->actionNewCase, window->ui->actionCaseManager }) {
            QVERIFY(!action->isEnabled());
            QVERIFY(!action->toolTip().isEmpty());
        }
        FakeModuleFactory* factory = FakeModuleFactory::install(ModuleType::Industrial);
        trigger(*window, ModuleType::Industrial);
        QVERIFY(window->ui->actionNewCase->isEnabled());
        QVERIFY(window->ui->actionCaseManager->isEnabled());
        window->ui->actionNewCase->trigger();
        // A disabled action would not have fired, so the recorded call shows both that the action
        // is live and that it is connected to the case manager.
        QVERIFY(factory->caseManager->calls.contains("newCase"));
        // After checkDatabase() the window has to be back to offering neither action.
        window->checkDatabase();
        QVERIFY(!window->ui->actionNewCase->isEnabled());
        QVERIFY(!window->ui->actionCaseManager->isEnabled());
    }

    void databaseThatDoesNotOpen_data()
    {
        QTest::addColumn<int>("key");
        for (int key : Kinds)
            QTest::newRow(qPrintable(QString::number(key))) << key;
    }

    // A database that does not open leaves nothing half-open: no backup offer of it, no
    // empty case manager, the window back in viewer mode with the module entries usable and
    // the magnification chosen before still in force.
    void databaseThatDoesNotOpen()
    {
        QFETCH(int, key);
        // Removes the backup dates written in init(), so no entry says that a backup was already
        // offered today. It also means any "database/" key found later was written during this
        // test.
        AppSettings().clear();
        // Replaces the empty description from init() and has to come before start(), so the window
        // already sees this device when it initialises.
        simdevices::setDescription("Generic Webcam");
        start();
        QAction* chosen = window->magnificationGroup->actions().at(2);
        chosen->trigger();
        const QString ratio = window->ratioLabel->text();
        const double calibration = window->measureData.calibration;
        // Guards the test itself: the chosen magnification must have given a real unit, or
        // comparing the calibration before and after would prove little.
        QVERIFY2(window->measureData.unit != "pixels", qPrintable(ratio));
        FakeModuleFactory* factory = FakeModuleFactory::install(key);
        // Must be set before the trigger, as the database is created during the opening.
        factory->databaseOpens = false;
        trigger(*window, key);

        // The case manager is created before the failure takes effect, but createModule is never
        // reached. Two objects therefore have to be cleaned up, which the next checks confirm from
        // the window's side and from the factory's.
        QCOMPARE(factory->calls, QStringList({ "createDatabase", "createCaseManager" }));
        QVERIFY(!window->module && !window->moduleDatabase && !window->caseManager);
        QVERIFY(!factory->database && !factory->caseManager);
        QCOMPARE(window->getModuleType(), 7);
        QCOMPARE(window->moduleGroup, QString("Corvane"));
        QCOMPARE(prompts->count("dialog"), 0);
        // Another folder is offered; declined, the window stays in viewer mode.
        QCOMPARE(prompts->count("question"), 1);
        QCOMPARE(prompts->count("getExistingDirectory"), 0);
        QVERIFY(!window->copyWidget->isVisible());
        QVERIFY(AppSettings().allKeys().filter("database/").isEmpty());
        QVERIFY(moduleEntry(*window, key)->isEnabled());
        QVERIFY(!window->ui->actionNewCase->isEnabled());
        QCOMPARE(window->ui->actionNewCase->text(), QString("New Case"));
        QVERIFY(window->ui->Measurements->actions().contains(window->ui->actionPolygon));
        QVERIFY(window->ui->File->actions().contains(window->ui->actionCamera_Pin));

        // The opening may change the magnification on its way, so the checked action, the index,
        // the calibration and both labels are compared one by one; a partly restored state would
        // fail on one of them.
        QCOMPARE(window->magnificationGroup->checkedAction(), chosen);
        QCOMPARE(window->measureData.magIndex, 2);
        QCOMPARE(window->measureData.calibration, calibration);
        QCOMPARE(window->ratioLabel->text(), ratio);
        QCOMPARE(window->magnificationLabel->text(), QString("Magnification: Predefined 100x"));
        for (QAction* magnification : window->magnificationGroup->actions())
            QVERIFY2(magnification->isVisible(), qPrintable(magnification->text()));
        // The folder tree in front of the results, as at start-up.
        QCOMPARE(frontTab(), window->ui->dockWidget_6->windowTitle());
    }

    void descriptorEffects_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("newCase");
        QTest::addColumn<QString>("caseManager");
        QTest::addColumn<QList<int>>("presets");
        QTest::addColumn<bool>("trimmed");
        QTest::addColumn<QString>("folder");
        // The trailing spaces are part of the expected text: three for capillaroscopy, two for
        // combined and industrial, one for XYZ, and none while no module is open. The preset
        // numbers are positions in magnificationGroup, and an empty folder means that the kind
        // gets no temporary folder.
        QTest::newRow("capillaroscopy") << int(ModuleType::Capillaroscopy) << "New Case   " << "Case Manager   "
                                        << QList<int> { 0, 1, 2 } << true << "Capillaroscopy";
        QTest::newRow("combined") << int(ModuleType::Combined) << "New Case  " << "Case Manager  "
                                  << QList<int> { 0, 1, 2, 3, 4, 5 } << true << QString();
        QTest::newRow("industrial") << int(ModuleType::Industrial) << "New Case  " << "Case Manager  "
                                    << QList<int> { 6, 7, 8, 9, 10, 11, 12, 13 } << false << "Industry";
        QTest::newRow("XYZ") << int(ModuleType::XYZ) << "New Case " << "Case Manager " << QList<int> { 10, 11 }
                             << false << "XYZMeasurements";
    }

    void descriptorEffects()
    {
        QFETCH(int, key);
        QFETCH(QString, newCase);
        QFETCH(QString, caseManager);
        QFETCH(QList<int>, presets);
        QFETCH(bool, trimmed);
        QFETCH(QString, folder);
        start();
        FakeModuleFactory* factory = FakeModuleFactory::install(key);
        trigger(*window, key);

        QCOMPARE(window->ui->actionNewCase->text(), newCase);
        QCOMPARE(window->ui->actionCaseManager->text(), caseManager);
        const QList<QAction*> magnifications = window->magnificationGroup->actions();
        // Checks all 14 presets both ways, so one left visible by mistake fails just like one that
        // is missing. For XYZ only positions 10 and 11 may show.
        for (int i = 0; i < 14; ++i)
            QCOMPARE(magnifications.at(i)->isVisible(), presets.contains(i));
        // A trimmed kind has these actions taken out of the menus and not merely disabled, so the
        // menu's action list is examined.
        QCOMPARE(window->ui->Measurements->actions().contains(window->ui->actionPolygon), !trimmed);
        QCOMPARE(window->ui->Measurements->actions().contains(window->ui->actionAngle3Points), !trimmed);
        QCOMPARE(window->ui->File->actions().contains(window->ui->actionCamera_Pin), !trimmed);

        // The cast is needed because QCOMPARE wants the same type on both sides. The two checks
        // after it compare addresses: the factory is handed the window's own scene and measurement
        // members, not copies, so the context must not be used once the window is gone.
        QCOMPARE(factory->context.window, static_cast<QWidget*>(window.get()));
        QCOMPARE(factory->context.currentScene, &window->currentScene);
        QCOMPARE(factory->context.record, &window->measureData);
        QCOMPARE(factory->context.group, window->moduleGroup);
        if (folder.isEmpty())
            QVERIFY(factory->context.tempFolder.isEmpty());
        else
            QVERIFY2(factory->context.tempFolder.endsWith("/" + folder + "/"), qPrintable(factory->context.tempFolder));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the .moc include
// has to stay below it, where the full class is known.
CORVANE_TEST_MAIN(TestModuleOpening)
#include "tst_moduleopening.moc"
