#include "modules/dermatoscopy/views/ViewPictures.h"
#include "tests/support/TestMain.h"

// Sizes, names and quarter turns of the view slots' pictures.
class TestViewPictures : public QObject
{
    Q_OBJECT

private slots:
    void scaledForView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("exactly 4 MP") << QSize(2000, 2000) << QSize(1500, 1500);
        QTest::newRow("just below") << QSize(1999, 2000) << QSize(1999, 2000);
        QTest::newRow("5 MP camera") << QSize(2592, 1944) << QSize(2000, 1500);
        QTest::newRow("3.1 MP") << QSize(2048, 1536) << QSize(2048, 1536);
        QTest::newRow("portrait 12 MP") << QSize(3000, 4000) << QSize(1125, 1500);
    }
    void scaledForView()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QCOMPARE(ViewPictures::scaledForView(picture).size(), stored);
    }

    void pictureName()
    {
        const QDateTime now(QDate(2014, 5, 6), QTime(14, 30, 15, 123));
        QCOMPARE(ViewPictures::pictureName(now), QStringLiteral("2014-05-06-T143015123.jpg"));
        QCOMPARE(ViewPictures::pictureName(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0, 7))),
            QStringLiteral("2024-12-31-T000000007.jpg"));
    }

    void rotatedLeft()
    {
        // a 1000 x 600 view: (100, 50) goes to (50, 900); the second turn uses W = 600
        const QPoint once = ViewPictures::rotatedLeft(QPoint(100, 50), 1000);
        QCOMPARE(once, QPoint(50, 900));
        QCOMPARE(ViewPictures::rotatedLeft(once, 600), QPoint(900, 550));
        // four turns of a square view bring every point back
        QPoint p(123, 456);
        for (int i = 0; i < 4; ++i)
            p = ViewPictures::rotatedLeft(p, 800);
        QCOMPARE(p, QPoint(123, 456));
    }

    void jpeg()
    {
        QVERIFY(ViewPictures::jpeg(QImage()).isEmpty());
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QByteArray data = ViewPictures::jpeg(picture);
        QVERIFY(data.startsWith("\xff\xd8"));
        QCOMPARE(QImage::fromData(data).size(), QSize(20, 10));
    }
};

CORVANE_TEST_MAIN(TestViewPictures)
#include "tst_viewpictures.moc"
