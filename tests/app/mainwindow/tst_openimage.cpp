/*
 * Opens saved pictures in a real MainWindow and checks what is then shown, calibrated, refused or
 * handed to the desktop. Each test writes its files into a sandbox folder, builds the window with
 * start() and passes a path to changeImage(), setCaliImage() or readTxtToTable(). FakePrompts and
 * FakeDesktopOpener take the place of dialogs and the desktop: answers are queued before the call
 * that asks, and the texts and paths they noted are compared afterwards. A results text belongs to
 * a picture by its name, so p.txt is read for p.jpg. Settings needed at the start have to be
 * stored before start().
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "app/results/ResultsFile.h"
#include "framework/settings/AppSettings.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QFile>
#include <QStatusBar>
#include <QTableWidget>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
QByteArray resultsFile(const QString& magnification, const QString& calibrationLine,
    const QString& device = "Telvaro 2.0MP Camera")
{
    // All three values go into one arg() call, which replaces the markers in a single pass; a
    // percent sign inside a value is not taken for a marker.
    return QString("Image Name:\tp\r\n\r\nDevice: \t%1\r\nResolution:\t64x48\r\nMagnification:\t%2\r\n%3\r\n\r\n"
                   "Tool\tPhysical quantity\tValue\tUnit\r\nLine 1\tLength\t2\tmm\t\r\nComments:")
        .arg(device, magnification, calibrationLine)
        .toUtf8();
}

// Frees a reader that waits on the FIFO after five seconds, and notes that it had to: a
// window that opened it would otherwise wait for good.
class FifoWatch
{
public:
    // The thread starts inside the initialiser list and uses the other members at once. Members
    // are initialised in the order of their declaration, so this works only while m_thread is
    // declared last.
    explicit FifoWatch(const QString& path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] { watch(); })
    {
    }
    // Ends the wait early and joins. The thread looks at m_done between short sleeps, so a test
    // that passes does not sit out the five seconds.
    ~FifoWatch()
    {
        m_done = true;
        m_thread.join();
    }
    // Ask only after the call under test has returned; until then the five seconds may still be
    // running.
    bool heldAReader() const { return m_held; }

private:
    void watch()
    {
        // 100 steps of 50 ms make the five seconds. One long sleep would keep the destructor's
        // join() waiting for all of it.
        for (int i = 0; i < 100 && !m_done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The test is over, so the FIFO is left alone; opening it now would say nothing about the
        // window.
        if (m_done)
            return;
        // With O_NONBLOCK, opening a FIFO for writing fails when nobody has it open for reading. A
        // valid descriptor therefore proves that a reader was there, and the open itself releases
        // one that is still blocked in its own open().
        const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            // Noted before the close: the close gives the reader its end of file, and the test may
            // go on to ask heldAReader() right after that.
            m_held = true;
            ::close(writer);
        }
    }

    // Holds the encoded name itself, so that the pointer given to open() in the thread stays
    // valid.
    const QByteArray m_path;
    // Written by the test's thread and read by the watching one; m_held goes the other way. Both
    // are atomic because no lock guards them.
    std::atomic<bool> m_done { false };
    std::atomic<bool> m_held { false };
    // Keep this last, after everything that watch() reads.
    std::thread m_thread;
};
}

// Qt Test runs init() and cleanup() around each data row, so no row sees the window, prompts or
// settings of the one before it.
class TestOpenImage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<FakeDesktopOpener> opener;
    std::unique_ptr<MainWindow> window;
    // Ends with a slash, so tests append a bare file name to it.
    QString folder;

    // Writes a blue 64 x 48 picture and returns its path. The format is given as PNG, so the
    // content is the same valid picture whether the name ends in .jpg, .avi or nothing at all.
    QString picture(const QString& name)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(folder + name, "PNG");
        return folder + name;
    }

    // Kept apart from init() so that a test can change the settings first, as
    // calibrationFromTheFile() does with the unit type.
    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        opener = std::make_unique<FakeDesktopOpener>();
        simdevices::setDescription("");
        // The canonical path has symbolic links resolved, so paths that come back from the window
        // can be compared as plain strings even where the temporary folder is reached through a
        // link.
        folder = QDir(sandbox->path()).canonicalPath() + "/files/";
        QDir().mkpath(folder);
    }

    // Takes things down in the reverse order of init(): the window goes while its prompts, opener
    // and settings still exist.
    void cleanup()
    {
        window.reset();
        opener.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // A results file beyond the limits is refused with a message, and the picture is shown
    // without rows; a long valid one shows all its rows.
    void largeResultsFiles_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("nameLength");   // of the image name in line 1
        QTest::addColumn<bool>("read");
        QTest::newRow("20,000 rows") << 20000 << 1 << true;
        // The first count past the limit.
        QTest::newRow("too many rows") << ResultsFile::MaxRows + 1 << 1 << false;
        QTest::newRow("one line of 50 MB") << 1 << 50 * 1024 * 1024 << false;
    }
    void largeResultsFiles()
    {
        QFETCH(int, rows);
        QFETCH(int, nameLength);
        QFETCH(bool, read);
        start();
        const QString path = picture("big.png");
        QByteArray text = "Image Name:\t" + QByteArray(nameLength, 'p') + "\r\n\r\nDevice: \tTelvaro 2.0MP Camera\r\n"
                          "Resolution:\t64x48\r\nMagnification:\tNo Magnification\r\nCalibration:\t1\tmm\r\n\r\n"
                          "Tool\tPhysical quantity\tValue\tUnit\r\n";
        for (int i = 0; i < rows; ++i)
            text += "Line " + QByteArray::number(i) + "\tLength\t2.5\tmm\t\r\n";
        // Has to be on disk before changeImage(), which looks for big.txt while it opens big.png.
        writeFile(folder + "big.txt", text + "Comments:");
        window->changeImage(path);

        QCOMPARE(window->viewMode, 2);
        // The "Comments:" line takes a row as well: 20,000 measurements give 20,001 rows. A
        // refused file leaves none, not the part that would have fitted.
        QCOMPARE(window->resultsTable()->rowCount(), read ? rows + 1 : 0);
        QCOMPARE(prompts->count("warning"), read ? 0 : 1);
        if (!read)
            QVERIFY(prompts->last("warning")->text.startsWith("The measurement results of this picture are not shown"));
    }

    // A file that holds no readable picture, or claims more pixels than any picture has, is
    // said to be so; what was shown stays.
    void unreadablePicture_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The second half of the warning; the first half, with the file name, is the same for all
        // rows.
        QTest::addColumn<QString>("why");
        const QString damaged = "The file is empty or damaged, or it holds no picture.";
        QTest::newRow("0 bytes") << QByteArray() << damaged;
        QTest::newRow("text named .jpg") << QByteArray("just some words\n") << damaged;
        // The length 16 is given because the literal holds zero bytes; without it QByteArray would
        // stop at the first of them.
        QTest::newRow("damaged PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(100, '\x7f')
                                     << damaged;
        // Four changed bytes of a small JPEG: decoding it would take 17 GB.
        QTest::newRow("header claims 65500 x 65500") << pictureClaiming(QSize(65500, 65500))
                                                     << QStringLiteral("Its header claims 65500 \u00d7 65500 pixels (4290 megapixels); pictures of up to 100 megapixels are opened.");
    }
    void unreadablePicture()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        start();
        window->changeImage(picture("good.png"));
        // Leaves only the prompts of the second picture, so that the count of one below means a
        // single message for it.
        prompts->asked.clear();
        writeFile(folder + "bad.jpg", content);
        window->changeImage(folder + "bad.jpg");
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->last("warning")->text,
            "The picture \"bad.jpg\" cannot be read. " + why);
        // Name, resolution and view mode are still those of good.png, so the refusal came before
        // any of them was changed.
        QCOMPARE(window->measureData.imageName, QString("good.png"));
        QCOMPARE(window->resolutionLabel->text(), QString("64x48"));
        QCOMPARE(window->viewMode, 2);
    }

    // A refused picture leaves the unsaved items of the one shown unsaved: closing still asks.
    void refusedPictureKeepsItemsUnsaved()
    {
        start();
        window->changeImage(picture("good.png"));
        window->measureData.saveFlag = false;   // a line drawn on it
        writeFile(folder + "bad.jpg", QByteArray("no picture"));
        // Queued for the question about the unsaved line. Without an answer the window would not
        // go on to bad.jpg, as declined() shows, and the refusal would never be reached.
        prompts->answer(int(QMessageBox::Ok));
        window->changeImage(folder + "bad.jpg");
        QVERIFY(!window->measureData.saveFlag);
        prompts->asked.clear();
        // No answer is queued now, so the exit question is not confirmed and close() returns
        // false. Had the refused picture set saveFlag, there would be nothing to ask.
        QVERIFY(!window->close());
        QCOMPARE(prompts->last("warning")->title, QString("Exit Corvane"));
    }

    // A FIFO named like the picture or its results file is no file to read: Open Image
    // answers at once, as for a missing results file or an unreadable picture.
    void fifoNamedLikeAFile_data()
    {
        QTest::addColumn<QString>("fifo");
        // The kind of prompt expected, as FakePrompts names it.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("the results file")
            << "p.txt" << "information" << "There is no .txt file to open. The image is not calibrated.";
        QTest::newRow("the picture")
            << "p.jpg" << "warning"
            << "The picture \"p.jpg\" cannot be read. It is not a plain file (it is a folder, a device or a pipe).";
    }
    void fifoNamedLikeAFile()
    {
        QFETCH(QString, fifo);
        QFETCH(QString, box);
        QFETCH(QString, message);
        start();
        // The picture must not exist when it is itself the FIFO of this row, since mkfifo() fails
        // on a name already taken.
        if (fifo != "p.jpg")
            picture("p.jpg");
        QVERIFY(::mkfifo(QFile::encodeName(folder + fifo).constData(), 0600) == 0);
        // Started after the FIFO exists and before the window can touch it. If changeImage() did
        // block, the watch would free it and the check below would fail, instead of the whole run
        // hanging.
        FifoWatch watch(folder + fifo);
        window->changeImage(folder + "p.jpg");
        QVERIFY(!watch.heldAReader());
        QCOMPARE(prompts->last(box)->text, message);
    }

    // At most one of shown and opened is true; a row with neither is a file that is refused.
    // Upper-case .JPG is shown in the window while .jpeg goes to the desktop, and the same .pdf
    // suffix is opened or refused depending on the executable bit.
    void routing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("opened");
        QTest::newRow("picture, upper-case suffix") << "x.JPG" << false << true << false;
        QTest::newRow("png") << "x.png" << false << true << false;
        QTest::newRow(".jpeg to the desktop") << "x.jpeg" << false << false << true;
        QTest::newRow(".tiff to the desktop") << "x.tiff" << false << false << true;
        QTest::newRow("recording") << "clip.avi" << false << false << true;
        QTest::newRow("sound note") << "n.wav" << false << false << true;
        QTest::newRow("report") << "r.pdf" << false << false << true;
        QTest::newRow("script refused") << "run.sh" << false << false << false;
        QTest::newRow("desktop file refused") << "a.desktop" << false << false << false;
        QTest::newRow("executable document refused") << "x.pdf" << true << false << false;
    }

    // Since picture() writes the same content under each name, the route can depend only on the
    // suffix and the permissions.
    void routing()
    {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(bool, shown);
        QFETCH(bool, opened);
        start();
        const QString path = picture(name);
        if (executable)
            QFile(path).setPermissions(QFile::permissions(path) | QFile::ExeOwner);
        window->changeImage(path);
        QCOMPARE(window->viewMode == 2, shown);
        // Checked for refused files too: neither the view nor the desktop may have received them.
        QCOMPARE(opener->opened.size(), opened ? 1 : 0);
        if (shown) {
            QCOMPARE(window->resolutionLabel->text(), QStringLiteral("64x48"));
            QCOMPARE(window->imageModeLabel->text(), QStringLiteral("Saved image"));
            QCOMPARE(window->measureData.imageName, name);
        }
        if (opened)
            QCOMPARE(opener->opened.first().toLocalFile(), path);
    }

    // Whether the unsaved items stand in the way depends on the suffix. A .tiff is stopped here
    // although routing() shows that it would go to the desktop, while a recording, which does not
    // replace the picture, opens regardless.
    void declined_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("picture") << "x.jpg" << false;
        QTest::newRow(".tiff counts as a picture here") << "x.tiff" << false;
        QTest::newRow("recording still opens") << "clip.avi" << true;
    }

    // With unsaved items and no queued answer, the question counts as declined. The view must not
    // change to the saved picture in any row.
    void declined()
    {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        start();
        window->measureData.saveFlag = false;
        window->changeImage(picture(name));
        QVERIFY(window->viewMode != 2);
        QCOMPARE(opener->opened.size(), opened ? 1 : 0);
    }

    // The flag is set directly and full screen is never entered, so the one fullScreen() call that
    // is counted has to come from changeImage().
    void declinedInFullScreenLeavesIt()
    {
        start();
        window->fullScreenOn = true;
        window->measureData.saveFlag = false;
        TraceRecorder trace;
        window->changeImage(picture("x.jpg"));
        QCOMPARE(trace.count("MainWindow::fullScreen"), 1);
    }

    // Unit type 0 is metric and 1 imperial; a calibration stored in the other system is converted.
    // For example 0.0125 mm times 0.0393700787 gives about 0.000492126 inch per pixel, and 0.001
    // inch becomes about 0.0254 mm. An empty magnification means that its label must stay as it
    // was.
    void calibrationFromTheFile_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("magnification");
        QTest::newRow("mm read with imperial units") << 1 << resultsFile("Predefined 100x", "Calibration:\t0.0125\tmm")
                                                     << 0.0125 * 0.0393700787 << "inch" << "Predefined 100x";
        QTest::newRow("inch read with metric units") << 0 << resultsFile("Predefined 100x", "Calibration:\t0.001\tinch")
                                                     << 0.001 * 25.400000025908 << "mm" << "Predefined 100x";
        QTest::newRow("an unknown magnification changes no display")
            << 0 << resultsFile("Nowhere 7x", "Calibration:\t0.5\tmm") << 0.5 << "mm" << "";
        QTest::newRow("micro sign read as U+FFFD") << 0 << resultsFile("No Magnification", "Calibration:\t2\t\xef\xbf\xbdm")
                                                  << 2.0 << "µm" << "";
        // Read as deliberately uncalibrated, unlike the rows below it: the values end up the same,
        // 1.0 and "pixels", but no status message appears.
        QTest::newRow("stored uncalibrated in German") << 0 << resultsFile("No Magnification", "Calibration:\t1\tPixel")
                                                      << 1.0 << "pixels" << "";
        // Outside the range of a stored magnification: the picture is uncalibrated.
        QTest::newRow("1e307 mil") << 0 << resultsFile("Predefined 100x", "Calibration:\t1e307\tmil") << 1.0 << "pixels"
                                   << "Predefined 100x";
        QTest::newRow("1e-300 mm") << 1 << resultsFile("No Magnification", "Calibration:\t1e-300\tmm") << 1.0
                                   << "pixels" << "";
        QTest::newRow("calibration 0") << 0 << resultsFile("No Magnification", "Calibration:\t0\tmm") << 1.0 << "pixels"
                                       << "";
        QTest::newRow("not a number") << 0 << resultsFile("No Magnification", "Calibration:\tinf\tmm") << 1.0 << "pixels"
                                      << "";
        QTest::newRow("no unit") << 0 << resultsFile("No Magnification", "Calibration:\t0.5\t") << 1.0 << "pixels" << "";
        // Ends before any calibration line and has bare line feeds, so it is written out here
        // rather than built by resultsFile().
        QTest::newRow("five lines only")
            << 0 << QByteArray("Image Name:\tp\n\nDevice:\tx\nResolution:\t1x1\nMagnification:\tNo Magnification\n")
            << 1.0 << "pixels" << "";
    }

    // Calls setCaliImage() directly, so only the calibration read from the text is tested, without
    // the rest of opening a picture.
    void calibrationFromTheFile()
    {
        QFETCH(int, unitType);
        QFETCH(QByteArray, file);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        QFETCH(QString, magnification);
        // Stored before start(), so the window comes up with this unit system.
        AppSettings().setValue("Unit Type", unitType);
        start();
        // Values that no row expects together. If setCaliImage() left the old calibration in place
        // for an unusable text, the comparisons below would show it.
        window->measureData.calibration = 0.25;
        window->measureData.unit = "µm";
        const QString before = window->magnificationLabel->text();
        const QString path = picture("p.jpg");
        writeFile(folder + "p.txt", file);
        window->setCaliImage(path);
        // QCOMPARE allows doubles a tiny relative difference, so a converted value need not match
        // to the last bit.
        QCOMPARE(window->measureData.calibration, calibration);
        QCOMPARE(window->measureData.unit, unit);
        // Holds for unusable calibrations too: once a results text was found, the magnification
        // can't be chosen by hand. noResultsFile() shows the opposite case.
        QVERIFY(!window->magnificationGroup->isEnabled());
        if (magnification.isEmpty()) {
            QCOMPARE(window->magnificationLabel->text(), before);
        } else {
            QCOMPARE(window->magnificationLabel->text(), "Magnification: " + magnification);
            QCOMPARE(window->currentMagName, magnification);
        }
        const bool calibrated = unit != "pixels";
        QCOMPARE(window->measureData.calibrated, calibrated);
        QCOMPARE(window->ratioLabel->text(),
            "Calibration ratio: "
                + (calibrated ? QString::number(calibration, 'g', 6) + " " + unit + "/pixels" : "Uncalibrated"));
        // The search is case-sensitive and finds only the row that stores "Pixel". That row is
        // uncalibrated on purpose; the other uncalibrated ones must be reported in the status bar.
        const bool unusable = !calibrated && !file.contains("Pixel");
        QCOMPARE(window->statusBar()->currentMessage().isEmpty(), !unusable);
        if (unusable)
            QCOMPARE(window->statusBar()->currentMessage(),
                QString("Unusable calibration in the results text"));
    }

    void noResultsFile()
    {
        start();
        // Disabled first, as an earlier picture with a results text would leave it, so that the
        // last check proves it is enabled again.
        window->magnificationGroup->setEnabled(false);
        window->setCaliImage(picture("p.jpg"));
        QCOMPARE(prompts->last("information")->text,
            QStringLiteral("There is no .txt file to open. The image is not calibrated."));
        QVERIFY(window->magnificationGroup->isEnabled());
    }

    void resultsBesideThePicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("rows");
        // Only the last suffix is replaced; a name without one gets .txt appended, as the next row
        // shows.
        QTest::newRow("a.b.jpg reads a.b.txt") << "a.b.jpg" << "a.b.txt" << "Telvaro 2.0MP Camera" << 2;
        QTest::newRow("no suffix") << "plain" << "plain.txt" << "Telvaro 2.0MP Camera" << 2;
        QTest::newRow("no supported device: no rows") << "c.jpg" << "c.txt" << "Other Cam" << 0;
    }

    // No picture is written here. Both calls get a picture's path but need only the text beside
    // it.
    void resultsBesideThePicture()
    {
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QFETCH(QString, device);
        QFETCH(int, rows);
        start();
        writeFile(folder + text, resultsFile("No Magnification", "Calibration:\t0.5\tmm", device));
        // Old rows that must go: a count of 2 or 0 afterwards shows that the table was replaced,
        // not added to.
        window->resultsTable()->setRowCount(5);
        window->readTxtToTable(folder + picture);
        QCOMPARE(window->resultsTable()->rowCount(), rows);
        window->setCaliImage(folder + picture);
        // The calibration is taken even from a device whose rows are not listed.
        QCOMPARE(window->measureData.calibration, 0.5);
    }

    // Unlike readTxtToTable(), putMeasurementInTable() keeps what is there: two rows from each
    // call make four. Rows 1 and 3, the last of each block, have a black background.
    void moduleResultsAppend()
    {
        start();
        const QByteArray bytes = resultsFile("No Magnification", "Calibration:\t1\tmm");
        window->putMeasurementInTable(bytes);
        window->putMeasurementInTable(bytes);
        QCOMPARE(window->resultsTable()->rowCount(), 4);
        QCOMPARE(window->resultsTable()->item(1, 1)->background().color(), QColor(Qt::black));
        QCOMPARE(window->resultsTable()->item(3, 1)->background().color(), QColor(Qt::black));
    }

    void openDialogRemembersTheFolder()
    {
        start();
        const QString path = picture("o.png");
        prompts->answer(path);
        window->openFunc();
        QCOMPARE(window->openedFilePath, path);
        QCOMPARE(window->viewMode, 2);
        QCOMPARE(prompts->last("getOpenFileName")->extra,
            QStringLiteral("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
        // Stored without the trailing slash that the folder member carries.
        QCOMPARE(AppSettings().value("Common/FolderLocation").toString(), folder.chopped(1));
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output is included after it.
CORVANE_TEST_MAIN(TestOpenImage)
#include "tst_openimage.moc"
