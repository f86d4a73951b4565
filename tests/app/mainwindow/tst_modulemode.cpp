/*
 * The tests move MainWindow between viewer mode and its four module kinds and check what changes
 * with it: docks, preferences page, tool bars, the picture shown, keys and the offer of an
 * unfinished recording. A test calls start() for a window, then open(), which registers a fake
 * factory and calls the window's own entry function; emitting mainOpenCase from the fake case
 * manager shows a case. The fakes record the calls they get and the trace recorder counts the
 * window's steps. checkDatabase() and moduleClosed() lead back to viewer mode. init() marks the
 * backups as offered beforehand, since the copy dialog would otherwise come before the case
 * manager.
 */
#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/recordings/UnfinishedRecordings.h"
#include "app/startup/Startup.h"
#include "capture/controller/TrackController.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/RecordingReference.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/GraphicsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/platform/AviReader.h"
#include "tests/platform/KilledRecording.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/PlatformKeys.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QDir>
#include <QImage>
#include <QTextEdit>
#include <QToolBar>

namespace {
// The module types cleanup() takes out of the registry, so that no fake factory reaches the next
// test.
const int Kinds[] = { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ };

// Opens a module through the window function that belongs to its type. XYZ is the default branch,
// so a new type needs a case of its own or it would open XYZ.
void trigger(MainWindow& window, int key)
{
    switch (key) {
    case ModuleType::Capillaroscopy:
        window.initCapilaryModule();
        break;
    case ModuleType::Combined:
        window.dermatoscopyFunc();
        break;
    case ModuleType::Industrial:
        window.industryFunc();
        break;
    default:
        window.XYZModuleFunc();
        break;
    }
}

// The weekly backups count as offered today, so openings show their case manager at once.
void offerBackupsToday()
{
    // The window keeps its real clock in these tests, so the real day is used. The count has to be
    // formed as the window forms it: 20 June 2024 gives 2024 * 365 + 6 * 30 + 20 = 738960.
    const QDate today = QDate::currentDate();
    AppSettings settings;
    for (const char* base : { "CorvaneData", "dermoDatabase", "industryDatabase", "XYZDatabase" })
        settings.setValue(QStringLiteral("database/") + base, today.year() * 365 + today.month() * 30 + today.day());
}

// The action right after `action` in the bar, and how often the bar holds it.
QAction* after(QToolBar* bar, QAction* action)
{
    // Gives null when the action is missing or is the last one: at index 4 of 5 actions, 4 + 1 < 5
    // is false. A wrong place then shows as a failed comparison and not as a read past the end.
    const QList<QAction*> actions = bar->actions();
    const int at = actions.indexOf(action);
    return at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
}
}

class TestModuleMode : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;

    // Builds and shows a window on the settings as they are now, so a test changes settings it
    // wants read at the start before calling this. Calling it again after a reset stands for the
    // next run of the program.
    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        window->show();
    }

    // The factory is registered first because the window looks for it while it opens the module.
    // No case is shown yet; that takes a mainOpenCase signal.
    FakeModuleFactory* open(int key)
    {
        FakeModuleFactory* factory = FakeModuleFactory::install(key);
        trigger(*window, key);
        return factory;
    }

