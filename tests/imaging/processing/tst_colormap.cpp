/*
 * Checks the path from picture to tinted picture step by step: a grey histogram, the thresholds
 * derived from it, the class of a grey value, and the tint added for that class. Test pictures are
 * vertical bands of flat grey, so the thresholds and output colours can be worked out by hand. The
 * colouring tests then run the whole chain through colorMap().
 */
#include "imaging/processing/ColorMap.h"
#include "tests/support/TestMain.h"

namespace {
// One tint per class, darkest class first. It is added to the pixel's channels, so class 1 gains
// 64 in blue only.
const QList<QRgb> tints{qRgb(0, 0, 64), qRgb(0, 64, 64), qRgb(64, 64, 0), qRgb(64, 0, 0)};

// Vertical bands of the given greys, equally wide.
QImage bands(const QList<int>& greys, int width = 40, int height = 10)
{
    QImage image(width * greys.size(), height, QImage::Format_RGB32);
    for (int b = 0; b < greys.size(); ++b)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(b * width + x, y, qRgb(greys[b], greys[b], greys[b]));
    return image;
}
}

class TestColorMap : public QObject
{
    Q_OBJECT

private slots:
    void thresholds_data()
    {
        QTest::addColumn<QList<int>>("greys");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QVector<int>>("expected");
        // Every threshold from 50 to 199 ties: the first wins.
        QTest::newRow("two halves") << QList<int>{50, 200} << 2 << QVector<int>{50};
        // Four classes need three thresholds. Each lands on the grey of a band, because a
        // threshold belongs to the class below it and the lowest of equal candidates is taken.
        QTest::newRow("four bands") << QList<int>{30, 90, 150, 210} << 4 << QVector<int>{30, 90, 150};
        QTest::newRow("three bands") << QList<int>{20, 120, 240} << 3 << QVector<int>{20, 120};
        // Five levels give the same three thresholds as four.
        QTest::newRow("levels 5 as 4") << QList<int>{30, 90, 150, 210} << 5 << QVector<int>{30, 90, 150};
        // Fewer than two levels leave nothing to split, so the list is empty.
        QTest::newRow("levels 1") << QList<int>{30, 90} << 1 << QVector<int>{};
        QTest::newRow("levels 0") << QList<int>{30, 90} << 0 << QVector<int>{};
        // Nothing beats a sum of 0: thresholds stay 0.
        QTest::newRow("all black") << QList<int>{0} << 4 << QVector<int>{0, 0, 0};
    }
    void thresholds()
    {
        QFETCH(QList<int>, greys);
        QFETCH(int, levels);
        QFETCH(QVector<int>, expected);
        QCOMPARE(ColorMap::otsuThresholds(ColorMap::greyHistogram(bands(greys)), levels), expected);
    }

    // Four pixels make each one worth 0.25, which shows that the histogram holds shares, not
    // counts.
    void histogram()
    {
        QImage picture(4, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0));     // 85
        // (1 + 1 + 2) / 3 = 1.33 is cut to 1; the grey is the plain mean of the channels.
        picture.setPixel(1, 0, qRgb(1, 1, 2));       // 1
        picture.setPixel(2, 0, qRgb(255, 255, 255));
        picture.setPixel(3, 0, qRgb(255, 255, 255));
        const ColorMap::Histogram p = ColorMap::greyHistogram(picture);
        QCOMPARE(p[85], 0.25);
        QCOMPARE(p[1], 0.25);
        QCOMPARE(p[255], 0.5);
        QCOMPARE(p[0], 0.0);
    }

    // Classes count from 1, and a grey equal to a threshold stays in the lower class: 30 gives 1,
    // 31 gives 2.
    void classBoundaries_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<int>("expected");
        const QVector<int> t{30, 90, 150};
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("t1") << 30 << 1;
        QTest::newRow("t1 + 1") << 31 << 2;
        QTest::newRow("t2") << 90 << 2;
        QTest::newRow("t2 + 1") << 91 << 3;
        QTest::newRow("t3") << 150 << 3;
        QTest::newRow("t3 + 1") << 151 << 4;
        QTest::newRow("255") << 255 << 4;
    }
    void classBoundaries()
    {
        QFETCH(int, grey);
        QFETCH(int, expected);
        QCOMPARE(ColorMap::classOf(grey, {30, 90, 150}), expected);
        QCOMPARE(ColorMap::classOf(255, {254}), 2);
        // Equal thresholds, as an all-black picture yields, must resolve to the first class.
        QCOMPARE(ColorMap::classOf(0, {0, 0, 0}), 1);
    }

    void colouring_data()
    {
        QTest::addColumn<QList<int>>("greys");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QList<QRgb>>("expected");
        // 50 is in class 1 and gains (0, 0, 64). 200 is in class 2 and gains (0, 64, 64), where
        // 264 is clamped to 255.
        QTest::newRow("two halves") << QList<int>{50, 200} << 2
                                    << QList<QRgb>{qRgb(50, 50, 114), qRgb(200, 255, 255)};
        QTest::newRow("four bands") << QList<int>{30, 90, 150, 210} << 4
                                    << QList<QRgb>{qRgb(30, 30, 94), qRgb(90, 154, 154),
                                                   qRgb(214, 214, 150), qRgb(255, 210, 210)};
        QTest::newRow("all black") << QList<int>{0} << 4 << QList<QRgb>{qRgb(0, 0, 64)};
        // With no thresholds the picture keeps its greys and gets no tint.
        QTest::newRow("levels 1") << QList<int>{50, 200} << 1
                                  << QList<QRgb>{qRgb(50, 50, 50), qRgb(200, 200, 200)};
    }
    void colouring()
    {
        QFETCH(QList<int>, greys);
        QFETCH(int, levels);
        QFETCH(QList<QRgb>, expected);
        const QImage picture = bands(greys);
        const QImage result = ColorMap::colorMap(picture, levels, tints);
        QCOMPARE(result.size(), picture.size());
        // The factor 40 is the default band width of bands(); column 5 and row 3 lie well inside a
        // band.
        for (int b = 0; b < expected.size(); ++b) {
            QCOMPARE(QColor(result.pixel(b * 40 + 5, 3)), QColor(expected[b]));
            // Checked separately because QColor built from a QRgb ignores the alpha.
            QCOMPARE(qAlpha(result.pixel(b * 40 + 5, 3)), 255);
        }
    }

    void clampsChannels()
    {
        // (250, 250, 250) lands in the brightest class of four.
        QImage picture = bands({30, 90, 150, 210});
        // A single pixel among 1600. Its class adds 64 to red, and 250 + 64 = 314 must stop at 255
        // instead of wrapping round to 58.
        picture.setPixel(0, 0, qRgb(250, 250, 250));
        const QImage result = ColorMap::colorMap(picture, 4, tints);
        QCOMPARE(QColor(result.pixel(0, 0)), QColor(qRgb(255, 250, 250)));
    }
};

CORVANE_TEST_MAIN(TestColorMap)
#include "tst_colormap.moc"
