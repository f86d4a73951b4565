/*
 * Checks what measurement items inherit: unit conversion, rounding to three digits, styling with
 * and without highlight, undo, names and the cross lines that mark clicked points. Two empty
 * subclasses expose the base behaviour by itself, and a real distance line is used where child
 * lines and a label are needed. An item built with a null scene lives on the stack; one given to a
 * scene is either left for the scene to delete or declared after it, so that it is destroyed
 * first.
 */
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/MeasurementBase.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <cmath>

#include <QGraphicsLineItem>
#include <QRandomGenerator>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>

namespace {
// The smallest concrete measurement: keeps every default of the bases.
class PlainMeasurement : public MeasurementBase
{
public:
    using MeasurementBase::MeasurementBase;
    // The drawing methods add no child items, which lets crossLines() count the children the base
    // creates.
    void startDraw(QPointF) override {}
    void draw(QPointF) override {}
    void endDraw(QPointF) override {}
    QList<MeasurementResult> results() override { return {}; }
};

// An item that keeps SceneItemBase's undo defaults.
class PlainItem : public SceneItemBase
{
public:
    using SceneItemBase::SceneItemBase;
    void startDraw(QPointF) override {}
    void draw(QPointF) override {}
    void endDraw(QPointF) override {}
    QList<MeasurementResult> results() override { return {}; }
};
}

class TestMeasurementBase : public QObject
{
    Q_OBJECT

private slots:
    void unitTexts()
    {
        QCOMPARE(Units::um().size(), 2);
        // The code point is pinned because the Greek letter mu looks the same as the micro sign.
        // Tests that compare against Units::um() itself would not notice a swap.
        QCOMPARE(Units::um().at(0).unicode(), ushort(0x00B5));
        QCOMPARE(Units::um().at(1), QLatin1Char('m'));
        QCOMPARE(Units::squared().at(0).unicode(), ushort(0x00B2));
    }

