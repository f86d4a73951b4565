/*
 * Turns each kind of recording error into the sentence shown to the user and compares it word for
 * word. A data row gives the error kind, the system's errno value and the kit's own text; the test
 * builds a RecordError from them and passes it to RecordingFailure::text() with the path of the
 * video.
 */
#include "capture/thread/RecordingFailure.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

#include <cerrno>

using Kind = capkit::RecordError::Kind;

// The kit's own words name the file and the library by their paths; the user is told the
// cause in the program's words, and never a path.
class TestRecordingFailure : public QObject
{
    Q_OBJECT

private slots:
    void saidInTheUsersWords_data()
    {
        // The kind travels as an int, as the enum is not declared as a metatype, and is cast back
        // in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("kitText");
        QTest::addColumn<QString>("said");
        QTest::newRow("no failure") << int(Kind::None) << 0 << "" << "";
        QTest::newRow("no video library")
            << int(Kind::Library) << 0
            << "cannot load the video library libavformat.so.59 (FFmpeg), needed for recordings: "
               "/usr/lib/x86_64-linux-gnu/libavformat.so.59: cannot open shared object file"
            << "The video library (FFmpeg) that recordings need could not be loaded.";
        QTest::newRow("a format the file cannot take")
            << int(Kind::Format) << 0 << "only RGB32 formats are recorded"
            << "The device's picture format cannot be recorded.";
        // For file errors the errno value picks the sentence: ENOSPC, EROFS and EFBIG have their
        // own.
        QTest::newRow("full disk") << int(Kind::File) << ENOSPC << "writing the video failed: No space left on device"
                                   << "The disk that holds it is full.";
        QTest::newRow("read-only disk")
            << int(Kind::File) << EROFS << "cannot create /media/stick/V01012026_100000.avi: Read-only file system"
            << "The disk or folder that holds it cannot be written to (it is read-only).";
        QTest::newRow("file-size limit (a memory stick's 4 GB)")
            << int(Kind::File) << EFBIG << "no room for frame 330: File too large"
            << "The file reached the largest size that its disk or the system allows for one file.";
        // EIO has no sentence of its own and gets the general one.
        QTest::newRow("anything else") << int(Kind::File) << EIO << "writing the video failed: I/O error"
                                       << "It could not be written to the disk.";
    }
    void saidInTheUsersWords()
    {
        QFETCH(int, kind);
        QFETCH(int, systemError);
        QFETCH(QString, kitText);
        QFETCH(QString, said);
        // The folder exists, since a missing one has a message of its own, as the record window's
        // tests show. The video itself is never created.
        QTemporaryDir folder;
        const capkit::RecordError error { Kind(kind), systemError, kitText.toStdString() };
        QCOMPARE(RecordingFailure::text(error, folder.filePath("V01012026_100000.avi")), said);
    }
};

CORVANE_TEST_MAIN(TestRecordingFailure)
#include "tst_recordingfailure.moc"
