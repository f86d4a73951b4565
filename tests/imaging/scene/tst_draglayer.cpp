#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/imaging/support/MainViewArea.h"
#include "tests/support/TestMain.h"

#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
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
// The item being drawn is kept from the scene's updates by an opacity of 0 while the drag
// layer paints it: the plain view is shown it as the user sees it.
QImage wholeRepaint(MainViewArea& held, QGraphicsView& view, MeasurementsScene& scene)
{
    QGraphicsItem* drawn = scene.itemBeingDrawn();
    const qreal opacity = drawn ? drawn->opacity() : 1;
    if (drawn)
        drawn->setOpacity(1);
    view.viewport()->repaint();
    if (drawn)
        drawn->setOpacity(opacity);
    return onScreen(held);
}

// Empty when the two are the same, else how many pixels differ and the first of them.
QString difference(const QImage& shown, const QImage& whole)
{
    if (shown.size() != whole.size())
        return QStringLiteral("sizes differ");
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = whole.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] != q[x] && count++ == 0)
                first = QPoint(x, y);
        }
    }
    if (!count)
        return QString();
    const QColor was(a.pixel(first));
    const QColor should(b.pixel(first));
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4,%5,%6 where a whole repaint shows %7,%8,%9")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(was.red())
        .arg(was.green())
        .arg(was.blue())
        .arg(should.red())
        .arg(should.green())
        .arg(should.blue());
}

#define COMPARE_WITH_WHOLE_REPAINT(step)                                                                       \
    do {                                                                                                       \
        const QString differs = difference(onScreen(held), wholeRepaint(heldPlain, *plain, f.scene));          \
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, differs)));                  \
    } while (false)

// A photo's worth of detail: every pixel differs from its neighbours, so a picture sampled
// a shade differently shows.
QPixmap detailedPicture()
{
    QImage picture(Picture, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x * 255) / Picture.width(), (y * 255) / Picture.height(), int(random.bounded(256)));
    }
    return QPixmap::fromImage(picture);
}

// What waits is painted: a move of the item being drawn in the screen's next frame.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QTest::qWait(25);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
}

