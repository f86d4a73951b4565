/*
 * Drives the two angle items the way mouse handling would and checks their value, label, result
 * row and kind. Angle3PMeasurement takes its points from endDraw() clicks, the vertex first and
 * then one end per arm; Angle2LMeasurement takes two drags, the second starting from the first
 * one's vertex. Once finished, selectPress() picks the part to grab and selectMove() drags it, and
 * the angle and label follow. Each item is built into m_scene, which is made anew for each test
 * and row.
 */
#include "imaging/items/Angle2LMeasurement.h"
#include "imaging/items/Angle3PMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QtMath>

#include <cmath>

namespace {
QPointF onRay(double degrees, double length = 100)
{
    // Scene y grows downwards, so the sine is negated to turn angles anticlockwise on screen: 90
    // degrees points to about (0, -100).
    return QPointF(length * qCos(qDegreesToRadians(degrees)), -length * qSin(qDegreesToRadians(degrees)));
}
const QString Degree = QString(QChar(0x00B0));
}

class TestAngleMeasurement : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;

    Angle3PMeasurement* clicked(QPointF v, QPointF a, QPointF b, const QString& unit = "pixels", double scale = 1)
    {
        auto* angle = new Angle3PMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        angle->setCalibration(unit, scale);
        angle->endDraw(v);
        angle->endDraw(a);
        // The third valid click finishes the angle. The calibration is set before the clicks, so
        // the item already has it when the label is first written.
        angle->endDraw(b);
        return angle;
    }

