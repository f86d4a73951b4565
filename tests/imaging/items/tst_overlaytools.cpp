/*
 * Exercises two overlay items on a scene: a rectangle whose caption gives its size in physical
 * units, and a ruler that graduates itself to the scene's width. Slots ending in _data fill a
 * table, and Qt Test runs the slot of the same stem once per row. Tests build their own scene and
 * then the tool on the stack, so the tool is destroyed first and leaves the scene before the scene
 * would try to delete it. Calibration is set before draw(), which makes the caption or the ticks.
 * For the ruler, graduation() sorts the child items back into ticks, numbers and caption so that
 * they can be compared.
 */
#include "imaging/items/RectangleTool.h"
#include "imaging/items/RulerTool.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSlider>

namespace {
// A ruler's child items sorted by their role. The line pointers are borrowed from the ruler, so
// they serve only as long as it keeps those children.
struct Graduation {
    QList<QGraphicsLineItem*> longTicks;
    QList<QGraphicsLineItem*> shortTicks;
    QStringList numbers;
    QString caption;
};

// Sorts by item type first, then lines by length and texts by prefix. childItems() gives siblings
// of equal z in insertion order, and the comparisons of numbers and of neighbouring ticks rely on
// that order.
Graduation graduation(RulerTool& ruler)
{
    Graduation g;
    QList<QGraphicsLineItem*> lines;
    for (QGraphicsItem* child : ruler.childItems()) {
        if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(child))
            lines << line;
        else if (auto* text = qgraphicsitem_cast<SceneTextItem*>(child)) {
            // Only the caption starts with two spaces and a bracket, as in "  [x 1mm]"; other
            // texts count as tick numbers.
            if (text->text().startsWith(QLatin1String("  [")))
                g.caption = text->text();
            else
                g.numbers << text->text();
        }
    }
    // Long ticks span y1..y2, short ones are shorter.
    double longest = 0;
    for (auto* l : lines)
        longest = qMax(longest, l->line().length());
    // The exact == on doubles works because `longest` is one of these very lengths. Were all lines
    // equally long, they would all land in longTicks; with no lines both lists stay empty.
    for (auto* l : lines)
        (l->line().length() == longest ? g.longTicks : g.shortTicks) << l;
    return g;
}
}

