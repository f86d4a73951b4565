/*
 * Checks the functions of ViewPictures on pictures that the tests draw themselves. Each function
 * ending in _data fills a table, and Qt Test runs the slot of the same name once per row, fetching
 * the columns by name. Reading and decoding are judged against a reference: scaledForView on the
 * fully loaded file, or QImage::fromData on the same bytes. The tests share no state, so none
 * depends on another having run.
 */
#include "modules/dermatoscopy/views/ViewPictures.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

// Sizes, names and quarter turns of the view slots' pictures.
class TestViewPictures : public QObject
{
    Q_OBJECT

private slots:
    void scaledForView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        // The limit itself already counts as too large: 2000 x 2000 is 4,000,000 pixels and
        // shrinks to fit 2000 x 1500, while 1999 x 2000 is 3,998,000 and stays as it is.
        QTest::newRow("exactly 4 MP") << QSize(2000, 2000) << QSize(1500, 1500);
        QTest::newRow("just below") << QSize(1999, 2000) << QSize(1999, 2000);
        QTest::newRow("5 MP camera") << QSize(2592, 1944) << QSize(2000, 1500);
        QTest::newRow("3.1 MP") << QSize(2048, 1536) << QSize(2048, 1536);
        // The box is not turned for portrait pictures: the height of 4000 has to fit 1500, a
        // factor of 0.375, which makes the width 3000 x 0.375 = 1125.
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

