/*
 * Draws curves, free-form areas and polygons by calling the drawing methods in the order mouse
 * input would, then compares length, area, units, label text and result rows. The helpers
 * freeForm() and polygon() calibrate an item first and feed it points afterwards; the first
 * returns a finished item, the second one still open. The tests share m_scene, which init() makes
 * anew and cleanup() deletes. Lengths and areas are held in pixels, and the calibration enters
 * only in the label and the results.
 */
#include "imaging/items/CurveMeasurement.h"
#include "imaging/items/FreeFormMeasurement.h"
#include "imaging/items/PolygonMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>

using PointList = QList<QPointF>;

namespace {
const QString Micro = QStringLiteral("\u00B5");
const QString Squared = QStringLiteral("\u00B2");
// Side 100, so the expected values follow easily: 300 along three sides, 400 when closed, area
// 10000.
const PointList Square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
}

class TestPathMeasurement : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;

    // Needs at least one point, since first() and last() may not be called on an empty list.
    // endDraw() gets the last point again, which adds no length; a single point goes through
    // startDraw() and endDraw() without any draw().
    FreeFormMeasurement* freeForm(const PointList& points, const QString& unit, double scale)
    {
        auto* f = new FreeFormMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        f->setCalibration(unit, scale);
        f->startDraw(points.first());
        for (int i = 1; i < points.size(); ++i)
            f->draw(points.at(i));
        f->endDraw(points.last());
        return f;
    }

    // Each endDraw() stands for one click that sets a vertex, without a startDraw() before it. The
    // polygon is returned open; finalDraw() is left to the caller.
    PolygonMeasurement* polygon(const PointList& points)
    {
        auto* p = new PolygonMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        p->setCalibration("pixels", 1);
        for (const QPointF& pt : points)
            p->endDraw(pt);
        return p;
    }