class TestOverlayTools : public QObject
{
    Q_OBJECT

private slots:
    void rectangleCaption_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QString>("caption");
        // 500 x 250 pixels at 2 µm each are 1000 x 500 µm, which the caption turns into 1.00 x
        // 0.50 mm.
        QTest::newRow("um") << QStringLiteral("\u00B5m") << 2.0 << QPointF(100, 100) << QPointF(600, 350)
                            << "Rectangle 1.00X0.50 mm";
        QTest::newRow("mm") << "mm" << 0.01 << QPointF(0, 0) << QPointF(250, 100) << "Rectangle 2.50X1.00 mm";
        // 500 x 250 mil are 0.5 x 0.25 inch: mil is captioned in inches, with four decimals where
        // mm has two.
        QTest::newRow("mil") << "mil" << 1.0 << QPointF(0, 0) << QPointF(500, 250) << "Rectangle 0.5000X0.2500 inch";
        QTest::newRow("inch") << "inch" << 0.001 << QPointF(0, 0) << QPointF(500, 250)
                              << "Rectangle 0.5000X0.2500 inch";
        // 0.2 mm x 0.1 mm: two decimals of an inch would show 0.01X0.00.
        QTest::newRow("inch, small") << "inch" << 0.0000393700787 << QPointF(0, 0) << QPointF(200, 100)
                                     << "Rectangle 0.0079X0.0039 inch";
        // Without a physical unit there is no size to state, so the caption stays empty.
        QTest::newRow("pixels") << "pixels" << 1.0 << QPointF(0, 0) << QPointF(500, 250) << "";
    }
    void rectangleCaption()
    {
        QFETCH(QString, unit);
        QFETCH(double, scale);
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QString, caption);
        QGraphicsScene scene;
        RectangleTool tool(QPen(Qt::green, 2), QFont(), QBrush(Qt::white), &scene);
        // Compared with a bare number, so renumbering the kinds fails here.
        QCOMPARE(tool.getKind(), 13);
        QCOMPARE(tool.getName(), QStringLiteral("Rectangle"));
        // Until the first draw() the label is parked far outside; afterwards its bottom edge rests
        // on the height of the first corner.
        QCOMPARE(tool.getLabel()->pos(), QPointF(-1000, -1000));
        tool.setCalibration(unit, scale);
        tool.draw(p1, p2);
        QCOMPARE(tool.getLabel()->text(), caption);
        QCOMPARE(tool.getRectItem()->rect(), QRectF(p1, p2));
        QCOMPARE(tool.getRectItem()->zValue(), 1000.0);
        QVERIFY(tool.getRectItem()->flags() & QGraphicsItem::ItemClipsToShape);
        QCOMPARE(tool.getLabel()->pos(), QPointF(p1.x(), p1.y() - tool.getLabel()->boundingRect().height()));
        QVERIFY(tool.results().isEmpty());
    }

    void rectangleDragAndHighlight()
    {
        QGraphicsScene scene;
        RectangleTool tool(QPen(Qt::green, 2), QFont(), QBrush(Qt::white), &scene);
        tool.setCalibration("mm", 0.01);
        tool.draw({0, 0}, {100, 100});
        tool.selectPress({50, 50});
        tool.selectMove({60.3, 54.7});
        // The drag offset passes through float: 60.3 - 50 becomes float(10.3), about 10.3000002.
        // QCOMPARE on doubles is finer than that difference, so the expected value has to take the
        // same detour.
        QCOMPARE(tool.pos().x(), double(float(10.3)));
        QCOMPARE(tool.pos().y(), double(float(4.7)));
        tool.highlight();
        QCOMPARE(tool.getRectItem()->pen().style(), Qt::DotLine);
        tool.unhighlight();
        QCOMPARE(tool.getRectItem()->pen().style(), Qt::SolidLine);
    }

    void rulerScale_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QString>("caption");
        // 100 pixels at 0.01 mm are the 1 mm of the caption. The 1000 pixels would hold ten such
        // steps, yet nine long ticks are expected.
        QTest::newRow("1000 px, 0.01 mm") << 1000 << "mm" << 0.01 << 9 << 100.0 << "  [x 1mm]";
        // 40 pixels at 0.0025 mm are 0.1 mm, captioned as 100 µm because the step is below one
        // millimetre.
        QTest::newRow("1600 px, 0.0025 mm") << 1600 << "mm" << 0.0025 << 37 << 40.0 << "  [x 100\u00B5m]";
        // 100 pixels at 0.0001 inch are 0.01 inch, given as 10 mil.
        QTest::newRow("inch turns to mil") << 1000 << "inch" << 0.0001 << 9 << 100.0 << "  [x 10mil]";
        // A scale of 0 leaves nothing to graduate; the row expects no children at all, not an
        // empty caption item.
        QTest::newRow("no calibration") << 1000 << "mm" << 0.0 << 0 << 0.0 << "";
        QTest::newRow("too narrow") << 1 << "mm" << 0.01 << 0 << 0.0 << "";
    }
    void rulerScale()
    {
        QFETCH(int, width);
        QFETCH(QString, unit);
        QFETCH(double, scale);
        QFETCH(int, divisions);
        QFETCH(double, spacing);
        QFETCH(QString, caption);
        QGraphicsScene scene(0, 0, width, 800);
        RulerTool ruler(QPen(Qt::yellow), QFont(), QBrush(Qt::yellow), &scene);
        QCOMPARE(ruler.getKind(), 17);
        QCOMPARE(ruler.getName(), QStringLiteral("Ruler"));
        ruler.setCalibration(unit, scale);
        ruler.draw();
        // The return is needed: the checks further down index the first ticks, which an empty
        // graduation does not have.
        if (divisions == 0) {
            QVERIFY(ruler.childItems().isEmpty());
            return;
        }
        const Graduation g = graduation(ruler);
        QCOMPARE(g.longTicks.size(), divisions);
        // One short tick stands between each two neighbouring long ones, hence one fewer; the
        // first is checked to lie halfway, 50 pixels on for a spacing of 100.
        QCOMPARE(g.shortTicks.size(), divisions - 1);
        QStringList expectedNumbers;
        // Numbers count steps from 0, so nine divisions read 0 to 8; the caption tells what one
        // step is worth.
        for (int i = 0; i < divisions; ++i)
            expectedNumbers << QString::number(i);
        QCOMPARE(g.numbers, expectedNumbers);
        QCOMPARE(g.caption, caption);
        QCOMPARE(g.longTicks.at(1)->line().x1() - g.longTicks.at(0)->line().x1(), spacing);
        QCOMPARE(g.shortTicks.at(0)->line().x1() - g.longTicks.at(0)->line().x1(), spacing / 2);
        // Its bottom sits 5 pixels above the picture's bottom edge (give or take the pen).
        const QRectF inScene = ruler.mapRectToScene(ruler.childrenBoundingRect());
        QVERIFY2(qAbs(inScene.bottom() - 795) <= 1, qPrintable(QString::number(inScene.bottom())));
        QVERIFY(ruler.results().isEmpty());
    }

    void rulerRedrawDeletesOldGraduation()
    {
        QGraphicsScene scene(0, 0, 1000, 800);
        RulerTool ruler(QPen(Qt::yellow), QFont(), QBrush(Qt::yellow), &scene);
        ruler.setCalibration("mm", 0.01);
        ruler.draw();
        // Counts the ruler together with its children; a redraw that left old ticks behind would
        // raise the number.
        const int before = scene.items().size();
        ruler.draw();
        QCOMPARE(scene.items().size(), before);
        ruler.setCalibration("mm", 0);
        ruler.draw();
        // With the scale at 0 the graduation goes and only the ruler itself remains in the scene.
        QCOMPARE(scene.items().size(), 1);
    }

    void rulerRotation()
    {
        QGraphicsScene scene(0, 0, 1000, 800);
        RulerTool ruler(QPen(Qt::yellow), QFont(), QBrush(Qt::yellow), &scene);
        QSlider* slider = ruler.getSlider();
        // The slider is a window of its own, hidden at first, which is why showRotateRuler() can
        // place it at a position given by the caller.
        QVERIFY(slider->isWindow());
        QVERIFY(!slider->isVisible());
        QCOMPARE(slider->minimum(), -90);
        QCOMPARE(slider->maximum(), 90);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(slider->windowTitle(), QStringLiteral("Rotate Ruler: 0\u00B0"));

        ruler.setCalibration("mm", 0.01);
        ruler.draw();
        // Setting the value turns the ruler and rewrites the title at once, without an event loop
        // in between.
        slider->setValue(30);
        QCOMPARE(ruler.rotation(), 30.0);
        QCOMPARE(slider->windowTitle(), QStringLiteral("Rotate Ruler: 30\u00B0"));

        ruler.setCalibration("mm", 0.02);
        ruler.draw();
        QCOMPARE(ruler.rotation(), 30.0);
        // A new scale gives a new graduation, so the pivot has to follow to its centre; otherwise
        // the kept 30 degrees would swing the ruler about an outdated point.
        QCOMPARE(ruler.transformOriginPoint(), ruler.childrenBoundingRect().center());
        QCOMPARE(slider->windowTitle(), QStringLiteral("Rotate Ruler: 0\u00B0"));

        ruler.showRotateRuler(QPoint(40, 50));
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->pos(), QPoint(40, 50));
    }

    void rulerKeepsLookAndDrags()
    {
        QGraphicsScene scene(0, 0, 1000, 800);
        RulerTool ruler(QPen(Qt::yellow, 2), QFont(), QBrush(Qt::yellow), &scene);
        ruler.setCalibration("mm", 0.01);
        ruler.draw();
        const Graduation g = graduation(ruler);
        ruler.highlight();
        // Unlike the rectangle, the ruler keeps its pen when highlighted.
        QCOMPARE(g.longTicks.at(0)->pen(), QPen(Qt::yellow, 2));
        // draw() may have placed the ruler away from the origin, so the drag is measured from here
        // and not from 0.
        const QPointF start = ruler.pos();
        ruler.selectPress({500, 700});
        ruler.selectMove({510.3, 704.7});
        QCOMPARE(ruler.pos().x(), start.x() + double(float(10.3)));
        QCOMPARE(ruler.pos().y(), start.y() + double(float(4.7)));
    }
};

// The .moc include has to stay below the class: with Q_OBJECT in a .cpp, the generated code needs
// the full class definition before it.
CORVANE_TEST_MAIN(TestOverlayTools)
#include "tst_overlaytools.moc"
