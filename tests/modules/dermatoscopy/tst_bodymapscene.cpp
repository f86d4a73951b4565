/*
 * Checks the body-map scene and its geometry functions against worked numbers. The scene tests set
 * a picture size, add marks through the scene's own calls and inspect the resulting graphics
 * items: rectangle, pen, brush, stacking and whether an item is in the scene. The geometry tests
 * need no scene and compare pure results for fitting a picture, judging a drag and limiting a
 * view's centre. Tables of rows hold the boundary cases, so a changed formula shows up as a
 * failing named row.
 */
#include "modules/dermatoscopy/bodymap/BodyMapGeometry.h"
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

// The marks of the body-map scene: sizes from the picture's size, pens by flag, labels.
class TestBodyMapScene : public QObject
{
    Q_OBJECT

private slots:
    void marks_data()
    {
        // The s of the last row's name is width plus height, and the expected sizes follow it. For
        // 600 x 900, s is 1500 and the radius 1500 / 100 = 15; the circle is 2 * 15 + 1 = 31 wide
        // and starts at 100 - 15.5 = 84.5. For s = 7000 the same steps give 70, 141 and 29.5.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("circle");
        QTest::addColumn<double>("pen");
        QTest::addColumn<QRectF>("cursor");
        QTest::addColumn<QPointF>("label");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("radius");
        // mole and cursor at (100, 200)
        QTest::newRow("600 x 900") << QSize(600, 900) << QRectF(84.5, 184.5, 31, 31) << 4.0
                                   << QRectF(81.5, 181.5, 38, 38) << QPointF(119, 162) << 21 << 21 << 15;
        // Without a picture the rectangles and the pen still have width 1, while radius, point
        // size and weight are 0.
        QTest::newRow("nothing shown yet") << QSize(0, 0) << QRectF(99.5, 199.5, 1, 1) << 1.0
                                           << QRectF(99.5, 199.5, 1, 1) << QPointF(100, 199) << 0 << 0 << 0;
        // a dropped 12-megapixel view: the weight stops at Qt's largest
        QTest::newRow("s = 7000") << QSize(4000, 3000) << QRectF(29.5, 129.5, 141, 141) << 18.0
                                  << QRectF(12.5, 112.5, 176, 176) << QPointF(188, 24) << 100 << 99 << 70;
    }
    void marks()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, circle);
        QFETCH(double, pen);
        QFETCH(QRectF, cursor);
        QFETCH(QPointF, label);
        QFETCH(int, pointSize);
        QFETCH(int, weight);
        QFETCH(int, radius);
        BodyMapScene scene;
        // The size comes before the marks, because their measures are taken from it.
        scene.setSceneSize(picture.width(), picture.height());

        scene.hasImage(100, 200, 0);
        BodyMapSceneItem* mole = scene.getMoleCircles().first();
        QCOMPARE(mole->rect(), circle);
        QCOMPARE(mole->pen().widthF(), pen);
        // The item carries the mole's own x and y as data 0 and 1; its rectangle holds them only
        // shifted by half the circle's width.
        QCOMPARE(mole->data(0).toInt(), 100);
        QCOMPARE(mole->data(1).toInt(), 200);
        QCOMPARE(mole->zValue(), 0.0);
        QCOMPARE(mole->brush().style(), Qt::NoBrush);

        scene.drawPoint(100, 200);
        QCOMPARE(scene.getCursorCircle()->rect(), cursor);
        QCOMPARE(scene.getCursorCircle()->pen().color(), QColor(Qt::darkRed));
        QCOMPARE(scene.getCursorCircle()->pen().widthF(), pen);
        // The cursor lies at 1 and the moles at 0, so it is drawn above them.
        QCOMPARE(scene.getCursorCircle()->zValue(), 1.0);

        scene.addText(100, 200, 3);
        QGraphicsSimpleTextItem* text = scene.getCountLabels().first();
        QCOMPARE(text->text(), QStringLiteral("3"));
        // The label sits half the cursor's width to the right and its full height up: with a
        // cursor 38 wide that is (100 + 19, 200 - 38) = (119, 162).
        QCOMPARE(text->pos(), label);
        QCOMPARE(text->font().family(), QStringLiteral("Verdana"));
        // QFont rejects a point size of 0 and keeps the size it had, so the row without a picture
        // has no size to compare.
        if (pointSize > 0)
            QCOMPARE(text->font().pointSize(), pointSize);
        QCOMPARE(text->font().weight(), weight);
        QVERIFY(!text->font().italic());
        QCOMPARE(scene.getCircleSize(), radius);
    }

    void penByFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QColor>("colour");   // invalid: no pen
        QTest::newRow("0 green") << 0 << QColor(Qt::green);
        QTest::newRow("1 blue") << 1 << QColor(Qt::blue);
        QTest::newRow("2 black") << 2 << QColor(Qt::black);
        QTest::newRow("4 cyan") << 4 << QColor(Qt::cyan);
        // Flags without a colour, in a gap or far out of range, still produce a circle; it just
        // has no pen.
        QTest::newRow("3 none") << 3 << QColor();
        QTest::newRow("1000 none") << 1000 << QColor();
    }
    void penByFlag()
    {
        QFETCH(int, flag);
        QFETCH(QColor, colour);
        BodyMapScene scene;
        scene.setSceneSize(600, 900);
        scene.hasImage(10, 10, flag);
        QCOMPARE(scene.getMoleCircles().size(), 1);
        BodyMapSceneItem* mole = scene.getMoleCircles().first();
        QCOMPARE(mole->scene(), &scene);
        if (colour.isValid()) {
            QCOMPARE(mole->pen().style(), Qt::SolidLine);
            QCOMPARE(mole->pen().color(), colour);
            QCOMPARE(mole->pen().capStyle(), Qt::SquareCap);
            QCOMPARE(mole->pen().joinStyle(), Qt::BevelJoin);
        } else {
            QCOMPARE(mole->pen().style(), Qt::NoPen);
        }
        // an invisible circle still counts as an item under the mouse
        QCOMPARE(scene.items(QPointF(10, 10)).size(), 1);
    }

    void cursorCircle()
    {
        BodyMapScene scene;
        scene.setSceneSize(600, 900);
        // The cursor item exists from the start but joins the scene only when a point is drawn.
        QVERIFY(!scene.getCursorCircle()->scene());
        scene.drawPoint(100, 100);
        scene.fillPoint(200, 200);
        // drawPoint() and fillPoint() reuse one item, so the second call moves the cursor instead
        // of adding another.
        QCOMPARE(scene.items().size(), 1);
        BodyMapSceneItem* cursor = scene.getCursorCircle();
        // The filled cursor has the size of a mole's circle, 31, and not the 38 of the outlined
        // one: 200 - 15.5 = 184.5.
        QCOMPARE(cursor->rect(), QRectF(184.5, 184.5, 31, 31));
        QCOMPARE(cursor->pen().style(), Qt::NoPen);
        QCOMPARE(cursor->brush().color(), QColor(0, 0, 0, 120));

        // dragging a rectangle takes the cursor off
        scene.createRectangle();
        // The arguments are x, y, width and height, not two corners.
        scene.drawRectangle(10, 20, 50, 60);
        QVERIFY(!cursor->scene());
        QCOMPARE(scene.getZoomRectangle()->rect(), QRectF(10, 20, 50, 60));
        QCOMPARE(scene.getZoomRectangle()->pen().color(), QColor(Qt::darkGreen));
        // Drawing a point puts the same cursor item back into the scene.
        scene.drawPoint(100, 100);
        QCOMPARE(cursor->scene(), &scene);
    }

    // The module redraws the moles on the same scene; labels left behind would lie under
    // the new ones with old counts.
    void clearHasImageRemovesCirclesAndLabels()
    {
        BodyMapScene scene;
        scene.setSceneSize(600, 900);
        scene.drawPoint(50, 50);
        scene.createRectangle();
        scene.hasImage(100, 100, 0);
        scene.hasImage(200, 200, 1);
        scene.addText(100, 100, 2);
        // The five items are the cursor, the zoom rectangle, two circles and one label; the two
        // that are not mole marks must survive the clearing.
        QCOMPARE(scene.items().size(), 5);

        scene.clearHasImage();
        QVERIFY(scene.getMoleCircles().isEmpty());
        QVERIFY(scene.getCountLabels().isEmpty());
        QCOMPARE(scene.items().size(), 2);
        QCOMPARE(scene.getCursorCircle()->scene(), &scene);
        QVERIFY(scene.getZoomRectangle());
        // Clearing again with nothing left to remove must leave the other items alone.
        scene.clearHasImage();
        QCOMPARE(scene.items().size(), 2);
    }

    void fit_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("scale");
        // The expected sizes keep the aspect ratio within 302 by 450. For 2000 x 1000 the width
        // decides: 302 / 2000 = 0.151, so the height is 151. For 600 x 900 a width of 302 would
        // need a height of 453, so the height decides: 450 / 900 = 0.5 and the width is 300.
        QTest::newRow("1000 x 1000") << QSizeF(1000, 1000) << QSize(302, 302) << 0.302;
        QTest::newRow("2000 x 1000") << QSizeF(2000, 1000) << QSize(302, 151) << 0.151;
        QTest::newRow("600 x 900") << QSizeF(600, 900) << QSize(300, 450) << 0.5;
        // An empty picture gives an invalid QSize and scale 0, with no division by its zero width.
        QTest::newRow("empty") << QSizeF(0, 0) << QSize() << 0.0;
    }
    void fit()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSize, view);
        QFETCH(double, scale);
        QCOMPARE(BodyMapGeometry::fittedViewSize(picture), view);
        // The absolute tolerance also works for the expected 0.0, where Qt's relative comparison
        // of doubles is unsuitable.
        QVERIFY(qAbs(BodyMapGeometry::fitScale(picture, view) - scale) < 1e-9);
    }

    void drag_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("zooms");
        // Dragging up and left still gives a rectangle with its top left corner at the smaller
        // coordinates and positive sides.
        QTest::newRow("up and left") << QPointF(300, 200) << QPointF(100, 50) << QRect(100, 50, 200, 150) << true;
        // The distance of 39.9 is cut to 39, not rounded, and so stays below the 40 that makes a
        // zoom.
        QTest::newRow("39 by 39") << QPointF(100, 100) << QPointF(139.9, 139.9) << QRect(100, 100, 39, 39) << false;
        // One side of 40 is enough, even when the other is 0; the next row shows that the
        // direction does not matter.
        QTest::newRow("40 by 0") << QPointF(100, 100) << QPointF(140, 100) << QRect(100, 100, 40, 0) << true;
        QTest::newRow("0 by -40") << QPointF(100, 100) << QPointF(100, 60) << QRect(100, 60, 0, 40) << true;
    }
    void drag()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRect, rect);
        QFETCH(bool, zooms);
        QCOMPARE(BodyMapGeometry::dragRectangle(from, to), rect);
        QCOMPARE(BodyMapGeometry::isZoomDrag(from, to), zooms);
    }

    void clampedCenter_data()
    {
        QTest::addColumn<QPointF>("wanted");
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<QPointF>("center");
        // A view of 500 x 500 stays inside the picture while its centre is between 250 and 750 on
        // both axes. Each axis is limited by itself, so (2000, -50) becomes (750, 250).
        const QRectF half(0, 0, 500, 500);   // of a 1000 x 1000 picture
        QTest::newRow("inside") << QPointF(400, 600) << half << QPointF(400, 600);
        QTest::newRow("on the edge") << QPointF(250, 750) << half << QPointF(250, 750);
        QTest::newRow("left of it") << QPointF(100, 500) << half << QPointF(250, 500);
        QTest::newRow("beyond the corner") << QPointF(2000, -50) << half << QPointF(750, 250);
        // The visible area, 1200 wide, is larger than the picture, so no centre keeps it inside.
        // The picture's own centre is used, whatever was wanted.
        QTest::newRow("all visible") << QPointF(10, 10) << QRectF(-100, -100, 1200, 1200) << QPointF(500, 500);
    }
    void clampedCenter()
    {
        QFETCH(QPointF, wanted);
        QFETCH(QRectF, visible);
        QFETCH(QPointF, center);
        QCOMPARE(BodyMapGeometry::clampedCenter(wanted, visible, QRectF(0, 0, 1000, 1000)), center);
    }
};

CORVANE_TEST_MAIN(TestBodyMapScene)
#include "tst_bodymapscene.moc"
