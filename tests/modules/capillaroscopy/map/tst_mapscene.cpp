/*
 * Checks the hand map scene: the mapping between points and finger codes, the colour an indicator
 * takes from its flag, and the signals sent when the pointer moves or clicks. The lookups are
 * static and run from data tables. The other scene tests build a fresh MapScene, drive it through
 * hasImage, drawPoint or synthetic mouse events, and read the outcome from the scene's items or a
 * QSignalSpy. Items are found by what they carry, an indicator by its data 1 and the marker by its
 * red brush, so a change to either trait breaks the lookups here.
 */
#include "modules/capillaroscopy/map/MapScene.h"

#include <QGraphicsEllipseItem>
#include <QSignalSpy>

#include "tests/imaging/support/SceneEvents.h"
#include "tests/support/TestMain.h"

namespace {
using Hover = QPair<int, QString>;

// Turns the recorded signals into pairs of flag and finger in the order they were sent, so that a
// test can compare a whole sequence, including its length, in one step.
QList<Hover> hovers(const QSignalSpy& spy)
{
    QList<Hover> out;
    for (const QList<QVariant>& args : spy)
        out << Hover(args.at(0).toInt(), args.at(1).toString());
    return out;
}

// The indicator of a finger: the ellipse whose data 1 is the code.
QGraphicsEllipseItem* indicator(MapScene& scene, const QString& finger)
{
    for (QGraphicsItem* item : scene.items()) {
        // An item without data 1 gives an empty string here, so an empty finger code would match
        // such an item instead of finding nothing.
        if (item->data(1).toString() == finger)
            return qgraphicsitem_cast<QGraphicsEllipseItem*>(item);
    }
    return nullptr;
}

// The red position marker.
QGraphicsEllipseItem* marker(MapScene& scene)
{
    for (QGraphicsItem* item : scene.items()) {
        auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item);
        // The cast gives null for items that are not ellipses, so the pointer is tested before the
        // brush. The flag colours tested below are green, blue, black and cyan, so an indicator is
        // not mistaken for the marker.
        if (ellipse && ellipse->brush().color() == Qt::red)
            return ellipse;
    }
    return nullptr;
}
}

