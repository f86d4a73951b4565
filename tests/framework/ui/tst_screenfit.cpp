/*
 * Checks the arithmetic that places a window so that its frame, not just its content, lies on the
 * screen. Both functions take and return the content rectangle, with the frame given as margins of
 * 4 left, 30 top, 4 right and 4 bottom. clamp() moves and shrinks an existing geometry, while
 * centred() finds a place for a given size over another window. The expected values are worked out
 * by hand from those margins.
 */
#include "framework/ui/ScreenFit.h"
#include "tests/support/TestMain.h"

// A window's normal geometry on a laptop screen: whole, title bar and buttons included.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void clamp_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("fits") << QRect(100, 100, 800, 500) << QSize() << laptop << QRect(100, 100, 800, 500);
        // The width shrinks to 1366 - 4 - 4 = 1358 and the corner moves in by the frame to (4,
        // 30). The height stays, as 663 + 34 = 697 fits into 768.
        QTest::newRow("designed wider than the screen")
            << QRect(0, 0, 1441, 663) << QSize() << laptop << QRect(4, 30, 1358, 663);
        // Here both sides are too long; the height becomes 768 - 30 - 4 = 734.
        QTest::newRow("stored on a larger screen")
            << QRect(200, 150, 1900, 1000) << QSize() << laptop << QRect(4, 30, 1358, 734);
        // The size fits, so only x changes: 1366 - 4 - 800 = 562.
        QTest::newRow("off the right edge") << QRect(900, 100, 800, 500) << QSize() << laptop
                                            << QRect(562, 100, 800, 500);
        QTest::newRow("title bar above the top") << QRect(100, 10, 800, 500) << QSize() << laptop
                                                 << QRect(100, 30, 800, 500);
        // The minimum wins over the screen: the width stops at 1400 instead of 1358 and the window
        // runs over the right edge, with its left edge still visible.
        QTest::newRow("least size wider than the screen")
            << QRect(0, 0, 1441, 663) << QSize(1400, 600) << laptop << QRect(4, 30, 1400, 663);
        // The left limit counts from the screen's own origin: 1366 + 4 = 1370.
        QTest::newRow("second screen") << QRect(100, 100, 800, 500) << QSize() << QRect(1366, 0, 1920, 1080)
                                       << QRect(1370, 100, 800, 500);
        // An empty screen rectangle leaves the geometry as it was.
        QTest::newRow("no screen") << QRect(0, 0, 1441, 663) << QSize() << QRect() << QRect(0, 0, 1441, 663);
    }

    void clamp()
    {
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const QMargins frame(4, 30, 4, 4);
        // A default QSize is (-1, -1) and thus invalid; it is passed as (0, 0), meaning no
        // minimum.
        QCOMPARE(ScreenFit::clamp(geometry, frame, available, minimum.isValid() ? minimum : QSize(0, 0)), expected);
    }

    // A window of its own over another: frame centred on the other's frame, whole on the screen.
    void centred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("expected");
        const QRect maximised(0, 0, 1366, 768);
        // The frame measures 408 x 154, so its corner is at ((1366 - 408) / 2, (768 - 154) / 2) =
        // (479, 307); adding the margins gives (483, 337).
        QTest::newRow("over the maximised window") << QSize(400, 120) << maximised << QRect(483, 337, 400, 120);
        // Centring alone would put the frame's left edge at 1266 - 204 = 1062 and its right edge
        // at 1470. It is pushed back to 1366 - 408 = 958, which makes x 962.
        QTest::newRow("over a window at the right edge")
            << QSize(400, 300) << QRect(1166, 300, 200, 100) << QRect(962, 213, 400, 300);
        // The size is not reduced here. Centring would put the frame's top at -83, so it is held
        // at 0 to keep the title bar in reach.
        QTest::newRow("taller than the screen") << QSize(625, 900) << maximised << QRect(370, 30, 625, 900);
    }

    void centred()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, over);
        QFETCH(QRect, expected);
        QCOMPARE(ScreenFit::centred(size, QMargins(4, 30, 4, 4), over, QRect(0, 0, 1366, 768)), expected);
    }
};

CORVANE_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
