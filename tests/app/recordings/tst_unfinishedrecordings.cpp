/*
 * Checks how recordings cut short by a killed program are found and repaired at the next start. A
 * journal file carries the state: opened writes a session to it, recover works through the
 * session's folder, and waitingFor and forget handle recordings that still have to be filed with
 * an examination. Each new UnfinishedRecordings object on the same journal path stands for another
 * start of the program, so what one object learned reaches the next only through that file.
 */
#include "app/recordings/UnfinishedRecordings.h"
#include "tests/platform/AviReader.h"
#include "tests/platform/KilledRecording.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Used both when the session is opened and when it is looked up, since a waiting recording is
// found only under the examination it was made for.
const QString Examination = QStringLiteral("25-12-2026 10.15");

UnfinishedRecordings::Session sessionIn(const QString& folder, bool inModule)
{
    UnfinishedRecordings::Session session;
    session.folder = folder;
    session.opened = QDateTime::currentDateTime();
    // Folder and opening time are set for both kinds of session. The module, database, case and
    // examination are filled in only for a module; a viewer session leaves them at their defaults.
    if (inModule) {
        session.module = QStringLiteral("Capillaroscopy");
        session.database = folder + QStringLiteral("/../CorvaneData.dbb2");
        session.caseId = 7;
        session.examination = Examination;
    }
    return session;
}
}

class TestUnfinishedRecordings : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString journal() const { return m_dir->filePath("CorvaneRecordings.json"); }
    // The folder name holds a non-ASCII letter, so paths must survive being written to the journal
    // and read back. Without a name this returns the folder itself.
    QString videos(const QString& name = QString()) const { return m_dir->filePath("Vid\xc3\xa9os/" + name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(videos()));
    }

    void recover_data()
    {
        QTest::addColumn<bool>("inModule");
        QTest::newRow("in a module") << true;
        QTest::newRow("in the viewer") << false;
    }
    // A record window open when the program was killed: at the next start its recording
    // is finished, one without a frame goes, one that cannot be finished is named damaged,
    // and what it did not begin stays as it is. A module's recording then waits for its
    // examination, past another start too, until it is filed.
    void recover()
    {
        QFETCH(bool, inModule);
        QVERIFY(recordAvi(videos("before.avi"), 32, 24, 2, false));
        QFile before(videos("before.avi"));
        QVERIFY(before.open(QIODevice::ReadWrite));
        // This file is just as unfinished as the later ones, but its time is set a day before the
        // session opened. That is what must keep recovery away from it, and its bytes are compared
        // at the end.
        QVERIFY(before.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        before.close();
        const QByteArray older = readAll(videos("before.avi"));
        {
            // The object ends without a call to closed, as in a killed program, so the journal
            // stays behind.
            UnfinishedRecordings recordings(journal());
            QVERIFY(recordings.opened(sessionIn(videos(), inModule)));
            // The mask covers the permission bits of group and others; none of them may be set on
            // the journal.
            QCOMPARE(QFile(journal()).permissions() & 0x0077, QFileDevice::Permissions());
        }
        // Four outcomes follow: three frames are finished, no frames means removal, the recording
        // made with true appears in none of the lists, and the one cut to 64 bytes is renamed as
        // damaged.
        QVERIFY(recordAvi(videos("V25122026_101500.avi"), 32, 24, 3, false));
        QVERIFY(recordAvi(videos("V25122026_101600.avi"), 32, 24, 0, false));
        QVERIFY(recordAvi(videos("V25122026_101700.avi"), 32, 24, 2, true));
        QVERIFY(recordAvi(videos("V25122026_101800.avi"), 32, 24, 2, false));
        QVERIFY(QFile::resize(videos("V25122026_101800.avi"), 64));

        UnfinishedRecordings recordings(journal());
        const UnfinishedRecordings::Recovered recovered = recordings.recover();
        QCOMPARE(recovered.finished.size(), 1);
        QCOMPARE(recovered.finished.first().path, videos("V25122026_101500.avi"));
        QCOMPARE(recovered.finished.first().frames, qint64(3));
        const AviContents avi = readAvi(videos("V25122026_101500.avi"), false);
        // The repaired file must state its three frames in its own header, not just in the result.
        QCOMPARE(avi.declaredFrames, qint64(3));
        QVERIFY(avi.riffSized);
        QCOMPARE(recovered.removed, QStringList{videos("V25122026_101600.avi")});
        QCOMPARE(recovered.damaged, QStringList{videos("V25122026_101800 (damaged).avi")});
        QVERIFY(QFileInfo::exists(videos("V25122026_101800 (damaged).avi")));
        QVERIFY(!QFileInfo::exists(videos("V25122026_101600.avi")));
        QCOMPARE(readAll(videos("before.avi")), older);
        // Found once: the next start finds nothing more.
        QVERIFY(UnfinishedRecordings(journal()).recover().finished.isEmpty());

        const UnfinishedRecordings::Session& in = recovered.finished.first().session;
        const auto waiting = [&](const QString& examination) {
            // A fresh object for each lookup makes the answer come from the journal and not from
            // memory.
            return UnfinishedRecordings(journal()).waitingFor(in.module, in.database, in.caseId, examination);
        };
        QCOMPARE(waiting(Examination).size(), inModule ? 1 : 0);
        QVERIFY(waiting("24-12-2026 09.00").isEmpty());
        // The journal exists only while something waits: a viewer recording has no examination to
        // wait for, so its journal is already gone.
        QCOMPARE(QFileInfo::exists(journal()), inModule);
        if (!inModule)
            return;
        // Forgetting the last waiting recording also removes the journal.
        QVERIFY(UnfinishedRecordings(journal()).forget(videos("V25122026_101500.avi")));
        QVERIFY(waiting(Examination).isEmpty());
        QVERIFY(!QFileInfo::exists(journal()));
    }

    // A window that closed had its recordings finished and filed: nothing is looked for.
    void aClosedWindowLeavesNothing()
    {
        UnfinishedRecordings recordings(journal());
        QVERIFY(recordings.opened(sessionIn(videos(), true)));
        QVERIFY(recordAvi(videos("V25122026_101500.avi"), 32, 24, 3, false));
        const QByteArray left = readAll(videos("V25122026_101500.avi"));
        // Closing drops the session, so the unfinished file made in between is neither found nor
        // changed afterwards.
        QVERIFY(recordings.closed());
        QVERIFY(!QFileInfo::exists(journal()));
        QVERIFY(UnfinishedRecordings(journal()).recover().finished.isEmpty());
        QCOMPARE(readAll(videos("V25122026_101500.avi")), left);
    }
};

CORVANE_TEST_MAIN(TestUnfinishedRecordings)
#include "tst_unfinishedrecordings.moc"
