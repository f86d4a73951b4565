/*
 * Checks how MainWindow saves pictures and results: Save Image, Save a Copy, snapshots, table
 * export and saving into an open module, with the refusals and disk errors of each. start() builds
 * the window on a sandbox folder with a fixed clock, and still() or a drawn line gives it
 * something to save. Answers to the prompts are queued before the call that asks for them. The
 * outcome is then read from the files on disk, the recorded prompts, the calls the fake module
 * noted and measureData.saveFlag, which must turn true only when the save succeeded.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "imaging/items/SceneItemBase.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QActionGroup>
#include <QDir>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>

namespace {
// The general text for a failed write. refusingDiskSaysWhy() expects a more exact cause in place
// of its second sentence.
const QString NotSaved = QStringLiteral("The image could not be saved.\n\nIt could not be written to the disk.");
}

class TestSaving : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    // Last of the three, so it is destroyed before the prompts and the sandbox, the same order as
    // in cleanup().
    std::unique_ptr<MainWindow> window;
    // Ends with a slash. start() copies it into the window, so a test that wants another folder
    // has to change it before start().
    QString folder;

    // The device description is set before the window exists, so the window meets the simulated
    // devices from its first look. The default is an empty description.
    void start(const std::string& devices = "")
    {
        simdevices::setDescription(devices);
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Set after readSettings() and AppInit(), so that nothing they load replaces the test
        // folder.
        window->destinationFolder = folder;
        // A fixed clock makes snapshot names predictable: 14:22:33.517 on 5 March 2014 becomes
        // "2014-03-05-T142233517".
        window->currentTime = [] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22, 33, 517)); };
    }

    // A still picture with one results row, as after opening a file.
    void still()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::green);
        window->changeLabel(picture);
        window->resultsTable()->setRowCount(1);
        // Column 2 is the value column and gets a number; the other cells hold plain text.
        for (int c = 0; c < 4; ++c)
            window->resultsTable()->setItem(0, c, new QTableWidgetItem(c == 2 ? "1.5" : "x"));
        // Cleared last, so that a true flag later in the test can come only from the save being
        // tested.
        window->measureData.saveFlag = false;
    }

    // A line drawn with the Line tool on the shown picture, as the hand draws it.
    void drawLine(QPointF from, QPointF to)
    {
        // Points are given in scene coordinates, but the mouse events go to the viewport, so each
        // one is mapped through the view. The mode has to be set before the press that begins the
        // line.
        QWidget* viewport = window->graphicsView->viewport();
        window->measureData.mode = MeasurementType::Line;
        QTest::mousePress(viewport, Qt::LeftButton, {}, window->graphicsView->mapFromScene(from));
        QTest::mouseMove(viewport, window->graphicsView->mapFromScene(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, window->graphicsView->mapFromScene(to));
    }

    // Gives the window a fake module with a folder of its own below the test folder. Nothing here
    // deletes the module; the returned pointer is for setting it up and for reading its calls.
    FakeModule* openModule(FakeModule* module)
    {
        module->folder = folder + "module/";
        QDir().mkpath(module->folder);
        window->module = module;
        // The dock sits in the window, and Qt counts a child as visible only when its window is
        // shown, so both are shown.
        window->show();
        window->databaseDock->show();
        return module;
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
        // The window goes before the prompts and the sandbox it uses. The device description is
        // cleared last, so that the next test does not inherit simulated cameras.
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void saveImageWritesPictureAndResults()
    {
        start();
        still();
        // A name with a dot: ".b" must not be taken for a suffix, so the files are a.b.jpg and
        // a.b.txt and the name in the text stays "a.b".
        prompts->answer(QString("a.b"));
        window->saveFunc();
        QVERIFY(QImage(folder + "a.b.jpg").size() == QSize(64, 48));
        const QByteArray text = readAll(folder + "a.b.txt");
        QVERIFY(text.startsWith("Image Name:\ta.b\r\n"));
        QVERIFY(text.endsWith("Comments:"));
        QVERIFY(window->measureData.saveFlag);
        QCOMPARE(window->measureData.imageName, QStringLiteral("a.b"));
        QCOMPARE(prompts->last("getText")->title, QStringLiteral("Filename"));
        QCOMPARE(prompts->last("getText")->extra, QStringLiteral("Image name"));
    }

    // An angle by three points clicked once shows its first-point mark, but gives no row of
    // results: Save Image leaves it out of the picture too. A finished line is in both.
    void unfinishedFiguresLeaveNothingInThePicture()
    {
        start();
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::green);
        window->changeLabel(picture);
        window->measureData.itemColor = Qt::red;
        QWidget* viewport = window->graphicsView->viewport();
        // Gives the largest red minus green in a square of 17 x 17 pixels. Pure green gives -255
        // and pure red 255. Searching a square allows for the rounding of mouse positions and the
        // blur of JPEG.
        const auto redness = [](const QImage& image, QPoint at) {
            int most = 0;
            for (int y = at.y() - 8; y <= at.y() + 8; ++y)
                for (int x = at.x() - 8; x <= at.x() + 8; ++x)
                    most = qMax(most, qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y)));
            return most;
        };
        // The line runs along y = 120 and the click below is at y = 40, so the two squares
        // examined later, rows 112 to 128 and 32 to 48, cannot touch each other's figure.
        drawLine(QPointF(20, 120), QPointF(180, 120));
        window->measureData.mode = MeasurementType::Angle3P;
        QTest::mouseClick(viewport, Qt::LeftButton, {}, window->graphicsView->mapFromScene(QPointF(60, 40)));
        // One row only: the line's. The angle still lacks two points.
        QCOMPARE(window->resultsTable()->rowCount(), 1);

        prompts->answer(QString("marks"));
        window->saveFunc();
        const QImage saved(folder + "marks.jpg");
        QCOMPARE(saved.size(), QSize(200, 150));
        // The limits of 30 and 80 are far apart, so JPEG noise cannot make a missing mark look
        // present or the other way round.
        QVERIFY2(redness(saved, QPoint(60, 40)) < 30, "the angle's first mark is in the picture");
        QVERIFY2(redness(saved, QPoint(100, 120)) > 80, "the line is not in the picture");
        // On the screen the mark is still shown.
        QVERIFY(window->measurementsScene->items.last()->isVisible());
    }

    // A picture opened with its results text, a line drawn on it, Save Image: the new text
    // names the magnification whose calibration it carries, the picture's, whatever the
    // magnification in force; a calibration that cannot be used leaves the picture
    // uncalibrated, and nothing reads "inf".
    void savedResultsNameThePicturesMagnification_data()
    {
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<QString>("calibration");
        // Holds the rest of the magnification line and the whole calibration line, so the test
        // checks the two as neighbours and a name with another's calibration fails.
        QTest::addColumn<QString>("written");
        QTest::newRow("a preset") << "Predefined 100x" << "0.5\tmm" << "Predefined 100x\r\nCalibration:\t0.5\tmm";
        // A name the list does not know is kept as the picture's file gives it, with its
        // calibration.
        QTest::newRow("one not in the list") << "Nowhere 7x" << "0.5\tmm" << "Nowhere 7x\r\nCalibration:\t0.5\tmm";
        QTest::newRow("none") << "No Magnification" << "0.5\tmm" << "No Magnification\r\nCalibration:\t0.5\tmm";
        // 1e307 is itself a valid double, but times 25.4, the micrometres in a mil, it is
        // 2.54e308, beyond the largest double of about 1.8e308. The calibration falls back to 1
        // pixel while the name stays.
        QTest::newRow("1e307 mil") << "Predefined 100x" << "1e307\tmil" << "Predefined 100x\r\nCalibration:\t1\tpixels";
    }
    void savedResultsNameThePicturesMagnification()
    {
        QFETCH(QString, magnification);
        QFETCH(QString, calibration);
        QFETCH(QString, written);
        start();
        const QList<QAction*> magnifications = window->magnificationGroup->actions();
        // Puts a magnification in force before the picture is opened, so that the saved text can
        // be seen to follow the picture's. The list must have at least 14 entries.
        window->setMag(magnifications.at(13));
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(folder + "p.jpg"));
        // Lies beside p.jpg under the same base name, which is how the picture gets its results
        // text. It has no result rows, so the one row counted later is the line drawn here.
        writeFile(folder + "p.txt", QString("Image Name:\tp\r\n\r\nDevice: \tOther Cam\r\nResolution:\t200x150\r\n"
                                            "Magnification:\t%1\r\nCalibration:\t%2\r\n\r\nComments:")
                                        .arg(magnification, calibration)
                                        .toUtf8());
        window->measureData.saveFlag = true;
        window->changeImage(folder + "p.jpg");
        drawLine(QPointF(20, 120), QPointF(180, 120));
        QCOMPARE(window->resultsTable()->rowCount(), 1);
        QVERIFY(std::isfinite(window->resultsTable()->item(0, 2)->text().toDouble()));

        // A new name, so p.txt is not overwritten and no question about replacing it comes up.
        prompts->answer(QString("q"));
        window->saveFunc();
        const QByteArray text = readAll(folder + "q.txt");
        QVERIFY2(text.contains("Magnification:\t" + written.toUtf8() + "\r\n"), text.constData());
        QVERIFY2(!text.contains("inf"), text.constData());
    }

    void overwriteAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void overwriteAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        start();
        still();
        // Not a picture at all, so any real save changes the bytes and an untouched file is easy
        // to tell.
        writeFile(folder + "p.jpg", "old");
        // Answers in the order of the questions: first the name, then the button of the overwrite
        // box.
        prompts->answer(QString("p"));
        prompts->answer(answer);
        window->saveFunc();
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("\"p\" already exists in the current directory. Do you want to overwrite it?"));
        QCOMPARE(readAll(folder + "p.jpg") != QByteArray("old"), written);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        // Empty means the folder that start() set; "/" stands for no folder chosen.
        QTest::addColumn<QString>("destination");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("up and out") << "../x" << "";
        QTest::newRow("sub-folder") << "a/b" << "";
        QTest::newRow("no folder chosen") << "fine" << "/";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, destination);
        start();
        // After start(), which would otherwise put the test folder back.
        if (!destination.isEmpty())
            window->destinationFolder = destination;
        still();
        prompts->answer(name);
        window->saveFunc();
        QCOMPARE(prompts->last("information")->text, QStringLiteral("Choose a folder and a filename to save."));
        // Nothing may be written for a refused name. "../x" would land one level up, beside the
        // pictures folder, so that place is checked separately.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QVERIFY(!QFileInfo::exists(sandbox->path() + "/x.jpg"));
        QVERIFY(!window->measureData.saveFlag);
    }

    void saveACopyFailures_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("said");
        // The test writes a plain file named "file", so the path asks for a folder where a file
        // stands.
        QTest::newRow("folder is a file")
            << "file/copy.bmp" << "The image could not be saved.\n\nThe folder that would hold it does not exist.";
        // Without a suffix there is nothing to choose the picture format by, so the write itself
        // fails and the general text is expected.
        QTest::newRow("no suffix") << "copy" << NotSaved;
    }

    // A picture that cannot be written is never counted as saved and gets no results file.
    void saveACopyFailures()
    {
        QFETCH(QString, target);
        QFETCH(QString, said);
        start();
        still();
        writeFile(folder + "file");
        prompts->answer(folder + target);
        window->saveAsFunc();
        QCOMPARE(prompts->last("warning")->text, said);
        // The first check is for the results text of "copy", the second for that of
        // "file/copy.bmp". Each row has one path that a stray results file could take.
        QVERIFY(!QFileInfo::exists(folder + QFileInfo(target).completeBaseName() + ".txt"));
        QVERIFY(!QFileInfo::exists(folder + "file/copy.txt"));
        QVERIFY(!window->measureData.saveFlag);
    }

    void saveACopyWritesTheCopyVariant()
    {
        start();
        still();
        window->resultsTable()->setRowCount(2);
        for (int c = 0; c < 4; ++c)
            window->resultsTable()->setItem(1, c, new QTableWidgetItem(c == 2 ? "2" : "hidden"));
        // A hidden row still belongs to the results: the copy's text has to contain it, with a tab
        // after its last cell.
        window->resultsTable()->setRowHidden(1, true);
        prompts->answer(folder + "copy.bmp");
        window->saveAsFunc();
        QCOMPARE(QImage(folder + "copy.bmp").size(), QSize(64, 48));
        const QByteArray text = readAll(folder + "copy.txt");
        QVERIFY(text.contains("\r\nDevice:\t"));
        QVERIFY(text.contains("hidden\thidden\t2\thidden\t\r\n"));
        QVERIFY(window->measureData.saveFlag);
    }

    void exportTable()
    {
        start();
        // Called before still(), while the table is empty, so it ends in the message and no name
        // is asked for.
        window->saveThisTable();
        QCOMPARE(prompts->last("information")->text, QStringLiteral("There are no measurement to be saved"));
        still();
        // The name is given without a suffix; the export adds ".txt" and repeats the full path in
        // its message.
        prompts->answer(QString("results"));
        window->saveThisTable();
        QVERIFY(QFileInfo::exists(folder + "results.txt"));
        QCOMPARE(prompts->last("information")->text,
            "The measurement results have been saved as \"" + folder + "results.txt\".");
        // As in names(), "/" counts as no folder chosen, so nothing may appear in the root of the
        // disk.
        window->destinationFolder = "/";
        prompts->answer(QString("none"));
        window->saveThisTable();
        QVERIFY(!QFileInfo::exists("/none.txt"));
    }

    void signedExaminationRefuses()
    {
        start();
        still();
        FakeModule* module = openModule(new FakeIndustrialModule);
        module->signedExamination = true;
        // No answer is queued, because the refusal has to come before the name is asked for.
        window->saveFunc();
        QCOMPARE(prompts->last("information")->text,
            QStringLiteral("Current examination is signed,\n therefore it cannot be changed"));
        QVERIFY(module->savedFiles.isEmpty());
        QCOMPARE(QDir(module->folder).entryList(QDir::Files), QStringList());
    }

    // Save Image over a module's picture hands the new pair to the module, which replaces
    // the stored one in the same step: nothing is deleted before. A pair the module cannot
    // store leaves the picture unsaved.
    void replaceInAModule_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << true;
        QTest::newRow("the module cannot store") << false;
    }
    void replaceInAModule()
    {
        QFETCH(bool, stored);
        start();
        still();
        FakeModule* module = openModule(new FakeIndustrialModule);
        // Makes the fake module report a failed store, which must keep saveFlag false although the
        // name was given and replacing was agreed to.
        module->storeSucceeds = stored;
        writeFile(module->folder + "p.jpg", "old");
        prompts->answer(QString("p"));
        prompts->answer(int(QMessageBox::Ok));
        window->saveFunc();
        // Only stores and deletions are kept from the call list, so this one entry proves both
        // that the pair went over in a single replacing call and that nothing was deleted.
        QCOMPARE(module->calls.filter(QRegularExpression("^(saveFiles|deleteFile)")),
            QStringList { "saveFiles p.jpg p.txt replacing" });
        QCOMPARE(window->measureData.saveFlag, stored);
    }

    // Save Image into a module: a name the examination keeps at another finger or mole is
    // refused, saying where, with nothing written; one kept here (its results file alone,
    // say) asks to be replaced as a picture in the folder does.
    void namesTheExaminationKeeps_data()
    {
        // The name the module already holds: the picture's or its results file's. Either one is
        // enough to block the pair, since both files share the base name.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("here");
        QTest::newRow("the picture at another finger") << "p.jpg" << false;
        QTest::newRow("the results at another finger") << "p.txt" << false;
        QTest::newRow("the results alone here") << "p.txt" << true;
    }
    void namesTheExaminationKeeps()
    {
        QFETCH(QString, file);
        QFETCH(bool, here);
        start();
        still();
        FakeModule* module = openModule(new FakeCapillaroscopyModule);
        StoredName stored;
        stored.here = here;
        // The place is named only for an entry kept elsewhere; it returns in brackets in the
        // refusal text.
        stored.elsewhere = here ? QString() : QStringLiteral("finger R5");
        module->stored.insert(file, stored);
        prompts->answer(QString("p"));
        // Used only when the entry is here. For the other rows no box may ask, which the warning
        // count of 0 confirms.
        prompts->answer(int(QMessageBox::Ok));
        window->saveFunc();
        const QStringList saves = module->calls.filter(QRegularExpression("^saveFiles"));
        // Kept here: one question, then a single replacing store. What follows the return applies
        // to refused names only.
        if (here) {
            QCOMPARE(prompts->count("warning"), 1);
            QCOMPARE(saves, QStringList{"saveFiles p.jpg p.txt replacing"});
            return;
        }
        QCOMPARE(prompts->last("information")->text,
            QStringLiteral("\"p\" is stored already in this examination (finger R5).\n"
                           "An examination holds one file of a name: choose another name."));
        QCOMPARE(prompts->count("warning"), 0);
        QCOMPARE(saves, QStringList());
        QCOMPARE(QDir(module->folder).entryList(QDir::Files), QStringList());
        QVERIFY(!window->measureData.saveFlag);
    }

    void replaceThatCannotBeWrittenKeepsTheModulesEntry()
    {
        start();
        still();
        FakeModule* module = openModule(new FakeIndustrialModule);
        // The name counts as taken, so the overwrite question comes and is agreed to, yet no
        // picture can be written over a folder. The module must then hear nothing, or its entry
        // would point to a failed save.
        QDir().mkpath(module->folder + "p.jpg");   // a folder where the picture should go
        prompts->answer(QString("p"));
        prompts->answer(int(QMessageBox::Ok));
        window->saveFunc();
        QCOMPARE(module->calls.filter(QRegularExpression("^(saveFiles|deleteFile)")), QStringList());
        QCOMPARE(prompts->last("warning")->text, NotSaved);
    }

    // On a nearly full disk a picture that does not fit is said not to be saved; an older
    // file of its name stays whole, and no cut picture or empty results file is left.
    void nearlyFullDisk_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("Save Image over a picture") << false;
        QTest::newRow("a snapshot") << true;
    }
    void nearlyFullDisk()
    {
        QFETCH(bool, snapshot);
        start();
        still();
        writeFile(folder + "p.jpg", "old");
        {
            // The braces end the limit before the checks, which then run under normal conditions.
            FileSizeLimit limit(256);
            // A snapshot takes its name from the clock and asks nothing; Save Image needs the name
            // and the consent to replace p.jpg.
            if (snapshot) {
                window->snapFunc();
            } else {
                prompts->answer(QString("p"));
                prompts->answer(int(QMessageBox::Ok));
                window->saveFunc();
            }
        }
        QCOMPARE(prompts->last("warning")->text, NotSaved);
        QCOMPARE(readAll(folder + "p.jpg"), QByteArray("old"));
        // Hidden files count too, so a temporary file left by the failed write would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "p.jpg" });
        QVERIFY(!window->measureData.saveFlag);
    }

    // A picture that a full or read-only disk refuses says why.
    void refusingDiskSaysWhy_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("cause");
        const QString full = "The disk that holds it is full.";
        QTest::newRow("snapshot, full disk") << "snapshot" << false << full;
        QTest::newRow("Save a Copy, full disk") << "copy" << false << full;
        QTest::newRow("snapshot, read-only disk")
            << "snapshot" << true << "The disk or folder that holds it cannot be written to (it is read-only).";
    }
    void refusingDiskSaysWhy()
    {
        QFETCH(QString, save);
        QFETCH(bool, readOnly);
        QFETCH(QString, cause);
        TmpfsMount disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // Moves the saves to the small disk. It has to happen before start(), which copies the
        // folder into the window.
        folder = disk.path() + "/";
        start();
        still();
        // Done last, when the window and its picture are ready, so that the save is the first
        // write the disk refuses. QVERIFY stops the test if the disk could not be put in that
        // state.
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());
        if (save == "snapshot") {
            window->snapFunc();
        } else {
            // Save a Copy is answered with a full path, where Save Image is answered with a bare
            // name.
            prompts->answer(folder + "copy.jpg");
            window->saveAsFunc();
        }
        QCOMPARE(prompts->last("warning")->text, "The image could not be saved.\n\n" + cause);
        QVERIFY(!window->measureData.saveFlag);
    }

    void snapshotInViewerMode()
    {
        start();
        still();
        // A still picture is saved with its results, so both files appear under the time of the
        // fixed clock.
        window->snapFunc();
        QVERIFY(QFileInfo::exists(folder + "2014-03-05-T142233517.jpg"));
        QVERIFY(QFileInfo::exists(folder + "2014-03-05-T142233517.txt"));
    }

    void liveSnapshotNeedsAFrame()
    {
        start();
        // Live mode without any simulated camera: there is no frame yet, so the snapshot ends in a
        // message and writes neither file.
        window->viewMode = 0;
        window->snapFunc();
        QCOMPARE(prompts->last("information")->text, QStringLiteral("There is no live image to capture!"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // A live snapshot holds the camera picture alone, even with the grid shown.
    void liveSnapshotIsTheBareFrame()
    {
        // One simulated webcam showing a fixed scene, opened below as device 0.
        start("Generic Webcam|scene=bars");
        window->destinationFolder = folder;
        window->deviceIndex = 0;
        window->restartCamera();
        // Frames arrive through the event loop, so the test waits up to 10 seconds for the first
        // one; without it the snapshot would be refused as in the test above.
        QVERIFY(QTest::qWaitFor([&] { return window->videoView->shownFrames() > 0; }, 10000));
        window->measureData.gridSize = 20;
        window->currentScene->showGrid();
        window->snapFunc();
        const QImage saved(folder + "2014-03-05-T142233517.jpg");
        // Brought to the same pixel format as the saved picture, so that the two can be compared
        // pixel by pixel.
        const QImage frame = window->videoView->getFreezedImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), frame.size());
        // The grid would draw lines across the picture; the saved JPEG stays close to the frame.
        int off = 0;
        // Samples every seventh pixel both ways and counts those whose grey differs by more than
        // 40, each comparison adding 0 or 1. A few are allowed for JPEG at sharp edges.
        for (int y = 0; y < frame.height(); y += 7)
            for (int x = 0; x < frame.width(); x += 7)
                off += qAbs(qGray(saved.pixel(x, y)) - qGray(frame.pixel(x, y))) > 40;
        QVERIFY2(off < 30, qPrintable(QString::number(off)));
    }

    void parserReadsIntoTheTable()
    {
        start();
        still();
        // Drops the row that still() made, so the rows counted below come from the text alone.
        window->resultsTable()->setRowCount(0);
        const QByteArray file = "Image Name:\tp\r\n\r\nDevice: \t5MP Camera\r\nResolution:\t1x1\r\n"
                                "Magnification:\tNo Magnification\r\nCalibration:\t1\tpixels\r\n\r\n"
                                "Tool\tPhysical quantity\tValue\tUnit\r\nLine 1\tLength\t2\tpixels\t\r\nComments:";
        // The stream takes a pointer to a byte array it may change, so it gets a copy and not the
        // constant text.
        QByteArray copy = file;
        QTextStream in(&copy);
        window->readBytearraysToTable(in);
        QCOMPARE(window->resultsTable()->rowCount(), 2);
        // The scene's index has to keep step with the number of rows after reading.
        QCOMPARE(window->currentScene->indexValue, 2);
    }
};

CORVANE_TEST_MAIN(TestSaving)
#include "tst_saving.moc"
