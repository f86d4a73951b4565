#include "framework/files/PictureReader.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// Counts the bytes a reader takes: decoding takes them all, a header far fewer.
class CountingBuffer : public QBuffer
{
public:
    explicit CountingBuffer(const QByteArray& data)
    {
        setData(data);
        open(QIODevice::ReadOnly);
    }
    qint64 served = 0;

protected:
    qint64 readData(char* data, qint64 maximum) override
    {
        const qint64 n = QBuffer::readData(data, maximum);
        served += qMax<qint64>(0, n);
        return n;
    }
};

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
            QTest::addRow("%s, 65500 x 65500", format.constData()) << format << QSize(65500, 65500) << false;
        }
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
        if (admitted)
            QCOMPARE(reader.size(), claimed);
    }

    // A refused picture is not decoded: only its first bytes are read.
    void refusedBeforeDecoding()
    {
        const QByteArray real = noisyJpeg(QSize(800, 600));
        QVERIFY(real.size() > 200 * 1024);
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
        QCOMPARE(PictureReader::read(path).size(), size);
        QCOMPARE(PictureReader::fromData(content).size(), size);
    }
};

CORVANE_TEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
