/*
 * Checks the two-point distance line and the calibration line: tick geometry, label text, result
 * rows, grabbing and dragging, renumbering and the scale derived from a known length. Items are
 * driven by direct calls in the order a user causes them, startDraw(), draw(), endDraw(), then
 * selectPress() and selectMove(). A shown distance is the pixel length times the factor given to
 * setCalibration(), converted to a fitting unit, so most tests calibrate before drawing. The scene
 * made by init() owns the items, apart from those a test deletes or keeps on the stack.
 */
#include "imaging/items/Calibrate.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItemAnimation>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QTimeLine>

namespace {
// Slanted ticks come from floating-point arithmetic, so each coordinate may differ by less than
// 1e-9. The ends are compared in order: the same tick with its ends swapped does not match.
bool sameLine(const QLineF& a, const QLineF& b)
{
    auto close = [](QPointF p, QPointF q) { return qAbs(p.x() - q.x()) < 1e-9 && qAbs(p.y() - q.y()) < 1e-9; };
    return close(a.p1(), b.p1()) && close(a.p2(), b.p2());
}
}

class TestLineMeasurement : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;

    LineMeasurement* newLine(int number = 1)
    {
        auto* line = new LineMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), number, m_scene);
        return line;
    }

private slots:
    void init() { m_scene = new QGraphicsScene(0, 0, 1000, 1000); }
    void cleanup() { delete m_scene; }

    // Each tick is perpendicular to the line, centred on an end and reaches 20 to both sides.
    void geometry_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QLineF>("startTick");
        QTest::addColumn<QLineF>("endTick");
        QTest::addColumn<double>("length");
        QTest::newRow("vertical") << QPointF(0, 0) << QPointF(0, 50) << QLineF(-20, 0, 20, 0)
                                  << QLineF(-20, 50, 20, 50) << 50.0;
        QTest::newRow("horizontal") << QPointF(0, 0) << QPointF(50, 0) << QLineF(0, 20, 0, -20)
                                    << QLineF(50, 20, 50, -20) << 50.0;
        // The direction is (30, 40) / 50 = (0.6, 0.8), and its perpendicular (0.8, -0.6) times 20
        // is (16, -12). Around the end (30, 40) that gives (14, 52) to (46, 28).
        QTest::newRow("slanted") << QPointF(0, 0) << QPointF(30, 40) << QLineF(-16, 12, 16, -12)
                                 << QLineF(14, 52, 46, 28) << 50.0;
        // The tick still begins at its left end. Turning the direction the same way as in the
        // slanted row would give (-16, -12) as the second point, so the order is swapped here.
        QTest::newRow("falling") << QPointF(0, 0) << QPointF(30, -40) << QLineF(-16, -12, 16, 12)
                                 << QLineF(14, -52, 46, -28) << 50.0;
        // With no direction to be perpendicular to, the ticks fall back to horizontal, as for a
        // vertical line: 7 - 20 = -13 to 7 + 20 = 27.
        QTest::newRow("zero length") << QPointF(7, 8) << QPointF(7, 8) << QLineF(-13, 8, 27, 8)
                                     << QLineF(-13, 8, 27, 8) << 0.0;
    }
    void geometry()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(QLineF, startTick);
        QFETCH(QLineF, endTick);
        QFETCH(double, length);
        LineMeasurement* line = newLine(3);
        line->setCalibration("mm", 0.03);
        line->startDraw(start);
        line->draw(end);
        line->endDraw(end);
        QVERIFY2(sameLine(line->getStartTick()->line(), startTick), "start tick");
        QVERIFY2(sameLine(line->getEndTick()->line(), endTick), "end tick");
        QCOMPARE(line->getStartTick()->line().length(), 40.0);
        QCOMPARE(line->getLine()->line(), QLineF(start, end));
        QCOMPARE(line->getLength(), length);
        QCOMPARE(line->getLabel()->pos(), (start + end) / 2);
        // The rows with a length all measure 50, so one text fits them: 50 * 0.03 = 1.5 mm.
        if (length > 0)
            QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 3: 1.5 mm"));
        QVERIFY(line->isFinished());
    }

    void clickWithoutMove()
    {
        LineMeasurement* line = newLine(2);
        line->setCalibration("mm", 0.01);
        line->startDraw({40, 40});
        // Released without any draw() in between: the ticks must exist all the same, while the
        // label stays empty and the result is 0 with a blank unit.
        line->endDraw({40, 40});
        QCOMPARE(line->getLabel()->text(), QString());
        QCOMPARE(line->getStartTick()->line(), QLineF(20, 40, 60, 40));
        QCOMPARE(line->results(),
            (QList<MeasurementResult>{ MeasurementResult("Distance 2", "Length", 0, "") }));
        // Calibrating a zero-length line leaves its label alone.
        line->setCalibration("mm", 0.02);
        QCOMPARE(line->getLabel()->text(), QString());
        QCOMPARE(line->getKind(), 2);
    }

    void results()
    {
        LineMeasurement* line = newLine(1);
        line->setCalibration("mm", 0.001);
        line->startDraw({0, 0});
        line->draw({50, 0});
        // 50 * 0.001 is 0.05 mm, which is under the 0.1 mm limit and is therefore shown as 50
        // micrometres.
        QCOMPARE(line->getLabel()->text(), QString("Distance 1: 50 ") + Units::um());
        QCOMPARE(line->results(),
            (QList<MeasurementResult>{ MeasurementResult("Distance 1", "Length", 50, Units::um()) }));
        line->setCalibration("mm", 0.1);
        QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 1: 5 mm"));
        // The results follow each change since they were last asked for: scale, unit,
        // length and name.
        QCOMPARE(line->results(), (QList<MeasurementResult>{ MeasurementResult("Distance 1", "Length", 5, "mm") }));
        line->setCalibration("inch", 0.1);
        QCOMPARE(line->results(), (QList<MeasurementResult>{ MeasurementResult("Distance 1", "Length", 5, "inch") }));
        // The end moves, but the length from (0, 0) is 50 as before, so the row must not change.
        // The next point, (60, 80), gives 100 * 0.1 = 10.
        line->draw({30, 40});
        QCOMPARE(line->results(), (QList<MeasurementResult>{ MeasurementResult("Distance 1", "Length", 5, "inch") }));
        line->draw({60, 80});
        QCOMPARE(line->results(), (QList<MeasurementResult>{ MeasurementResult("Distance 1", "Length", 10, "inch") }));
        // Going to 2 and back to 1 leaves the name as it was; going to 3 and down to 2 below must
        // show up in the row.
        line->setNumber(2);
        line->decreaseNumber();
        QCOMPARE(line->results(), (QList<MeasurementResult>{ MeasurementResult("Distance 1", "Length", 10, "inch") }));
        line->setNumber(3);
        line->decreaseNumber();
        QCOMPARE(line->results(), (QList<MeasurementResult>{ MeasurementResult("Distance 2", "Length", 10, "inch") }));
    }

    // The press at (4, 4) is within reach of both ends: grabModes() grabs a start from 5 away in x
    // and y, and here the start is only 4 away. The end has to win, otherwise a very short line
    // could not be pulled longer by its end.
    void grabEndBeforeStart()
    {
        LineMeasurement* line = newLine();
        line->setCalibration("pixels", 1);
        line->startDraw({0, 0});
        line->endDraw({5, 5});
        // The label is empty (no draw), so nothing covers the ends.
        line->selectPress({4, 4});
        QCOMPARE(line->getGrabMode(), 3);
    }

    // Grab modes as the presses below show them: 1 is the label, 2 the start, 3 the end and 4 the
    // body of the line.
    void grabModes()
    {
        LineMeasurement* line = newLine();
        line->setCalibration("pixels", 1);
        line->startDraw({100, 100});
        line->draw({200, 100});
        line->endDraw({200, 100});

        // End drag: new length, new label.
        line->selectPress({203, 98});
        QCOMPARE(line->getGrabMode(), 3);
        // A grabbed end goes to the mouse position itself. The press was 3 off in x, yet the end
        // lands exactly on 300, so the length is 300 - 100 = 200.
        line->selectMove({300, 100});
        QCOMPARE(line->getLength(), 200.0);
        QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 1: 200 pixels"));

        // Start drag.
        line->selectPress({95, 105});
        QCOMPARE(line->getGrabMode(), 2);
        line->selectMove({150, 100});
        QCOMPARE(line->getLength(), 150.0);

        // Label drag: the label moves by the mouse difference, the line stays.
        const QRectF labelRect = line->getLabel()->mapRectToScene(line->getLabel()->boundingRect());
        // The label's size depends on the font in use, so the point to press is computed from its
        // rectangle instead of being written as numbers.
        const QPointF onLabel = labelRect.center();
        const QPointF labelPos = line->getLabel()->pos();
        line->selectPress(onLabel);
        QCOMPARE(line->getGrabMode(), 1);
        line->selectMove(onLabel + QPointF(10, 30));
        QCOMPARE(line->getLabel()->pos(), labelPos + QPointF(10, 30));
        QCOMPARE(line->getLength(), 150.0);
        QCOMPARE(line->getLine()->line(), QLineF(150, 100, 300, 100));

        // Body drag: the whole item moves, the length stays.
        line->selectPress({225, 100});
        QCOMPARE(line->getGrabMode(), 4);
        // Each move adds the step since the previous one: (5, 20) twice makes (10, 40). Adding the
        // whole distance from the press each time would end at (15, 60).
        line->selectMove({230, 120});
        line->selectMove({235, 140});
        QCOMPARE(line->pos(), QPointF(10, 40));
        QCOMPARE(line->getLength(), 150.0);
        // Ends are found in item coordinates after the move.
        line->selectPress({310, 140});
        QCOMPARE(line->getGrabMode(), 3);
    }

    void renumbering()
    {
        LineMeasurement* line = newLine(4);
        line->setCalibration("mm", 0.01);
        line->startDraw({0, 0});
        line->draw({100, 0});
        // Setting a number leaves the name alone, whereas decreaseNumber() rebuilds both name and
        // label from the new number. That is why the name still says 4 while the number is 7.
        line->setNumber(7);
        QCOMPARE(line->getNumber(), 7);
        QCOMPARE(line->getName(), QStringLiteral("Distance 4"));
        line->setNumber(4);
        line->decreaseNumber();
        QCOMPARE(line->getName(), QStringLiteral("Distance 3"));
        QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 3: 1 mm"));
    }

    void calibrate()
    {
        auto* cal = new Calibrate(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        QCOMPARE(cal->getKind(), 1);
        QCOMPARE(cal->getLabel()->text(), QStringLiteral("Calibration"));
        cal->setCalibration("pixels", 1);
        cal->setLine({100, 500}, {600, 500});
        // A loop count of 0 makes a QTimeLine repeat until it is stopped, so the end circles keep
        // pulsing.
        QCOMPARE(cal->getTimeLine()->loopCount(), 0);
        QCOMPARE(cal->getTimeLine()->duration(), 1000);
        QCOMPARE(cal->getTimeLine()->state(), QTimeLine::Running);
        // The factor is the real length divided by the pixel length: 1.0 / 500 = 0.002.
        QCOMPARE(cal->scaleFactor(1.0), 0.002);
        QVERIFY(cal->results().isEmpty());
        for (QGraphicsItemAnimation* a : { cal->getStartAnimation(), cal->getEndAnimation() }) {
            // One loop swells the circles from normal size at step 0 to double size halfway
            // through.
            QCOMPARE(a->horizontalScaleAt(0.5), 2.0);
            QCOMPARE(a->verticalScaleAt(0.5), 2.0);
            QCOMPARE(a->horizontalScaleAt(0.0), 1.0);
        }
        // The position is the same at whatever step is sampled, so the pulse scales each circle in
        // place at its end of the line.
        QCOMPARE(cal->getStartAnimation()->posAt(0.3), QPointF(100, 500));
        QCOMPARE(cal->getEndAnimation()->posAt(0.7), QPointF(600, 500));

        // Grab the end: its circle hides for good; the label stays "Calibration".
        cal->selectPress({605, 503});
        QVERIFY(!cal->getEndCircle()->isVisible());
        QVERIFY(cal->getStartCircle()->isVisible());
        cal->selectMove({700, 500});
        QCOMPARE(cal->getLabel()->text(), QStringLiteral("Calibration"));
        QCOMPARE(cal->scaleFactor(1.0), 1.0 / 600);
        // A press elsewhere on the line must not bring the hidden circle back.
        cal->selectPress({300, 500});
        QVERIFY(!cal->getEndCircle()->isVisible());
        cal->setCalibration("mm", 0.5);
        cal->draw({800, 500});
        QCOMPARE(cal->getLabel()->text(), QStringLiteral("Calibration"));
        // A QGraphicsItem leaves its scene when destroyed, so cleanup() will not delete this one a
        // second time.
        delete cal;
    }

    // Dividing by a zero pixel length would give infinity; the factor has to be 0 instead. There
    // is no scene to own the item, so it can live on the stack.
    void calibrateZeroLength()
    {
        Calibrate cal(QPen(), QFont(), QBrush(), 1, nullptr);
        cal.setLine({10, 10}, {10, 10});
        QCOMPARE(cal.scaleFactor(5), 0.0);
    }
};

CORVANE_TEST_MAIN(TestLineMeasurement)
#include "tst_linemeasurement.moc"