// While a line is drawn by dragging, the view paints the other items from what it kept and
// only the moving line anew. What it shows must be what a view painting everything shows,
// at every step of the drag and after it, held as the main window holds it: the size of the
// zoomed picture, in a scroll area that shows a part of it, over lines drawn in every
// direction on a detailed picture.
class TestDragLayer : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatAWholeRepaintShows_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("no overlay") << QString() << 1.0 << QPoint(500, 300);
        QTest::newRow("no overlay, the scene's origin in view") << QString() << 1.0 << QPoint(0, 0);
        QTest::newRow("no overlay, zoomed 1.7 times") << QString() << 1.7 << QPoint(1300, 600);
        // With an overlay over the items the kept image is painted a part at a time.
        QTest::newRow("with the grid over it") << QStringLiteral("grid") << 1.0 << QPoint(500, 300);
        QTest::newRow("with the grid, zoomed 2.37 times, up to the edge")
            << QStringLiteral("grid") << 2.37 << QPoint(3152, 2364);
        QTest::newRow("a rectangle's edge on a grid line") << QStringLiteral("rectangle") << 1.0 << QPoint(500, 300);
        // Lines thinner than a pixel on the screen take the raster engine's thin-line road.
        QTest::newRow("zoomed out 0.34 times") << QString() << 0.34 << QPoint(0, 0);
        QTest::newRow("with the grid, zoomed out 0.34 times") << QStringLiteral("grid") << 0.34 << QPoint(0, 0);
        QTest::newRow("at 2,351 %") << QString() << 23.51 << QPoint(18800, 14100);
        QTest::newRow("with the grid at 2,351 %") << QStringLiteral("grid") << 23.51 << QPoint(18800, 14100);
        QTest::newRow("another line hidden") << QStringLiteral("hide") << 1.0 << QPoint(500, 300);
        QTest::newRow("the view zoomed") << QStringLiteral("zoom") << 1.0 << QPoint(500, 300);
        // The press removes an angle's first point under it: shown, or clicked just before
        // and not painted yet.
        QTest::newRow("an unfinished angle under the press") << QStringLiteral("unfinished") << 1.0 << QPoint(500, 300);
        QTest::newRow("an unfinished angle under the press, not painted yet")
            << QStringLiteral("unfinished, unpainted") << 1.0 << QPoint(500, 300);
        // Moves quicker than the screen's frames are painted together, the last with the release.
        QTest::newRow("moves between frames") << QStringLiteral("quick") << 1.0 << QPoint(500, 300);
        // The view is then 160,000 x 120,000 pixels, far more than an image of it could be.
        QTest::newRow("zoomed in 100 times") << QString() << 100.0 << QPoint(79800, 59800);
    }
    void showsWhatAWholeRepaintShows()
    {
        QFETCH(QString, during);
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);
        LinesScene f(300, Picture, QRectF(QPointF(0, 0), Picture));
        f.scene.pictureItem()->setPixmap(detailedPicture());
        // As the main window puts a still picture in: smoothly scaled.
        f.scene.storeBackground();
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
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("before"));

        // Out along a slant, back over what it covered, and on past the start.
        QWidget* shown = held.area.viewport();
        QWindow* window = held.area.windowHandle();
        const QPoint from = shown->mapTo(&held.area, QPoint(320, 200));
        const QList<QPoint> path = {{420, 240}, {560, 330}, {600, 420}, {450, 260}, {340, 210}, {150, 120}, {30, 20}};
        if (during.startsWith(QLatin1String("unfinished"))) {
            f.data.mode = MeasurementType::Angle3P;
            QTest::mouseClick(window, Qt::LeftButton, {}, from);
            // Painted whole when it is painted: Qt's own repaint of a part differs by a shade.
            view->viewport()->update();
            if (during == QLatin1String("unfinished"))
                settle();
        }
        f.data.mode = MeasurementType::Line;
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        settle();
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("pressed"));
        for (int i = 0; i < path.size(); ++i) {
            if (i == 2 && during == QLatin1String("hide"))
                f.scene.items.at(150)->hide();
            if (i == 3 && during == QLatin1String("zoom")) {
                held.zoom(1.25);
                heldPlain.zoom(1.25);
            }
            QTest::mouseMove(window, shown->mapTo(&held.area, path.at(i)));
            if (during == QLatin1String("quick")) {
                QCoreApplication::processEvents();
                if (i != 3)
                    continue;
            }
            settle();
            QVERIFY(f.scene.itemBeingDrawn());
            COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("move %1").arg(i + 1));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, shown->mapTo(&held.area, path.last()));
        settle();
        QVERIFY(!f.scene.itemBeingDrawn());
        QCOMPARE(f.scene.items.size(), 301);
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("released"));
        // The next line starts over what the last one left.
        QTest::mousePress(window, Qt::LeftButton, {}, shown->mapTo(&held.area, QPoint(100, 400)));
        settle();
        QTest::mouseMove(window, shown->mapTo(&held.area, QPoint(500, 100)));
        settle();
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("second line drawn"));
        QTest::mouseRelease(window, Qt::LeftButton, {}, shown->mapTo(&held.area, QPoint(500, 100)));
        settle();
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("second line released"));
    }

    // While a line is drawn the scene is spared its every change; a key's shortcut (Save
    // Image, a snapshot) renders the scene as the user sees it, the line being drawn in it.
    void aShortcutRendersTheLineBeingDrawn()
    {
        LinesScene f(0, Picture);
        f.scene.pictureItem()->setPixmap(detailedPicture());
        auto* view = new GraphicsView(&f.scene);
        MainViewArea held(view, Picture, Shown);
        settle();
        QWidget* shown = held.area.viewport();
        QWindow* window = held.area.windowHandle();
        f.data.mode = MeasurementType::Line;
        f.data.itemColor = QColor(0, 255, 0);
        QTest::mousePress(window, Qt::LeftButton, {}, shown->mapTo(&held.area, QPoint(100, 100)));
        settle();
        QTest::mouseMove(window, shown->mapTo(&held.area, QPoint(400, 100)));
        settle();
        QVERIFY(f.scene.itemBeingDrawn());

        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendEvent(view, &shortcut);
        QImage rendered(Picture, QImage::Format_RGB32);
        QPainter painter(&rendered);
        f.scene.render(&painter, QRectF(rendered.rect()), f.scene.sceneRect());
        painter.end();
        const QPoint onTheLine = view->mapToScene(QPoint(250, 100)).toPoint();
        QCOMPARE(QColor(rendered.pixel(onTheLine)), QColor(0, 255, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, shown->mapTo(&held.area, QPoint(400, 100)));
    }
};

CORVANE_TEST_MAIN(TestDragLayer)
#include "tst_draglayer.moc"