    // Dimension 1 is a length and 2 an area. Millimetres and inches step down below 0.1, or 0.01
    // for an area; the small units step up above 1000, or 10000 for an area. Lengths change by a
    // factor of 1000 and areas by its square, so 0.005 becomes 5000 and 20000 becomes 0.02.
    void convertUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("expectedUnit");
        const QString um = Units::um();
        // Zero has no sensible unit to step to and comes back with a blank one.
        QTest::newRow("zero mm") << "mm" << 1 << 0.0 << 0.0 << "";
        QTest::newRow("zero pixels area") << "pixels" << 2 << 0.0 << 0.0 << "";
        QTest::newRow("mm small length") << "mm" << 1 << 0.05 << 50.0 << um;
        // The limits are exclusive: a value exactly on one keeps its unit.
        QTest::newRow("mm length at threshold") << "mm" << 1 << 0.1 << 0.1 << "mm";
        QTest::newRow("mm small area") << "mm" << 2 << 0.005 << 5000.0 << um;
        QTest::newRow("mm area at threshold") << "mm" << 2 << 0.01 << 0.01 << "mm";
        QTest::newRow("um large length") << um << 1 << 1500.0 << 1.5 << "mm";
        QTest::newRow("um length at threshold") << um << 1 << 1000.0 << 1000.0 << um;
        // The unit is chosen from the unrounded value. 999.6 is not above 1000, so it stays in
        // micrometres and then rounds to 1000 instead of turning into 1 mm.
        QTest::newRow("um rescales before rounding") << um << 1 << 999.6 << 1000.0 << um;
        QTest::newRow("um large area") << um << 2 << 20000.0 << 0.02 << "mm";
        QTest::newRow("inch small length") << "inch" << 1 << 0.05 << 50.0 << "mil";
        QTest::newRow("inch length at threshold") << "inch" << 1 << 0.1 << 0.1 << "inch";
        QTest::newRow("inch small area") << "inch" << 2 << 0.005 << 5000.0 << "mil";
        QTest::newRow("mil large length") << "mil" << 1 << 1500.0 << 1.5 << "inch";
        QTest::newRow("mil rescales before rounding") << "mil" << 1 << 999.6 << 1000.0 << "mil";
        QTest::newRow("mil large area") << "mil" << 2 << 20000.0 << 0.02 << "inch";
        // The unit is recognised by the mm it contains, and the converted unit comes back without
        // the square sign.
        QTest::newRow("a unit holding mm") << QStringLiteral("mm\u00B2") << 2 << 0.005 << 5000.0 << um;
        QTest::newRow("cm only rounded") << "cm" << 1 << 4567.8 << 4570.0 << "cm";
        QTest::newRow("pixels only rounded") << "pixels" << 1 << 0.0456789 << 0.0457 << "pixels";
        // 0.0123456 is below the length limit, but no step applies to dimension 3, so just the
        // rounding is left.
        QTest::newRow("other dimension only rounded") << "mm" << 3 << 0.0123456 << 0.0123 << "mm";
    }
    void convertUnit()
    {
        QFETCH(QString, unit);
        QFETCH(int, dimension);
        QFETCH(double, value);
        QFETCH(double, expected);
        QFETCH(QString, expectedUnit);
        PlainMeasurement item(QPen(), QFont(), QBrush(), 1, nullptr);
        item.setCalibration(unit, 1);
        // The outputs start with values no row expects, so a path that forgets to set them fails,
        // the zero rows included.
        double out = -1;
        QString outUnit = "x";
        item.convertUnit(value, dimension, out, outUnit);
        QCOMPARE(out, expected);
        QCOMPARE(outUnit, expectedUnit);
    }

    // The rounding every shown value goes through gives what the text round trip gives, to
    // the bit: over values of every size, at and around the halfway points of three digits.
    void threeDigitsAsTheText()
    {
        // A fixed seed gives the same values on every run, so a failure can be repeated.
        QRandomGenerator random(11);
        // Edge cases by hand: both zeros, carries such as 999.5 that gain a digit, powers of ten
        // at the limit of exact doubles, and the smallest and largest positive doubles.
        QList<double> values = { 0.0, -0.0, 1.0, 0.125, 0.0125, 1.005, 2.675, 999.5, 999.4999999999, 99.95,
            0.1, 1e-9, 123456789.0, 1e22, 1e23, 1e-23, -45.65, 9.995e-5, 5e-324, 1.7976931348623157e308 };
        for (int i = 0; i < 50000; ++i) {
            const double mantissa = 100 + random.generateDouble() * 900;
            const int exponent = int(random.bounded(-30, 30));
            const double v = mantissa * std::pow(10.0, exponent);
            values << v << -v;
            // A halfway point of three digits and its neighbours, as doubles hold them.
            const double halfway = (std::floor(mantissa) + 0.5) * std::pow(10.0, exponent - 2);
            // For a mantissa of 456.7 the point is 456.5 scaled by a power of ten, between 456 and
            // 457. The doubles directly below and above it are where rounding by arithmetic is
            // likeliest to go the other way from the text.
            values << halfway << std::nextafter(halfway, 0.0) << std::nextafter(halfway, 1e300);
        }
        for (const double v : qAsConst(values)) {
            const double expected = QString::number(v, 'g', 3).toDouble();
            // The sign is compared separately because -0.0 equals 0.0.
            if (toThreeDigits(v) != expected
                || std::signbit(toThreeDigits(v)) != std::signbit(expected))
                QFAIL(qPrintable(QStringLiteral("%1 rounds to %2, the text to %3")
                                     .arg(v, 0, 'g', 17)
                                     .arg(toThreeDigits(v), 0, 'g', 17)
                                     .arg(expected, 0, 'g', 17)));
        }
    }

    void calibrationStartsAtZero()
    {
        LineMeasurement line(QPen(), QFont(), QBrush(), 1, nullptr);
        line.startDraw({0, 0});
        line.draw({100, 0});
        QCOMPARE(line.results().at(0).value, 0.0);
        QCOMPARE(line.getUnit(), QString());
    }

    void highlightLookSurvivesRestyling()
    {
        QGraphicsScene scene;
        LineMeasurement line(QPen(Qt::blue, 2), QFont(), QBrush(Qt::black), 1, &scene);
        line.setCalibration("mm", 0.1);
        line.startDraw({0, 0});
        line.draw({10, 10});
        // A child the item did not create itself. Restyling and highlighting must pass over it, so
        // its pen is compared after both.
        auto* foreign = new QGraphicsPolygonItem(QPolygonF({{0, 0}, {5, 0}, {5, 5}}), &line);
        const QPen foreignPen(Qt::green, 3, Qt::DashDotLine);
        foreign->setPen(foreignPen);

        line.highlight();
        QVERIFY(line.isHighlighted());
        // Colour and width change at once, but the dotted style of the highlight has to survive
        // the new pen; the text brush below keeps its dense pattern in the same way.
        line.setItemColor(QPen(Qt::red, 4));
        QCOMPARE(line.getLine()->pen().style(), Qt::DotLine);
        QCOMPARE(line.getLine()->pen().color(), QColor(Qt::red));
        QCOMPARE(line.getLine()->pen().width(), 4);
        QCOMPARE(line.getStartTick()->pen().style(), Qt::DotLine);
        line.setTextBrush(QBrush(Qt::yellow));
        QCOMPARE(line.getLabel()->brush().style(), Qt::Dense4Pattern);
        QCOMPARE(line.getLabel()->brush().color(), QColor(Qt::yellow));
        QCOMPARE(foreign->pen(), foreignPen);

        line.unhighlight();
        QVERIFY(!line.isHighlighted());
        // Removing the highlight brings back the style set during it, red and 4 wide, not the blue
        // pen from before.
        QCOMPARE(line.getLine()->pen(), QPen(Qt::red, 4));
        QCOMPARE(line.getLabel()->brush(), QBrush(Qt::yellow));
        QCOMPARE(foreign->pen(), foreignPen);

        QFont bigger;
        bigger.setPointSize(31);
        line.setFont(bigger);
        QCOMPARE(line.getLabel()->font().pointSize(), 31);
        QVERIFY(!line.isHighlighted());
    }

    void undoRedo()
    {
        QGraphicsScene scene;
        auto* m = new PlainMeasurement(QPen(), QFont(), QBrush(), 1, &scene);
        QCOMPARE(m->scene(), &scene);
        QVERIFY(!m->isUndone());
        // Undo hides the measurement and keeps it in the scene, so redo can simply show it again.
        m->undo();
        QVERIFY(m->isUndone());
        QVERIFY(!m->isVisible());
        m->redo();
        QVERIFY(!m->isUndone());
        QVERIFY(m->isVisible());

        // The item base's defaults ignore undo.
        auto* plain = new PlainItem(QPen(), QFont(), QBrush(), &scene);
        plain->undo();
        QVERIFY(!plain->isUndone());
        QVERIFY(plain->isVisible());
    }

    void untitled()
    {
        PlainItem item(QPen(), QFont(), QBrush(), nullptr);
        QCOMPARE(item.getName(), QStringLiteral("Untitled"));
        // Asking a second time checks that reading the name does not change it.
        QCOMPARE(item.getName(), QStringLiteral("Untitled"));
        QVERIFY(item.isFinished());
    }

    void crossLines()
    {
        PlainMeasurement item(QPen(Qt::red), QFont(), QBrush(), 1, nullptr);
        item.addCrossLines({50, 60});
        const auto children = item.childItems();
        QCOMPARE(children.size(), 2);
        // The arms reach 10 to each side of the point, the horizontal one first: x runs from 40 to
        // 60 at y = 60, then y from 50 to 70 at x = 50.
        QCOMPARE(qgraphicsitem_cast<QGraphicsLineItem*>(children.at(0))->line(), QLineF(40, 60, 60, 60));
        QCOMPARE(qgraphicsitem_cast<QGraphicsLineItem*>(children.at(1))->line(), QLineF(50, 50, 50, 70));
        QCOMPARE(qgraphicsitem_cast<QGraphicsLineItem*>(children.at(1))->pen().color(), QColor(Qt::red));
        QVERIFY(!item.crossLinesFinished());
        item.addCrossLines({70, 80});
        QVERIFY(!item.crossLinesFinished());
        item.addCrossLines({90, 100});
        // Three points complete the set, and they are kept in click order.
        QVERIFY(item.crossLinesFinished());
        QCOMPARE(item.getClickedPoints(), (QList<QPointF>{{50, 60}, {70, 80}, {90, 100}}));
        // Clearing has to drop the lines and the points together; points left behind would make
        // the next set count as finished too early.
        item.clearCrossLines();
        QVERIFY(item.childItems().isEmpty());
        QVERIFY(item.getClickedPoints().isEmpty());
        QVERIFY(!item.crossLinesFinished());
    }
};

CORVANE_TEST_MAIN(TestMeasurementBase)
#include "tst_measurementbase.moc"
