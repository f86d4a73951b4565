/*
 * Checks the per-pixel colour arithmetic on tiny pictures with results worked out by hand.
 * changeRGB() adds the channel offsets, then the brightness, then stretches around 127 by the
 * contrast percentage, while blackAndWhite() takes the channel mean. Other tests cover source
 * formats that are not 32-bit, the null picture, and an untouched source.
 */
#include "imaging/processing/ImageAdjustment.h"
#include "tests/support/TestMain.h"

namespace {
QImage onePixel(QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, colour);
    return image.convertToFormat(format);
}
}

class TestImageAdjustment : public QObject
{
    Q_OBJECT

private slots:
    void changeRGB_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QList<int>>("settings");   // red, green, blue, brightness, contrast
        QTest::addColumn<QRgb>("expected");
        // Offsets and brightness of 0 with a contrast of 100 per cent form the identity.
        QTest::newRow("neutral") << qRgb(10, 128, 250) << QList<int>{0, 0, 0, 0, 100} << qRgb(10, 128, 250);
        // 255 * 50 / 100 = 127.5 truncates to 127.
        QTest::newRow("brightness 50") << qRgb(0, 100, 200) << QList<int>{0, 0, 0, 50, 100} << qRgb(127, 227, 255);
        // -127.5 is cut to -127, so 200 becomes 73 and the darker channels stop at 0.
        QTest::newRow("brightness -50") << qRgb(0, 100, 200) << QList<int>{0, 0, 0, -50, 100} << qRgb(0, 0, 73);
        // 255 * -1 / 100 = -2.55 becomes -2, giving 8; rounding down would give 7.
        QTest::newRow("brightness -1 truncates toward zero") << qRgb(10, 10, 10) << QList<int>{0, 0, 0, -1, 100} << qRgb(8, 8, 8);
        // The pivot is 127, so 0 becomes 254, and 255 becomes -1, clamped to 0.
        QTest::newRow("contrast -100 inverts") << qRgb(0, 255, 127) << QList<int>{0, 0, 0, 0, -100} << qRgb(254, 0, 127);
        QTest::newRow("contrast 0 flattens") << qRgb(0, 255, 60) << QList<int>{0, 0, 0, 0, 0} << qRgb(127, 127, 127);
        // (100 - 127) * 3 + 127 = 46 and (130 - 127) * 3 + 127 = 136; the pivot itself stays put.
        QTest::newRow("contrast 300") << qRgb(100, 130, 127) << QList<int>{0, 0, 0, 0, 300} << qRgb(46, 136, 127);
        // (100 - 127) * 150 / 100 = -40.5 truncates to -40.
        QTest::newRow("contrast 150 truncates toward zero") << qRgb(100, 100, 100) << QList<int>{0, 0, 0, 0, 150} << qRgb(87, 87, 87);
        QTest::newRow("red offset clamps") << qRgb(10, 10, 10) << QList<int>{255, 0, -20, 0, 100} << qRgb(255, 10, 0);
        // Red: 100 + 26 = 126, plus 25 is 151, then 24 * 120 / 100 = 28 above 127 gives 155.
        // Applying contrast before brightness would give 151, so this row pins the order.
        QTest::newRow("offset then brightness then contrast")
            << qRgb(100, 100, 100) << QList<int>{26, 0, 0, 10, 120} << qRgb(155, 125, 125);
    }
    void changeRGB()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QList<int>, settings);
        QFETCH(QRgb, expected);
        const QImage source = onePixel(pixel);
        const QImage result = ImageAdjustment::changeRGB(source, settings[0], settings[1], settings[2],
                                                         settings[3], settings[4]);
        QCOMPARE(QColor(result.pixel(0, 0)), QColor(expected));
        // QColor built from a QRgb drops the alpha, so it needs its own check.
        QCOMPARE(qAlpha(result.pixel(0, 0)), 255);
        QCOMPARE(source.pixel(0, 0), pixel);   // the source never changes
    }

    void blackAndWhite()
    {
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(qRgba(255, 0, 0, 100));
        picture.setPixel(2, 1, qRgba(10, 20, 31, 255));
        const QImage grey = ImageAdjustment::blackAndWhite(picture);
        QCOMPARE(grey.size(), picture.size());
        // 255 / 3 = 85, and the alpha of 100 is replaced by 255.
        QCOMPARE(grey.pixel(0, 0), qRgba(85, 85, 85, 255));
        // 61 / 3 = 20.33 is cut to 20.
        QCOMPARE(grey.pixel(2, 1), qRgb(20, 20, 20));
        QCOMPARE(picture.pixel(0, 0), qRgba(255, 0, 0, 100));
    }

    void otherFormatsGoThrough32Bit()
    {
        QImage grey(4, 3, QImage::Format_Grayscale8);
        grey.fill(100);
        QCOMPARE(ImageAdjustment::toPipelineFormat(grey).format(), QImage::Format_RGB32);
        // (3, 2) is the last pixel of the 4 x 3 picture, so the whole area must have been
        // converted.
        QCOMPARE(ImageAdjustment::changeRGB(grey, 5, 0, 0, 0, 100).pixel(3, 2), qRgb(105, 100, 100));
        QCOMPARE(ImageAdjustment::blackAndWhite(grey).pixel(3, 2), qRgb(100, 100, 100));
        QVERIFY(ImageAdjustment::changeRGB(QImage(), 0, 0, 0, 0, 100).isNull());
    }

    void widePicture()
    {
        // Rows are visited over the picture's own width and height (no padding mix-up).
        QImage picture(37, 5, QImage::Format_RGB32);
        // Red holds the column and green the row, so a shifted or swapped pixel changes the
        // picture. Unequal sides expose an exchange of width and height.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 37; ++x)
                picture.setPixel(x, y, qRgb(x, y * 10, 200));
        const QImage result = ImageAdjustment::changeRGB(picture, 0, 0, 0, 0, 100);
        QCOMPARE(result, picture);
    }
};

CORVANE_TEST_MAIN(TestImageAdjustment)
#include "tst_imageadjustment.moc"
