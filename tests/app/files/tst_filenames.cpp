/*
 * Checks the text rules of FileNames: which string may serve as one path component, how a moment
 * becomes a snapshot's name, which folder counts as chosen and which picture names count as the
 * camera's. Each table-driven check gets its rows from the slot of the same name ending in _data,
 * which Qt Test runs first.
 */
#include "app/files/FileNames.h"
#include "tests/support/TestMain.h"

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void singleName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "a" << true;
        QTest::newRow("with dot") << "a.b" << true;
        QTest::newRow("with blank") << "New Folder" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("up and out") << "../x" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        // Put together from pieces because a literal "a\0b" would end at its NUL on becoming a
        // QString, leaving "a", which is accepted.
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false;
        QTest::newRow("line break") << "a\nb" << false;
        QTest::newRow("absolute") << "/etc" << false;
    }

    void singleName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(FileNames::isSingleName(name), accepted);
    }

    void snapshotNames()
    {
        const QDateTime when(QDate(2014, 3, 5), QTime(14, 22, 33, 517));
        // The 517 milliseconds end this name but are dropped from the module's; 5 March shows the
        // zero padding and that the module's form puts the day first.
        QCOMPARE(FileNames::snapshotName(when), QStringLiteral("2014-03-05-T142233517"));
        QCOMPARE(FileNames::moduleSnapshotName("JD R2-A", when), QStringLiteral("JD R2-A 05-03-2014 14.22.33"));
        QVERIFY(!FileNames::isChosenFolder("/"));
        QVERIFY(!FileNames::isChosenFolder(""));
        QVERIFY(FileNames::isChosenFolder("/tmp/"));
    }

    void cameraButtonFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("camera");
        QTest::newRow("camera picture") << "P0305142233.jpg" << true;
        QTest::newRow("user picture") << "holiday.jpg" << false;
        // One digit fewer than the ten of the accepted name.
        QTest::newRow("nine digits") << "P030514223.jpg" << false;
        QTest::newRow("other suffix") << "P0305142233.jpeg" << false;
        QTest::newRow("lower p") << "p0305142233.jpg" << false;
    }

    void cameraButtonFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, camera);
        QCOMPARE(FileNames::isCameraButtonFile(name), camera);
    }
};

CORVANE_TEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
