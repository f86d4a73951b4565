/*
 * Tests file copying from the bottom up: first CopyHelper, which has a CopierWorker do the copy on
 * another thread and reports by signals, then CopyWidget, the window whose state machine returns
 * to idle after a copy. Tests that must act in the middle of a copy hold it at a ChunkGate; the
 * others start it and let the event loop deliver the signals. Spies are connected before the copy
 * starts, and the copy button is clicked only once the window is idle. FakePrompts takes the place
 * of the dialogs, so a box can be answered and its text read.
 */
#include "framework/files/CopierWorker.h"
#include "framework/files/CopyHelper.h"
#include "framework/files/CopyWidget.h"
#include "framework/files/FileCopier.h"
#include "tests/support/ChunkGate.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>

namespace {
// Makes a file of the given size, replacing one already there, as WriteOnly truncates. A QVERIFY
// that fails here marks the test as failed but returns from this function only.
void write(const QString& path, int size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}
}

class TestCopying : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QString path(const QString& name) const { return m_sandbox->path() + "/" + name; }

    // A QStateMachine enters its first state from the event loop and not inside start(), so a
    // window just made is not idle yet. QTRY_VERIFY keeps the loop running while it waits.
    void waitIdle(CopyWidget& w) { QTRY_VERIFY(w.machine()->configuration().contains(w.idleState())); }

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup()
    {
        // The chunk size is set through a static function and would otherwise carry over from
        // helperReportsProgressThenResult() into later tests.
        FileCopier::resetForTests();
        delete m_sandbox;
    }

    void helperReportsProgressThenResult()
    {
        write(path("a.jpg"), 3000);
        write(path("b.jpg"), 10);   // overwritten
        // The 3000 bytes go in chunks of 1024, 1024 and 952: 1024 / 3000 gives 34 %, 2048 / 3000
        // gives 68 %, then 100 %.
        FileCopier::setChunkSize(1024);
        CopyHelper helper(path("a.jpg"), path("b.jpg"));
        // Both signals fill one list, which pins their order: the result, 1 for success, has to
        // follow the last progress text.
        QStringList order;
        connect(&helper, &CopyHelper::newStatus, this, [&](const QString& t) { order << t; });
        connect(&helper, &CopyHelper::finished, this, [&](uint r) { order << QString("finished %1").arg(r); });
        QSignalSpy done(&helper, &CopyHelper::finished);
        helper.start();
        QVERIFY(done.wait());
        QCOMPARE(order, (QStringList{"Transferred 34 %, total 3000 bytes", "Transferred 68 %, total 3000 bytes",
                            "Transferred 100 %, total 3000 bytes", "finished 1"}));
        QCOMPARE(QFile(path("b.jpg")).size(), qint64(3000));
    }

    // With a total of 0 bytes there is nothing to divide by, so 100 % has to be a case of its own,
    // and the copy still succeeds.
    void emptyFileIsFullyTransferred()
    {
        write(path("empty.wav"), 0);
        CopyHelper helper(path("empty.wav"), path("copy.wav"));
        QSignalSpy status(&helper, &CopyHelper::newStatus);
        QSignalSpy done(&helper, &CopyHelper::finished);
        helper.start();
        QVERIFY(done.wait());
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Transferred 100 %, total 0 bytes"));
        QCOMPARE(done.last().at(0).toUInt(), 1u);
    }

    // A failure sends its cause once, through the same newStatus signal as progress, then finished
    // with 0, and leaves no destination file.
    void failureReportsErrorText()
    {
        CopyHelper helper(path("missing.jpg"), path("copy.jpg"));
        QSignalSpy status(&helper, &CopyHelper::newStatus);
        QSignalSpy done(&helper, &CopyHelper::finished);
        helper.start();
        QVERIFY(done.wait());
        QCOMPARE(done.last().at(0).toUInt(), 0u);
        QCOMPARE(status.size(), 1);
        // Of the file to copy, not of the disk it would be copied to.
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("The file to copy is gone: it was removed or moved."));
        QVERIFY(!QFile::exists(path("copy.jpg")));
    }

    // A stop that comes before start() must be remembered and not cleared by it. finished still
    // arrives, with 0, so a caller waiting for it is not left hanging.
    void stopBeforeRunStillCancels()
    {
        write(path("a.jpg"), 100);
        CopyHelper helper(path("a.jpg"), path("b.jpg"));
        QSignalSpy status(&helper, &CopyHelper::newStatus);
        QSignalSpy done(&helper, &CopyHelper::finished);
        helper.stop();
        helper.start();
        QVERIFY(done.wait());
        QCOMPARE(done.last().at(0).toUInt(), 0u);
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("The request was aborted."));
        QVERIFY(!QFile::exists(path("b.jpg")));
    }

    // Destroying the helper during a copy neither stops the copy nor waits for it: the worker
    // lives on, writes all 4096 bytes and deletes itself. The QPointer turns null at that moment,
    // which is how the test notices.
    void destroyedHelperLetsCopyFinish()
    {
        write(path("a.avi"), 4096);
        ChunkGate gate;
        QPointer<CopierWorker> worker;
        {
            CopyHelper helper(path("a.avi"), path("b.avi"));
            worker = helper.worker();
            helper.start();
            // Blocks this thread until the worker has reached the gate, so the helper is destroyed
            // while the copy is unfinished.
            gate.reached().acquire();   // the copy is under way
        }
        QVERIFY(worker);
        gate.open();
        QTRY_VERIFY(worker.isNull());   // ended and deleted itself
        QCOMPARE(QFile(path("b.avi")).size(), qint64(4096));

        // Never started: deleted with the helper.
        auto* unused = new CopyHelper(path("a.avi"), path("c.avi"));
        QPointer<CopierWorker> idle = unused->worker();
        delete unused;
        QVERIFY(idle.isNull());
    }

    // Without a destination the click must end in one message, with no copy active and the window
    // open for another try. a.jpg is not created here, as the copy never gets as far as reading
    // it.
    void copyWithoutDestination()
    {
        FakePrompts prompts;
        CopyWidget w;
        waitIdle(w);
        QVERIFY(w.copyButton()->isEnabled());
        QVERIFY(w.cancelButton()->isEnabled());
        w.show(path("a.jpg"));
        QSignalSpy finished(&w, &CopyWidget::copyIsFinished);
        w.copyButton()->click();
        QCOMPARE(prompts.count("information"), 1);
        QCOMPARE(prompts.last("information")->text,
            QStringLiteral("Failed to copy, no exporting location has been selected."));
        waitIdle(w);
        QVERIFY(w.copyButton()->isEnabled());
        QVERIFY(!w.activeCopy());
        QVERIFY(w.isVisible());
    }

    // Before a copy starts, Cancel turns the offer down: the window closes and says so.
    void cancelBeforeCopy()
    {
        FakePrompts prompts;
        CopyWidget w;
        w.showFromTo(path("a.jpg"), path("b.jpg"), "Backing up");
        waitIdle(w);
        QSignalSpy closed(&w, &CopyWidget::copyIsClosed);
        w.cancelButton()->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
        QVERIFY(!QFile::exists(path("b.jpg")));
    }

    void fullCopyThroughWindow()
    {
        write(path("clip.avi"), 2048);
        FakePrompts prompts;
        CopyWidget w;
        QCOMPARE(w.size(), QSize(400, 120));
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        w.show(path("clip.avi"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Copy File"));
        QCOMPARE(w.sourceEdit()->text(), QStringLiteral("clip.avi"));
        QVERIFY(!w.sourceEdit()->isEnabled());

        // Queued first, because the faked file dialog returns it inside the click on Browse.
        prompts.answer(path("out/copy.avi"));
        QDir().mkpath(path("out"));
        w.browseButton()->click();
        const auto* asked = prompts.last("getSaveFileName");
        QCOMPARE(asked->title, QStringLiteral("Save A Copy"));
        QCOMPARE(asked->text, QStringLiteral("/home"));
        QCOMPARE(asked->extra, QStringLiteral("Video (*.avi)"));
        QCOMPARE(w.destinationEdit()->text(), path("out/copy.avi"));

        waitIdle(w);
        QSignalSpy finished(&w, &CopyWidget::copyIsFinished);
        QSignalSpy closed(&w, &CopyWidget::copyIsClosed);
        w.copyButton()->click();
        QVERIFY(!w.copyButton()->isEnabled());
        w.close();   // the copy goes on
        QCOMPARE(closed.count(), 1);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(w.statusLabel()->text(), QStringLiteral("Transferred 100 %, total 2048 bytes"));
        QCOMPARE(prompts.last("information")->text,
            QStringLiteral("clip.avi is now exported to\n") + path("out/copy.avi"));
        QCOMPARE(QFile(path("out/copy.avi")).size(), qint64(2048));
        // Back in idle the count must still be one: the end of a copy is announced once.
        waitIdle(w);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!w.activeCopy());
        // The chosen destination is not stored as the last folder.
        QVERIFY(!QFile(m_sandbox->settingsFile()).exists()
            || !QFile(m_sandbox->settingsFile()).readAll().contains("FolderLocation"));
    }

    // A job given to the window starts at once, shows its progress and ends by jobFinished
    // alone: whole, stopped by Cancel (no cause), or failed with its cause.
    void runsAJob()
    {
        write(path("a.avi"), 4096);
        FakePrompts prompts;
        CopyWidget w;
        QSignalSpy finished(&w, &CopyWidget::jobFinished);
        // Builds a job that copies to the given name. The name is captured by value because the
        // job runs after copyTo() has returned; progress and cancel are supplied by whoever runs
        // it.
        const auto copyTo = [this](const QString& name) {
            return [this, name](const FileCopier::Progress& progress, std::atomic<int>& cancel) {
                return FileCopier::copy(path("a.avi"), path(name), progress, cancel);
            };
        };
        const CopierWorker::Job job = copyTo("b.avi");
        {
            ChunkGate gate;
            QVERIFY(w.runJob("Paste Folder", path("a.avi"), path("b.avi"), job));
            QCOMPARE(w.windowTitle(), QStringLiteral("Paste Folder"));
            QVERIFY(!w.browseButton()->isEnabled());
            // Looks at the semaphore without taking from it, and keeps the event loop going. The
            // first job is thus held at the gate when the second is refused.
            QTRY_VERIFY(gate.reached().available() > 0);
            QVERIFY(!w.runJob("Paste Folder", path("a.avi"), path("c.avi"), job));
            w.cancelButton()->click();
            // Cancelling a job hides the window while the job is still held; cancelDuringCopy()
            // shows that an ordinary copy keeps it open.
            QVERIFY(!w.isVisible());
        }
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.last(), (QList<QVariant>{false, QString()}));
        QVERIFY(!QFile::exists(path("b.avi")));

        QVERIFY(w.runJob("Paste Folder", path("a.avi"), path("b.avi"), job));
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.last(), (QList<QVariant>{true, QString()}));
        QCOMPARE(QFile(path("b.avi")).size(), qint64(4096));

        // The destination's folder is never created, so the copy fails and the cause comes with
        // the signal. None of the three runs may show a box.
        QVERIFY(w.runJob("Paste Folder", path("a.avi"), path("gone/b.avi"), copyTo("gone/b.avi")));
        QTRY_COMPARE(finished.count(), 3);
        QCOMPARE(finished.last(), (QList<QVariant>{false,
            QStringLiteral("The folder that would hold it is gone: it was removed or moved.")}));
        QCOMPARE(prompts.asked.size(), 0);
    }

    void cancelDuringCopy()
    {
        write(path("big.jpg"), 4096);
        FakePrompts prompts;
        ChunkGate gate;
        CopyWidget w;
        w.showFromTo(path("big.jpg"), path("dst.jpg"), "Backing up");
        QCOMPARE(w.windowTitle(), QStringLiteral("Backup Database File"));
        QCOMPARE(w.statusLabel()->text(), QStringLiteral("Backing up"));
        waitIdle(w);
        QSignalSpy finished(&w, &CopyWidget::copyIsFinished);
        w.copyButton()->click();
        gate.reached().acquire();
        w.cancelButton()->click();
        QVERIFY(w.machine()->configuration().contains(w.idleState()));   // at once
        QVERIFY(w.copyButton()->isEnabled());
        QVERIFY(w.isVisible());   // stops the copy, keeps the window
        // The worker was held until now, so the window went idle without waiting for it. finished
        // comes only when the worker goes on and finds the request to stop.
        gate.open();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(w.statusLabel()->text(), QStringLiteral("The request was aborted."));
        QCOMPARE(prompts.last("information")->text,
            QStringLiteral("big.jpg could not be exported to\n") + path("dst.jpg"));
        QVERIFY(!QFile::exists(path("dst.jpg")));
    }

    // A backup that does not fit, or goes to a read-only disk, says so in plain words below
    // the paths and in its box, which names the file it could not write.
    void failedCopySaysWhy_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("cause");
        QTest::newRow("full disk") << false << "The disk that holds it is full.";
        QTest::newRow("read-only disk")
            << true << "The disk or folder that holds it cannot be written to (it is read-only).";
    }
    void failedCopySaysWhy()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, cause);
        TmpfsMount disk(2 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        write(path("CorvaneData.dbb2"), 1024 * 1024);
        // In the full-disk row 512 KiB has to be the room left and not the amount taken: with 512
        // KiB taken, a 2 MiB disk would still hold the 1 MiB source.
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill(512 * 1024));
        const QString destination = disk.path() + "/CorvaneData 20-06-2024.dbb2";
        FakePrompts prompts;
        CopyWidget w;
        w.showFromTo(path("CorvaneData.dbb2"), destination, "Please make a backup of your database");
        waitIdle(w);
        QSignalSpy copied(&w, &CopyWidget::copied);
        QSignalSpy finished(&w, &CopyWidget::copyIsFinished);
        w.copyButton()->click();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(w.statusLabel()->text(), cause);
        QCOMPARE(prompts.last("information")->text,
            "CorvaneData.dbb2 could not be exported to\n" + destination + "\n\n" + cause);
        // copyIsFinished comes after a failure too, so it does not tell the outcome; copied must
        // stay silent here.
        QCOMPARE(copied.count(), 0);
        QVERIFY(!QFileInfo::exists(destination));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("filter");
        QTest::newRow("avi") << "/x/clip.avi" << "Video (*.avi)";
        QTest::newRow("wav") << "/x/note.wav" << "Audio (*.wav)";
        QTest::newRow("jpg") << "/x/img.jpg" << "Images (*.jpg)";
        // The pattern takes all that follows the first dot of the name, so a.b.jpg gives *.b.jpg,
        // while the kind is still Images.
        QTest::newRow("two dots") << "/x/a.b.jpg" << "Images (*.b.jpg)";
    }
    void filters()
    {
        QFETCH(QString, source);
        QFETCH(QString, filter);
        QCOMPARE(CopyWidget::fileFilter(source), filter);
    }
};

CORVANE_TEST_MAIN(TestCopying)
#include "tst_copying.moc"
