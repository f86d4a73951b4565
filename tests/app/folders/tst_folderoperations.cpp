#include "app/folders/FolderOperations.h"
#include "tests/support/ChunkGate.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

class TestFolderOperations : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    void mk(const QString& relative) { QVERIFY(QDir().mkpath(path(relative))); }

private slots:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void removesAPlainFolder()
    {
        mk("a/b/c");
        writeFile(path("a/b/c/x.jpg"));
        writeFile(path("a/y.txt"));
        FolderOperations ops;
        QVERIFY(!ops.removeTree(path("a")));
        QVERIFY(!QFileInfo::exists(path("a")));
    }

    void hiddenFileKeepsTheFolder()
    {
        mk("a/b");
        writeFile(path("a/b/.hidden"));
        writeFile(path("a/visible"));
        FolderOperations ops;
        QVERIFY(ops.removeTree(path("a")));
        QVERIFY(QFileInfo::exists(path("a/b/.hidden")));
        QVERIFY(!QFileInfo::exists(path("a/visible")));
    }

    // A link inside the folder goes as a link; what it points at stays.
    void linksAreNeverFollowed()
    {
        mk("a");
        mk("outside");
        writeFile(path("outside/keep.jpg"));
        QVERIFY(QFile::link(path("outside"), path("a/link")));
        FolderOperations ops;
        QVERIFY(!ops.removeTree(path("a")));
        QVERIFY(!QFileInfo::exists(path("a")));
        QVERIFY(QFileInfo::exists(path("outside/keep.jpg")));
    }

    void refusesWhatIsNoFolderOfTheTree_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty path") << "";
        QTest::newRow("file-system root") << "/";
    }

    void refusesWhatIsNoFolderOfTheTree()
    {
        QFETCH(QString, target);
        mk("a");
        writeFile(path("a/keep"));
        const QString old = QDir::currentPath();
        QDir::setCurrent(path("a"));
        FolderOperations ops;
        QVERIFY(ops.removeTree(target));
        QDir::setCurrent(old);
        QVERIFY(QFileInfo::exists(path("a/keep")));
        QVERIFY(!FolderOperations::isOperableFolder(target));
    }

    void copiesWithoutHiddenFilesAndWithLinksAsLinks()
    {
        mk("src/sub");
        mk("outside");
        mk("dst");
        writeFile(path("src/sub/x.jpg"), "x");
        writeFile(path("src/.hidden"), "h");
        QVERIFY(QFile::link(path("outside"), path("src/link")));
        FolderOperations ops;
        std::atomic<int> never{0};
        QVERIFY(ops.copyTree(path("src"), path("dst"), nullptr, never));
        QCOMPARE(readAll(path("dst/sub/x.jpg")), QByteArray("x"));
        QVERIFY(!QFileInfo::exists(path("dst/.hidden")));
        QVERIFY(QFileInfo(path("dst/link")).isSymLink());
    }

    void aFailedCopyDeepBelowIsReported()
    {
        mk("src/a/b");
        mk("dst");
        writeFile(path("src/a/b/fails.jpg"));
        writeFile(path("src/ok.jpg"));
        FolderOperations ops;
        ops.setCopyFile([](const QString& from, const QString& to, const FileCopier::Progress& progress,
                             std::atomic<int>& cancel) {
            if (from.endsWith("fails.jpg"))
                return FileCopier::Result();
            return FileCopier::copyToNew(from, to, progress, cancel);
        });
        std::atomic<int> never{0};
        const FileCopier::Result copied = ops.copyTree(path("src"), path("dst"), nullptr, never);
        QVERIFY(!copied);
        QCOMPARE(copied.failedPath, path("dst/a/b/fails.jpg"));
        QVERIFY(QFileInfo::exists(path("dst/ok.jpg")));
    }

    // The bytes told add up to the whole folder; a cut removes the source only once all of
    // it is copied.
    void pasteTellsTheBytesAndMoves()
    {
        mk("src/sub");
        mk("dst");
        writeFile(path("src/a.jpg"), QByteArray(3000, 'a'));
        writeFile(path("src/sub/b.jpg"), QByteArray(5000, 'b'));
        FolderOperations ops;
        qint64 total = -1;
        qint64 done = -1;
        std::atomic<int> cancel{0};
        const FolderOperations::Pasted pasted = ops.paste(path("src"), path("dst"), true,
            [&](qint64 all, qint64 sofar) {
                QVERIFY(sofar >= done);
                total = all;
                done = sofar;
            },
            cancel);
        QVERIFY(pasted.copy);
        QVERIFY(!pasted.sourceLeft);
        QCOMPARE(total, qint64(8000));
        QCOMPARE(done, qint64(8000));
        QCOMPARE(readAll(path("dst/sub/b.jpg")), QByteArray(5000, 'b'));
        QVERIFY(!QFileInfo::exists(path("src")));
    }

    // Stopped midway, a paste leaves neither a part of the copy nor a change to the source.
    void stoppedPasteLeavesNoCopy()
    {
        mk("src");
        mk("dst");
        writeFile(path("src/a.avi"), QByteArray(8192, 'a'));
        writeFile(path("src/b.avi"), QByteArray(8192, 'b'));
        ChunkGate gate;
        std::atomic<int> cancel{0};
        FolderOperations::Pasted pasted;
        std::thread worker([&] { pasted = FolderOperations().paste(path("src"), path("dst"), true, nullptr, cancel); });
        QVERIFY(gate.reached().tryAcquire(1, 10000));
        cancel = 1;
        gate.open();
        worker.join();
        QVERIFY(pasted.copy.cancelled);
        QVERIFY(!pasted.copyLeft);
        QVERIFY(!QFileInfo::exists(path("dst")));
        QCOMPARE(readAll(path("src/a.avi")), QByteArray(8192, 'a'));
        QCOMPARE(readAll(path("src/b.avi")), QByteArray(8192, 'b'));
    }

    // A link pasted elsewhere still points where it pointed, a relative one too.
    void linkPastedAsALink()
    {
        mk("a");
        mk("b");
        mk("elsewhere");
        QVERIFY(QFile::link("../elsewhere", path("a/link")));
        const FolderOperations::Pasted pasted = FolderOperations::pasteLink(path("a/link"), path("b/link"), true);
        QVERIFY(pasted.copy);
        QVERIFY(!pasted.sourceLeft);
        QVERIFY(!QFileInfo(path("a/link")).isSymLink());
        QCOMPARE(QFileInfo(path("b/link")).canonicalFilePath(), QFileInfo(path("elsewhere")).canonicalFilePath());
        QVERIFY(FolderOperations::isOperableFolder(path("b/link")));
    }

    void inside()
    {
        mk("a/b");
        mk("ab");
        QVERIFY(FolderOperations::isInside(path("a/b"), path("a")));
        QVERIFY(FolderOperations::isInside(path("a"), path("a")));
        QVERIFY(!FolderOperations::isInside(path("ab"), path("a")));
        QVERIFY(!FolderOperations::isInside(path("a"), path("a/b")));
    }

    void followRename_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("after");
        QTest::newRow("the folder") << "/t/a/b/" << "/t/a/z/";
        QTest::newRow("below it") << "/t/a/b/c/" << "/t/a/z/c/";
        QTest::newRow("a sibling with the same start") << "/t/a/bc/" << "/t/a/bc/";
        QTest::newRow("above it") << "/t/a/" << "/t/a/";
        QTest::newRow("none chosen") << "/" << "/";
    }
    void followRename()
    {
        QFETCH(QString, path);
        QFETCH(QString, after);
        QCOMPARE(FolderOperations::followRename(path, "/t/a/b", "/t/a/z"), after);
    }
};

CORVANE_TEST_MAIN(TestFolderOperations)
#include "tst_folderoperations.moc"
