/*
 * Copies files inside a temporary directory, made anew for every test, and checks what
 * FileCopier::copy reports and what lies on disk afterwards. Sources are filled by pattern() and
 * written by write(); results come back through read(), stat() or the callback's list of (total,
 * done) pairs. The chunk size belongs to FileCopier as a whole, not to one copy, so init() sets it
 * to 1024 bytes and cleanup() resets it. The progress figures expected here rest on that value.
 */
#include "framework/files/FileCopier.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
// Gives bytes 3, 10, 17 and so on, cut to 8 bits, so the sequence starts over after 256 bytes. A
// shorter pattern is the beginning of a longer one.
QByteArray pattern(int size)
{
    // The bytes start undefined, so the loop has to set every one of them.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + 3);
    return data;
}

// A failed QVERIFY leaves only this helper, not the calling test. The data reaches the disk when f
// is closed at the end of the scope.
void write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that cannot be opened reads as an empty array, so a missing copy fails the comparison
// with non-empty data.
QByteArray read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

using Calls = QList<QPair<qint64, qint64>>;
}

class TestFileCopier : public QObject
{
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;
    QString path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        FileCopier::setChunkSize(1024);
    }
    void cleanup()
    {
        FileCopier::resetForTests();
        delete m_dir;
    }

    void copiesInChunksOverAnOlderFile()
    {
        const QByteArray data = pattern(3072);
        write(path("src.bin"), data);
        // The old file is longer than the new data and begins with the same bytes: a tail left
        // over from it would show in the comparison.
        write(path("dst.bin"), pattern(5000));
        Calls calls;
        std::atomic<int> cancel{0};
        const auto r = FileCopier::copy(path("src.bin"), path("dst.bin"),
            [&](qint64 total, qint64 done) { calls.append({total, done}); }, cancel);
        QVERIFY(r.ok);
        QVERIFY(r.error.isEmpty());
        // 3072 bytes in chunks of 1024 make three calls, each after its chunk is counted, and the
        // last has done equal to total.
        QCOMPARE(calls, (Calls{{3072, 1024}, {3072, 2048}, {3072, 3072}}));
        QCOMPARE(read(path("dst.bin")), data);
    }

    void keepsModeAndDate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kept");
        QTest::newRow("private") << 0600 << 0600;
        QTest::newRow("read-only") << 0444 << 0444;
        QTest::newRow("a script") << 0755 << 0755;
        QTest::newRow("set-user-id dropped") << 04755 << 0755;
    }

    // As the system's copy: the permission bits and the date go along, over an older file too.
    void keepsModeAndDate()
    {
        QFETCH(int, mode);
        QFETCH(int, kept);
        write(path("src.jpg"), pattern(3000));
        write(path("old.jpg"), pattern(10));
        // The mode is set after the data is written, since a source at 0444 could not be opened
        // for writing by an ordinary user.
        QVERIFY(::chmod(QFile::encodeName(path("src.jpg")).constData(), mode_t(mode)) == 0);
        // Entry 0 is the access time and entry 1 the modification time. Only entry 1 is compared,
        // down to its nanoseconds.
        const struct timespec dated[2] = {{1577966400, 5}, {1577966400, 123456789}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path("src.jpg")).constData(), dated, 0) == 0);
        std::atomic<int> cancel{0};
        // The first name does not exist yet, the second is the 10-byte file written above.
        for (const QString& copy : {"new.jpg", "old.jpg"}) {
            QVERIFY(FileCopier::copy(path("src.jpg"), path(copy), nullptr, cancel));
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(path(copy)).constData(), &status) == 0);
            // The mask keeps the set-user-id bit in view, so 04755 carried over whole would not
            // pass for 0755.
            QCOMPARE(int(status.st_mode & 07777), kept);
            QCOMPARE(qint64(status.st_mtim.tv_sec), qint64(dated[1].tv_sec));
            QCOMPARE(qint64(status.st_mtim.tv_nsec), qint64(dated[1].tv_nsec));
        }
    }

    void emptyFile()
    {
        write(path("empty"), QByteArray());
        Calls calls;
        std::atomic<int> cancel{0};
        const auto r = FileCopier::copy(path("empty"), path("copy"),
            [&](qint64 total, qint64 done) { calls.append({total, done}); }, cancel);
        QVERIFY(r.ok);
        // Even with nothing to copy the callback runs once, with 0 of 0.
        QCOMPARE(calls, (Calls{{0, 0}}));
        QVERIFY(QFile::exists(path("copy")));
        QCOMPARE(QFile(path("copy")).size(), qint64(0));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::newRow("missing source") << "missing.bin" << "dst.bin";
        QTest::newRow("missing folder") << "src.bin" << "no/such/folder/dst.bin";
    }
    void failures()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        write(path("src.bin"), pattern(10));
        std::atomic<int> cancel{0};
        const auto r = FileCopier::copy(path(source), path(destination), nullptr, cancel);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        // The error must come without leading or trailing white space, such as a line break.
        QCOMPARE(r.error, r.error.trimmed());
        QVERIFY(!QFile::exists(path(destination)));
    }

    void cancelMidCopyKeepsOldDestination()
    {
        write(path("src.bin"), pattern(3072));
        const QByteArray old = pattern(100);
        write(path("dst.bin"), old);
        std::atomic<int> cancel{0};
        int calls = 0;
        const auto r = FileCopier::copy(path("src.bin"), path("dst.bin"),
            [&](qint64, qint64) {
                ++calls;
                // Raised after the first of three chunks; the copy must see it before it reports a
                // second, so calls stays at 1.
                cancel = 1;
            },
            cancel);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, QStringLiteral("The request was aborted."));
        QCOMPARE(calls, 1);
        QCOMPARE(read(path("dst.bin")), old);
        // The two files are src.bin and dst.bin.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);   // no temporary left

        // The flag is still 1, so this copy is cancelled from the start and must not leave even an
        // empty file.
        const auto again = FileCopier::copy(path("src.bin"), path("fresh.bin"), nullptr, cancel);
        QVERIFY(!again.ok);
        QVERIFY(!QFile::exists(path("fresh.bin")));
    }
};

CORVANE_TEST_MAIN(TestFileCopier)
#include "tst_filecopier.moc"
