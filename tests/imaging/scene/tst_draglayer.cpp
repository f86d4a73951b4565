#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/support/TestMain.h"

#include <QScreen>
#include <QWindow>

namespace {
// A view set up as the main window sets up its picture view, shown.
void setUp(QGraphicsView& view)
{
    lookAsMainView(view);
    view.resize(640, 480);
    view.show();
}

// What the window holds of the view's viewport, not a fresh rendering of the widget.
QImage onScreen(QGraphicsView& view)
{
    QWidget* viewport = view.viewport();
    const QPoint at = viewport->mapTo(&view, QPoint(0, 0));
    return view.windowHandle()->screen()->grabWindow(view.winId(), at.x(), at.y(), viewport->width(),
        viewport->height()).toImage();
}

// Qt's own partial repaints may differ from a whole one by a shade where a line crosses the
// edge of the repainted part, so the plain view is repainted whole before it is compared.
QImage wholeRepaint(QGraphicsView& view)
{
    view.viewport()->repaint();
    return onScreen(view);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
}

// While a line is drawn by dragging, the view paints the other items from what it kept and
// only the moving line anew. What it shows must be what a view painting everything shows,
// at every step of the drag and after it.
class TestDragLayer : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatAPlainViewShows_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("the line grows") << QString();
        QTest::newRow("with the grid over it") << QStringLiteral("grid");
        QTest::newRow("another line hidden") << QStringLiteral("hide");
        QTest::newRow("the view zoomed") << QStringLiteral("zoom");
    }
    void showsWhatAPlainViewShows()
    {
        QFETCH(QString, during);
        LinesScene f(400, QSize(1600, 1200));
        if (during == QLatin1String("grid")) {
            f.data.gridSize = 40;
            f.data.overlayColor = Qt::green;
            f.scene.showGrid();
        }
        GraphicsView view(&f.scene);
        QGraphicsView plain(&f.scene);
        setUp(view);
        setUp(plain);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        settle();
        QCOMPARE(view.viewportTransform(), plain.viewportTransform());
        QCOMPARE(onScreen(view), wholeRepaint(plain));

        // Out along a slant, back over what it covered, and on past the start.
        QWidget* viewport = view.viewport();
        const QPoint from = viewport->mapTo(&view, QPoint(320, 200));
        const QList<QPoint> path = {{420, 240}, {560, 330}, {600, 420}, {450, 260}, {340, 210}, {150, 120}};
        QWindow* window = view.windowHandle();
        f.data.mode = MeasurementType::Line;
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        settle();
        for (int i = 0; i < path.size(); ++i) {
            if (i == 2 && during == QLatin1String("hide"))
                f.scene.items.at(300)->hide();
            if (i == 3 && during == QLatin1String("zoom")) {
                view.scale(1.25, 1.25);
                plain.scale(1.25, 1.25);
            }
            QTest::mouseMove(window, viewport->mapTo(&view, path.at(i)));
            settle();
            QVERIFY(f.scene.itemBeingDrawn());
            // A change to another item may wait for the release.
            if (during != QLatin1String("hide"))
                QCOMPARE(onScreen(view), wholeRepaint(plain));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, viewport->mapTo(&view, path.last()));
        settle();
        QVERIFY(!f.scene.itemBeingDrawn());
        QCOMPARE(f.scene.items.size(), 401);
        QCOMPARE(onScreen(view), wholeRepaint(plain));
    }
};

CORVANE_TEST_MAIN(TestDragLayer)
#include "tst_draglayer.moc"
