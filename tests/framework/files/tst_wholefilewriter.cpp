#include "framework/files/FileCopier.h"
#include "framework/files/WholeFileWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// Bytes that no image format squeezes much.
QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate());
    return picture;
}
}

class TestWholeFileWriter : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // The save of the row's kind into "target"; "source" of a copy is made beforehand.
    bool save(const QString& kind, int size)
    {
        if (kind == "bytes")
            return WholeFileWriter::save(path("target"), QByteArray(size, 'n'));
        if (kind == "picture")
            return WholeFileWriter::saveImage(path("target"), noise(size, size), "png", -1);
        std::atomic<int> cancel { 0 };
        return FileCopier::copy(path("source"), path("target"), nullptr, cancel).ok;
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    // A write that fails, even only with the last buffered bytes flushed at the end, saves
    // nothing: the save says so, the older file stays whole and no part of the new one is
    // left. With room, the same save is whole.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("bytes held in the buffer to the end") << "bytes" << 10000 << qint64(4096);
        QTest::newRow("bytes failing midway") << "bytes" << 300000 << qint64(65536);
        QTest::newRow("a picture") << "picture" << 100 << qint64(4096);
        QTest::newRow("a copy held in the buffer to the end") << "copy" << 10000 << qint64(4096);
    }
    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, size);
        QFETCH(qint64, limit);
        writeFile(path("target"), "old and whole");
        if (kind == "copy")
            writeFile(path("source"), QByteArray(size, 'c'));
        const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
        {
            FileSizeLimit nearlyFull(limit);
            QVERIFY(!save(kind, size));
        }
        QCOMPARE(readAll(path("target")), QByteArray("old and whole"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);

        QVERIFY(save(kind, size));
        if (kind == "picture")
            QCOMPARE(QImage(path("target")), noise(size, size));
        else
            QCOMPARE(QFileInfo(path("target")).size(), qint64(size));
    }

    // The cause of a failed save comes from the system's error, not from a look at the disk
    // afterwards: once the temporary file is gone a full disk has room again.
    void aFailedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<int>("problem");
        for (const char* kind : {"bytes", "picture", "copy"}) {
            QTest::addRow("%s on a full disk", kind) << kind << "full" << int(StorageProblem::Kind::Full);
            QTest::addRow("%s on a read-only disk", kind) << kind << "read-only" << int(StorageProblem::Kind::ReadOnly);
        }
    }
    void aFailedSaveSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, disk);
        QFETCH(int, problem);
        TmpfsMount small(4 * 1024 * 1024);
        if (!small.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString target = small.path() + "/target";
        const QString source = path("source");
        const int size = 1024;   // pixels a side for a picture, kilobytes else
        writeFile(source, QByteArray(size * 1024, 'c'));
        // Half a megabyte left: more than a disk that is merely nearly full.
        QVERIFY(disk == "full" ? small.fill(512 * 1024) : small.makeReadOnly());

        WholeFileWriter::Saved saved;
        if (kind == "bytes") {
            saved = WholeFileWriter::save(target, QByteArray(size * 1024, 'n'));
        } else if (kind == "picture") {
            saved = WholeFileWriter::saveImage(target, noise(size, size), "bmp", -1);
        } else {
            std::atomic<int> cancel { 0 };
            const FileCopier::Result copied = FileCopier::copy(source, target, nullptr, cancel);
            saved = { copied.ok, copied.problem };
        }
        QVERIFY(!saved);
        QCOMPARE(int(saved.problem), problem);
        QVERIFY(!QFileInfo::exists(target));
    }

    void ownerOnlyOnRequest()
    {
        QVERIFY(WholeFileWriter::save(path("private"), "names", WholeFileWriter::Access::OwnerOnly));
        const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(QFile::permissions(path("private")) & ~user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

CORVANE_TEST_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"
