/*
 * Drives the record window against a simulated capture device and checks the files it leaves, the
 * signals it sends and the boxes it shows. A test shows the window on a folder or module, waits
 * for a presented frame where it needs a running stream, and calls startRecord(), which starts a
 * recording and, called again, stops it. The clock, the wait hook and the recording state are
 * static and shared by all windows, so init() and cleanup() set up and take down the surroundings
 * around each test and data row.
 */
#include "capture/controller/TrackController.h"
#include "capture/recording/HostWindow.h"
#include "capture/recording/RecordWindow.h"
#include "capture/thread/CaptureThread.h"
#include "capture/thread/CaptureWait.h"
#include "framework/settings/AppSettings.h"
#include "platform/capkit/KitSim.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/capture/CaptureTestSupport.h"
#include "tests/platform/AviReader.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PlatformKeys.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// The time the window's clock gives unless a test moves it. File names are made from it, day
// first: V15122026_143005.avi.
const QDateTime Stamp(QDate(2026, 12, 15), QTime(14, 30, 5));

} // namespace

class TestRecordWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // Takes the place of message boxes and dialogs, counts them by kind and keeps the last text,
    // so that no test waits for a user.
    std::unique_ptr<FakePrompts> m_prompts;
    // Holds the recordings of one test and is deleted with them.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One row of folders() changes the working directory of the whole process; this is the one to
    // go back to.
    QString m_oldCurrent;

