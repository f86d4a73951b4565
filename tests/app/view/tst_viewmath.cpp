/*
 * Checks the pixel arithmetic for zooming and scrolling a picture and for sizing the grids and
 * rectangle laid over it. Qt Test runs a slot once for each row of its companion _data slot, and
 * the slot fetches the columns by name. Where a result may be absent, the table holds a value no
 * real result can have, 0 or -1, and the slot looks inside the optional only when it is filled.
 */
#include "app/overlays/OverlaySizes.h"
#include "app/view/ZoomMath.h"
#include "tests/support/TestMain.h"

#include <limits>

class TestViewMath : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("scale");   // 0: no fit
        // Height is the tighter side: 700 / 1944 is about 0.360 against 0.424 for the width, and
        // the factor 0.995 brings it to about 0.358.
        QTest::newRow("2592x1944 in 1100x700") << QSize(2592, 1944) << QSize(1100, 700) << 0.995 * 700 / 1944;
        QTest::newRow("wide picture: width decides") << QSize(2000, 100) << QSize(1000, 1000) << 0.4975;
        QTest::newRow("empty picture") << QSize(0, 0) << QSize(1100, 700) << 0.0;
        QTest::newRow("empty view") << QSize(640, 480) << QSize(0, 700) << 0.0;
    }

    void fit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, view);
        QFETCH(double, scale);
        const std::optional<double> s = ZoomMath::fitScale(picture, view);
        QCOMPARE(s.has_value(), scale != 0);
        if (s) {
            QCOMPARE(*s, scale);
            QCOMPARE(ZoomMath::percent(*s), int(scale * 100));
        }
    }

    void zoomSteps()
    {
        // Percentages are cut, not rounded: 1.728 gives 172.
        QCOMPARE(ZoomMath::percent(1.2 * 1.2 * 1.2), 172);
        QCOMPARE(ZoomMath::percent(0.3583), 35);
        QCOMPARE(ZoomMath::wheelFactor(120), 1.25);
        QCOMPARE(ZoomMath::wheelFactor(-120), 0.8);
        // 10 * 0.01 is 0.1, yet a side never drops below one pixel here.
        QCOMPARE(ZoomMath::scaledSide(10, 0.01), 1);
        // In then out puts the middle back where it was.
        const QSize central(1100, 700);
        const QPoint in = ZoomMath::centredScroll(QPoint(300, 200), central, true);
        // Works out to (470, 310).
        QCOMPARE(in, QPoint(int((300 + 550) * 1.2 - 550), int((200 + 350) * 1.2 - 350)));
        const QPoint back = ZoomMath::centredScroll(in, central, false);
        // Whole-pixel positions lose fractions, hence the slack of one.
        QVERIFY(qAbs(back.x() - 300) <= 1 && qAbs(back.y() - 200) <= 1);
        // The first point is scaled, then the second subtracted: 100 * 1.25 - 40 = 85, and 42.5
        // becomes 42.
        QCOMPARE(ZoomMath::wheelScroll(QPoint(100, 50), QPoint(40, 20), 1.25), QPoint(85, 42));
    }

    void grid_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("step");   // -1: none
        QTest::newRow("0.01 mm/px, 0.5 mm") << 0.5 << 0.01 << "mm" << 50.0;
        // The length stays in mm whatever the unit: 500 µm / 10 gives 50 pixels.
        QTest::newRow("10 µm/px, 0.5 mm") << 0.5 << 10.0 << "µm" << 50.0;
        QTest::newRow("below one pixel") << 0.001 << 0.01 << "mm" << 1.0;
        QTest::newRow("no calibration") << 0.5 << 0.0 << "mm" << -1.0;
        // Dividing by infinity gives 0, which the one-pixel minimum would turn into a step of 1,
        // so this calibration has to be rejected.
        QTest::newRow("infinite calibration") << 0.5 << std::numeric_limits<double>::infinity() << "mm" << -1.0;
    }

    void grid()
    {
        QFETCH(double, length);
        QFETCH(double, calibration);
        QFETCH(QString, unit);
        QFETCH(double, step);
        const std::optional<double> got = OverlaySizes::gridStep(length, calibration, unit);
        QCOMPARE(got.has_value(), step > 0);
        if (got) {
            QCOMPARE(*got, step);
            QCOMPARE(*OverlaySizes::wholeGridStep(length, calibration, unit), int(step));
        }
    }

    void rectangle_data()
    {
        QTest::addColumn<double>("calibration");
        QTest::addColumn<QRectF>("corners");
        // 2 / 0.01 is 200 pixels wide and 100 high, around the middle (800, 600) of a 1600 x 1200
        // picture.
        QTest::newRow("2 x 1 mm at 0.01") << 0.01 << QRectF(QPointF(700, 550), QPointF(900, 650));
        QTest::newRow("the same at 0.02") << 0.02 << QRectF(QPointF(750, 575), QPointF(850, 625));
    }

    void rectangle()
    {
        QFETCH(double, calibration);
        QFETCH(QRectF, corners);
        QCOMPARE(*OverlaySizes::centredRectangle(1600, 1200, 2, 1, calibration, "mm"), corners);
        QVERIFY(!OverlaySizes::centredRectangle(1600, 1200, 2, 1, 0, "mm"));
    }

    void moduleGrid_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("calibration");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<int>("step");
        QTest::newRow("0.01 mm/px") << "mm" << 0.01 << true << 100;
        QTest::newRow("0.5 µm/px") << "µm" << 0.5 << true << 2000;
        // One millimetre is about 0.03937 inch, so 39.37 pixels, cut to 39.
        QTest::newRow("0.001 inch/px") << "inch" << 0.001 << true << 39;
        QTest::newRow("0.5 mil/px: 1 mm is 78 px") << "mil" << 0.5 << true << 78;
        QTest::newRow("coarse: at least one") << "mm" << 1000.0 << true << 1;
        QTest::newRow("uncalibrated pixels") << "pixels" << 1.0 << false << 10;
        QTest::newRow("uncalibrated 0.5 mm") << "mm" << 0.5 << false << 200;
        // Nothing can be divided by 0, so the step is the same 10 as for uncalibrated pixels.
        QTest::newRow("calibration 0") << "mm" << 0.0 << true << 10;
    }

    void moduleGrid()
    {
        QFETCH(QString, unit);
        QFETCH(double, calibration);
        QFETCH(bool, calibrated);
        QFETCH(int, step);
        QCOMPARE(OverlaySizes::moduleGridStep(unit, calibration, calibrated, "pixels"), step);
    }
};

CORVANE_TEST_MAIN(TestViewMath)
#include "tst_viewmath.moc"
