/*
 * Checks the conversions between QImage and cv::Mat, and the contrast step on top of QImage
 * pictures. The main concerns are who owns the pixels and in which order the channels lie.
 * QImage2Mat() has two modes: with false it wraps the picture's own memory, with true it returns
 * an independent three-channel matrix.
 */
#include "imaging/processing/ImageManipulation.h"
#include "tests/support/TestMain.h"

#include <opencv2/core.hpp>

class TestImageManipulation : public QObject
{
    Q_OBJECT

private slots:
    void matToImageOwnsItsPixels()
    {
        QImage image;
        {
            // The matrix holds blue, green, red, so (10, 20, 30) must be read back as qRgb(30, 20,
            // 10). It takes rows before columns, while QSize takes width first.
            cv::Mat mat(1, 2, CV_8UC3);
            mat.at<cv::Vec3b>(0, 0) = cv::Vec3b(10, 20, 30);
            mat.at<cv::Vec3b>(0, 1) = cv::Vec3b(1, 2, 3);
            image = ImageManipulation::Mat2QImage(mat);
            // Overwriting the source makes shared memory show up reliably; freed memory might
            // still hold the old values.
            mat.setTo(cv::Scalar::all(99));
        }
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.size(), QSize(2, 1));
        QCOMPARE(image.pixel(0, 0), qRgb(30, 20, 10));
        QCOMPARE(image.pixel(1, 0), qRgb(3, 2, 1));
    }

    void wrapWithoutCopy()
    {
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        picture.setPixel(2, 1, qRgba(30, 20, 10, 200));
        const QImage& shared = picture;
        const cv::Mat mat = ImageManipulation::QImage2Mat(shared, false);
        QCOMPARE(mat.type(), CV_8UC4);
        QCOMPARE(mat.rows, 2);
        QCOMPARE(mat.cols, 3);
        // Equal addresses prove that nothing was copied. The matrix therefore depends on the
        // picture, which must outlive it.
        QCOMPARE(static_cast<const void*>(mat.data), static_cast<const void*>(shared.constBits()));
        QCOMPARE(int(mat.step), shared.bytesPerLine());
        // at() takes row, then column, so this is pixel x 2, y 1. On a little-endian machine the
        // bytes of ARGB32 lie as blue, green, red, alpha.
        QCOMPARE(mat.at<cv::Vec4b>(1, 2), cv::Vec4b(10, 20, 30, 200));
    }

    // Wrapping cannot convert. Grey has one byte per pixel and RGB888 three, so neither fits the
    // four-channel layout, and the answer is an empty matrix.
    void wrapRefusesOtherFormats_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage grey(4, 4, QImage::Format_Grayscale8);
        grey.fill(128);
        QImage rgb(4, 4, QImage::Format_RGB888);
        rgb.fill(Qt::red);
        QTest::newRow("grey") << grey;
        QTest::newRow("rgb888") << rgb;
        QTest::newRow("null") << QImage();
    }
    void wrapRefusesOtherFormats()
    {
        QFETCH(QImage, picture);
        QVERIFY(ImageManipulation::QImage2Mat(picture, false).empty());
    }

    void convertGivesOwningRgb_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QImage argb(2, 2, QImage::Format_RGB32);
        argb.fill(qRgb(200, 100, 50));
        QImage grey(2, 2, QImage::Format_Grayscale8);
        grey.fill(77);
        QImage indexed(2, 2, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(9, 8, 7)});
        // Fills with index 0, not a colour; the conversion must look up (9, 8, 7) in the colour
        // table.
        indexed.fill(0);
        QTest::newRow("rgb32") << argb << 200 << 100 << 50;
        QTest::newRow("grey") << grey << 77 << 77 << 77;
        QTest::newRow("indexed") << indexed << 9 << 8 << 7;
    }
    void convertGivesOwningRgb()
    {
        QFETCH(QImage, picture);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        cv::Mat mat;
        {
            // copy() makes a separate buffer that dies with this block, so the checks below pass
            // reliably only if the matrix owns its pixels.
            QImage copy = picture.copy();
            mat = ImageManipulation::QImage2Mat(copy, true);
        }
        QCOMPARE(mat.type(), CV_8UC3);
        QCOMPARE(mat.size(), cv::Size(2, 2));
        // This mode gives red, green, blue, the reverse of the order Mat2QImage() expects.
        QCOMPARE(mat.at<cv::Vec3b>(1, 1), cv::Vec3b(red, green, blue));
    }

    void claheKeepsUniformGrey_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("rgb32") << int(QImage::Format_RGB32);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    }
    // A flat picture must stay flat, with no seams or borders. The resulting brightness is not
    // fixed here, only that every pixel equals the first.
    void claheKeepsUniformGrey()
    {
        QFETCH(int, format);
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(qRgb(120, 120, 120));
        picture = picture.convertToFormat(QImage::Format(format));
        const QImage result = ImageManipulation::contrastWithClahe(picture);
        QCOMPARE(result.format(), QImage::Format_RGB888);
        QCOMPARE(result.size(), picture.size());
        const QRgb first = result.pixel(0, 0);
        // One step of difference leaves room for rounding in the colour conversion.
        QVERIFY(qAbs(qRed(first) - qGreen(first)) <= 1);
        QVERIFY(qAbs(qBlue(first) - qGreen(first)) <= 1);
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x)
                QCOMPARE(result.pixel(x, y), first);
    }

    void claheRaisesContrast()
    {
        // A low-contrast ramp comes out with a wider spread of lightness.
        QImage picture(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture.setPixel(x, y, qRgb(100 + x / 4, 100 + x / 4, 100 + x / 4));
        const QImage result = ImageManipulation::contrastWithClahe(picture);
        // The ramp runs from 100 to 100 + 63 / 4 = 115, a spread of 15. One row is enough because
        // all rows of the input are alike.
        const int spreadBefore = qGray(picture.pixel(63, 0)) - qGray(picture.pixel(0, 0));
        const int spreadAfter = qGray(result.pixel(63, 0)) - qGray(result.pixel(0, 0));
        QVERIFY2(spreadAfter > spreadBefore, qPrintable(QString::number(spreadAfter)));
    }

    // Empty input gives empty output in each direction, without an exception.
    void emptyInput()
    {
        QVERIFY(ImageManipulation::contrastWithClahe(QImage()).isNull());
        QVERIFY(ImageManipulation::QImage2Mat(QImage(), true).empty());
        QVERIFY(ImageManipulation::Mat2QImage(cv::Mat()).isNull());
    }
};

CORVANE_TEST_MAIN(TestImageManipulation)
#include "tst_imagemanipulation.moc"
