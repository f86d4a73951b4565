/*
 * Pins the look-up tables of the colour stage to fixed numbers, among them the neutral settings
 * that leave a sample unchanged.
 */
#include "camerasdk/ColorTables.h"
#include "tests/support/TestMain.h"

class TestColorTables : public QObject
{
    Q_OBJECT

private slots:
    void tones()
    {
        // The sample's share of 255 is raised to the power setting / 100: 255 * sqrt(64 / 255) =
        // 127.75, cut to 127.
        QCOMPARE(int(BuildToneLut(50, 0)[64]), 127);
        const ToneLut zero = BuildToneLut(0, 0);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(int(zero[size_t(i)]), 255);
        const ToneLut identity = BuildToneLut(100, 0);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(int(identity[size_t(i)]), i);
        QCOMPARE(int(ContrastValue(200, 100)), 255);
        QCOMPARE(int(ContrastValue(20, 100)), 0);
        QCOMPARE(int(ContrastValue(100, 128)), 72);
        QCOMPARE(int(ContrastValue(128, 100)), 128);
    }

    void whiteBalance()
    {
        // Gains count in 64ths: 100 * 74 / 64 = 115.6 is cut to 115, and 255 * 74 / 64 = 294 stops
        // at 255.
        const auto lut = BuildGainLut(74);
        QCOMPARE(int(lut[100]), 115);
        QCOMPARE(int(lut[255]), 255);
        BuildWhiteBalanceLuts(64, 128, 32);
        const auto t = CurrentWhiteBalanceTables();
        QCOMPARE(int(t->red[200]), 200);
        QCOMPARE(int(t->green[100]), 200);
        QCOMPARE(int(t->blue[200]), 100);
    }
};

CORVANE_TEST_MAIN(TestColorTables)
#include "tst_colortables.moc"