private slots:
    void initTestCase() { Startup::installServices(); }

    void init()
    {
        simdevices::setDescription("");
        // Has to exist before offerBackupsToday() writes its settings, or they would go to the
        // user's own.
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        offerBackupsToday();
    }

    // The window is destroyed while the factories, prompts and settings it used are still there;
    // the sandbox goes after them.
    void cleanup()
    {
        window.reset();
        for (int key : Kinds)
            ModuleRegistry::instance().remove(key);
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void spaceInTheNotes_data()
    {
        QTest::addColumn<bool>("inNotes");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("switched");
        QTest::newRow("typed into the notes") << true << false << false;
        // Signed notes are read-only: the key types nothing there, yet it must not reach the live
        // picture either.
        QTest::newRow("on signed notes") << true << true << false;
        QTest::newRow("on the picture") << false << false << true;
    }

    // Space freezes or resumes the live picture, but typed into the notes it is text only.
    void spaceInTheNotes()
    {
        QFETCH(bool, inNotes);
        QFETCH(bool, readOnly);
        QFETCH(bool, switched);
        start();
        FakeModuleFactory* factory = open(ModuleType::Capillaroscopy);
        emit factory->caseManager->mainOpenCase(1);
        // Keyboard focus takes effect only in the active window, so setting it earlier could leave
        // the key without a receiver.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* notes = qobject_cast<QTextEdit*>(factory->module->notes);
        QVERIFY(notes && notes->isVisible());
        notes->setReadOnly(readOnly);
        (inNotes ? static_cast<QWidget*>(notes) : window->centralWidget())->setFocus();
        // Starts here so that switches made while the case was opened are not counted.
        TraceRecorder trace;
        PlatformKeys::press(window.get(), Qt::Key_Space, 1000);
        PlatformKeys::release(window.get(), Qt::Key_Space, 1100);
        QCOMPARE(trace.count("MainWindow::playPauseVideoSwitch"), switched ? 1 : 0);
        // The notes gain one space when they have the focus and can be edited; in the other two
        // rows they stay empty.
        QCOMPARE(notes->toPlainText(), inNotes && !readOnly ? QString(" ") : QString());
    }

    void showingCases_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("notes");
        QTest::newRow("capillaroscopy") << int(ModuleType::Capillaroscopy) << "  Capillaroscopy Halden Database  " << true;
        QTest::newRow("combined") << int(ModuleType::Combined) << "  Capillaroscopy Perlan Database  " << true;
        QTest::newRow("industrial") << int(ModuleType::Industrial) << "  Industry Database Add-On  " << false;
        QTest::newRow("XYZ") << int(ModuleType::XYZ) << "  XYZ Measurement Database  " << false;
    }

    // The first case switches docks and the preferences page; a later one only shows the case.
    void showingCases()
    {
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(bool, notes);
        start();
        FakeModuleFactory* factory = open(key);
        // Begun after the module opened, so a category line found below was written while the
        // first case was shown.
        TraceRecorder trace;
        emit factory->caseManager->mainOpenCase(5);

        FakeModule* module = factory->module;
        QCOMPARE(window->databaseDock->widget(), static_cast<QWidget*>(module));
        QCOMPARE(window->databaseDock->windowTitle(), title);
        // Gathers the docks in the order the window must hold them: database, notes where the
        // module has them, then the table.
        QList<QDockWidget*> expected { window->databaseDock };
        if (notes) {
            expected << window->notesDock;
            QCOMPARE(window->notesDock->widget(), module->notes);
            QCOMPARE(window->notesDock->windowTitle(), QString("  Notes  "));
        }
        expected << window->ui->dockWidgetTable;
        QCOMPARE(window->databaseDocks, expected);
        QCOMPARE(window->databaseMode, 1);
        for (QDockWidget* dock : expected) {
            QVERIFY(dock->isVisible());
            QCOMPARE(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        }
        // tabifiedDockWidgets() leaves out the dock it is asked about, so three docks in one group
        // give 2, and two give 1.
        QCOMPARE(window->tabifiedDockWidgets(window->databaseDock).size(), expected.size() - 1);
        QVERIFY(!window->ui->dockWidget_6->isVisible());
        // XYZ is also told that the video plays; the other kinds get the case alone.
        QStringList expectedCalls { "openCase 5" };
        if (key == ModuleType::XYZ)
            expectedCalls << "videoPlayed";
        QCOMPARE(module->calls, expectedCalls);

        QVERIFY(factory->preferences);
        QCOMPARE(window->preferences, factory->preferences.data());
        // Looks for a category update that ends with the module's group. Capillaroscopy is the one
        // kind for which none is expected.
        bool categoriesRead = false;
        for (const QString& line : trace.lines())
            categoriesRead |= line.startsWith("Preferences::updateCategories") && line.endsWith(window->moduleGroup);
        QCOMPARE(categoriesRead, key != ModuleType::Capillaroscopy);
        trace.clear();
        // Emits the page's signal to see that the window is connected to it exactly once: a second
        // connection would make the count 2.
        emit window->preferences->applyPreferences(QList<bool>({ false, false, false, false, false, false }));
        QCOMPARE(trace.count("MainWindow::applyPreferences"), 1);
        if (key == ModuleType::Combined) {
            // Called by name through the meta-object system, because this step concerns the
            // combined module's page alone.
            QVERIFY(QMetaObject::invokeMethod(window->preferences, "applyDermoPreferences", Qt::DirectConnection,
                Q_ARG(QList<bool>, QList<bool>({ false, false }))));
            QCOMPARE(trace.count("MainWindow::applyDermoPreferences"), 1);
        }

        module->calls.clear();
        emit factory->caseManager->mainOpenCase(6);
        // Compares the first call only, since a module may be told more after its case.
        QCOMPARE(module->calls.first(), QString("openCase 6"));
        // The page made for the first case is used again, and the docks keep their order.
        QCOMPARE(factory->calls.count("createPreferences"), 1);
        QCOMPARE(window->preferences, factory->preferences.data());
        QCOMPARE(window->databaseDocks, expected);
    }

    // A stored picture in the main view belongs to its case and examination: another case or
    // examination shown in the module brings the live picture back (nothing without a
    // device), and F11 stores what the camera shows. A picture kept for unsaved items is
    // not filed in the other one.
    void anotherCaseShowsTheLivePicture_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("leave");   // "case", "examination", "kept"
        QTest::addColumn<bool>("device");
        QTest::newRow("another case, capillaroscopy") << int(ModuleType::Capillaroscopy) << "case" << true;
        QTest::newRow("another case, combined") << int(ModuleType::Combined) << "case" << true;
        QTest::newRow("another case, industrial") << int(ModuleType::Industrial) << "case" << true;
        QTest::newRow("another case, XYZ") << int(ModuleType::XYZ) << "case" << true;
        QTest::newRow("another examination") << int(ModuleType::Industrial) << "examination" << true;
        QTest::newRow("unsaved items kept") << int(ModuleType::Capillaroscopy) << "kept" << true;
        QTest::newRow("no device") << int(ModuleType::XYZ) << "case" << false;
    }
    void anotherCaseShowsTheLivePicture()
    {
        QFETCH(int, key);
        QFETCH(QString, leave);
        QFETCH(bool, device);
        // Set before the window is built, so that it starts with or without a camera as the row
        // asks.
        simdevices::setDescription(device ? "5MP Camera" : "");
        start();
        FakeModuleFactory* factory = open(key);
        FakeModule* module = factory->module;
        module->folder = sandbox->path() + "/module/";
        QVERIFY(QDir().mkpath(module->folder));
        emit factory->caseManager->mainOpenCase(1);
        // The width stays small until the camera delivers, so this waits for real frames. Without
        // them a snapshot would have nothing to take.
        if (device)
            QTRY_VERIFY_WITH_TIMEOUT(window->trackController->getFrameWidth() > 10, 30000);
        // The size and colour are the test's own, so a stored picture can be told from a camera
        // frame by its size.
        QImage stored(64, 48, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        QVERIFY(stored.save(module->folder + "stored.png"));
        QVERIFY(QMetaObject::invokeMethod(module, "imageSelected", Q_ARG(QString, module->folder + "stored.png")));
        // Mode 2 is the stored picture in the main view; mode 0, checked further down, is the live
        // one.
        QCOMPARE(window->viewMode, 2);
        if (leave == "kept") {
            // Marks the picture as having unsaved items. The answer is queued before the question
            // comes, and Cancel keeps the picture in view although the other case is shown.
            window->measureData.saveFlag = false;   // a line drawn on it
            prompts->answer(int(QMessageBox::Cancel));
        }
        if (leave == "examination")
            emit module->examinationShown();
        else
            emit factory->caseManager->mainOpenCase(2);
        // Forgets what opening and switching did, so the files and messages below come from
        // snapFunc().
        module->savedFiles.clear();
        prompts->asked.clear();
        window->snapFunc();
        if (leave == "kept") {
            // The kept picture stays in view, but taking a picture files nothing and tells the
            // user why.
            QCOMPARE(window->viewMode, 2);
            QCOMPARE(prompts->last("information")->text,
                QString("The picture shown belongs to the case or examination shown before: it is not stored in this "
                        "one. Show the live picture to take a picture here."));
            QVERIFY(module->savedFiles.isEmpty());
            return;
        }
        QCOMPARE(window->viewMode, 0);
        // The mode is live here too, but without a camera there is nothing to store, and the user
        // is told so.
        if (!device) {
            QCOMPARE(prompts->last("information")->text, QString("There is no live image to capture!"));
            QVERIFY(module->savedFiles.isEmpty());
            return;
        }
        QCOMPARE(window->imageModeLabel->text(), QString("Live image"));
        // One snapshot hands two files to the module; the first holds the picture itself.
        QCOMPARE(module->savedFiles.size(), 2);
        const QImage snapped = QImage::fromData(module->savedFiles.first().second);
        // The camera's size and not 64 x 48 shows that the stored picture was not filed again.
        QCOMPARE(snapped.size(), QSize(window->trackController->getFrameWidth(), window->trackController->getFrameHeight()));
    }

    // Viewer mode again: without a module nothing is put back or closed, but the mode resets.
    void checkDatabaseInViewerMode()
    {
        start();
        // Leaves a module's group behind without a module, so the reset to the viewer's group can
        // be seen.
        window->moduleGroup = "Industry";
        Preferences* before = window->preferencesPage();
        // A QPointer turns null when the page is deleted; the bare pointer could not show that.
        QPointer<Preferences> watch(before);
        const QList<QAction*> measurements = window->ui->Measurements->actions();
        TraceRecorder trace;
        window->checkDatabase();

        QCOMPARE(trace.count("MainWindow::moduleClosed"), 0);
        // The page is replaced even though no module was open, and the new one is a plain viewer
        // page.
        QVERIFY(!watch);
        QVERIFY(!qobject_cast<FakePreferences*>(window->preferencesPage()));
        QCOMPARE(window->moduleGroup, QString("Corvane"));
        QCOMPARE(window->ui->Measurements->actions(), measurements);
        QCOMPARE(window->databaseMode, 0);
        const QList<QAction*> magnifications = window->magnificationGroup->actions();
        // Hides the entries 0, 3, 4 and 5 and shows 1, 2 and 6 to 13. For 4 the first part holds,
        // but 4 is neither below 3 nor above 5, so it is hidden.
        for (int i = 0; i < 14; ++i)
            QCOMPARE(magnifications.at(i)->isVisible(), i != 0 && (i < 3 || i > 5));
        QVERIFY(magnifications.at(9)->isChecked());
    }

    // Leaving the capillaroscopy module puts the trimmed actions back in their places, once each.
    void checkDatabaseRestoresToolBars()
    {
        start();
        FakeModuleFactory* factory = open(ModuleType::Capillaroscopy);
        emit factory->caseManager->mainOpenCase(1);
        // Confirms that opening the module trimmed the bar; otherwise the checks after
        // checkDatabase() would prove nothing.
        QVERIFY(!window->ui->Measurements->actions().contains(window->ui->actionPolygon));
        window->checkDatabase();

        QVERIFY(!factory->module);
        // The window must drop its pointers together with the objects, or a later call would use a
        // deleted module.
        QVERIFY(!window->module && !window->moduleDatabase && !window->caseManager);
        // Places are checked by neighbours: polygon, then the angle, then the circle. Restoring in
        // the wrong order would break the chain.
        QCOMPARE(after(window->ui->Measurements, window->ui->actionPolygon), window->ui->actionAngle3Points);
        QCOMPARE(after(window->ui->Measurements, window->ui->actionAngle3Points), window->ui->actionCircle3Points);
        QCOMPARE(after(window->ui->Edit, window->ui->actionCross), window->ui->actionRuler);
        QCOMPARE(after(window->ui->Edit, window->ui->actionGraticule), window->ui->actionAnnotationLine);
        QCOMPARE(after(window->ui->File, window->ui->actionCamera_Pin), window->ui->actionCamera_Properties);
        // An action put back although it was still there would be listed twice, which the
        // neighbour checks above would not notice.
        for (QToolBar* bar : { window->ui->Measurements, window->ui->Edit, window->ui->File }) {
            const QList<QAction*> actions = bar->actions();
            for (QAction* action : actions)
                QCOMPARE(actions.count(action), 1);
        }
        QVERIFY(window->ui->dockWidget_6->isVisible());
        QVERIFY(!window->databaseDock->isVisible());
        QVERIFY(!window->ui->actionCapillary->isEnabled());
    }

    // The database goes before the module, and the module flushes while it is still there.
    void moduleClosedOrder()
    {
        start();
        FakeModuleFactory* factory = open(ModuleType::Capillaroscopy);
        emit factory->caseManager->mainOpenCase(1);
        // Stands for the magnification in use, which closing has to store under the group of the
        // module before that group is reset.
        window->measureData.magIndex = 2;
        QStringList events;
        factory->caseManager->onDestroy = [&] { events << "caseManager deleted"; };
        // The signal is sent while the database is being destroyed, so its place in the list shows
        // when that happened.
        connect(factory->database, &QObject::destroyed, [&] { events << "database deleted"; });
        FakeModule* module = factory->module;
        QStringList moduleCalls;
        // Called while the module cleans up and again from its destructor. The calls are copied
        // each time, because the module no longer exists when they are compared.
        module->onTeardown = [&, factory, module](const QString& when) {
            // Both pointers must be null by now. If either object is still alive an extra event is
            // added, and the comparison of the order fails.
            if (factory->database || factory->caseManager)
                events << "module used the database";
            events << when;
            moduleCalls = module->calls;
        };
        window->moduleClosed();

        // Starts at the flush and leaves out the earlier calls; what follows it must be the
        // clean-up and nothing else.
        QCOMPARE(moduleCalls.mid(moduleCalls.indexOf("flushPendingWrites")),
            QStringList({ "flushPendingWrites", "cleanFiles" }));
        QCOMPARE(events, QStringList({ "caseManager deleted", "database deleted", "cleanFiles", "destructor" }));
        QCOMPARE(AppSettings().value("Capillaroscopy/Current Mag").toInt(), 2);
        QCOMPARE(window->moduleGroup, QString("Corvane"));
        QVERIFY(!window->module);
        window->moduleClosed();   // nothing left: skipped
    }

    void enabledFunctions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("snapShown");
        // Both rows switch off the same stored function, which belongs to the capillaroscopy
        // group, so the industrial module still shows the action.
        QTest::newRow("capillaroscopy") << int(ModuleType::Capillaroscopy) << false;
        QTest::newRow("industrial") << int(ModuleType::Industrial) << true;
    }

    // Each group's own keys decide; actions are hidden, never disabled.
    void enabledFunctions()
    {
        QFETCH(int, key);
        QFETCH(bool, snapShown);
        AppSettings().setValue("Capillaroscopy/Enabled Functions/File Functions/15", false);
        start();
        // Still visible in viewer mode: the stored value takes effect when the module of that
        // group opens.
        QVERIFY(window->ui->actionSnap->isVisible());
        open(key);
        QCOMPARE(window->ui->actionSnap->isVisible(), snapShown);
        QVERIFY(window->ui->actionLine->isVisible());
        // Shown again it is usable: hiding never disabled it.
        AppSettings().setValue("Capillaroscopy/Enabled Functions/File Functions/15", true);
        // A changed setting is not noticed by itself; this call reads the group's values again and
        // shows the action.
        window->updateEnabledFunctions();
        QVERIFY(window->ui->actionSnap->isVisible());
        QVERIFY(window->ui->actionSnap->isEnabled());
    }

    void dermoGrid_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<int>("step");
        // The calibrated rows come out at one millimetre a step: 1 / 0.01 = 100 in mm, 1000 / 0.5
        // = 2000 in µm, and about 0.03937 / 0.001 = 39.37, cut to 39, in inches.
        QTest::newRow("mm") << "mm" << 0.01 << true << 100;
        QTest::newRow("µm") << QString::fromUtf8("µm") << 0.5 << true << 2000;
        QTest::newRow("inch") << "inch" << 0.001 << true << 39;
        // One millimetre would be 1 / 1000 of a step here, which would become 0 as a whole number;
        // the smallest step is 1.
        QTest::newRow("coarse") << "mm" << 1000.0 << true << 1;
        QTest::newRow("pixels") << "pixels" << 1.0 << false << 10;
        QTest::newRow("uncalibrated mm") << "mm" << 0.5 << false << 200;
        // Nothing can be divided by a zero calibration, so the step is the same 10 as for pixels.
        QTest::newRow("zero calibration") << "mm" << 0.0 << true << 10;
    }

    // A positive whole step every time; twice in a row hides the grid again.
    void dermoGrid()
    {
        QFETCH(QString, unit);
        QFETCH(double, calibration);
        QFETCH(bool, calibrated);
        QFETCH(int, step);
        start();
        // Unit, calibration and flag are set directly, and the step is worked out from them when
        // dermoGrid() is called.
        window->measureData.unit = unit;
        window->measureData.calibration = calibration;
        window->measureData.calibrated = calibrated;
        window->dermoGrid();
        QCOMPARE(int(window->measureData.gridSize), step);
        QVERIFY(window->currentScene->isGridShown());
        QVERIFY(window->ui->actionGrid->isChecked());
        // The second call must clear both the grid in the scene and the check mark of its action,
        // or the two would disagree.
        window->dermoGrid();
        QVERIFY(!window->currentScene->isGridShown());
        QVERIFY(!window->ui->actionGrid->isChecked());
    }

    void aRecordingLeftUnfinishedIsOfferedInItsExamination_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("elsewhereFirst");   // the case opens on another examination
        QTest::newRow("filed") << int(QMessageBox::Yes) << false;
        QTest::newRow("not wanted") << int(QMessageBox::No) << false;
        QTest::newRow("offered once its examination is shown") << int(QMessageBox::Yes) << true;
    }
    // Killed while it recorded in a case, the program finishes the recording at its next
    // start and offers it for filing once its examination is shown again; filed or not
    // wanted, it is offered no more.
    void aRecordingLeftUnfinishedIsOfferedInItsExamination()
    {
        QFETCH(int, answer);
        QFETCH(bool, elsewhereFirst);
        // Names the examination, and is also part of what the offer is matched by.
        const QString recorded = "25-12-2026 10.15";
        const QString videos = sandbox->path() + "/Videos";
        QVERIFY(QDir().mkpath(videos));
        const QString path = videos + "/V25122026_101500.avi";
        // Needed twice, for the run that is killed and the one after it. The examination is set
        // afterwards but before the case is shown, because that is when it is asked for.
        const auto openModule = [&] {
            FakeModuleFactory* factory = FakeModuleFactory::install(ModuleType::Capillaroscopy);
            // Both runs name the same database file, as a waiting recording is looked up by it.
            factory->databaseFile = sandbox->path() + "/CorvaneData.dbb2";
            trigger(*window, ModuleType::Capillaroscopy);
            return factory;
        };
        start();
        FakeModuleFactory* factory = openModule();
        factory->module->examination = recorded;
        emit factory->caseManager->mainOpenCase(1);
        // What the window keeps as Record Video opens, then the recording the kill cut.
        UnfinishedRecordings::Session session { videos, QDateTime::currentDateTime(), factory->module->getName(),
            KeptTexts::databaseFile(window->moduleDatabase), 1, recorded };
        // Module, database, case 1 and examination are noted with the folder of the videos. The
        // second run has to show the same four, or the recording would not be offered.
        QVERIFY(UnfinishedRecordings::ofProfile().opened(session));
        QVERIFY(recordAvi(path, 32, 24, 3, false));
        // Dropping the window and the factory ends the first run. The sandbox stays, so the note
        // and the unfinished video are still on disk for the second.
        window.reset();
        ModuleRegistry::instance().remove(ModuleType::Capillaroscopy);

        start();
        // The file already declares its 3 frames before a module is open, so finishing it belongs
        // to the program's start and not to the offer.
        QCOMPARE(readAvi(path, false).declaredFrames, qint64(3));
        factory = openModule();
        FakeModule* module = factory->module;
        module->folder = sandbox->path() + "/module/";
        QVERIFY(QDir().mkpath(module->folder));
        module->examination = elsewhereFirst ? QString("24-12-2026 09.00") : recorded;
        prompts->asked.clear();
        // Queued before the case is shown, because the question is answered as soon as it appears.
        prompts->answer(answer);
        emit factory->caseManager->mainOpenCase(1);
        if (elsewhereFirst) {
            // An offer that must not come cannot be waited for, so it gets 100 ms of event loop in
            // which it could appear.
            QTest::qWait(100);
            QCOMPARE(prompts->count("question"), 0);
            module->examination = recorded;
            emit module->examinationShown();
        }
        // The question comes through the event loop and not within the signal, so the test waits
        // for it.
        QTRY_COMPARE(prompts->count("question"), 1);
        // The duration follows from the frames: 3 of them in 0.200 s are 15 a second. The folder
        // is named so that a recording not filed can still be found.
        QCOMPARE(prompts->last("question")->text,
            "The recording \"V25122026_101500.avi\" of this examination was not filed: the program ended while it was "
            "being recorded. It has been finished now, with 3 frame(s) (duration 00:00.200).\n\nFile it into this "
            "examination? Otherwise it stays in the folder \"" + videos + "\" only.");
        const bool filed = answer == int(QMessageBox::Yes);
        // A refusal files nothing. With Yes the module gets the name of the video together with
        // the reference made from its path.
        QCOMPARE(module->savedFiles.size(), filed ? 1 : 0);
        if (filed)
            QCOMPARE(module->savedFiles.first(), qMakePair(QString("V25122026_101500.avi"), RecordingReference::of(path)));
        // The note is gone after either answer, which is what keeps the offer from coming back.
        QVERIFY(UnfinishedRecordings::ofProfile()
                    .waitingFor(session.module, session.database, 1, recorded)
                    .isEmpty());
        // Shows the same examination once more; the count stays at the one question already asked.
        emit module->examinationShown();
        QTest::qWait(100);
        QCOMPARE(prompts->count("question"), 1);
    }

    // Show/Hide Database switches the sets and wakes the XYZ instrument when it shows them.
    void showHideDatabase()
    {
        start();
        FakeModuleFactory* factory = open(ModuleType::XYZ);
        emit factory->caseManager->mainOpenCase(3);
        // The case was just shown, so the first call hides the database docks and brings back the
        // viewer's.
        window->showHideDatabaseFunc();
        QVERIFY(window->databaseDock->isHidden());
        QVERIFY(window->ui->dockWidget_6->isVisible());
        QCOMPARE(window->databaseMode, 0);
        // Cleared between the two calls, so the single resume recorded below comes from showing
        // the database again.
        factory->module->calls.clear();
        window->showHideDatabaseFunc();
        QVERIFY(window->databaseDock->isVisible());
        QCOMPARE(window->databaseMode, 1);
        QCOMPARE(factory->module->calls, QStringList { "resumeSerial" });
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file.
CORVANE_TEST_MAIN(TestModuleMode)
#include "tst_modulemode.moc"
