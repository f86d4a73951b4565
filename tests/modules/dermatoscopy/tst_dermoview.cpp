/*
 * Loads blank pictures into a DermoView, plays mouse and wheel events on it through ViewEvents,
 * and checks the resulting scale, offset and picture stack as well as the signals caught by
 * QSignalSpy. Event positions are given in scene coordinates and turned into viewport pixels, so
 * what a gesture hits depends on the current scale. A new view is built and shown before a test
 * function or data row runs and deleted after it, so no zoom or offset carries over. The picture
 * has to be loaded before any gesture, since newImage sets the fit scale and the bottom entry of
 * the zoom stack.
 */
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "tests/modules/dermatoscopy/support/ViewEvents.h"
#include "tests/support/TestMain.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
QPixmap picture(int w, int h)
{
    QPixmap pm(w, h);
    // A new QPixmap has undefined contents until it is filled.
    pm.fill(Qt::white);
    return pm;
}
}

// The body-map view: fit, rectangle zoom and its stack, gestures and wheel.
class TestDermoView : public QObject
{
    Q_OBJECT
    DermoView* view = nullptr;

    // A 302 x 302 picture is shown at scale 1, so every scene position is a viewport pixel.
    void showUnscaled()
    {
        view->newImage(picture(302, 302));
        // A failed QCOMPARE returns from this helper alone: the test is marked failed, but the
        // calling function runs on.
        QCOMPARE(view->getCurrentScaleFactor(), 1.0);
        QCOMPARE(view->mapToScene(ViewEvents::viewportPos(view, QPointF(100, 120))), QPointF(100, 120));
    }

private slots:
    void init()
    {
        view = new DermoView();
        view->show();
        // Waits until the window is really on screen, so that the events and coordinate mappings
        // that follow meet a laid-out viewport.
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    void cleanup()
    {
        delete view;
        view = nullptr;
    }

    // The view takes the shape of the picture. For 2000 x 1000 the width decides: 302 / 2000 =
    // 0.151, and 1000 * 0.151 = 151. For 600 x 900 the height decides: 450 / 900 = 0.5, while 302
    // / 600 would make the view 453 high.
    void fit_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<double>("scale");
        QTest::newRow("1000 x 1000") << QSize(1000, 1000) << QSize(302, 302) << 0.302;
        QTest::newRow("2000 x 1000") << QSize(2000, 1000) << QSize(302, 151) << 0.151;
        QTest::newRow("600 x 900") << QSize(600, 900) << QSize(300, 450) << 0.5;
    }
    void fit()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, viewSize);
        QFETCH(double, scale);
        view->newImage(picture(pictureSize.width(), pictureSize.height()));
        QCOMPARE(view->size(), viewSize);
        QVERIFY(qAbs(view->getCurrentScaleFactor() - scale) < 1e-9);
        // Compared exactly, unlike the line above: after loading, the current scale is the fit
        // scale itself and not a second calculation of it.
        QCOMPARE(view->getFitScaleFactor(), view->getCurrentScaleFactor());
        QCOMPARE(view->sceneRect(), QRectF(QPointF(0, 0), QSizeF(pictureSize)));
        QCOMPARE(view->getScene()->getSceneWidth() + view->getScene()->getSceneHeight(),
            pictureSize.width() + pictureSize.height());
        // The whole picture is the bottom entry of the zoom stack, and its offset is zero.
        QCOMPARE(view->getPixmapList().size(), 1);
        QCOMPARE(view->getOffset(), QPointF(0, 0));
    }

    // An empty picture shows an empty scene; nothing divides by zero and no zoom works.
    void emptyPicture()
    {
        // A real picture comes first, so that the size to be preserved is one the view got from a
        // fit, here 300 x 450.
        view->newImage(picture(600, 900));
        const QSize before = view->size();
        QSignalSpy done(view, &DermoView::rectangleDone);
        view->newImage(QPixmap());
        QCOMPARE(view->size(), before);
        QCOMPARE(view->getCurrentScaleFactor(), 0.0);
        QCOMPARE(view->getFitScaleFactor(), 0.0);
        QCOMPARE(view->getCircleSize(), 0);
        ViewEvents::wheel(view, QPointF(10, 10), true);
        // The transform is back at identity and a wheel step leaves it there, although the
        // reported scale factor is 0.
        QCOMPARE(view->transform(), QTransform());
        // 80 by 80 is well past the 40 pixels that make a drag a zoom, so it is the empty picture
        // that stops it.
        ViewEvents::drag(view, QPointF(0, 0), QPointF(80, 80));
        QCOMPARE(done.count(), 0);
        QCOMPARE(view->getPixmapList().size(), 1);
        // These two calls have no check after them; they pass by returning without a crash on a
        // scene with no picture.
        view->hasImage(5, 5, 0);
        view->addText(5, 5, 3);
    }

    void rectangleZoomAndBack()
    {
        view->newImage(picture(1000, 1000));
        QSignalSpy done(view, &DermoView::rectangleDone);
        QSignalSpy drawn(view, &DermoView::sendDrawnPoint);

        // the gesture, from positions the view can address at this scale
        const QPointF from = view->mapToScene(ViewEvents::viewportPos(view, QPointF(300, 200)));
        // At scale 0.302 one viewport pixel covers about 3.3 scene units, so 300 or 100 may not be
        // reachable exactly. Mapping there and back gives the positions the events really deliver.
        // The drag runs from bottom right to top left, so the view also has to sort the corners.
        const QPointF to = view->mapToScene(ViewEvents::viewportPos(view, QPointF(100, 50)));
        ViewEvents::drag(view, from, to);
        QCOMPARE(done.count(), 1);
        QCOMPARE(drawn.count(), 0);
        QCOMPARE(view->getOffset(), QPointF(int(to.x()), int(to.y())));
        // Each corner is cut to an integer before the subtraction. With 300.2 and 99.9 that gives
        // 300 - 99 = 201, whereas cutting the difference would give 200.
        QCOMPARE(view->getPixmapList().last().size(), QSize(int(from.x()) - int(to.x()), int(from.y()) - int(to.y())));

        // the same zoom from the exact corners of the Part's example
        view->zoomBack();
        // Zooming back first returns the offset to zero. A zoom made on top of another would add
        // its corner to the offset already there.
        view->selectedZoomRec(100, 50, 300, 200);
        QCOMPARE(view->getPixmapList().last().size(), QSize(200, 150));
        QCOMPARE(view->getOffset(), QPointF(100, 50));
        // The offsets run parallel to the picture stack: the whole picture at zero, then the
        // zoomed part at its top left corner.
        QCOMPARE(view->getOffsetList(), (QList<QPointF>{QPointF(0, 0), QPointF(100, 50)}));
        QCOMPARE(view->sceneRect(), QRectF(0, 0, 200, 150));

        // stored positions are drawn less the offset
        view->hasImage(150, 80, 0);
        // 150 - 100 = 50 across and 80 - 50 = 30 down; the circle carries its drawn position in
        // data 0 and 1.
        QCOMPARE(view->getScene()->getMoleCircles().first()->data(0).toInt(), 50);
        QCOMPARE(view->getScene()->getMoleCircles().first()->data(1).toInt(), 30);

        done.clear();
        view->zoomBack();
        QCOMPARE(view->getOffset(), QPointF(0, 0));
        QCOMPARE(view->getPixmapList().size(), 1);
        QCOMPARE(done.count(), 1);
        QVERIFY(view->getScene()->getMoleCircles().isEmpty());   // a new scene
        // With nothing left to undo, zoomBack still emits rectangleDone but must not take the
        // whole picture off the stack.
        view->zoomBack();
        QCOMPARE(done.count(), 2);
        QCOMPARE(view->getPixmapList().size(), 1);
        QCOMPARE(view->sceneRect(), QRectF(0, 0, 1000, 1000));
    }

    // A rectangle partly outside the picture: the offset grows by its corner, also when negative.
    void zoomPartlyOutside()
    {
        view->newImage(picture(1000, 1000));
        view->selectedZoomRec(-50, -20, 150, 180);
        QCOMPARE(view->getOffset(), QPointF(-50, -20));
        view->hasImage(0, 0, 0);
        // Less a negative offset the position moves right: 0 - (-50) = 50.
        QCOMPARE(view->getScene()->getMoleCircles().first()->data(0).toInt(), 50);
    }

    // The drag starts at (100, 120). A zoom needs 40 pixels along at least one axis, in either
    // direction: 80 - 120 = -40 counts. The diagonal does not matter, as 39 by 39 is about 55 long
    // and remains a click.
    void leftGestures_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("zooms");
        QTest::newRow("39 by 39 is a click") << QPointF(139, 159) << false;
        QTest::newRow("40 by 0 zooms") << QPointF(140, 120) << true;
        QTest::newRow("0 by 40 upwards zooms") << QPointF(100, 80) << true;
    }
    void leftGestures()
    {
        QFETCH(QPointF, to);
        QFETCH(bool, zooms);
        showUnscaled();
        QSignalSpy drawn(view, &DermoView::sendDrawnPoint);
        QSignalSpy done(view, &DermoView::rectangleDone);
        ViewEvents::drag(view, QPointF(100, 120), to);
        QCOMPARE(done.count(), zooms ? 1 : 0);
        QCOMPARE(drawn.count(), zooms ? 0 : 1);
        if (!zooms) {
            // A click reports where the button was released, not where it was pressed.
            QCOMPARE(drawn.first(), (QList<QVariant>{int(to.x()), int(to.y())}));
            QCOMPARE(view->getScene()->getCursorCircle()->scene(), view->getScene());
            QVERIFY(!view->getScene()->getZoomRectangle());
        }
    }

    void doubleClickSwallowsItsRelease()
    {
        showUnscaled();
        QSignalSpy drawn(view, &DermoView::sendDrawnPoint);
        QSignalSpy done(view, &DermoView::rectangleDone);
        QSignalSpy doubled(view, &DermoView::doubleClickedSignal);
        // The events come in the order Qt delivers them for a double click: press, release, double
        // click, release. The first release is an ordinary click and draws its point.
        ViewEvents::press(view, QPointF(100, 100));
        ViewEvents::release(view, QPointF(100, 100));
        QCOMPARE(drawn.count(), 1);
        ViewEvents::doubleClick(view, QPointF(100, 100), QPoint(700, 800));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.first(), (QList<QVariant>{700, 800}));
        // This release is 100 pixels from the press, so it would zoom if the view took it for the
        // end of a drag.
        ViewEvents::release(view, QPointF(200, 200));
        QCOMPARE(drawn.count(), 1);
        QCOMPARE(done.count(), 0);
    }

    void rightButton()
    {
        showUnscaled();
        QSignalSpy right(view, &DermoView::rightClickScene);
        QSignalSpy hover(view, &DermoView::mouseHoverEvent);
        // Puts the cursor circle into the scene, so the check below can show that a right press
        // and move leave it there.
        view->drawPoint(10, 10, false);
        ViewEvents::press(view, QPointF(100, 100), Qt::RightButton);
        ViewEvents::move(view, QPointF(200, 200), Qt::RightButton);
        QVERIFY(!view->getScene()->getZoomRectangle());
        QCOMPARE(view->getScene()->getCursorCircle()->scene(), view->getScene());
        QCOMPARE(hover.count(), 0);
        ViewEvents::release(view, QPointF(200, 210), Qt::RightButton, QPoint(900, 950));
        QCOMPARE(right.count(), 1);
        // The signal carries the release position in scene coordinates, then the screen position.
        QCOMPARE(right.first().at(0).toPointF(), QPointF(200, 210));
        QCOMPARE(right.first().at(1).toPointF(), QPointF(900, 950));
    }

    void hover()
    {
        showUnscaled();
        QSignalSpy hover(view, &DermoView::mouseHoverEvent);
        view->hasImage(150, 150, 0);
        ViewEvents::move(view, QPointF(40, 50), Qt::NoButton, QPoint(400, 500));
        ViewEvents::move(view, QPointF(150, 150), Qt::NoButton, QPoint(401, 501));
        QCOMPARE(hover.count(), 2);
        // Scene position, screen position, and whether the mouse is over a mole circle; the circle
        // was placed at (150, 150).
        QCOMPARE(hover.at(0), (QList<QVariant>{40, 50, 400, 500, false}));
        QCOMPARE(hover.at(1), (QList<QVariant>{150, 150, 401, 501, true}));
    }

    void middleButtonPans()
    {
        view->newImage(picture(1000, 1000));
        // Five steps bring the scale to 0.302 * 1.15^5, about 0.61, so the picture is roughly
        // twice as wide as the view. At the fit there would be nothing to pan.
        for (int i = 0; i < 5; ++i)
            ViewEvents::wheel(view, QPointF(500, 500), true);
        const QPointF before = view->getCurrentCenterPoint();
        QSignalSpy done(view, &DermoView::rectangleDone);
        ViewEvents::press(view, QPointF(500, 500), Qt::MiddleButton);
        QCOMPARE(view->viewport()->cursor().shape(), Qt::ClosedHandCursor);
        ViewEvents::move(view, QPointF(450, 500), Qt::MiddleButton);
        ViewEvents::release(view, QPointF(450, 500), Qt::MiddleButton);
        // Dragging 50 pixels to the left pulls the picture along, so the centre of the view moves
        // right in the scene. The same distance with the left button would have zoomed.
        QVERIFY(view->getCurrentCenterPoint().x() > before.x());
        QCOMPARE(done.count(), 0);
    }

    void wheelStopsAtTheFit()
    {
        view->newImage(picture(1000, 1000));
        const double fit = view->getFitScaleFactor();
        ViewEvents::wheel(view, QPointF(500, 500), false);
        QCOMPARE(view->getCurrentScaleFactor(), fit);
        for (int i = 0; i < 3; ++i)
            ViewEvents::wheel(view, QPointF(300, 400), true);
        QVERIFY(qAbs(view->getCurrentScaleFactor() - fit * 1.15 * 1.15 * 1.15) < 1e-12);
        QVERIFY(qAbs(view->transform().m11() - view->getCurrentScaleFactor()) < 1e-12);
        // Five steps down after three up would pass the fit. The scale has to stop on the fit
        // value itself, so the checks below are exact; dividing by 1.15 would leave a rounding
        // error.
        for (int i = 0; i < 5; ++i)
            ViewEvents::wheel(view, QPointF(300, 400), false);
        QCOMPARE(view->getCurrentScaleFactor(), fit);
        QCOMPARE(view->transform().m11(), fit);
    }

    void wheelKeepsThePointUnderTheMouse()
    {
        view->newImage(picture(1000, 1000));
        ViewEvents::wheel(view, QPointF(500, 500), true);
        const QPoint at = ViewEvents::viewportPos(view, QPointF(600, 550));
        const QPointF before = view->mapToScene(at);
        // The first step made the picture larger than the view, which leaves room to scroll. This
        // second step is the one tested, with the viewport pixel held fixed.
        ViewEvents::wheel(view, before, true);
        // The scale is now about 0.4, so 8 scene units are some three pixels, which allows for
        // scroll bars moving in whole pixels.
        QVERIFY((view->mapToScene(at) - before).manhattanLength() < 8);
    }
};

CORVANE_TEST_MAIN(TestDermoView)
#include "tst_dermoview.moc"