class TestMapScene : public QObject
{
    Q_OBJECT

private slots:
    void pointToFinger_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("finger");
        // The left edge of a box belongs to it: x 286 is L5 while x 285 is already "NA". On the
        // right, x 305 is outside.
        QTest::newRow("L5 corner") << QPoint(286, 136) << "L5";
        QTest::newRow("right of L5") << QPoint(305, 136) << "NA";
        QTest::newRow("left of L5") << QPoint(285, 136) << "NA";
        QTest::newRow("R5 corner") << QPoint(24, 161) << "R5";
        QTest::newRow("L2") << QPoint(200, 200) << "L2";
        QTest::newRow("R3") << QPoint(87, 217) << "R3";
        QTest::newRow("negative") << QPoint(-1, -1) << "NA";
    }
    void pointToFinger()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, finger);
        QCOMPARE(MapScene::pointToFinger(point.x(), point.y()), finger);
    }

    void fingerPoints_data()
    {
        QTest::addColumn<QString>("finger");
        QTest::addColumn<QPoint>("marker");
        QTest::addColumn<QPoint>("indicator");
        QTest::newRow("L3") << "L3" << QPoint(240, 200) << QPoint(238, 221);
        QTest::newRow("R2") << "R2" << QPoint(110, 190) << QPoint(120, 212);
        QTest::newRow("R5") << "R5" << QPoint(15, 150) << QPoint(11, 171);
        // A finger without a place on the map gives (-1, -1), the same answer for a thumb as for
        // "NA".
        QTest::newRow("thumb") << "L1" << QPoint(-1, -1) << QPoint(-1, -1);
        QTest::newRow("none") << "NA" << QPoint(-1, -1) << QPoint(-1, -1);
    }
    void fingerPoints()
    {
        QFETCH(QString, finger);
        QFETCH(QPoint, marker);
        QFETCH(QPoint, indicator);
        QCOMPARE(MapScene::fingerToPoint(finger), marker);
        QCOMPARE(MapScene::fingerToIndicatorPoint(finger), indicator);
        // Every marker point lies in its own finger's box.
        if (marker.x() >= 0)
            QCOMPARE(MapScene::pointToFinger(marker.x(), marker.y()), finger);
    }

    void fingerOrder()
    {
        // The order follows the map from left to right, with R5 at the low x values and L5 at the
        // high ones. Thumbs are not in the list.
        QCOMPARE(FingerOrder, (QStringList{"R5", "R4", "R3", "R2", "L2", "L3", "L4", "L5"}));
    }

    void flagColours_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("taken") << 0 << QColor(Qt::green);
        QTest::newRow("follow up") << 1 << QColor(Qt::blue);
        QTest::newRow("remove") << 2 << QColor(Qt::black);
        QTest::newRow("carried") << 4 << QColor(Qt::cyan);
        // A flag without a colour of its own falls back to green, as flag 0 does.
        QTest::newRow("other") << 7 << QColor(Qt::green);
        // An invalid colour in this table stands for a hidden indicator.
        QTest::newRow("none") << 1000 << QColor();
    }
    void flagColours()
    {
        QFETCH(int, flag);
        QFETCH(QColor, colour);
        MapScene scene;
        scene.hasImage("L4", flag);
        QGraphicsEllipseItem* item = indicator(scene, "L4");
        QVERIFY(item);
        // Place and stored flag are checked before visibility is considered, because the item for
        // flag 1000 is hidden but still exists with its rectangle and data.
        QCOMPARE(item->rect(), QRectF(276, 207, 10, 10));
        QCOMPARE(item->data(0).toInt(), flag);
        QCOMPARE(item->isVisible(), colour.isValid());
        if (colour.isValid()) {
            QCOMPARE(item->pen().color(), colour);
            QCOMPARE(item->brush().color(), colour);
            QCOMPARE(item->brush().style(), Qt::SolidPattern);
        }
    }

    void thumbsAndNoneChangeNothing()
    {
        MapScene scene;
        const int count = scene.items().size();
        scene.hasImage("L1", 1);
        scene.hasImage("NA", 4);
        QCOMPARE(scene.items().size(), count);
        // Without a marked finger no item may carry a code, or the lookup by data 1 would find an
        // indicator for a finger that has no picture.
        for (QGraphicsItem* item : scene.items())
            QVERIFY(!item->data(1).isValid());
    }

    void hovering()
    {
        MapScene scene;
        QSignalSpy spy(&scene, &MapScene::hoverEvent);
        scene.hasImage("R3", 4);
        SceneEvents::move(&scene, QPointF(82, 226), Qt::NoButton);
        // The indicator's own flag comes first. The 1000 events after it still name R3, so the
        // finger alone does not tell that the pointer met a flagged indicator.
        QCOMPARE(hovers(spy), (QList<Hover>{{4, "R3"}, {1000, "R3"}, {1000, "R3"}}));

        // The spy keeps adding to its list, so it is emptied before each move whose full sequence
        // is compared.
        spy.clear();
        SceneEvents::move(&scene, QPointF(160, 60), Qt::NoButton);
        QCOMPARE(hovers(spy), (QList<Hover>{{1000, ""}, {1000, ""}}));
        spy.clear();
        SceneEvents::move(&scene, QPointF(400, 300), Qt::NoButton);
        QCOMPARE(hovers(spy), (QList<Hover>{{1000, ""}}));

        // Marked 4, then 0: green, and only 1000 events.
        scene.hasImage("R3", 0);
        QCOMPARE(indicator(scene, "R3")->brush().color(), QColor(Qt::green));
        spy.clear();
        SceneEvents::move(&scene, QPointF(82, 226), Qt::NoButton);
        QCOMPARE(hovers(spy), (QList<Hover>{{1000, ""}, {1000, ""}}));

        // Nothing while a button is held.
        scene.hasImage("R3", 1);
        SceneEvents::press(&scene, QPointF(82, 226));
        spy.clear();
        SceneEvents::move(&scene, QPointF(82, 226), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        SceneEvents::release(&scene, QPointF(82, 226));
        // After the release the same move reports again, now with the flag 1 set just before the
        // press.
        SceneEvents::move(&scene, QPointF(82, 226), Qt::NoButton);
        QCOMPARE(hovers(spy).first(), Hover(1, "R3"));
    }

    void clicking()
    {
        MapScene scene;
        QSignalSpy positions(&scene, &MapScene::sendPosition);
        QSignalSpy rights(&scene, &MapScene::rightClicked);
        SceneEvents::click(&scene, QPointF(70.9, 200.6), Qt::RightButton);
        QCOMPARE(positions.count(), 0);
        QCOMPARE(rights.count(), 1);
        // Scene coordinates are cut down to whole numbers, not rounded: (70.9, 200.6) is sent as
        // (70, 200).
        QCOMPARE(rights.first(), (QList<QVariant>{70, 200}));
        SceneEvents::click(&scene, QPointF(240.5, 201.9));
        QCOMPARE(rights.count(), 1);
        QCOMPARE(positions.count(), 1);
        QCOMPARE(positions.first(), (QList<QVariant>{240, 201}));
        // Nothing in the scene can be selected or moved.
        for (QGraphicsItem* item : scene.items())
            QVERIFY(!item->isSelected());
    }

    void drawingThePoint()
    {
        MapScene scene;
        QSignalSpy fingers(&scene, &MapScene::sendFinger);
        QCOMPARE(marker(scene)->rect(), QRectF(15, 157, 10, 10));
        scene.drawPoint(150, 20);
        // takeFirst removes the signal it reads, so the next takeFirst sees the one from the
        // following drawPoint. A point outside the finger boxes still sends "NA", but the marker
        // stays where it was.
        QCOMPARE(fingers.takeFirst().first().toString(), QStringLiteral("NA"));
        QCOMPARE(marker(scene)->rect(), QRectF(15, 157, 10, 10));
        scene.drawPoint(240, 200);
        QCOMPARE(fingers.takeFirst().first().toString(), QStringLiteral("L3"));
        // The point becomes the top left corner of the marker, not its centre.
        QCOMPARE(marker(scene)->rect(), QRectF(240, 200, 10, 10));
        // Back at the start and above the indicators.
        scene.hasImage("L3", 0);
        scene.resetPoint();
        QCOMPARE(marker(scene)->rect(), QRectF(15, 157, 10, 10));
        // Descending order lists the topmost item first.
        QCOMPARE(scene.items(Qt::DescendingOrder).first(), marker(scene));
    }
};

CORVANE_TEST_MAIN(TestMapScene)
#include "tst_mapscene.moc"
