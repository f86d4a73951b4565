#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "capture/recording/HostWindow.h"
#include "capture/recording/RecordWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/files/CopyWidget.h"
#include "framework/settings/AppSettings.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/scene/GraphicsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/platform/AviReader.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/PlatformKeys.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTableWidget>

// Snapshots into modules, the camera button, recordings and media copies.
class TestSnapshots : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;
    QString folder;
    qint64 elapsed = 0;   // what the window waited, on the injected clock

    // withTree: the folder tree too, as the program makes it; withFolder false: as on a
    // fresh profile, whose stored folder names none.
    void start(bool withTree = false, bool withFolder = true)
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        if (withFolder)
            window->destinationFolder = folder;
        if (withTree)
            window->generateTree();
        elapsed = 0;
        const QDateTime base(QDate(2014, 3, 5), QTime(14, 22, 33, 517));
        window->currentTime = [this, base] { return base.addMSecs(elapsed); };
        window->wait = [this](int ms) { elapsed += ms; };
        prompts->asked.clear();   // start-up's device questions
    }

    // A still picture with one results row.
    void still()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::white);
        window->changeLabel(picture);
        window->resultsTable()->setRowCount(1);
        for (int c = 0; c < 4; ++c)
            window->resultsTable()->setItem(0, c, new QTableWidgetItem(c == 2 ? "1.5" : "x"));
    }

    FakeModule* openModule(FakeModule* module, bool dockShown = true)
    {
        module->folder = folder + "module/";
        QDir().mkpath(module->folder);
        window->module = module;
        window->show();
        window->databaseDock->setVisible(dockShown);
        return module;
    }

    QStringList pictures(const QString& where) const
    {
        return QDir(where).entryList({ "*.jpg" }, QDir::Files, QDir::Name);
    }

    // The number the simulated device draws into the top row of the live picture.
    uint32_t liveFrameNumber() const
    {
        const QImage shown = window->videoView->getFreezedImage().convertToFormat(QImage::Format_RGB888);
        return shown.isNull() ? 0 : simdevices::readFrameNumber(shown.constScanLine(0), shown.width(), 3);
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        folder = sandbox->path() + "/pictures/";
        QDir().mkpath(folder);
    }

    void cleanup()
    {
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void namesAndPlaces_data()
    {
        QTest::addColumn<int>("type");   // -1: no module
        QTest::addColumn<bool>("dockShown");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("inModule");
        QTest::newRow("viewer") << -1 << false << "2014-03-05-T142233517" << false;
        QTest::newRow("capillaroscopy shown") << 0 << true << "JD R2-A 05-03-2014 14.22.33" << true;
        QTest::newRow("industrial shown") << 3 << true << "2014-03-05-T142233517" << true;
        QTest::newRow("capillaroscopy hidden") << 0 << false << "2014-03-05-T142233517" << false;
    }

    void namesAndPlaces()
    {
        QFETCH(int, type);
        QFETCH(bool, dockShown);
        QFETCH(QString, base);
        QFETCH(bool, inModule);
        start();
        still();
        FakeModule* module = type < 0 ? nullptr : openModule(new FakeModule(type), dockShown);
        window->snapFunc();
        const QString where = inModule ? module->folder : folder;
        QCOMPARE(pictures(where), QStringList { base + ".jpg" });
        QVERIFY(readAll(where + base + ".txt").startsWith("Image Name:\t" + base.toUtf8() + "\r\n"));
        if (!module)
            return;
        if (!inModule) {
            QCOMPARE(module->calls, QStringList());
            return;
        }
        // The picture and its results go to the module in one hand-over: both or neither.
        QCOMPARE(module->calls,
            (QStringList { "saveFiles " + base + ".jpg " + base + ".txt",
                "removeFolderThumbnail " + where + base + ".jpg" }));
        QCOMPARE(QImage::fromData(module->savedFiles.at(0).second, "JPG").size(), QSize(64, 48));
        QCOMPARE(module->savedFiles.at(1).second, readAll(where + base + ".txt"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("dockShown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("pictureCount");
        QTest::newRow("signed, dock shown")
            << true << "Current examination is signed,\n therefore it cannot be changed" << 0;
        QTest::newRow("signed, dock hidden: saved as in the viewer") << false << "" << 1;
    }

    void refusals()
    {
        QFETCH(bool, dockShown);
        QFETCH(QString, message);
        QFETCH(int, pictureCount);
        start();
        still();
        FakeModule* module = openModule(new FakeIndustrialModule, dockShown);
        module->signedExamination = true;
        window->snapFunc();
        QCOMPARE(prompts->count("information"), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(prompts->last("information")->text, message);
        QCOMPARE(pictures(folder).size(), pictureCount);
        QCOMPARE(pictures(module->folder), QStringList());
        QVERIFY(module->savedFiles.isEmpty());
    }

    // A still picture is saved with its items, but without the selection's highlight.
    void stillSnapshotDrawsItemsAndDropsTheSelection()
    {
        start();
        still();
        GraphicsScene* scene = window->currentScene;
        auto* line = new LineMeasurement(QPen(Qt::red, 6), QFont(), QBrush(Qt::red), 1, scene);
        line->startDraw(QPointF(4, 24));
        line->draw(QPointF(60, 24));
        line->endDraw(QPointF(60, 24));
        scene->items.append(line);
        scene->selectedItems.append(line);
        window->snapFunc();
        QVERIFY(scene->selectedItems.isEmpty());
        const QImage saved(folder + "2014-03-05-T142233517.jpg");
        const QColor middle = saved.pixelColor(32, 24);
        QVERIFY2(middle.red() > 180 && middle.green() < 100, qPrintable(middle.name()));
    }

    // Whole-second names: a second snapshot in the same second waits for the next one.
    void sameSecondGetsTheNextSecond()
    {
        start();
        still();
        FakeModule* module = openModule(new FakeCapillaroscopyModule);
        window->snapFunc();
        window->snapFunc();
        QCOMPARE(pictures(module->folder),
            (QStringList { "JD R2-A 05-03-2014 14.22.33.jpg", "JD R2-A 05-03-2014 14.22.34.jpg" }));
        QCOMPARE(module->savedFiles.size(), 4);
        QCOMPARE(module->savedFiles.at(2).first, QStringLiteral("JD R2-A 05-03-2014 14.22.34.jpg"));
        QCOMPARE(elapsed, qint64(483));
    }

    // A name the examination keeps at another finger or mole is taken too.
    void nameKeptElsewhereGetsTheNextSecond()
    {
        start();
        still();
        FakeModule* module = openModule(new FakeCombinedModule);
        StoredName elsewhere;
        elsewhere.elsewhere = QStringLiteral("a mole of the Front Body Map");
        module->stored.insert("JD R2-A 05-03-2014 14.22.33.jpg", elsewhere);
        window->snapFunc();
        QCOMPARE(pictures(module->folder), QStringList{"JD R2-A 05-03-2014 14.22.34.jpg"});
    }

    // A key held down gives one snapshot, however X11 and Qt report its repeats.
    void heldF11TakesOneSnapshot_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<int>("snapshots");
        QTest::newRow("held, repeats flagged") << 1 << true << 1;
        QTest::newRow("held, repeats unflagged") << 1 << false << 1;
        QTest::newRow("held twice") << 2 << false << 2;
    }

    void heldF11TakesOneSnapshot()
    {
        QFETCH(int, presses);
        QFETCH(bool, flagged);
        QFETCH(int, snapshots);
        start(true);   // each snapshot takes the folder from the tree again
        still();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ulong at = 1000;
        for (int i = 0; i < presses; ++i)
            at = PlatformKeys::hold(window.get(), Qt::Key_F11, at + 300, 6, flagged);
        QCOMPARE(pictures(folder).size(), snapshots);
    }

    // With no folder chosen, the snapshot offers the destination folder's chooser and is
    // taken into the folder chosen there.
    void snapshotWithoutFolderOffersTheChooser_data()
    {
        QTest::addColumn<QVariant>("answer");   // to the offer
        QTest::addColumn<QVariant>("chosen");   // in the chooser; invalid: not asked
        QTest::addColumn<int>("snapshots");
        QTest::newRow("a folder chosen") << QVariant(int(QMessageBox::Yes)) << QVariant("chosen") << 1;
        QTest::newRow("the chooser cancelled") << QVariant(int(QMessageBox::Yes)) << QVariant("") << 0;
        QTest::newRow("the offer declined") << QVariant(int(QMessageBox::No)) << QVariant() << 0;
    }

    void snapshotWithoutFolderOffersTheChooser()
    {
        QFETCH(QVariant, answer);
        QFETCH(QVariant, chosen);
        QFETCH(int, snapshots);
        const QString target = sandbox->path() + "/chosen";
        QDir().mkpath(target);
        // No folder chosen, as an earlier run stored it.
        AppSettings().setValue("MainWindow/folder", "/");
        start(true, false);
        QCOMPARE(window->destinationFolder, QStringLiteral("/"));
        still();
        prompts->answer(answer);
        if (chosen.isValid())
            prompts->answer(chosen.toString().isEmpty() ? QString() : target);
        window->snapFunc();
        QCOMPARE(prompts->count("question"), 1);
        QCOMPARE(prompts->last("question")->title, QStringLiteral("Set Destination Folder"));
        QCOMPARE(prompts->last("question")->text,
            QStringLiteral("No destination folder is chosen for the pictures.\nDo you want to choose one now?"));
        QCOMPARE(prompts->count("getExistingDirectory"), chosen.isValid() ? 1 : 0);
        QCOMPARE(pictures(target).size(), snapshots);
        QCOMPARE(QDir(target).entryList({ "*.txt" }, QDir::Files).size(), snapshots);
        if (snapshots)
            QCOMPARE(window->destinationFolder, target + "/");
    }

    void cameraButton_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("cameraIsDestination");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("snapshots");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("attempts");
        const QStringList two { "P0305142233.jpg", "P0305142234.jpg", "holiday.jpg" };
        QTest::newRow("two camera files, a user's picture")
            << two << false << true << false << 1 << QStringList { "holiday.jpg" } << 2;
        QTest::newRow("a user's picture only")
            << QStringList { "holiday.jpg" } << false << true << false << 0 << QStringList { "holiday.jpg" } << 0;
        QTest::newRow("camera folder as destination")
            << QStringList { "P0305142233.jpg" } << true << true << false << 0
            << QStringList { "P0305142233.jpg" } << 0;
        QTest::newRow("a file that stays locked")
            << QStringList { "P0305142233.jpg" } << false << false << false << 1
            << QStringList { "P0305142233.jpg" } << 11;
        QTest::newRow("a pass already running")
            << QStringList { "P0305142233.jpg" } << false << true << true << 0
            << QStringList { "P0305142233.jpg" } << 0;
    }

    void cameraButton()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, cameraIsDestination);
        QFETCH(bool, removable);
        QFETCH(bool, busy);
        QFETCH(int, snapshots);
        QFETCH(QStringList, left);
        QFETCH(int, attempts);
        start();
        still();
        const QString camera = sandbox->path() + "/camera/";
        QDir().mkpath(camera);
        for (const QString& name : files)
            writeFile(camera + name);
        window->cameraFolder = camera;
        if (cameraIsDestination)
            window->destinationFolder = camera;
        window->cameraButtonBusy = busy;
        int tries = 0;
        window->removeFile = [&](const QString& path) {
            ++tries;
            return removable && QFile::remove(path);
        };
        window->deleteMarlowFile(camera);
        QCOMPARE(tries, attempts);
        QCOMPARE(QDir(camera).entryList(QDir::Files), left);
        QCOMPARE(pictures(folder).size(), cameraIsDestination ? 0 : snapshots);
        QCOMPARE(prompts->count("warning"), cameraIsDestination ? 1 : 0);
        if (cameraIsDestination) {
            QCOMPARE(prompts->last("warning")->title, QStringLiteral("Temporary File Path"));
            QCOMPARE(prompts->last("warning")->text,
                QStringLiteral("The selected folder is used by Corvane for saving images temporary, it is highly "
                               "recommended to select another directory."));
        }
        QCOMPARE(window->cameraButtonBusy, busy);
    }

    void recordingDone_data()
    {
        QTest::addColumn<bool>("moduleOpen");
        QTest::addColumn<bool>("examinationSigned");
        QTest::addColumn<bool>("filed");
        QTest::newRow("module shown") << true << false << true;
        QTest::newRow("signed") << true << true << false;
        QTest::newRow("dock hidden") << false << false << false;
    }

    // A recording is filed as a reference to the video, its path as the file system names it.
    void recordingDone()
    {
        QFETCH(bool, moduleOpen);
        QFETCH(bool, examinationSigned);
        QFETCH(bool, filed);
        start();
        FakeModule* module = openModule(new FakeCapillaroscopyModule, moduleOpen);
        module->signedExamination = examinationSigned;
        const QString videos = sandbox->path() + QString::fromUtf8("/Видео");
        window->recordingDone(videos, "V05032014_142233.avi");
        const QString reference = module->folder + "/V05032014_142233.avi";
        QCOMPARE(QFileInfo::exists(reference), filed);
        QCOMPARE(module->savedFiles.size(), filed ? 1 : 0);
        if (!filed)
            return;
        const QByteArray path = (videos + "/V05032014_142233.avi").toUtf8();
        // The store that answers whether it stored.
        QCOMPARE(module->calls, QStringList { "saveFiles V05032014_142233.avi" });
        QCOMPARE(module->savedFiles.first().first, QStringLiteral("V05032014_142233.avi"));
        QCOMPARE(module->savedFiles.first().second, path);
        QCOMPARE(readAll(reference), path);
    }

    void recordOnlyWithThePortableDevice()
    {
        start();
        TraceRecorder trace;
        // A controller without a device: the start-up one, whose capture thread feeds the
        // live view, must go first or it outlives the window.
        window->killCamera();
        window->trackController = new TrackController;
        window->cameraLabel->setText("Generic Webcam");
        window->openRecord();
        QVERIFY(!window->trackController->getRecordWindow());

        window->cameraLabel->setText("5MP Camera");
        window->openRecord();
        QPointer<RecordWindow> first = window->trackController->getRecordWindow();
        QVERIFY(first);
        QCOMPARE(first->folder(), folder);
        window->openRecord();
        QPointer<RecordWindow> second = window->trackController->getRecordWindow();
        emit window->trackController->destroyRecording();
        QCOMPARE(trace.count("MainWindow::closingRecordWidget"), 1);
        emit window->trackController->recordingDoneS("a", "b");
        QCOMPARE(trace.count("MainWindow::recordingDone"), 1);
        if (first != second)
            delete first.data();
    }

    // As for snapshots: without a chosen folder, "Record" offers the chooser first.
    void recordWithoutFolderOffersTheChooser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a folder chosen") << int(QMessageBox::Yes) << true;
        QTest::newRow("the offer declined") << int(QMessageBox::No) << false;
    }
    void recordWithoutFolderOffersTheChooser()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        const QString target = sandbox->path() + "/chosen";
        QDir().mkpath(target);
        // No folder chosen, as an earlier run stored it.
        AppSettings().setValue("MainWindow/folder", "/");
        start(true, false);
        QCOMPARE(window->destinationFolder, QStringLiteral("/"));
        window->killCamera();
        window->trackController = new TrackController;
        window->cameraLabel->setText("5MP Camera");
        prompts->answer(answer);
        if (opened)
            prompts->answer(target);
        window->openRecord();
        QCOMPARE(prompts->count("question"), 1);
        QCOMPARE(prompts->last("question")->title, QStringLiteral("Set Destination Folder"));
        QCOMPARE(prompts->last("question")->text,
            QStringLiteral("No destination folder is chosen for the recordings.\nDo you want to choose one now?"));
        RecordWindow* record = window->trackController->getRecordWindow();
        QCOMPARE(bool(record), opened);
        if (record)
            QCOMPARE(record->folder(), target + "/");
    }

    // Closing the record window hands the device back: the main window's live picture moves.
    void recordWindowHandsLiveVideoBack()
    {
        simdevices::setDescription("5MP Camera");
        start();
        window->deviceIndex = 0;
        window->restartCamera();
        QCOMPARE(window->cameraLabel->text(), QStringLiteral("5MP Camera"));
        QTRY_VERIFY_WITH_TIMEOUT(liveFrameNumber() > 0, 30000);
        window->openRecord();
        QPointer<RecordWindow> record = window->trackController->getRecordWindow();
        QVERIFY(record);
        QTRY_VERIFY_WITH_TIMEOUT(record->host()->framesPresented() > 0, 30000);
        record->close();   // as the title bar's close button does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!record);
        QCOMPARE(window->viewMode, 0);
        QCOMPARE(window->imageModeLabel->text(), QStringLiteral("Live image"));
        const uint32_t handedBack = liveFrameNumber();
        QTRY_VERIFY_WITH_TIMEOUT(liveFrameNumber() > handedBack + 3, 30000);
    }

    // A logout while recording in a module, with measurements unsaved: the close asks
    // nothing, the recording ends as a whole file and is filed in the examination, the
    // settings are written and the window closes.
    void closeWithoutAskingFilesTheRunningRecording()
    {
        simdevices::setDescription("5MP Camera");
        start();
        window->deviceIndex = 0;
        window->restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(liveFrameNumber() > 0, 30000);
        const FakeModule* module = openModule(new FakeCapillaroscopyModule);
        const QString moduleFolder = module->folder;   // the module closes with the window
        AppSettings().setValue("Fake/databaseDir", sandbox->path() + "/db/");
        QDir().mkpath(sandbox->path() + "/db");
        window->measureData.saveFlag = false;
        window->openRecord();
        QPointer<RecordWindow> record = window->trackController->getRecordWindow();
        QVERIFY(record);
        QTRY_VERIFY_WITH_TIMEOUT(record->host()->framesPresented() > 0, 30000);
        record->startRecord();
        const QString name = record->fileName();
        const QString path = QDir(record->folder()).filePath(name);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 3 * 1024 * 1024, 30000);
        TraceRecorder trace;
        prompts->asked.clear();
        QVERIFY(window->closeWithoutAsking());
        QVERIFY(!window->isVisible());
        QCOMPARE(prompts->asked.size(), 0);
        QCOMPARE(trace.count("MainWindow::saveProgState"), 1);
        QVERIFY(!RecordWindow::isRecording());
        const AviContents avi = readAvi(path);
        QVERIFY(avi.riffSized);
        QVERIFY(avi.frames > 0);
        QCOMPARE(avi.declaredFrames, qint64(avi.frames));
        // Filed before the module closed with the window: its reference names the file.
        QCOMPARE(readAll(moduleFolder + name), path.toUtf8());
    }

    // Once the device is gone the view keeps its last picture: a snapshot is refused and says
    // why, never a copy of that picture filed as new, until the device gives frames again.
    void snapshotAfterTheDeviceWentIsRefused()
    {
        const QString plug = sandbox->path() + "/plug";
        writeFile(plug);
        simdevices::setDescription(("5MP Camera|plug=" + plug).toStdString());
        start();
        window->deviceIndex = 0;
        window->restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(liveFrameNumber() > 0, 30000);
        QVERIFY(QFile::remove(plug));
        QTRY_VERIFY_WITH_TIMEOUT(window->trackController->isDeviceLost(), 10000);
        for (int i = 0; i < 2; ++i)
            window->snapFunc();
        QCOMPARE(prompts->count("information"), 2);
        QCOMPARE(prompts->last("information")->text,
            QStringLiteral("The capture device is disconnected: no picture has come from it since, so nothing was "
                           "saved.\n\nConnect it again and choose it under Device, Input Device."));
        QCOMPARE(pictures(folder), QStringList());
        // Chosen again while still away: no frame comes, nothing is saved either.
        window->restartCamera();
        window->snapFunc();
        QCOMPARE(prompts->count("information"), 3);
        QCOMPARE(pictures(folder), QStringList());

        writeFile(plug);
        window->restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(!window->trackController->isDeviceLost() && liveFrameNumber() > 0, 30000);
        window->snapFunc();
        QCOMPARE(prompts->count("information"), 3);
        QCOMPARE(pictures(folder).size(), 1);
    }

    // In a module the recording goes to its group's folder; a signed examination refuses
    // it up front, as a snapshot is refused: no window, no folder, the main window stays.
    void recordInAModuleUsesItsGroup_data()
    {
        QTest::addColumn<bool>("examinationSigned");
        QTest::newRow("open examination") << false;
        QTest::newRow("signed examination") << true;
    }
    void recordInAModuleUsesItsGroup()
    {
        QFETCH(bool, examinationSigned);
        start();
        FakeModule* module = openModule(new FakeCapillaroscopyModule);
        module->signedExamination = examinationSigned;
        AppSettings().setValue("Fake/databaseDir", sandbox->path() + "/db/");
        QDir().mkpath(sandbox->path() + "/db");
        // A controller without a device: the start-up one, whose capture thread feeds the
        // live view, must go first or it outlives the window.
        window->killCamera();
        window->trackController = new TrackController;
        window->cameraLabel->setText("Telvaro 5MP Cam");
        const int viewMode = window->viewMode;
        window->openRecord();
        RecordWindow* record = window->trackController->getRecordWindow();
        QCOMPARE(bool(record), !examinationSigned);
        if (record) {
            QCOMPARE(QDir(record->folder()).canonicalPath(), QDir(sandbox->path() + "/db/Videos").canonicalPath());
            return;
        }
        QCOMPARE(prompts->count("information"), 1);
        QCOMPARE(prompts->last("information")->text,
            QStringLiteral("Current examination is signed,\n therefore it cannot be changed"));
        QVERIFY(!QDir(sandbox->path() + "/db/Videos").exists());
        QVERIFY(!window->isMinimized());
        QCOMPARE(window->viewMode, viewMode);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void saveMediaAs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("moduleDocks");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");   // relative to the sandbox; empty: nothing copied
        QTest::newRow("video of a module") << "video" << true << "x.avi" << "/db/Videos/x.avi";
        QTest::newRow("video of the viewer") << "video" << false << "v.avi" << "/pictures/v.avi";
        QTest::newRow("sound note of a module") << "audio" << true << "n.wav" << "/pictures/module/n.wav";
        QTest::newRow("video up and out") << "video" << true << "../x.avi" << "";
        QTest::newRow("sound note up and out") << "audio" << false << "../n.wav" << "";
        QTest::newRow("video linked out of its folder") << "video" << true << "link.avi" << "";
    }

    void saveMediaAs()
    {
        QFETCH(QString, kind);
        QFETCH(bool, moduleDocks);
        QFETCH(QString, name);
        QFETCH(QString, source);
        start();
        const QString root = sandbox->path();
        QDir().mkpath(root + "/db/Videos");
        writeFile(root + "/db/Videos/x.avi");
        writeFile(root + "/outside.avi");
        QVERIFY(QFile::link(root + "/outside.avi", root + "/db/Videos/link.avi"));
        AppSettings().setValue("Fake/databaseDir", root + "/db/");
        if (moduleDocks) {
            openModule(new FakeCapillaroscopyModule);
            window->databaseMode = 1;
        }
        window->measureData.mode = 3;
        if (kind == "video")
            window->saveVideoAs(name);
        else
            window->saveAudioAs(name);
        QCOMPARE(window->measureData.mode, 0);
        QCOMPARE(window->copyWidget->isVisible(), !source.isEmpty());
        if (!source.isEmpty())
            QCOMPARE(window->copyWidget->sourcePath(), root + source);
    }
};

CORVANE_TEST_MAIN(TestSnapshots)
#include "tst_snapshots.moc"