private slots:
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        m_prompts = std::make_unique<FakePrompts>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_oldCurrent = QDir::currentPath();
        capkit::sim::reset();
        capturetest::describeDevices("Telvaro 2.0MP Camera;5MP Camera");
        // Time stands still, so file names can be compared exactly and two recordings would get
        // the same name if the window did not look for a free one.
        RecordWindow::setClock([] { return Stamp; });
        // The hook returns at once and ignores its argument; cleanup() takes it out again.
        CaptureWait::setHook([](int) {});
    }
    void cleanup()
    {
        // Done first, so that the temporary folder is no longer the working directory when it is
        // removed below.
        QDir::setCurrent(m_oldCurrent);
        // The clock and the hook are static and would otherwise stay in force for the next test.
        RecordWindow::setClock(nullptr);
        CaptureWait::setHook(nullptr);
        capkit::sim::reset();
        m_dir.reset();
        m_prompts.reset();
        m_sandbox.reset();
    }

    // The rows stand on both sides of each change of unit. A unit changes only above 1024 of the
    // smaller one, and the division drops the rest: 1024 stays in bytes, 1025 / 1024 gives 1KB.
    // Megabytes are the largest unit here, so 1500 MB is not turned into gigabytes.
    void sizeLabel_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "File Size: 0Bytes";
        QTest::newRow("1024") << qint64(1024) << "File Size: 1024Bytes";
        QTest::newRow("1025") << qint64(1025) << "File Size: 1KB";
        QTest::newRow("1 MiB") << qint64(1048576) << "File Size: 1024KB";
        QTest::newRow("1 MiB + 1") << qint64(1048577) << "File Size: 1MB";
        QTest::newRow("1500 MB") << qint64(1500) * 1048576 << "File Size: 1500MB";
    }
    void sizeLabel()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(RecordWindow::sizeText(bytes), text);
    }

    void fileNames()
    {
        QCOMPARE(RecordWindow::fileNameAt(Stamp), QString("V15122026_143005.avi"));
    }

    // The time limit counts what the file holds, as the status line does: the recording stops
    // at the first tick at which the file plays for the limit, and the line then gives the
    // file's own duration.
    void timeLimitCountsTheFramesWritten()
    {
        // 1 selects the time limit, as limitsDialog() shows, and the value below is in seconds:
        // the file has to play for at least 1 s.
        AppSettings().setValue("Record/Limit", 1);
        AppSettings().setValue("Record/LimitTimeValue", 1);
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(m_dir->path(), false);
        // Recording starts once the stream is known to run, so the time to the first picture does
        // not count.
        QTRY_VERIFY(window.host()->framesPresented() > 0);
        // Taken before the recording starts, because after a stop the window already shows the
        // name of the next file.
        const QString path = m_dir->filePath(window.fileName());
        window.startRecord();
        QTRY_VERIFY_WITH_TIMEOUT(!RecordWindow::isRecording(), 10000);
        QCOMPARE(m_prompts->count("warning"), 0);
        QCOMPARE(done.count(), 1);
        const AviContents avi = readAvi(path);
        // Below 1.0 the recording would have stopped before the limit; the half second above
        // leaves room for the tick that notices it.
        QVERIFY2(avi.duration >= 1.0 && avi.duration < 1.5, qPrintable(QString::number(avi.duration)));
        // Worked out from the file and not from the window: a duration of 1.067 s must read
        // "Duration: 00:01.067".
        QCOMPARE(window.findChild<QLabel*>("label_4")->text(),
            "Duration: " + QTime(0, 0).addMSecs(qRound(avi.duration * 1000)).toString("mm:ss.zzz"));
    }

    void sizeLimitNeedsMoreThanTheLimit()
    {
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);   // defaults: size limit 1000 MB
        window.show(m_dir->path(), false);
        window.startRecord();
        // The file being recorded is opened a second time below and made larger from outside, so
        // the limit is reached without writing a gigabyte.
        const QString path = window.folder() + "/" + window.fileName();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(1000LL * 1048576 + 1));   // sparse
        // Called directly in place of waiting for the timer, so the size just set is what this
        // check sees.
        window.updateMs();
        // The size is compared in whole megabytes: 1000 MB and one byte still counts as 1000,
        // which is not more than the limit. At 1001 MB the recording stops.
        QVERIFY(RecordWindow::isRecording());
        QVERIFY(file.resize(1001LL * 1048576));
        window.updateMs();
        QVERIFY(!RecordWindow::isRecording());
        file.close();
        QFile::remove(path);
    }

    // The function given to onDialog() runs in place of the dialog and its return value is the
    // dialog's result. A rejected dialog must store nothing; an accepted one stores the chosen
    // limit and its value.
    void limitsDialog()
    {
        AppSettings().setValue("Record/LimitFileValue", 500);
        // The limits need no capture thread, so the window is built without one.
        RecordWindow window(nullptr, nullptr);
        m_prompts->onDialog([](QDialog*) { return int(QDialog::Rejected); });
        window.showSettings();
        QVERIFY(!AppSettings().contains("Record/Limit"));
        m_prompts->onDialog([](QDialog* d) {
            d->findChild<QRadioButton*>("limitTime")->setChecked(true);
            d->findChild<QSpinBox*>("spinBox")->setValue(45);
            return int(QDialog::Accepted);
        });
        window.showSettings();
        AppSettings settings;
        QCOMPARE(settings.value("Record/Limit").toInt(), 1);
        QCOMPARE(settings.value("Record/LimitTimeValue").toInt(), 45);
        // The size limit set at the beginning is kept although the time limit is now the one
        // chosen.
        QCOMPARE(settings.value("Record/LimitFileValue").toInt(), 500);
    }

    // The second argument of show() decides how the first is read: with true it is a module name
    // and the folder is "Videos" inside that module's databaseDir, with false it is the folder
    // itself.
    void folders_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("module folder without Videos") << "module";
        QTest::newRow("no databaseDir") << "current";
        QTest::newRow("a folder of its own") << "folder";
        QTest::newRow("a file where Videos goes") << "file";
    }
    void folders()
    {
        QFETCH(QString, setup);
        const QString base = m_dir->path();
        CaptureThread thread;
        if (setup == "module") {
            AppSettings().setValue("Capillaroscopy/databaseDir", base);
            for (int i = 0; i < 2; ++i) {   // created, then reused
                RecordWindow window(&thread, nullptr);
                window.show("Capillaroscopy", true);
                QCOMPARE(window.folder(), base + "/Videos");
                QVERIFY(QDir(base + "/Videos").exists());
            }
        } else if (setup == "current") {
            // A module without a databaseDir falls back to the working directory, so that is moved
            // into the temporary folder first.
            QDir::setCurrent(base);
            RecordWindow window(&thread, nullptr);
            window.show("Industry", true);
            // Compared as canonical paths, because the same folder may be given as a relative path
            // or through a symbolic link.
            QCOMPARE(QDir(window.folder()).canonicalPath(), QDir(base + "/Videos").canonicalPath());
        } else if (setup == "file") {
            // Recordings never land beside the case database: the folder stays theirs, and
            // recording there says why.
            AppSettings().setValue("Capillaroscopy/databaseDir", base);
            // A plain file of that name keeps the folder from being created. The window must keep
            // the path and not fall back to the folder above.
            writeFile(base + "/Videos", "not a folder");
            RecordWindow window(&thread, nullptr);
            window.show("Capillaroscopy", true);
            QCOMPARE(window.folder(), base + "/Videos");
        } else {
            RecordWindow window(&thread, nullptr);
            // A folder given directly is used as it is, without "Videos" added.
            window.show(base + "/given", false);
            QCOMPARE(window.folder(), base + "/given");
            QCOMPARE(window.fileName(), QString("V15122026_143005.avi"));
        }
    }

    // Follows one recording from the opened device to the finished file: the format chosen, the
    // controls locked meanwhile, the signal and the next name.
    void recordsThePortableDevice()
    {
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(m_dir->path(), false);
        QCOMPARE(window.findChild<QComboBox*>("comboBox")->currentText(), QString("Resolution: 640x480"));
        // The format is asked of the grabber as well, so the label cannot promise a size that the
        // device does not deliver.
        QCOMPARE(QString(thread.getGrabber().getVideoFormat().c_str()), QString("RGB32 (640x480)"));
        QTRY_VERIFY(window.host()->framesPresented() > 0);
        auto* resolution = window.findChild<QComboBox*>("comboBox");
        auto* limits = window.findChild<QPushButton*>("pushButton_3");
        window.startRecord();
        // Another format would not fit the file.
        QVERIFY(!resolution->isEnabled() && !limits->isEnabled());
        // Read while recording, as the stop replaces it with the next name.
        const QString name = window.fileName();
        // Waits for far more than a file header, so that picture data has reached the disk before
        // the stop.
        QTRY_VERIFY(QFileInfo(m_dir->filePath(name)).size() > 100000);
        // Moved on by 60 s before the stop, so the next name tells which moment it was made from:
        // 14:30:05 becomes 14:31:05.
        RecordWindow::setClock([] { return Stamp.addSecs(60); });
        window.startRecord();
        QVERIFY(resolution->isEnabled() && limits->isEnabled());
        QCOMPARE(done.count(), 1);
        // The signal carries the folder and the name of the file just closed, not the name already
        // prepared for the next one.
        QCOMPARE(done.first(), (QList<QVariant>{ m_dir->path(), name }));
        QCOMPARE(window.fileName(), QString("V15122026_143105.avi"));   // from the stop's time
        const AviContents avi = readAvi(m_dir->filePath(name), false);
        QVERIFY(avi.opened);
        QVERIFY(avi.frames > 0);
        QCOMPARE(m_prompts->count("warning"), 0);
    }

    // The whole program stopped for 1.5 s (SIGSTOP and SIGCONT from outside, as heavy
    // swapping or a suspended machine hold it) while the device runs on: the recording goes
    // on, and is not said to be cut.
    void heldProgramIsNoDeviceLoss()
    {
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        window.show(m_dir->path(), false);
        QTRY_VERIFY(window.host()->framesPresented() > 0);
        window.startRecord();
        const QString path = m_dir->filePath(window.fileName());
        QTRY_VERIFY(QFileInfo(path).size() > 1000000);
        const QString pid = QString::number(QCoreApplication::applicationPid());
        // A stopped program cannot wake itself, so a shell outside it sends both signals, 1.5 s
        // apart.
        QProcess holder;
        holder.start("sh", { "-c", "kill -STOP " + pid + "; sleep 1.5; kill -CONT " + pid });
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitCode(), 0);
        // Measured after the program runs again; growth from here on shows that frames are still
        // being written.
        const qint64 size = QFileInfo(path).size();
        // Keeps the event loop running, so the window's own checks for a lost device have a second
        // in which they could wrongly end the recording.
        QTest::qWait(1000);
        QVERIFY(RecordWindow::isRecording());
        QVERIFY(QFileInfo(path).size() > size);
        window.startRecord();
        QCOMPARE(m_prompts->count("warning"), 0);
        QVERIFY(readAvi(path).frames > 0);
    }

    // Said when the recording starts, not when the user stops it; the folder's own "/" is
    // not doubled in the path.
    void unwritableFolderIsSaidAtStart()
    {
        // The folder named here is never created, so opening the file fails as soon as the
        // recording starts.
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(m_dir->filePath("missing") + "/", false);
        {
            // Lives in its own block, around the start alone, so that the trace lines searched
            // come from this failure.
            TraceRecorder trace;
            window.startRecord();
            // The file's path goes to the trace, not into the box.
            QVERIFY(!trace.lines().filter("recording failed").filter(m_dir->filePath("missing/V15122026_143005.avi"))
                         .isEmpty());
        }
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->text,
            QString("The video could not be recorded. The folder that would hold it does not exist."));
        QVERIFY(!RecordWindow::isRecording());
        // A failed start has to leave the window as it was before: preview text, controls enabled,
        // timer at rest and nothing announced.
        QCOMPARE(window.findChild<QLabel*>("label_3")->text(), QString("Previewing"));
        QVERIFY(window.findChild<QComboBox*>("comboBox")->isEnabled());
        // Looks at the window's own timer only; timers that belong to child widgets are left out
        // of the search.
        QVERIFY(!window.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->isActive());
        QCOMPARE(done.count(), 0);
        window.startRecord();   // tried again, said again
        QCOMPARE(m_prompts->count("warning"), 2);
        QCOMPARE(done.count(), 0);
    }

    // However the window closes, a running recording is stopped and filed, once.
    void closingWhileRecordingStopsFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("title bar") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("time limit, then closed") << "limit";
    }
    // Each way of closing must send recordingDoneS once with the file's name, reject the dialog
    // once and send destroyRecording once.
    void closingWhileRecordingStopsFirst()
    {
        QFETCH(QString, how);
        if (how == "limit") {
            AppSettings().setValue("Record/Limit", 1);
            AppSettings().setValue("Record/LimitTimeValue", 1);
        }
        // On the heap, because the test deletes it at a chosen moment, while the closed window
        // still waits for its deletion.
        auto* controller = new TrackController;
        QSignalSpy destroyed(controller, &TrackController::destroyRecording);
        QSignalSpy done(controller, &TrackController::recordingDoneS);
        controller->showRecordWindow(m_dir->path(), false);
        // Becomes null when the window is deleted, which the end of the test relies on.
        QPointer<RecordWindow> window = controller->getRecordWindow();
        QSignalSpy rejected(window.data(), &QDialog::rejected);
        window->startRecord();
        const QString name = window->fileName();
        QTRY_VERIFY(QFileInfo(m_dir->filePath(name)).size() > 100000);
        if (how == "escape") {
            QTest::keyClick(window.data(), Qt::Key_Escape);
        } else {
            // Here the limit has already stopped and announced the recording, so closing must not
            // announce it a second time.
            if (how == "limit")
                QTRY_VERIFY(!RecordWindow::isRecording());
            window->close();
        }
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first(), (QList<QVariant>{ m_dir->path(), name }));
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(readAvi(m_dir->filePath(name), false).opened);
        delete controller;   // the capture thread goes before the window's deferred deletion
        // A deleteLater() is carried out by an event loop, and the test does not go back to one
        // here, so the waiting deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // The window's destruction must not send the signal again after the close already did.
        QCOMPARE(destroyed.count(), 1);
    }

    // Stops within one second (a clock standing still) never write over an earlier recording,
    // nor over a file that took the next name meanwhile.
    void namesAreNeverReused()
    {
        // Takes the name the fixed clock would give, so the window has to move on by a second to
        // 143006.
        writeFile(m_dir->filePath("V15122026_143005.avi"));
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(m_dir->path(), false);
        QCOMPARE(window.fileName(), QString("V15122026_143006.avi"));
        QTRY_VERIFY(window.host()->framesPresented() > 0);
        // Two recordings under the same clock time use 143006 and 143007, which leaves 143008 as
        // the name offered next.
        for (int i = 0; i < 2; ++i) {
            window.startRecord();
            QTRY_VERIFY(QFileInfo(m_dir->filePath(window.fileName())).size() > 100000);
            window.startRecord();
        }
        QCOMPARE(window.fileName(), QString("V15122026_143008.avi"));
        // The file appears after the window has chosen this name, so startRecord() has to look
        // again before it opens the file, and takes 143009.
        writeFile(m_dir->filePath("V15122026_143008.avi"));
        window.startRecord();
        QCOMPARE(window.fileName(), QString("V15122026_143009.avi"));
        QTRY_VERIFY(QFileInfo(m_dir->filePath(window.fileName())).size() > 100000);
        window.startRecord();
        QCOMPARE(done.count(), 3);
        QCOMPARE(done.at(0).at(1).toString(), QString("V15122026_143006.avi"));
        QCOMPARE(done.at(1).at(1).toString(), QString("V15122026_143007.avi"));
        QCOMPARE(done.at(2).at(1).toString(), QString("V15122026_143009.avi"));
        // "text" is what writeFile() puts in by default; finding it unchanged shows that neither
        // file was written over.
        QCOMPARE(readAll(m_dir->filePath("V15122026_143005.avi")), QByteArray("text"));
        QCOMPARE(readAll(m_dir->filePath("V15122026_143008.avi")), QByteArray("text"));
        QVERIFY(readAvi(m_dir->filePath("V15122026_143006.avi"), false).frames > 0);
    }

    // Without one whole frame the file goes and nothing is announced: a full disk that takes
    // nothing, one that fills within the first frame (the header and a cut frame written), and
    // a stop before the device's first frame (the header alone). A failure is said.
    void recordingWithoutAWholeFrameLeavesNoFile_data()
    {
        QTest::addColumn<qint64>("room");   // bytes a file may grow to; -1: no limit
        QTest::addColumn<bool>("warned");
        QTest::newRow("full disk") << qint64(0) << true;
        // 64 KiB holds the header but not a whole 640 x 480 picture, so the first frame is cut.
        QTest::newRow("disk fills within the first frame") << qint64(64 * 1024) << true;
        QTest::newRow("stopped before the first frame") << qint64(-1) << false;
    }
    void recordingWithoutAWholeFrameLeavesNoFile()
    {
        QFETCH(qint64, room);
        QFETCH(bool, warned);
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(m_dir->path(), false);
        QTRY_VERIFY(window.host()->framesPresented() > 0);
        const QString path = m_dir->filePath(window.fileName());
        if (room < 0) {
            // The device keeps its place but delivers no frames, so the file gets its header and
            // nothing more until the second call stops the recording.
            capkit::sim::holdFrames(true);
            window.startRecord();
            QVERIFY(QFileInfo(path).size() > 0);   // the header
            window.startRecord();
        } else {
            // Set only now, so that the window has already opened the device and shown a picture,
            // and lifted at the end of the block.
            FileSizeLimit limit(room);
            window.startRecord();
            // With no room at all the start itself may fail, in which case this is true at once.
            QTRY_VERIFY(!RecordWindow::isRecording());
        }
        QCOMPARE(m_prompts->count("warning"), warned ? 1 : 0);
        if (warned)
            QVERIFY(m_prompts->last("warning")->text.startsWith("The video could not be recorded. "));
        QCOMPARE(done.count(), 0);
        QVERIFY(!QFileInfo::exists(path));
        // The whole folder is listed, so a leftover under another name would be noticed too.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    // A disk that fills up, a file at its largest size or a device that goes (even for a
    // moment, or whose frames stop coming) ends the recording at once: the box says it stopped
    // early and why, and what the file holds, every frame with its index, is kept and
    // announced. The status line gives the box's duration, the file's own.
    void recordingCutShortStopsAndKeepsWhatItHolds_data()
    {
        // "cut" names the way the recording is ended and "why" the sentence the box must give for
        // it.
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("why");
        QTest::newRow("disk fills up") << "disk" << "The disk that holds it is full.";
        QTest::newRow("file-size limit")
            << "file size" << "The file reached the largest size that its disk or the system allows for one file.";
        QTest::newRow("device lost") << "device" << "The portable device was disconnected.";
        QTest::newRow("unplugged for a moment") << "moment" << "The portable device was disconnected.";
        QTest::newRow("frames stop coming") << "frames" << "The portable device was disconnected.";
    }
    void recordingCutShortStopsAndKeepsWhatItHolds()
    {
        QFETCH(QString, cut);
        QFETCH(QString, why);
        // Room for a few 640 x 480 frames; the device goes after a few.
        std::unique_ptr<TmpfsMount> disk;
        QString folder = m_dir->path();
        if (cut == "disk") {
            disk = std::make_unique<TmpfsMount>(6 * 1024 * 1024);
            // Mounting can fail for lack of rights; then this row alone is skipped and the others
            // still run.
            if (!disk->isMounted())
                QSKIP("mounting a small disk needs root");
            folder = disk->path();
        }
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(folder, false);
        QTRY_VERIFY(window.host()->framesPresented() > 0);
        const QString name = window.fileName();
        const QString path = QDir(folder).filePath(name);
        {
            // The limit ends with this block, before the finished file is read back and checked.
            std::unique_ptr<FileSizeLimit> limit;
            if (cut == "file size")
                limit = std::make_unique<FileSizeLimit>(6 * 1024 * 1024);
            window.startRecord();
            if (cut == "device" || cut == "moment" || cut == "frames") {
                // Waits until more than 3 MiB are written, so there are whole frames to keep when
                // the device goes.
                QTRY_VERIFY(QFileInfo(path).size() > 3 * 1024 * 1024);
                if (cut == "frames") {
                    // The device stays connected here; its loss can be told only from frames that
                    // no longer come.
                    capkit::sim::holdFrames(true);
                } else {
                    capkit::sim::triggerDeviceLost("5MP Camera");
                    if (cut == "moment") {
                        // Back before the window's next look: the stream it ended tells.
                        QTRY_VERIFY(!thread.getGrabber().isLive());
                        capkit::sim::replug("5MP Camera");
                    }
                }
            }
            // Shorter than the default wait, as the recording has to end promptly and not at some
            // later limit.
            QTRY_VERIFY_WITH_TIMEOUT(!RecordWindow::isRecording(), 3000);
        }
        QCOMPARE(window.findChild<QLabel*>("label_3")->text(), QString("Previewing"));
        QCOMPARE(m_prompts->count("warning"), 1);
        const QString text = m_prompts->last("warning")->text;
        // The box has to give the reason for this row. The duration is matched up to "00:0" here,
        // which means under ten seconds, and in full further down.
        QVERIFY2(text.startsWith("The recording stopped early. " + why + "\n\nWhat was recorded until then is kept "
                                 "(duration 00:0"),
            qPrintable(text));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first(), (QList<QVariant>{ folder, name }));
        const AviContents avi = readAvi(path);
        // Sizes and frame counts go into an AVI header after the frames are known, so these checks
        // show that the file was finished properly although the recording was cut.
        QVERIFY(avi.riffSized);
        QVERIFY(avi.frames > 0);
        // The frames that can be decoded, those the header declares and those the thread counted
        // must agree; a half-written last frame would set them apart.
        QCOMPARE(avi.decodedFrames, avi.frames);
        QCOMPARE(avi.declaredFrames, qint64(avi.frames));
        QCOMPARE(qint64(avi.frames), thread.recordedFrames());
        const qint64 ms = thread.recordedMilliseconds();
        // For example, 400 ms reads "00:00.400". The box and the status line must both show this
        // text.
        const QString duration = QTime(0, 0).addMSecs(int(ms)).toString("mm:ss.zzz");
        QVERIFY(text.contains("(duration " + duration + ")"));
        QCOMPARE(window.findChild<QLabel*>("label_4")->text(), "Duration: " + duration);
        // The thread gives whole milliseconds, so the file's duration may differ by a fraction of
        // one.
        QVERIFY(qAbs(avi.duration * 1000 - ms) < 1);
    }

    // A held key toggles once; keys that a control takes, and Return, never toggle.
    void keysToggleOncePerPress_data()
    {
        // "flagged" tells whether the repeats of the held key are marked as such. Unflagged ones
        // look like new presses, and the window still has to take them as one.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("toggled");
        QTest::newRow("F11 held, repeats unflagged") << int(Qt::Key_F11) << false << "window" << true;
        QTest::newRow("F11 held on the picture") << int(Qt::Key_F11) << true << "picture" << true;
        QTest::newRow("Space held, repeats unflagged") << int(Qt::Key_Space) << false << "window" << true;
        QTest::newRow("Space typed into the file name") << int(Qt::Key_Space) << false << "fileName" << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << "window" << false;
    }
    void keysToggleOncePerPress()
    {
        QFETCH(int, key);
        QFETCH(bool, flagged);
        QFETCH(QString, focus);
        QFETCH(bool, toggled);
        CaptureThread thread;
        RecordWindow window(&thread, nullptr);
        QSignalSpy done(&window, &RecordWindow::recordingDone);
        window.show(m_dir->path(), false);
        // A widget gets the keyboard focus only in an active window, so the focus is set after
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (focus == "picture")
            window.host()->setFocus();
        else if (focus == "fileName")
            window.findChild<QLineEdit*>("fileName")->setFocus();
        PlatformKeys::hold(&window, key, 1000, 3, flagged);
        QCOMPARE(RecordWindow::isRecording(), toggled);
        // Were a repeat taken for a second press, it would stop the recording and announce it; a
        // count of 0 rules that out even if a third press had started another.
        QCOMPARE(done.count(), 0);
        if (toggled)
            window.startRecord();
    }

    void hostWindowKeepsOneFrame()
    {
        HostWindow host;
        // Four pixels of four bytes, in the order blue, green, red, alpha. Bytes 4 to 7 are the
        // second pixel of the first stored row, and 00 00 ff ff makes it opaque red; the others
        // stay zero.
        const QByteArray red = QByteArray(4 * 2 * 2, '\0').replace(4, 4, QByteArray("\x00\x00\xff\xff", 4));
        host.windowSize(20, 10);
        for (int i = 0; i < 5; ++i)
            host.presentFrame(reinterpret_cast<const uint8_t*>(red.constData()), 2, 2, 8, 1);
        // The counter goes on although one picture is kept, so the tests above can use it to tell
        // that the stream runs.
        QCOMPARE(host.framesPresented(), 5);
        QCOMPARE(host.latestFrame().size(), QSize(2, 2));
        QCOMPARE(host.latestFrame().pixelColor(1, 1), QColor(255, 0, 0));   // bottom row first
        // The whole picture shows, its bottom-right corner too: scaled down and centred.
        host.resize(10, 10);
        const QImage shown = host.grab().toImage();
        // Kept in proportion, a 20 x 10 picture fits a 10 x 10 widget as 10 x 5, about from row 2
        // to row 7. Its bottom-right quarter, the red pixel, then covers the point (8, 6), while
        // (8, 1) lies above the picture. The colour is checked with some room because scaling may
        // blend it.
        const QColor corner = shown.pixelColor(8, 6);
        QVERIFY2(corner.red() > 200 && corner.green() < 50, qPrintable(corner.name()));
        QCOMPARE(shown.pixelColor(8, 1), QColor(0, 0, 0));
        host.returnPressed();
        QCOMPARE(m_prompts->last("information")->text, QString("Return pressed in QLineEdit!"));
    }
};

CORVANE_TEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
