/*
 * Checks the rules for offering, naming and rotating database backups. The day rules are pure
 * arithmetic on counts from dayCount(), which isDue() compares, so those tests need no files.
 * Settings keys and backup paths are derived from the database's own path. The rotation test
 * builds a real folder, because the choice of the backup to delete depends on the files that lie
 * there.
 */
#include "app/database/BackupPlan.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

class TestBackupPlan : public QObject
{
    Q_OBJECT

private slots:
    void due_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("apart");
        QTest::addColumn<bool>("due");
        // The stored count equals today here, which alone would mean not due, so the missing
        // stored value decides.
        QTest::newRow("first offer") << false << 0 << true;
        QTest::newRow("seven apart") << true << 7 << false;
        QTest::newRow("eight apart") << true << 8 << true;
        QTest::newRow("same day") << true << 0 << false;
    }

    void due()
    {
        QFETCH(bool, stored);
        QFETCH(int, apart);
        QFETCH(bool, due);
        // The count is 738930, so the seven apart row passes 738923 and the eight apart row
        // 738922.
        const int today = BackupPlan::dayCount(QDate(2024, 5, 20));
        QCOMPARE(BackupPlan::isDue(stored, today - apart, today), due);
    }

    // Counts from a damaged or edited settings file: never an overflow, always an offer.
    void unusableStoredCount_data()
    {
        QTest::addColumn<int>("storedCount");
        // Subtracting this from today's count does not fit an int. Tomorrow's count gives a
        // difference of -1, which still has to be due.
        QTest::newRow("lowest int") << std::numeric_limits<int>::min();
        QTest::newRow("zero") << 0;
        QTest::newRow("tomorrow") << BackupPlan::dayCount(QDate(2024, 5, 21));
        QTest::newRow("highest int") << std::numeric_limits<int>::max();
    }
    void unusableStoredCount()
    {
        QFETCH(int, storedCount);
        QVERIFY(BackupPlan::isDue(true, storedCount, BackupPlan::dayCount(QDate(2024, 5, 20))));
    }

    void dayCountIsTheStoredFormula()
    {
        // Months count as 30 days, so both dates give 738821: 738760 + 30 + 31 and 738760 + 60 +
        // 1.
        QCOMPARE(BackupPlan::dayCount(QDate(2024, 1, 31)), BackupPlan::dayCount(QDate(2024, 2, 1)));
        QCOMPARE(BackupPlan::dayCount(QDate(2024, 5, 20)), 2024 * 365 + 5 * 30 + 20);
    }

    void names()
    {
        QCOMPARE(BackupPlan::settingsKey("/d/CorvaneData.dbb2"), QStringLiteral("database/CorvaneData"));
        QCOMPARE(BackupPlan::backupPath("/d/CorvaneData.dbb2", QDate(2024, 3, 5)),
            QStringLiteral("/d/backup/CorvaneData 05-03-2024.dbb2"));
    }

    // Only real backups are counted, and the oldest goes once a new one is made among them.
    void rotation()
    {
        QTemporaryDir dir;
        const QString database = dir.path() + "/CorvaneData.dbb2";
        QVERIFY(QDir().mkpath(dir.path() + "/backup"));
        const QStringList backups { "CorvaneData 01-01-2024.dbb2", "CorvaneData 09-01-2024.dbb2",
            "CorvaneData 17-01-2024.dbb2", "CorvaneData 25-01-2024.dbb2" };
        // Near misses: another ending, no date, an impossible date and a longer base name.
        const QStringList others { "CorvaneData notes.txt", "CorvaneData.dbb2.old", "CorvaneData 99-99-2024.dbb2",
            "XCorvaneData 01-01-2020.dbb2" };
        // The others get the earliest times, 1 to 4 January 2023, and the backups the four days
        // after. A choice by age alone would pick a file that is no backup.
        QDateTime time(QDate(2023, 1, 1), QTime(0, 0));
        for (const QString& name : others + backups) {
            const QString path = dir.path() + "/backup/" + name;
            writeFile(path);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
            time = time.addDays(1);
        }
        QCOMPARE(BackupPlan::earlierBackups(database).size(), 4);
        const QString made = BackupPlan::backupPath(database, QDate(2024, 2, 2));
        // The new backup does not exist yet, so nothing may be given up for it.
        QCOMPARE(BackupPlan::backupToRemove(database, made), QString());
        writeFile(made);
        QCOMPARE(BackupPlan::backupToRemove(database, made), dir.path() + "/backup/" + backups.first());
        // A copy the user put elsewhere is no backup here.
        writeFile(dir.path() + "/elsewhere.dbb2");
        QCOMPARE(BackupPlan::backupToRemove(database, dir.path() + "/elsewhere.dbb2"), QString());
        // With the oldest gone, four backups remain including the new one, and four may stay.
        QFile::remove(dir.path() + "/backup/" + backups.first());
        QCOMPARE(BackupPlan::backupToRemove(database, made), QString());
    }
};

CORVANE_TEST_MAIN(TestBackupPlan)
#include "tst_backupplan.moc"
