/*
 * Checks what the window takes from the settings at its start, what it writes back and how it
 * behaves with missing, stale or unwritable ones. A test puts its values into the sandboxed
 * settings first, then builds a window; readSettings loads them and AppInit completes the start.
 * Tests about loading alone stop after readSettings, the others use started(). saveProgState is
 * the way back, and its result is read through a new settings object. The user's magnifications
 * run through many of the tests: they follow the 14 presets in the window but are stored under
 * keys counted from 0.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "camerasdk/platform/PicturesFolder.h"
#include "framework/settings/AppSettings.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QDir>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>

namespace {
// Gives a window that has gone through the program's start order, settings before AppInit.
// Whatever a test wants to be read has to be stored before this call.
std::unique_ptr<MainWindow> started()
{
    auto window = std::make_unique<MainWindow>();
    window->readSettings();
    window->AppInit();
    return window;
}

QStringList allKeys(const QString& file)
{
    QSettings settings(file, QSettings::IniFormat);
    return settings.allKeys();
}

// Whether the camera folder's changes reach deleteMarlowFile (the connection is put back).
bool watcherConnected(MainWindow& window)
{
    // Qt has no public way to ask whether one particular connection exists, so the return value of
    // disconnect answers it.
    const bool connected = QObject::disconnect(window.cameraFolderWatcher, &QFileSystemWatcher::directoryChanged,
        &window, &MainWindow::deleteMarlowFile);
    // Put back only if it was there; otherwise the question itself would create the connection it
    // asks about.
    if (connected)
        QObject::connect(window.cameraFolderWatcher, &QFileSystemWatcher::directoryChanged, &window,
            &MainWindow::deleteMarlowFile);
    return connected;
}
}

class TestMainSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;

    // Uses a settings object that lasts for this one call, so none is held open when a window
    // starts reading.
    void store(const QString& key, const QVariant& value) { AppSettings().setValue(key, value); }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        // byDevice sets its own description over this one before it starts a window.
        simdevices::setDescription("");
    }

    void cleanup()
    {
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // A first start writes back exactly the defaults it needs.
    void firstStart()
    {
        MainWindow window;
        // AppInit is left out, so the keys found below are the ones readSettings writes by itself.
        window.readSettings();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString database = documents + "/CorvaneDatabase/";
        QVERIFY(QDir(database).exists());
        AppSettings settings;
        QStringList keys = settings.allKeys();
        // Sorted to match the expected list, in which "Capillaroscopy Perlan" precedes
        // "Capillaroscopy/" because a space sorts before a slash. The comparison is exact: a
        // further default written at the start fails here until it is listed.
        keys.sort();
        QStringList expected { "Capillaroscopy Perlan/databaseDir", "Capillaroscopy Perlan/genitals",
            "Capillaroscopy/databaseDir", "Database/dir", "Font&Color/Hide Text File",
            "Font&Color/Hide Warning Message", "Font&Color/Item Thickness", "Font&Color/Unit Type",
            "Industry/databaseDir", "XYZMeasurements/databaseDir" };
        QCOMPARE(keys, expected);
        QCOMPARE(settings.value("Font&Color/Item Thickness").toDouble(), 2.5);
        QCOMPARE(settings.value("Font&Color/Unit Type").toInt(), 0);
        QCOMPARE(settings.value("Font&Color/Hide Warning Message").toBool(), false);
        QCOMPARE(settings.value("Font&Color/Hide Text File").toBool(), true);
        QCOMPARE(settings.value("Capillaroscopy Perlan/genitals").toBool(), true);
        QCOMPARE(settings.value("Industry/databaseDir").toString(), database);
        QCOMPARE(window.databasePrefix, database);
        // Pictures go to the user's pictures folder, made for them; the key is not written back.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(pictures.startsWith(QDir::homePath() + "/"));
        QCOMPARE(window.destinationFolder, pictures + "/");
        QVERIFY(QDir(pictures).exists());
        // With no choice stored the first preset is in force, still uncalibrated: a factor of 1.0
        // in pixels.
        QCOMPARE(window.measureData.magIndex, 0);
        QCOMPARE(window.measureData.unit, QStringLiteral("pixels"));
        QCOMPARE(window.measureData.calibration, 1.0);
        QCOMPARE(window.measureData.penWidth, 2.5);
        QCOMPARE(window.measureData.textFont.pointSize(), 18);
        QCOMPARE(window.measureData.textBrush.color(), QColor(85, 0, 255));
        QCOMPARE(window.measureData.itemColor, QColor(255, 0, 0));
        QCOMPARE(window.measureData.overlayColor, QColor(Qt::darkGreen));
        QCOMPARE(window.magnificationGroup->actions().size(), 14);
        QCOMPARE(window.calibrationList->size(), 14);
        QCOMPARE(window.magnificationGroup->actions().at(13)->text(), QStringLiteral("Marlow Definition HM 100x"));
    }

    void savesTheUserMagnificationsFromKeyZero()
    {
        auto window = started();
        // Stored after the start, so the window does not know it. A save has to remove it, or a
        // fourth magnification would turn up at the next start.
        store("MagNames/3", "stale");
        for (const char* name : { "A", "B", "C" }) {
            QAction* action = window->magnificationGroup->addAction(name);
            // The size before the append is the index the new value is about to get: 14, 15 and 16
            // for the three. Data, calibration and unit have to be added together to keep the
            // lists in step.
            action->setData(window->calibrationList->size());
            window->calibrationList->append(0.5);
            window->unitList->append("mm");
        }
        QVERIFY(window->saveProgState());
        AppSettings settings;
        settings.beginGroup("MagNames");
        // Indices 14 to 16 become the keys 0 to 2, and the stale 3 is gone.
        QCOMPARE(settings.childKeys(), (QStringList { "0", "1", "2" }));
        QCOMPARE(settings.value("2").toString(), QStringLiteral("C"));
        settings.endGroup();
        QCOMPARE(settings.value("Calibrations/1").toDouble(), 0.5);
        QCOMPARE(settings.value("Units/0").toString(), QStringLiteral("mm"));
    }

    // A gap in the names keeps each value with its own name; the presets go in front.
    void storedMagnificationsKeepTheirValues()
    {
        store("MagNames/0", "First");
        // Key 1 is missing. In the window the gap closes, so key 2 lands at index 15, but it must
        // bring the calibration and unit stored under 2 with it.
        store("MagNames/2", "Third");
        store("Calibrations/0", 0.25);
        store("Calibrations/2", 0.75);
        store("Units/0", "mm");
        store("Units/2", "µm");
        MainWindow window;
        window.readSettings();
        window.setDefCalibration(1600);
        QCOMPARE(window.magnificationGroup->actions().size(), 16);
        QCOMPARE(window.magnificationGroup->actions().at(15)->text(), QStringLiteral("Third"));
        QCOMPARE(window.magnificationGroup->actions().at(15)->data().toInt(), 15);
        QCOMPARE(window.calibrationList->at(15), 0.75);
        QCOMPARE(window.unitList->at(15), QStringLiteral("µm"));
        // The presets get their values from the width: 650 / 1600 = 0.40625 for preset 6.
        QCOMPARE(window.calibrationList->at(6), 650.0 / 1600);
    }

    // Fifteen stored survive start-up, two default calibrations and a save; with an unknown
    // width too.
    void fifteenStoredSurvive()
    {
        for (int k = 0; k < 15; ++k) {
            store(QString("MagNames/%1").arg(k), QString("M%1").arg(k));
            // Each entry gets a value of its own, from 0.01 for M0 to 0.15 for M14, so that a
            // shift by one place would show.
            store(QString("Calibrations/%1").arg(k), 0.01 * (k + 1));
            store(QString("Units/%1").arg(k), "mm");
        }
        {
            // The window lives in this block only, so it is gone before the settings are read
            // back.
            auto window = started();
            // The repeated calls set the presets at the front of the lists again; the fifteen
            // entries from index 14 on must neither move nor be dropped.
            window->setDefCalibration(1600);
            window->setDefCalibration(2000);
            window->setDefCalibration(1024);
            QVERIFY(window->saveProgState());
        }
        AppSettings settings;
        for (int k = 0; k < 15; ++k) {
            QCOMPARE(settings.value(QString("MagNames/%1").arg(k)).toString(), QString("M%1").arg(k));
            QCOMPARE(settings.value(QString("Calibrations/%1").arg(k)).toDouble(), 0.01 * (k + 1));
        }
    }

    void defaultCalibrationAndChoice_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("ratio");
        // Unit type 0 is metric and 1 imperial. A width of 1280 gets the calibration of 1600,
        // which is 650 / 1600 = 0.40625.
        QTest::newRow("1600 metric") << 1600 << 0 << 6 << 0.40625 << "Calibration ratio: 0.40625 µm/pixels";
        QTest::newRow("1280 as 1600") << 1280 << 0 << 6 << 0.40625 << "Calibration ratio: 0.40625 µm/pixels";
        // The divisor for a width of 2592 is 2000: 0.138188976237 / 2000 is about 0.0000690945,
        // which the label shows with six significant digits.
        QTest::newRow("2592 imperial") << 2592 << 1 << 2 << 0.138188976237 / 2000
                                       << "Calibration ratio: 6.90945e-05 inch/pixels";
        // A width without known calibrations leaves the factor at 1.0, and the label says so in
        // words instead of showing a number.
        QTest::newRow("1024: nothing known") << 1024 << 0 << 6 << 1.0 << "Calibration ratio: Uncalibrated";
    }

    void defaultCalibrationAndChoice()
    {
        QFETCH(int, width);
        QFETCH(int, unitType);
        QFETCH(int, index);
        QFETCH(double, calibration);
        QFETCH(QString, ratio);
        // Stored before the start, so that it is in place when the calibrations are filled in.
        store("Unit Type", unitType);
        auto window = started();
        // Disabled by hand, so that the check below can tell a known width, which enables the
        // menu, from 1024, which leaves it as it was.
        window->ui->menuMagnifications->setEnabled(false);
        window->setDefCalibration(width);
        QCOMPARE(window->ui->menuMagnifications->isEnabled(), width != 1024);
        QAction* action = window->magnificationGroup->actions().at(index);
        // Setting the default calibrations does not touch the value in use; choosing the
        // magnification brings it into measureData.
        window->setMag(action);
        QCOMPARE(window->measureData.calibration, calibration);
        QCOMPARE(window->ratioLabel->text(), ratio);
        QCOMPARE(window->magnificationLabel->text(), "Magnification: " + action->text());
        QCOMPARE(window->measureData.magIndex, index);
        QCOMPARE(window->measureData.calibrated, width != 1024);
    }

    void unitConversionOfUserMagnifications()
    {
        store("MagNames/0", "user");
        store("Calibrations/0", 0.005);
        store("Units/0", "mm");
        store("Unit Type", 1);
        auto window = started();
        QCOMPARE(window->unitList->at(14), QStringLiteral("inch"));
        // The stored value is converted along with its unit: 0.005 mm * 0.0393700787 is about
        // 0.00019685 inch.
        QCOMPARE(window->calibrationList->at(14), 0.005 * 0.0393700787);
        // The presets have no length unit until a default calibration is set, so there is nothing
        // to convert.
        QCOMPARE(window->unitList->at(0), QStringLiteral("pixels"));
        QString unit = "mil";
        double value = 2;
        // Unit and value are changed in place through the pointers. "mil" is imperial already, so
        // with unit type 1 both stay as they are.
        MainWindow::checkUnitType(&unit, &value);
        QCOMPARE(unit, QStringLiteral("mil"));
        store("Unit Type", 0);
        MainWindow::checkUnitType(&unit, &value);
        QCOMPARE(unit, QStringLiteral("µm"));
        // With unit type 0 the same pair becomes metric: 2 mil * 25.400000025908 is about 50.8 µm.
        QCOMPARE(value, 2 * 25.400000025908);
    }

    void statusBarAndToolGroup()
    {
        auto window = started();
        QList<QWidget*> fields;
        for (QWidget* w : window->statusBar()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QFrame*>(w) || qobject_cast<QLabel*>(w))
                fields << w;
        QList<QWidget*> expected { window->instructionsLabel, window->imageModeLabel, window->cameraLabel,
            window->measurementLabel, window->zoomLabel, window->magnificationLabel, window->ratioLabel,
            window->resolutionLabel, window->progressBar };
        std::sort(fields.begin(), fields.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        window->resize(1400, 600);
        // The positions compared below mean something only once the window has been shown and laid
        // out.
        window->show();
        QCoreApplication::processEvents();
        QList<QWidget*> ordered = expected;
        // A copy sorted by x that equals the unsorted list proves the order from left to right on
        // the screen.
        std::sort(ordered.begin(), ordered.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        QCOMPARE(ordered, expected);
        // the start's live video chose the Select tool
        QCOMPARE(window->instructionsLabel->text(), QStringLiteral("Select an item by left mouse button."));
        QCOMPARE(window->progressBar->maximumHeight(), 15);
        const QList<QAction*> tools = window->toolGroup->actions();
        QCOMPARE(tools.size(), 15);
        QCOMPARE(tools.first(), window->ui->actionSelect);
        QCOMPARE(tools.at(2), window->ui->actionCalibrate);
        QCOMPARE(tools.last(), window->ui->actionCurve);
        QVERIFY(window->toolGroup->isExclusive());
        QCOMPARE(window->resultsTable()->columnCount(), 4);
        QCOMPARE(window->resultsTable()->horizontalHeaderItem(1)->text(), QStringLiteral("Physical quantity"));
        QVERIFY(window->measureData.saveFlag);
    }

    // The Database menu's module entries are told apart by their tips: tool tips in the menu,
    // and status tips in the instructions' room while the permanent fields stay in place.
    void moduleEntriesToldApart()
    {
        auto window = started();
        window->resize(1366, 740);
        window->show();
        QCoreApplication::processEvents();
        QVERIFY(window->ui->menuModules->toolTipsVisible());
        QSet<QString> tips;
        for (QAction* entry : { window->ui->actionCapillary, window->ui->actionDermatoscopy,
                 window->ui->actionInspection, window->ui->actionIndustry }) {
            // An action without a tool tip of its own offers its text instead, which would add
            // nothing to the entry.
            QVERIFY(entry->toolTip() != entry->text());
            // A set drops duplicates, so four tips left for four entries means that no two are
            // alike.
            tips << entry->toolTip();
        }
        QCOMPARE(tips.size(), 4);

        // Taken before the message appears, to show that the message does not push the permanent
        // fields aside.
        const QPoint fieldsAt = window->imageModeLabel->pos();
        // as an open menu does when the mouse rests on the entry: to the bar it came from
        window->ui->actionIndustry->showStatusText(window->menuBar());
        QCOMPARE(window->statusBar()->currentMessage(), window->ui->actionIndustry->statusTip());
        QCoreApplication::processEvents();
        QVERIFY(window->imageModeLabel->isVisible());
        QCOMPARE(window->imageModeLabel->pos(), fieldsAt);
        // The x of the first permanent field is the room the message has. The text must be
        // narrower than that to be read whole.
        QVERIFY(fieldsAt.x() > window->statusBar()->fontMetrics().horizontalAdvance(
                                   window->statusBar()->currentMessage()));
    }

    // A window stored on a larger screen, or one of the designed size (1441 px), comes back
    // whole on this one, title bar included, for when it is un-maximised.
    void normalGeometryLiesOnTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        // An invalid rectangle stands for nothing stored, so the window comes up in its designed
        // size.
        QTest::newRow("designed size") << QRect();
        QTest::newRow("stored on a larger screen") << QRect(300, 200, 1900, 1000);
    }
    void normalGeometryLiesOnTheScreen()
    {
        QFETCH(QRect, stored);
        if (stored.isValid()) {
            // The stored bytes come from a plain widget that is never shown; saveGeometry works
            // for it just as for a main window.
            QWidget before;
            before.setGeometry(stored);
            store("MainWindow/geometry", before.saveGeometry());
        }
        auto window = started();
        const QRect screen = window->screen()->availableGeometry();
        const QRect normal = window->geometry();
        // geometry() leaves out the frame. A top edge level with the screen's would put the title
        // bar off the screen, hence the strict comparison.
        QVERIFY2(screen.contains(normal) && normal.top() > screen.top(),
            qPrintable(QString("%1x%2+%3+%4").arg(normal.width()).arg(normal.height()).arg(normal.x()).arg(normal.y())));
    }

    void cameraFolderIsTheCameraLibrarysOne()
    {
        auto window = started();
        std::string pictures;
        // The expected path comes from the camera library itself, so the test fails if the window
        // and the library ever disagree about the folder.
        QVERIFY(camdriver::picturesFolder(pictures));
        QCOMPARE(window->cameraFolder, QString::fromStdString(pictures) + "/Telvaro/");
        QVERIFY(QDir(window->cameraFolder).exists());
        // The folder is watched without the trailing slash that cameraFolder carries.
        QVERIFY(window->cameraFolderWatcher->directories().contains(QString::fromStdString(pictures) + "/Telvaro"));
    }

    void byDevice_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("liveCompare");
        // No RK410 camera is attached here (no simulator): no live video to compare with.
        QTest::newRow("RK410") << "Telvaro 2.0MP Camera" << true << false << 1600 << false;
        QTest::newRow("portable 5MP") << "5MP Camera" << false << true << 2000 << true;
        QTest::newRow("no device") << "" << false << false << 0 << false;
    }

    void byDevice()
    {
        QFETCH(QString, devices);
        QFETCH(bool, watched);
        QFETCH(bool, record);
        QFETCH(int, width);
        QFETCH(bool, liveCompare);
        simdevices::setDescription(devices.toStdString());
        auto window = started();
        // The helper restores the connection, so the window goes on unchanged into the checks
        // below.
        QCOMPARE(watcherConnected(*window), watched);
        QCOMPARE(window->ui->actionRecord->isVisible(), record);
        QCOMPARE(window->defaultCalibrationWidth, width);
        // Live video runs from the start: comparing with it is offered at once.
        QCOMPARE(window->ui->actionLiveCompare->isEnabled(), liveCompare);
        // As Preferences -> OK does: the enabled functions do not bring "Record" back.
        window->updateEnabledFunctions();
        QCOMPARE(window->ui->actionRecord->isVisible(), record);
    }

    void staleIndicesDoNoHarm()
    {
        // An index of 99 lies beyond the 14 presets, so the first one is taken. The column widths
        // are valid and must still be read next to the bad values.
        store("Corvane/Current Mag", 99);
        store("MainWindow/unit", 99);
        store("MainWindow/columnTool", 40);
        store("MainWindow/columnValue", 60);
        auto window = started();
        QCOMPARE(window->measureData.magIndex, 0);
        QCOMPARE(window->columnWidths, (QList<int> { 40, 60 }));
        QCOMPARE(window->resultsTable()->columnWidth(1), 60);
        QVERIFY(window->magnificationGroup->actions().at(0)->isChecked());
    }

    void windowsDidLoadRunsOnceAfterTheLoopTurns()
    {
        // Started before the window is built, so that a call made too early, during the start
        // itself, would be counted.
        TraceRecorder trace;
        auto window = started();
        QCOMPARE(trace.count("MainWindow::windowsDidLoad"), 0);
        // The waiting turns the event loop, which is what lets the deferred call run.
        QTRY_COMPARE_WITH_TIMEOUT(trace.count("MainWindow::windowsDidLoad"), 1, 10000);
        // Leaves time for a second call to show up before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(trace.count("MainWindow::windowsDidLoad"), 1);
    }

    void deviceKeysStayWithoutAController()
    {
        auto window = started();
        window->killCamera();
        QVERIFY(!window->trackController);
        // Stored once the camera is gone, so the save below is what decides whether these values
        // survive.
        store("Device/Device Name", "Telvaro 2.0MP Camera");
        store("Device/Frame_Width", 1280);
        store("Device/Frame_Height", 960);
        // A name that differs from the stored one, so that an overwritten key would be noticed.
        window->deviceName = "Other";
        QVERIFY(window->saveProgState());
        AppSettings settings;
        QCOMPARE(settings.value("Device/Device Name").toString(), QStringLiteral("Telvaro 2.0MP Camera"));
        QCOMPARE(settings.value("Device/Frame_Width").toInt(), 1280);
        // The geometry shows that the save did run and left out just the device keys.
        QVERIFY(settings.contains("MainWindow/geometry"));
    }

    void exitOnAReadOnlySettingsFolder_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("stay") << int(QMessageBox::Cancel);
        QTest::newRow("close without them") << int(QMessageBox::Close);
    }
    // Settings that cannot be written at Exit are not lost without a word: the box says why,
    // and the user may close without them or stay; Exit once the folder takes writes again
    // stores them all.
    void exitOnAReadOnlySettingsFolder()
    {
        QFETCH(int, answer);
        // A read-only mount stops writing even for root, which folder permissions would not.
        // Declared before the window, the disk also outlives it.
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // Has an effect only on settings objects made from now on, so it has to come before the
        // window is built.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disk.path());
        auto window = started();
        // With nothing unsaved among the measurements, the settings are the one thing left to ask
        // about on closing.
        window->measureData.saveFlag = true;
        QVERIFY(window->saveProgState());
        const QString file = AppSettings().fileName();
        // Makes sure that the file really lies on the small disk; otherwise making that read-only
        // would test nothing.
        QVERIFY(file.startsWith(disk.path() + "/"));
        // A change made after the successful save, so that there is something new to write when
        // the disk refuses it.
        QAction* added = window->magnificationGroup->addAction("Added");
        added->setData(window->calibrationList->size());
        window->calibrationList->append(0.5);
        window->unitList->append("mm");
        QVERIFY(disk.makeReadOnly());

        prompts->answer(answer);
        QCloseEvent event;
        // Sent directly, the event is handled before the next line, and whether it was accepted
        // tells if the window agreed to close.
        QCoreApplication::sendEvent(window.get(), &event);
        QCOMPARE(event.isAccepted(), answer == QMessageBox::Close);
        QCOMPARE(prompts->count("warning"), 1);
        QCOMPARE(prompts->last("warning")->title, QStringLiteral("Settings not saved"));
        const QString told = prompts->last("warning")->text;
        QVERIFY2(told.contains(file) && told.contains("(it is read-only)"), qPrintable(told));
        // Closing gives up the change, so there is nothing further to check for this answer.
        if (answer == QMessageBox::Close)
            return;
        // The user stayed, so the change is still in the window, and the next close has to store
        // it.
        QVERIFY(disk.makeWritable());
        QCloseEvent again;
        QCoreApplication::sendEvent(window.get(), &again);
        QVERIFY(again.isAccepted());
        // Still the one warning from before: the second close went through without a box.
        QCOMPARE(prompts->count("warning"), 1);
        QSettings stored(file, QSettings::IniFormat);
        // The added magnification, index 14 in the window, is stored under key 0.
        QCOMPARE(stored.value("MagNames/0").toString(), QStringLiteral("Added"));
        QCOMPARE(stored.value("Calibrations/0").toDouble(), 0.5);
    }
};

CORVANE_TEST_MAIN(TestMainSettings)
#include "tst_mainsettings.moc"
