#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/imaging/support/MainViewArea.h"
#include "tests/support/TestMain.h"

#include <QScreen>
#include <QWindow>

namespace {
const QSize Picture(1600, 1200);
const QSize Shown(640, 480);

// What the window holds of the scroll area's viewport, not a fresh rendering of the widget.
QImage onScreen(MainViewArea& held)
{
    QWidget* shown = held.area.viewport();
    const QPoint at = shown->mapTo(&held.area, QPoint(0, 0));
    return held.area.windowHandle()->screen()->grabWindow(held.area.winId(), at.x(), at.y(), shown->width(),
        shown->height()).toImage();
}

// Qt's own partial repaints may differ from a whole one by a shade where a line crosses the
// edge of the repainted part, so the plain view is repainted whole before it is compared.
QImage wholeRepaint(MainViewArea& held, QGraphicsView& view)
{
    view.viewport()->repaint();
    return onScreen(held);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
}

// While a line is drawn by dragging, the view paints the other items from what it kept and
// only the moving line anew. What it shows must be what a view painting everything shows,
// at every step of the drag and after it, held as the main window holds it: the size of the
// zoomed picture, in a scroll area that shows a part of it.
class TestDragLayer : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatAPlainViewShows_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("the line grows") << QString() << 1.0 << QPoint(500, 300);
        QTest::newRow("the line grows, zoomed 1.7 times") << QString() << 1.7 << QPoint(1300, 600);
        // With an overlay over the items the kept image is painted a part at a time.
        QTest::newRow("with the grid over it") << QStringLiteral("grid") << 1.0 << QPoint(500, 300);
        QTest::newRow("with the grid, zoomed 2.37 times, up to the edge")
            << QStringLiteral("grid") << 2.37 << QPoint(2000, 1200);
        QTest::newRow("a rectangle's edge on a grid line") << QStringLiteral("rectangle") << 1.0 << QPoint(500, 300);
        QTest::newRow("another line hidden") << QStringLiteral("hide") << 1.0 << QPoint(500, 300);
        QTest::newRow("the view zoomed") << QStringLiteral("zoom") << 1.0 << QPoint(500, 300);
        // The view is then 160,000 x 120,000 pixels, far more than an image of it could be; it
        // shows where the lines begin.
        QTest::newRow("zoomed in 100 times") << QString() << 100.0 << QPoint(9200, 38000);
    }
    void showsWhatAPlainViewShows()
    {
        QFETCH(QString, during);
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);
        LinesScene f(400, Picture);
        if (during == QLatin1String("grid") || during == QLatin1String("rectangle")) {
            f.data.gridSize = 40;
            f.data.overlayColor = Qt::green;
            f.scene.showGrid();
        }
        if (during == QLatin1String("rectangle")) {
            // Grid lines lie at 20, 60, 100, ...: the rectangle's left and top edges on two.
            f.scene.createRectangle(QPointF(780, 420), QPointF(1020, 700));
        }
        auto* view = new GraphicsView(&f.scene);
        auto* plain = new QGraphicsView(&f.scene);
        MainViewArea held(view, Picture, Shown);
        MainViewArea heldPlain(plain, Picture, Shown);
        for (MainViewArea* area : {&held, &heldPlain}) {
            area->zoom(zoom);
            area->scrollTo(scroll);
        }
        settle();
        QCOMPARE(view->viewportTransform(), plain->viewportTransform());
        QCOMPARE(onScreen(held), wholeRepaint(heldPlain, *plain));

        // Out along a slant, back over what it covered, and on past the start.
        QWidget* shown = held.area.viewport();
        QWindow* window = held.area.windowHandle();
        const QPoint from = shown->mapTo(&held.area, QPoint(320, 200));
        const QList<QPoint> path = {{420, 240}, {560, 330}, {600, 420}, {450, 260}, {340, 210}, {150, 120}};
        f.data.mode = MeasurementType::Line;
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        settle();
        for (int i = 0; i < path.size(); ++i) {
            if (i == 2 && during == QLatin1String("hide"))
                f.scene.items.at(300)->hide();
            if (i == 3 && during == QLatin1String("zoom")) {
                held.zoom(1.25);
                heldPlain.zoom(1.25);
            }
            QTest::mouseMove(window, shown->mapTo(&held.area, path.at(i)));
            settle();
            QVERIFY(f.scene.itemBeingDrawn());
            // A change to another item may wait for the release.
            if (during != QLatin1String("hide"))
                QCOMPARE(onScreen(held), wholeRepaint(heldPlain, *plain));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, shown->mapTo(&held.area, path.last()));
        settle();
        QVERIFY(!f.scene.itemBeingDrawn());
        QCOMPARE(f.scene.items.size(), 401);
        QCOMPARE(onScreen(held), wholeRepaint(heldPlain, *plain));
    }
};

CORVANE_TEST_MAIN(TestDragLayer)
#include "tst_draglayer.moc"
