#include "platform/capkit/AviRepair.h"
#include "tests/platform/AviReader.h"
#include "tests/platform/KilledRecording.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace capkit;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compared a piece at a time: the files may be larger than the memory should hold.
bool sameBytes(const QString& one, const QString& other)
{
    QFile a(one);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd())
        if (a.read(16 << 20) != b.read(16 << 20))
            return false;
    return true;
}

bool resize(const QString& path, qint64 size)
{
    return QFile::resize(path, size);
}

bool appendZeros(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(QByteArray(bytes, '\0')) == bytes;
}

} // namespace

class TestAviRepair : public QObject
{
    Q_OBJECT

private slots:
    void finishesWhatACrashLeft_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("frames");
        using O = AviRepair::Outcome;
        QTest::newRow("killed after five frames") << "killed" << int(O::Repaired) << 5;
        QTest::newRow("the power gone: zeros after the frames") << "zeros" << int(O::Repaired) << 5;
        QTest::newRow("the last frame cut short") << "cut frame" << int(O::Repaired) << 4;
        QTest::newRow("its header alone") << "no frame" << int(O::Empty) << 0;
        QTest::newRow("cut inside its header") << "cut header" << int(O::Damaged) << 0;
        QTest::newRow("finished") << "finished" << int(O::Whole) << 5;
    }
    // Finished after a crash, a recording is the file the recorder would have finished from
    // the frames that reached the disk, byte for byte: its header counts them, its index
    // lists them, and a reader finds each and the duration.
    void finishesWhatACrashLeft()
    {
        QFETCH(QString, left);
        QFETCH(int, outcome);
        QFETCH(int, frames);
        QTemporaryDir dir;
        const QString path = dir.filePath("V25122026_101500.avi");
        const int recorded = left == "no frame" ? 0 : 5;
        QVERIFY(recordAvi(path, 64, 48, recorded, left == "finished"));
        if (left == "zeros")
            QVERIFY(appendZeros(path, 70000));
        else if (left == "cut frame")
            QVERIFY(resize(path, QFile(path).size() - 100));
        else if (left == "cut header")
            QVERIFY(resize(path, 100));
        const QByteArray before = bytesOf(path);

        const AviRepair::Result repaired = AviRepair::repair(path.toStdString());
        QCOMPARE(int(repaired.outcome), outcome);
        QCOMPARE(repaired.frames, qint64(frames));
        if (outcome != int(AviRepair::Outcome::Repaired)) {
            QCOMPARE(bytesOf(path), before);
            return;
        }
        QCOMPARE(repaired.seconds, frames / 15.0);
        QVERIFY(recordAvi(dir.filePath("whole.avi"), 64, 48, frames, true));
        QVERIFY(sameBytes(path, dir.filePath("whole.avi")));
        const AviContents avi = readAvi(path);
        QVERIFY(avi.riffSized);
        QCOMPARE(avi.frames, frames);
        QCOMPARE(avi.decodedFrames, frames);
        QCOMPARE(avi.declaredFrames, qint64(frames));
        QVERIFY(qAbs(avi.duration - frames / 15.0) < 0.001);
        QCOMPARE(int(AviRepair::repair(path.toStdString()).outcome), int(AviRepair::Outcome::Whole));
    }

    // Past its first gigabyte a recording goes on in RIFF chunks of OpenDML: the last one
    // gets its chunk index and its place in the super index, the header the total count.
    void finishesARecordingPastOneGigabyte()
    {
        QTemporaryDir dir;
        if (QStorageInfo(dir.path()).bytesAvailable() < 3LL * 1024 * 1024 * 1024)
            QSKIP("less than 3 GB free for the temporary folder");
        const QString path = dir.filePath("big.avi");
        QVERIFY(recordAvi(path, 2592, 1944, 60, false));
        QVERIFY(QFile(path).size() > 1024LL * 1024 * 1024);
        const AviRepair::Result repaired = AviRepair::repair(path.toStdString());
        QCOMPARE(int(repaired.outcome), int(AviRepair::Outcome::Repaired));
        QCOMPARE(repaired.frames, qint64(60));
        const AviContents avi = readAvi(path, false);
        QVERIFY(avi.riffSized);
        QCOMPARE(avi.frames, 60);
        QCOMPARE(avi.declaredFrames, qint64(60));
        QVERIFY(recordAvi(dir.filePath("whole.avi"), 2592, 1944, 60, true));
        QVERIFY(sameBytes(path, dir.filePath("whole.avi")));
    }
};

CORVANE_TEST_MAIN(TestAviRepair)
#include "tst_avirepair.moc"
