/*
 * Checks that a lock file admits one holder at a time. Each test works on its own path in a
 * temporary directory and covers one state of the lock: held and then released, left behind by a
 * dead process, or old but still held.
 */
#include "platform/SingleInstance.h"
#include "tests/support/TestMain.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QProcess>
#include <QTemporaryDir>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondLockRefusedUntilReleased()
    {
        // Declared first, so the directory is destroyed after both instances that use it.
        QTemporaryDir dir;
        const QString path = dir.filePath("run.lock");
        SingleInstance first(path);
        SingleInstance second(path);
        QVERIFY(first.acquire());
        QVERIFY(!second.acquire());
        first.release();
        QVERIFY(!QFile::exists(path));
        QVERIFY(second.acquire());
    }

    // A process that no longer exists leaves a lock that the next start takes over.
    void lockOfAGoneProcessIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("run.lock");
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        // Taken before waitForFinished(), because processId() returns 0 once the process has
        // ended.
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A handmade lock: process number, program name and host name, a line each.
        f.write(QByteArray::number(pid) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();

        SingleInstance next(path);
        QVERIFY(next.acquire());
    }

    // Age alone never makes a lock stale: an instance that has run for hours keeps it.
    void oldLockOfALiveProcessIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("run.lock");
        SingleInstance running(path);
        QVERIFY(running.acquire());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        f.close();

        SingleInstance second(path);
        QVERIFY(!second.acquire());
        // The refused attempt must leave the holder's file in place.
        QVERIFY(QFile::exists(path));
    }
};

CORVANE_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