private slots:
    // Runs before each test and also before each data row, so numbering and items never carry over
    // from one row to the next.
    void init() { m_scene = new QGraphicsScene(-500, -500, 1000, 1000); }
    void cleanup() { delete m_scene; }

    void curve()
    {
        auto* c = new CurveMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        c->setCalibration("mm", 0.1);
        QCOMPARE(c->getKind(), int(ItemKind::Curve));
        c->startDraw(QPointF(100, 50));
        // With no length yet the label holds the bare name; the length is appended once there is
        // one.
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Curve 1"));
        c->draw(QPointF(130, 90));
        c->draw(QPointF(130, 163));
        c->endDraw(QPointF(130, 163));
        // From (100, 50) to (130, 90) is a 3-4-5 triangle of length 50, then 73 straight down: 123
        // pixels, or 12.3 mm at 0.1. The point repeated by endDraw() adds nothing.
        QCOMPARE(c->getLength(), 123.0);
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Curve 1 Length: 12.3 mm"));
        // The label stays where drawing started.
        QCOMPARE(c->getLabel()->pos(), QPointF(75, 42));
        QCOMPARE(c->results(), (QList<MeasurementResult>{{"Curve 1", "Length", 12.3, "mm"}}));
        QVERIFY(c->isFinished());
    }

    void freeFormUnits_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("perimeter");
        QTest::addColumn<QString>("perimeterUnit");
        QTest::addColumn<double>("area");
        QTest::addColumn<QString>("areaUnit");
        QTest::newRow("0.01") << 0.01 << 4.0 << "mm" << 1.0 << "mm";
        // 10000 pixels at 0.001 mm squared are exactly 0.01 mm², the smallest area still given in
        // mm².
        QTest::newRow("0.001, area not below 0.01") << 0.001 << 0.4 << "mm" << 0.01 << "mm";
        // 10000 x 0.0009² is 0.0081 mm², below 0.01, so the area switches to 8100 µm². The
        // perimeter of 0.36 mm stays in mm: each quantity picks its unit by itself.
        QTest::newRow("0.0009") << 0.0009 << 0.36 << "mm" << 8100.0 << Micro + "m";
    }
    void freeFormUnits()
    {
        QFETCH(double, scale);
        QFETCH(double, perimeter);
        QFETCH(QString, perimeterUnit);
        QFETCH(double, area);
        QFETCH(QString, areaUnit);
        FreeFormMeasurement* f = freeForm(Square, "mm", scale);
        QCOMPARE(f->getKind(), int(ItemKind::FreeForm));
        QCOMPARE(f->getArea(), 10000.0);
        QCOMPARE(f->getLength(), 400.0);
        // Two rows per item: the perimeter row carries the name, the area row below it an empty
        // one. The unit square is appended to the area's unit only.
        const QList<MeasurementResult> expected{{"Area 1", "Perimiter", perimeter, perimeterUnit},
            {QString(), "Area", area, areaUnit + Squared}};
        QCOMPARE(f->results(), expected);
        QCOMPARE(f->getLabel()->text(), QStringLiteral("Area 1: %1 %2, Length: %3 %4")
                                            .arg(area).arg(areaUnit + Squared).arg(perimeter).arg(perimeterUnit));
    }

    void shoelace_data()
    {
        QTest::addColumn<PointList>("points");
        QTest::addColumn<double>("area");
        // Both directions must give +10000, so the sign of the shoelace sum is dropped. The row
        // names hold with y pointing up; on the scene, where y grows downwards, the turns look
        // reversed.
        QTest::newRow("counter-clockwise") << Square << 10000.0;
        QTest::newRow("clockwise") << PointList{{0, 0}, {0, 100}, {100, 100}, {100, 0}} << 10000.0;
        // The two lobes cancel in the signed sum.
        QTest::newRow("figure eight") << PointList{{0, 0}, {100, 100}, {100, 0}, {0, 100}} << 0.0;
        // The crossing terms are -20000 and +20000, so the sum is 0 here too.
        QTest::newRow("uneven figure eight") << PointList{{0, 0}, {200, 100}, {200, 0}, {0, 100}} << 0.0;
        QTest::newRow("triangle") << PointList{{0, 0}, {40, 0}, {0, 30}} << 600.0;
        QTest::newRow("empty") << PointList{} << 0.0;
    }
    void shoelace()
    {
        QFETCH(PointList, points);
        QFETCH(double, area);
        QCOMPARE(FreeFormMeasurement::polygonArea(QPolygonF(points.toVector())), area);
        // polygonArea() accepts no points, but freeForm() needs a first one, so the empty row ends
        // here.
        if (points.isEmpty())
            return;
        FreeFormMeasurement* f = freeForm(points, "pixels", 1);
        QCOMPARE(f->getArea(), area);
    }

    void zeroArea()
    {
        FreeFormMeasurement* f = freeForm(PointList{{5, 5}}, "mm", 0.01);
        // At zero the length unit is dropped altogether and the area keeps only the superscript,
        // which is why the label ends in "0 " with a space.
        QCOMPARE(f->results(), (QList<MeasurementResult>{{"Area 1", "Perimiter", 0, QString()}, {QString(), "Area", 0, Squared}}));
        QCOMPARE(f->getLabel()->text(), QStringLiteral("Area 1: 0 ") + Squared + QStringLiteral(", Length: 0 "));
    }

    void polygonClicksAndFinish()
    {
        PolygonMeasurement* p = polygon(Square);
        QCOMPARE(p->getKind(), int(ItemKind::Polygon));
        QVERIFY(!p->isFinished());
        // Open: the length so far and no area.
        QCOMPARE(p->results(), (QList<MeasurementResult>{{"Polygon 1", "Perimiter", 300, "pixels"}, {QString(), "Area", 0, Squared}}));
        // Finishing adds the closing side from (0, 100) back to (0, 0): the length goes from 300
        // to 400 and the area appears.
        p->finalDraw(QPointF(0, 100));
        QVERIFY(p->isFinished());
        QCOMPARE(p->results().value(1), MeasurementResult(QString(), "Area", 10000, "pixels" + Squared));
        QCOMPARE(p->results().value(0).value, 400.0);
        QCOMPARE(p->getLabel()->text(), QStringLiteral("Polygon 1: 10000 pixels") + Squared + QStringLiteral(", Length: 400 pixels"));
    }

    void polygonVertexDrag()
    {
        PolygonMeasurement* p = polygon(Square);
        p->finalDraw(QPointF());
        p->getLabel()->setPos(-400, -400); // out of the way
        // Five pixels from vertex 2 at (100, 100), since 4² + 3² = 5²: near enough to grab it.
        // Mode 2 is a vertex drag, and the vertex then jumps to the pointer itself, without
        // keeping the offset of the press.
        p->selectPress(QPointF(104, 97));
        QCOMPARE(p->getGrabMode(), 2);
        QCOMPARE(p->getSelectedVertex(), 2);
        p->selectMove(QPointF(200, 100));
        // Now a trapezoid with parallel sides of 100 and 200 and a height of 100: 150 x 100 =
        // 15000.
        QCOMPARE(p->getArea(), 15000.0);
        const QPainterPath path = p->getPath();
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
        QCOMPARE(QPointF(path.elementAt(1)), QPointF(100, 0));
        QCOMPARE(QPointF(path.elementAt(2)), QPointF(200, 100));
        QCOMPARE(QPointF(path.elementAt(3)), QPointF(0, 100));
        QVERIFY(p->isFinished());

        // The first vertex moves the path's start (and its closing point).
        p->selectPress(QPointF(3, -3));
        QCOMPARE(p->getSelectedVertex(), 0);
        p->selectMove(QPointF(0, -100));
        QCOMPARE(QPointF(p->getPath().elementAt(0)), QPointF(0, -100));
        QCOMPARE(QPointF(p->getPath().elementAt(p->getPath().elementCount() - 1)), QPointF(0, -100));
        // (0, -100), (100, 0) and (200, 100) lie on one line, so the shape is a right triangle
        // with legs of 200: area 20000.
        QCOMPARE(p->getArea(), 20000.0);

        // Far from every vertex: the whole polygon moves, the area stays.
        p->selectPress(QPointF(50, 50));
        QCOMPARE(p->getGrabMode(), 3);
        p->selectMove(QPointF(60, 50));
        // The drag goes into the item's position and leaves the path's own coordinates alone.
        QCOMPARE(p->pos(), QPointF(10, 0));
        QCOMPARE(p->getArea(), 20000.0);
    }

    void recalibrateAndRenumber()
    {
        FreeFormMeasurement* f = freeForm(Square, "mm", 0.01);
        f->setCalibration("inch", 0.0005);
        // 400 pixels at 0.0005 are 0.2 inch. The area is 0.0025 square inch, below 0.01, and so is
        // shown as 2500 square mil.
        QCOMPARE(f->getLabel()->text(), QStringLiteral("Area 1: 2500 mil") + Squared + QStringLiteral(", Length: 0.2 inch"));
        auto* c = new CurveMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 2, m_scene);
        c->startDraw(QPointF());
        c->setCalibration("mm", 1); // length 0: the label keeps the bare name
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Curve 2"));
        c->draw(QPointF(3, 4));
        // Renumbering rebuilds the label with its length, here 5 from a 3-4-5 step, although the
        // curve has not been ended.
        c->decreaseNumber();
        QCOMPARE(c->getLabel()->text(), QStringLiteral("Curve 1 Length: 5 mm"));
    }
};

CORVANE_TEST_MAIN(TestPathMeasurement)
#include "tst_pathmeasurement.moc"