private slots:
    void init() { m_scene = new QGraphicsScene(-500, -500, 1000, 1000); }
    void cleanup() { delete m_scene; }

    void values_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<double>("shown");
        QTest::newRow("right") << QPointF(10, 0) << QPointF(0, 10) << 90.0;
        QTest::newRow("straight") << QPointF(10, 0) << QPointF(-10, 0) << 180.0;
        // Values are shown to three significant digits: 123.4 becomes 123, 45.67 becomes 45.7 and
        // 0.05 stays whole.
        QTest::newRow("123.4") << onRay(0) << onRay(123.4) << 123.0;
        QTest::newRow("45.67") << onRay(0) << onRay(45.67) << 45.7;
        // Long arms keep the two ends apart: at length 1000 they differ by about 0.87, at 100 by
        // less than a tenth.
        QTest::newRow("0.05") << onRay(0, 1000) << onRay(0.05, 1000) << 0.05;
        // Collinear rays: rounding must not push the cosine past 1 (NaN).
        QTest::newRow("same ray") << QPointF(3, 7) << QPointF(6, 14) << 0.0;
        QTest::newRow("opposite, odd lengths") << QPointF(0.1, 0.3) << QPointF(-0.7, -2.1) << 180.0;
    }
    void values()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(double, shown);
        const QList<QPair<QString, double>> calibrations = {{"pixels", 1}, {"mm", 0.01}, {"inch", 2}};
        for (const auto& cal : calibrations) {
            // The scale must not matter, so the same points are measured under three calibrations
            // and have to show the same number.
            Angle3PMeasurement* a = clicked(QPointF(0, 0), first, second, cal.first, cal.second);
            QVERIFY(a->isFinished());
            QCOMPARE(a->getKind(), int(ItemKind::Angle));
            QCOMPARE(a->crossLineCount(), 0);
            QVERIFY(std::isfinite(a->getAngle()));
            QCOMPARE(a->results().value(0), MeasurementResult("Angle 1", "Angle", shown, Degree));
            QCOMPARE(a->getLabel()->text(), QStringLiteral("Angle 1: ") + QString::number(shown) + Degree);
            // The label sits 20 above the vertex, which is at the origin here.
            QCOMPARE(a->getLabel()->pos(), QPointF(0, -20));
            a->setCalibration("mm", 5); // never changes an angle
            QCOMPARE(a->results().value(0).value, shown);
        }
    }

    void threePointsRefuseTheVertex()
    {
        auto* a = new Angle3PMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        QCOMPARE(a->getKind(), int(ItemKind::Angle3PClicking));
        a->endDraw(QPointF(50, 50));
        a->endDraw(QPointF(50, 50));
        // A refused click leaves no trace: the count stays at the one marker of the vertex, and
        // the item goes on waiting for the same point.
        QCOMPARE(a->crossLineCount(), 1);
        QVERIFY(!a->isFinished());
        a->endDraw(QPointF(100, 50));
        a->endDraw(QPointF(50, 50)); // third click on the vertex
        QCOMPARE(a->crossLineCount(), 2);
        QVERIFY(!a->isFinished());
        QCOMPARE(a->getKind(), int(ItemKind::Angle3PClicking));
        a->endDraw(QPointF(50, 0));
        QVERIFY(a->isFinished());
        // The arms run from (50, 50) to (100, 50) and (50, 0), a right angle; the two refused
        // clicks play no part in it.
        QCOMPARE(a->getAngle(), 90.0);
    }

    void twoLines()
    {
        auto* a = new Angle2LMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 4, m_scene);
        QCOMPARE(a->getKind(), int(ItemKind::Angle2LDrawing));
        // First drag: the first arm.
        a->startDraw(QPointF(0, 0));
        a->draw(QPointF(30, 0));
        a->endDraw(QPointF(40, 0));
        QCOMPARE(a->getFirstArm()->line(), QLineF(0, 0, 40, 0));
        QVERIFY(!a->isFinished());
        // Second drag (no startDraw on a continued item) that never leaves the vertex.
        a->draw(QPointF(0, 0));
        a->endDraw(QPointF(0, 0));
        QVERIFY(!a->isFinished());
        QCOMPARE(a->getKind(), int(ItemKind::Angle2LDrawing));
        // A second arm without length has no direction, so no angle is shown and the item stays in
        // its drawing state.
        QVERIFY(a->getLabel()->text().isEmpty());

        a = new Angle2LMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 4, m_scene);
        a->startDraw(QPointF(0, 0));
        a->draw(QPointF(40, 0));
        a->endDraw(QPointF(40, 0));
        // The angle shows from the first move that gives the second arm length.
        a->draw(QPointF(0, -40));
        // No endDraw() was needed for this: a draw() that gives the second arm a length is enough
        // to finish the item.
        QVERIFY(a->isFinished());
        QCOMPARE(a->getKind(), int(ItemKind::Angle));
        QCOMPARE(a->getLabel()->text(), QStringLiteral("Angle 4: 90") + Degree);
        QCOMPARE(a->getSecondArm()->line(), QLineF(0, 0, 0, -40));
    }

    void editing()
    {
        Angle3PMeasurement* a = clicked(QPointF(0, 0), QPointF(100, 0), QPointF(0, 100));
        a->getLabel()->setPos(-300, -300); // out of the way
        // The whole angle moves unchanged.
        a->selectPress(QPointF(50, 50));
        // The grab modes seen in this test are 5 for the whole angle, 4 for the second arm's end
        // and 2 for the vertex.
        QCOMPARE(a->getGrabMode(), 5);
        a->selectMove(QPointF(60, 60));
        QCOMPARE(a->pos(), QPointF(10, 10));
        QCOMPARE(a->getAngle(), 90.0);
        // The second arm's end, in item coordinates after the move.
        a->selectPress(QPointF(15, 105));
        QCOMPARE(a->getGrabMode(), 4);
        a->selectMove(QPointF(-90, 10));
        // (-90, 10) in the scene is (-100, 0) in the item, opposite the first arm's end at (100,
        // 0), hence 180.
        QCOMPARE(a->getSecondEnd(), QPointF(-100, 0));
        QCOMPARE(a->getAngle(), 180.0);
        // The vertex: both arms follow.
        a->selectPress(QPointF(12, 8));
        QCOMPARE(a->getGrabMode(), 2);
        // The vertex goes to (0, 100) in the item while both ends stay. The arms then run along
        // (100, -100) and (-100, -100), which is 90 degrees again.
        a->selectMove(QPointF(10, 110));
        QCOMPARE(a->getFirstArm()->line(), QLineF(0, 100, 100, 0));
        QCOMPARE(a->getSecondArm()->line(), QLineF(0, 100, -100, 0));
        // The label goes back to 20 above the new vertex, giving up the place it was moved to
        // earlier.
        QCOMPARE(a->getLabel()->pos(), QPointF(0, 80));
        QCOMPARE(a->getAngle(), 90.0);
        // Renumbering rewrites the label at once; the item was built with number 1.
        a->decreaseNumber();
        QCOMPARE(a->getLabel()->text(), QStringLiteral("Angle 0: 90") + Degree);
    }
};

CORVANE_TEST_MAIN(TestAngleMeasurement)
#include "tst_anglemeasurement.moc"
