/*
 * Checks the two circle items: one through three clicked points, one drawn by dragging.
 * Circle3PMeasurement keeps a cross marker for each accepted click, refuses points that define no
 * circle, and on the third good one drops the markers and becomes an ordinary circle.
 * CircleBRMeasurement follows the mouse from startDraw() through draw() to endDraw(). Both give
 * their radius, scaled by the calibration, as a label and a single result row. The tests also
 * cover resizing, moving and renumbering, with a new scene for each test and row.
 */
#include "imaging/items/Circle3PMeasurement.h"
#include "imaging/items/CircleBRMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>

#include <cmath>

namespace {
// Computed centres carry rounding errors, so points are compared with a fixed tolerance of 1e-9
// per axis.
bool near(QPointF a, QPointF b) { return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9; }

int crossMarkers(QGraphicsItem* item)
{
    // A marker is a cross of two line items. The label and the ellipse are children of other types
    // and fail the cast, so they are not counted.
    int lines = 0;
    for (QGraphicsItem* c : item->childItems())
        lines += qgraphicsitem_cast<QGraphicsLineItem*>(c) ? 1 : 0;
    return lines / 2;
}
}

using PointList = QList<QPointF>;

class TestCircleMeasurement : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;

private slots:
    void init() { m_scene = new QGraphicsScene(0, 0, 1000, 1000); }
    void cleanup() { delete m_scene; }

    void threePoints_data()
    {
        QTest::addColumn<PointList>("clicks");
        QTest::addColumn<int>("markers");  // markers left when the clicks are over
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("radius");
        QTest::newRow("plain") << PointList{{0, 0}, {10, 10}, {20, 0}} << 0 << QPointF(10, 0) << 10.0;
        // A vertical pair has no finite slope. The centre (3.75, 5) is 6.25 from (10, 5), and also
        // from (0, 0): the root of 3.75² + 5² is 6.25.
        QTest::newRow("vertical first pair") << PointList{{0, 0}, {0, 10}, {10, 5}} << 0 << QPointF(3.75, 5) << 6.25;
        QTest::newRow("horizontal first pair") << PointList{{0, 0}, {20, 0}, {10, 10}} << 0 << QPointF(10, 0) << 10.0;
        // Three points on one line have no common circle, so the third is dropped and the two
        // markers stay.
        QTest::newRow("collinear third refused") << PointList{{0, 0}, {10, 10}, {20, 20}} << 2 << QPointF() << 0.0;
        QTest::newRow("collinear, then a valid third") << PointList{{0, 0}, {10, 10}, {20, 20}, {20, 0}} << 0
                                                       << QPointF(10, 0) << 10.0;
        QTest::newRow("repeated second refused") << PointList{{5, 5}, {5, 5}} << 1 << QPointF() << 0.0;
        // The repeated point is dropped, and the fourth click then serves as the third.
        QTest::newRow("third on the first refused") << PointList{{0, 0}, {10, 10}, {0, 0}, {20, 0}} << 0
                                                    << QPointF(10, 0) << 10.0;
    }
    void threePoints()
    {
        QFETCH(PointList, clicks);
        QFETCH(int, markers);
        QFETCH(QPointF, centre);
        QFETCH(double, radius);
        auto* c = new Circle3PMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 2, m_scene);
        QCOMPARE(c->getKind(), int(ItemKind::Circle3PClicking));
        QVERIFY(c->isFinished()); // nothing clicked yet
        for (const QPointF& p : clicks) {
            c->endDraw(p);
            // The calibration arrives while the item is still being clicked, and must still hold
            // once the circle exists.
            if (p == clicks.first())
                c->setCalibration("mm", 0.5);
        }
        QCOMPARE(c->crossLineCount(), markers);
        QCOMPARE(crossMarkers(c), markers);
        // Rows that end with markers left describe an unfinished item, which has no circle or
        // label text to check.
        if (markers > 0) {
            QVERIFY(!c->isFinished());
            QCOMPARE(c->getKind(), int(ItemKind::Circle3PClicking));
            QCOMPARE(c->getClickedPoints().size(), markers);
            QVERIFY(c->getLabel()->text().isEmpty());
            return;
        }
        QVERIFY(c->isFinished());
        QCOMPARE(c->getKind(), int(ItemKind::Circle));
        QVERIFY(c->getClickedPoints().isEmpty());
        QVERIFY(near(c->getCentre(), centre));
        QVERIFY(qAbs(c->getRadius() - radius) < 1e-9);
        QCOMPARE(c->getCircle()->zValue(), 800.0);
        // The label is placed 25 left of the centre and 8 above it.
        QVERIFY(near(c->getLabel()->pos(), centre - QPointF(25, 8)));
        const MeasurementResult row = c->results().value(0);
        QCOMPARE(c->results().size(), 1);
        QCOMPARE(row.toolName, QStringLiteral("Radius 2"));
        QCOMPARE(row.physicalQuantity, QStringLiteral("Length"));
        QVERIFY(std::isfinite(row.value));
        // The scaled radius is rounded to three significant digits: 10 gives 5, while 6.25 gives
        // 3.125, which has one digit too many.
        QCOMPARE(row.value, QString::number(radius * 0.5, 'g', 3).toDouble());
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Radius 2: %1 mm").arg(row.value));
    }

    void byRadiusDrag()
    {
        auto* c = new CircleBRMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        c->setCalibration("mm", 0.01);
        QCOMPARE(c->getKind(), int(ItemKind::Circle));
        c->startDraw(QPointF(100, 100));
        c->draw(QPointF(130, 140));
        // The pressed point stays on the rim; the circle is centred on the mouse.
        QVERIFY(c->getRadiusLine());
        QCOMPARE(c->getRadiusLine()->line(), QLineF(100, 100, 130, 140));
        QCOMPARE(c->getCentre(), QPointF(130, 140));
        // The drag spans 30 by 40, so the radius is 50 and the ellipse's corner lies at (130 - 50,
        // 140 - 50) = (80, 90).
        QCOMPARE(c->getRadius(), 50.0);
        QCOMPARE(c->getCircle()->rect(), QRectF(80, 90, 100, 100));
        c->endDraw(QPointF(160, 100));
        // The helper line lives only during the drag. The end point (160, 100) is 60 from the
        // pressed one and becomes the centre, where this item puts its label without an offset.
        QVERIFY(!c->getRadiusLine());
        QCOMPARE(c->getRadius(), 60.0);
        QCOMPARE(c->getLabel()->pos(), QPointF(160, 100));
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Radius 1: 0.6 mm"));
        QCOMPARE(c->results().value(0), MeasurementResult("Radius 1", "Length", 0.6, "mm"));
    }

    void zeroRadius()
    {
        auto* c = new CircleBRMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        c->startDraw(QPointF(10, 10));
        c->endDraw(QPointF(10, 10));
        c->setCalibration("mm", 0.01);
        // A circle without size still gives a row, but with value 0 and no unit, even after a
        // calibration in mm.
        QCOMPARE(c->results().value(0), MeasurementResult("Radius 1", "Length", 0, QString()));
    }

    void grab()
    {
        auto* c = new CircleBRMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        c->setCalibration("pixels", 1);
        c->startDraw(QPointF(400, 500));
        c->endDraw(QPointF(500, 500)); // centre (500, 500), radius 100
        c->getLabel()->setPos(0, 0);   // out of the way

        // 5 px outside the rim: resize about the fixed centre.
        c->selectPress(QPointF(605, 500));
        // In this test 2 means that the rim was grabbed and 3 that the inside was.
        QCOMPARE(c->getGrabMode(), 2);
        c->selectMove(QPointF(650, 500));
        QCOMPARE(c->getCentre(), QPointF(500, 500));
        // The rim jumps to the mouse: the radius is the full distance 650 - 500 = 150, and the 5
        // px by which the press missed the rim are not kept.
        QCOMPARE(c->getRadius(), 150.0);
        QCOMPARE(c->results().value(0).value, 150.0);

        // 20 px inside the rim: the whole circle moves.
        c->selectPress(QPointF(630, 500));
        QCOMPARE(c->getGrabMode(), 3);
        c->selectMove(QPointF(640, 520));
        // A move shifts the item's position by the mouse's way from (630, 500) to (640, 520);
        // centre and radius in item coordinates stay as they are.
        QCOMPARE(c->pos(), QPointF(10, 20));
        QCOMPARE(c->getRadius(), 150.0);
        // The rim test works in item coordinates after the move.
        c->selectPress(QPointF(510 + 150, 520));
        QCOMPARE(c->getGrabMode(), 2);
    }

    void renumberAndRecalibrate()
    {
        auto* c = new Circle3PMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 3, m_scene);
        c->endDraw(QPointF(0, 0));
        c->setCalibration("mm", 0.001);
        c->endDraw(QPointF(10, 10));
        c->endDraw(QPointF(20, 0));
        // 10 px at 0.001 mm are 0.01 mm, which the label writes in the smaller unit as 10 µm.
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Radius 3: 10 \u00B5m"));
        c->decreaseNumber();
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Radius 2: 10 \u00B5m"));
        c->setCalibration("inch", 2);
        // The radius is scaled anew from its 10 px, so no rounding or unit from the earlier
        // calibration is carried over, and the new number 2 stays.
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Radius 2: 20 inch"));
    }
};

CORVANE_TEST_MAIN(TestCircleMeasurement)
#include "tst_circlemeasurement.moc"