    // A picture file read at its stored size is the picture fitted as before: the same
    // size, and for a JPEG decoded at a fraction of its size the same picture within the
    // noise of JPEG (other pictures exactly).
    void readForView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("exact");
        // Half of 4000 x 3000 is exactly the fitted size, 2000 x 1500, so this row alone is
        // compared with a tolerance. 2592 would need the factor 2000/2592, and 1600 x 1200 is
        // below the limit and not scaled at all.
        QTest::newRow("JPEG 12 MP, decoded at half") << QSize(4000, 3000) << QByteArray("jpg") << false;
        QTest::newRow("JPEG 5 MP, no whole fraction fits") << QSize(2592, 1944) << QByteArray("jpg") << true;
        QTest::newRow("JPEG of odd size") << QSize(4001, 3001) << QByteArray("jpg") << true;
        QTest::newRow("small JPEG") << QSize(1600, 1200) << QByteArray("jpg") << true;
        QTest::newRow("PNG 12 MP") << QSize(4000, 3000) << QByteArray("png") << true;
    }
    void readForView()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(bool, exact);
        QTemporaryDir dir;
        const QString path = dir.filePath("received." + QString::fromLatin1(format));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(200, 160, 140));
        QPainter painter(&picture);
        // The steps of 67 and 41 pixels, wrapped at the picture's size, scatter the rectangles, so
        // the comparison meets edges and many colours instead of one flat area.
        for (int i = 0; i < 200; ++i)
            painter.fillRect((i * 67) % size.width(), (i * 41) % size.height(), 40, 30, QColor::fromHsv(i % 360, 200, 150));
        painter.end();
        QVERIFY(picture.save(path, format.constData(), 90));

        // The reference is loaded from the saved file, not taken from the drawn picture, so the
        // loss of saving as JPEG is in both sides.
        const QImage before = ViewPictures::scaledForView(QImage(path));
        const QImage read = ViewPictures::readForView(path);
        QCOMPARE(read.size(), before.size());
        if (exact) {
            QCOMPARE(read, before);
            return;
        }
        const QImage a = read.convertToFormat(QImage::Format_RGB32);
        const QImage b = before.convertToFormat(QImage::Format_RGB32);
        // Three channels of 2000 x 1500 pixels can differ by up to 2,295,000,000 in total, more
        // than a 32-bit int holds.
        qint64 difference = 0;
        for (int y = 0; y < a.height(); ++y) {
            const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                difference += qAbs(qRed(p[x]) - qRed(q[x])) + qAbs(qGreen(p[x]) - qGreen(q[x])) + qAbs(qBlue(p[x]) - qBlue(q[x]));
        }
        // The mean over 9,000,000 channel values for a 2000 x 1500 picture; the limit of 2.0
        // therefore allows a sum just under 18,000,000.
        const double perChannel = double(difference) / (3.0 * a.width() * a.height());
        QVERIFY2(perChannel < 2.0, qPrintable(QString::number(perChannel)));
    }

    // A received file that is no picture, or whose header claims more pixels than any
    // picture has, gives none: it is never decoded.
    void readForViewOfNoPicture_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a picture") << QByteArray("not a picture");
        QTest::newRow("header claims 65500 x 65500") << pictureClaiming(QSize(65500, 65500));
    }
    void readForViewOfNoPicture()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        // Both contents get a .jpg name, so a fitting file name must not be enough to yield a
        // picture.
        writeFile(dir.filePath("received.jpg"), content);
        QVERIFY(ViewPictures::readForView(dir.filePath("received.jpg")).isNull());
        // The same bytes stored as a view.
        QVERIFY(ViewPictures::decode(content).isNull());
    }

    void pictureName()
    {
        const QDateTime now(QDate(2014, 5, 6), QTime(14, 30, 15, 123));
        QCOMPARE(ViewPictures::pictureName(now), QStringLiteral("2014-05-06-T143015123.jpg"));
        // Every part is padded to a fixed width: 7 milliseconds become 007, directly behind the
        // seconds.
        QCOMPARE(ViewPictures::pictureName(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0, 7))),
            QStringLiteral("2024-12-31-T000000007.jpg"));
    }

    void rotatedLeft()
    {
        // a 1000 x 600 view: (100, 50) goes to (50, 900); the second turn uses W = 600
        const QPoint once = ViewPictures::rotatedLeft(QPoint(100, 50), 1000);
        // A point (x, y) in a view of width W goes to (y, W - x), here (50, 1000 - 100). The
        // caller passes the width before the turn, so the next call needs the old height, 600, and
        // gives (900, 600 - 50).
        QCOMPARE(once, QPoint(50, 900));
        QCOMPARE(ViewPictures::rotatedLeft(once, 600), QPoint(900, 550));
        // four turns of a square view bring every point back
        QPoint p(123, 456);
        // The path is (123, 456), (456, 677), (677, 344), (344, 123) and back; the width stays 800
        // because the view is square.
        for (int i = 0; i < 4; ++i)
            p = ViewPictures::rotatedLeft(p, 800);
        QCOMPARE(p, QPoint(123, 456));
    }

    // A stored view decodes to exactly the picture QImage::fromData gives, whether or not it
    // goes into large-page memory.
    void decode_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QImage::Format>("pixels");
        // At four bytes per pixel this picture takes 12,000,000 bytes, the 600 x 400 one only
        // 960,000, so the rows lie on both sides of 2 MB.
        QTest::newRow("colour JPEG of a view") << QSize(2000, 1500) << QByteArray("jpg") << QImage::Format_RGB32;
        QTest::newRow("colour JPEG below 2 MB") << QSize(600, 400) << QByteArray("jpg") << QImage::Format_RGB32;
        QTest::newRow("grey JPEG") << QSize(2000, 1500) << QByteArray("jpg") << QImage::Format_Grayscale8;
        QTest::newRow("PNG") << QSize(2000, 1500) << QByteArray("png") << QImage::Format_RGB32;
    }
    void decode()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(QImage::Format, pixels);
        QImage picture(size, QImage::Format_RGB32);
        // Neighbouring pixels differ in each channel, so a shifted row or swapped channels would
        // show in the comparison.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, (x * y) % 251));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.convertToFormat(pixels).save(&buffer, format.constData(), 100));
        const QImage expected = QImage::fromData(data);
        const QImage decoded = ViewPictures::decode(data);
        QCOMPARE(decoded.format(), expected.format());
        QCOMPARE(decoded, expected);
        // Twenty bytes end within the headers of either format, before any pixel data; such a cut
        // must give a null picture, as must no data at all.
        QVERIFY(ViewPictures::decode(data.left(20)).isNull());
        QVERIFY(ViewPictures::decode(QByteArray()).isNull());
    }

    void jpeg()
    {
        QVERIFY(ViewPictures::jpeg(QImage()).isEmpty());
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QByteArray data = ViewPictures::jpeg(picture);
        // FF D8 is the marker that starts every JPEG stream.
        QVERIFY(data.startsWith("\xff\xd8"));
        QCOMPARE(QImage::fromData(data).size(), QSize(20, 10));
    }
};

CORVANE_TEST_MAIN(TestViewPictures)
#include "tst_viewpictures.moc"
