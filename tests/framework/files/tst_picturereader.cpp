/*
 * Checks that a picture is accepted or refused by the size its header claims, before its pixels
 * are decoded, and that accepted pictures come back with their stored pixels. The tests build byte
 * arrays whose header claims a chosen size and give them to PictureReader as a path, as bytes or
 * as an open device. A refusal shows as a null image, whose size is 0 x 0. The rows put the limit
 * at 100,000,000 pixels, counted without the sign of the height.
 */
#include "framework/files/PictureReader.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// Counts the bytes a reader takes: decoding takes them all, a header far fewer.
class CountingBuffer : public QBuffer
{
public:
    // setData() must come before open(): QBuffer ignores new data while it is open.
    explicit CountingBuffer(const QByteArray& data)
    {
        setData(data);
        open(QIODevice::ReadOnly);
    }
    qint64 served = 0;

protected:
    // Reads of the device end up here, so the sum shows how far a reader went. A failed read
    // returns a negative number and adds nothing.
    qint64 readData(char* data, qint64 maximum) override
    {
        const qint64 n = QBuffer::readData(data, maximum);
        served += qMax<qint64>(0, n);
        return n;
    }
};

// Random pixels hardly compress, so a small picture gives a large file; the constant seed makes
// the bytes the same in each run.
QByteArray noisyJpeg(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = random.generate();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    return bytes;
}
}

class TestPictureReader : public QObject
{
    Q_OBJECT

private slots:
    // The header's size decides, in any format: up to the limit a picture is read.
    void headerSize_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("claimed");
        QTest::addColumn<bool>("admitted");
        for (const QByteArray format : { "jpg", "bmp" }) {
            QTest::addRow("%s, largest device picture", format.constData()) << format << QSize(5184, 1944) << true;
            QTest::addRow("%s, at the limit", format.constData()) << format << QSize(10000, 10000) << true;
            QTest::addRow("%s, a row past it", format.constData()) << format << QSize(10000, 10001) << false;
            // 4,290,250,000 pixels do not fit a signed 32-bit int: the product would wrap to
            // -4,717,296 and pass for small, so the area has to be counted in a wider type.
            QTest::addRow("%s, 65500 x 65500", format.constData()) << format << QSize(65500, 65500) << false;
        }
        // A bitmap stored top row first tells its height negative: its area counts.
        QTest::newRow("bmp, top-down") << QByteArray("bmp") << QSize(64, -48) << true;
        QTest::newRow("bmp, top-down at the limit") << QByteArray("bmp") << QSize(10000, -10000) << true;
        // Without dropping the sign the area would be -100,010,000, below the limit, and this row
        // would be admitted.
        QTest::newRow("bmp, top-down a row past it") << QByteArray("bmp") << QSize(10000, -10001) << false;
    }
    void headerSize()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, claimed);
        QFETCH(bool, admitted);
        QBuffer device;
        device.setData(pictureClaiming(claimed, format.constData()));
        device.open(QIODevice::ReadOnly);
        QImageReader reader(&device);
        QCOMPARE(PictureReader::admits(reader), admitted);
        if (admitted) {
            // The reader itself still reports the negative height; sizeOf() is what turns 64 x -48
            // into 64 x 48.
            QCOMPARE(reader.size(), claimed);
            QCOMPARE(PictureReader::sizeOf(reader), QSize(claimed.width(), qAbs(claimed.height())));
        }
    }

    // A top-down bitmap opens whole and upright, from a file and from bytes.
    void topDownBitmapOpens()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Red in row 0 alone tells the orientation: read upside down, the red row would land at y
        // = 47.
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, 0, qRgb(255, 0, 0));
        const QByteArray bytes = topDownBitmap(picture);
        QTemporaryDir dir;
        writeFile(dir.filePath("top-down.bmp"), bytes);
        for (const QImage& read : { PictureReader::read(dir.filePath("top-down.bmp")), PictureReader::fromData(bytes) }) {
            QCOMPARE(read.size(), QSize(64, 48));
            QCOMPARE(QColor(read.pixel(0, 0)), QColor(Qt::red));
            QCOMPARE(QColor(read.pixel(0, 47)), QColor(Qt::blue));
        }
    }

    // A camera's rotation tag is not applied: the picture keeps its stored pixels, to which
    // measurements refer.
    void storedOrientationKept()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 100);
        // An Exif block right after the start marker: one tag, orientation 6 (turn right).
        const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0", 2)
            + QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12) + QByteArray(4, '\0');
        // The lengths here and above are passed explicitly because the literals contain zero
        // bytes, at which a plain conversion would stop.
        const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray segment("\xff\xe1", 2);
        // The length is stored high byte first and counts its own two bytes but not the marker: 32
        // bytes of exif give 34, written as 0 and 34.
        segment += char((exif.size() + 2) >> 8);
        segment += char((exif.size() + 2) & 0xff);
        jpeg.insert(2, segment + exif);
        {
            // A control reading with the transformation on: if the tag were malformed, the checks
            // below would pass without proving anything.
            QBuffer tagged(&jpeg);
            QImageReader turning(&tagged);
            turning.setAutoTransform(true);
            QCOMPARE(turning.read().size(), QSize(48, 64));   // the tag is there
        }
        QTemporaryDir dir;
        writeFile(dir.filePath("tagged.jpg"), jpeg);
        for (const QImage& read : { PictureReader::read(dir.filePath("tagged.jpg")), PictureReader::fromData(jpeg) }) {
            QCOMPARE(read.size(), QSize(64, 48));
            // JPEG is lossy, so the black corner is tested by a threshold against its white
            // surroundings. Had the picture been turned right, the corner would be at the top
            // right.
            QVERIFY(qGray(read.pixel(0, 0)) < 64);
        }
    }

    // A refused picture is not decoded: only its first bytes are read.
    void refusedBeforeDecoding()
    {
        const QByteArray real = noisyJpeg(QSize(800, 600));
        QVERIFY(real.size() > 200 * 1024);
        // 12000 x 9000 is 108,000,000 pixels, over the limit, while the compressed data is still
        // that of 800 x 600.
        CountingBuffer device(claimingSize(real, QSize(12000, 9000)));
        QVERIFY(PictureReader::read(&device).isNull());
        QVERIFY2(device.served < 32 * 1024, qPrintable(QString::number(device.served)));
        QCOMPARE(PictureReader::fromData(real).size(), QSize(800, 600));
    }

    // Files, bytes and anything that is no picture.
    void sources_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size"); // 0 x 0: none
        QImage picture(5184, 1944, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QByteArray largest;
        QBuffer buffer(&largest);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
        QTest::newRow("largest device picture") << largest << QSize(5184, 1944);
        QTest::newRow("claims 65500 x 65500") << pictureClaiming(QSize(65500, 65500)) << QSize(0, 0);
        QTest::newRow("no picture") << QByteArray("just words") << QSize(0, 0);
        QTest::newRow("empty") << QByteArray() << QSize(0, 0);
    }
    void sources()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.jpg");
        writeFile(path, content);
        // QSize(0, 0) matches a null image; a default QSize() is -1 x -1 and would not.
        QCOMPARE(PictureReader::read(path).size(), size);
        QCOMPARE(PictureReader::fromData(content).size(), size);
    }
};

CORVANE_TEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
