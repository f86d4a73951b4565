#include "imaging/items/LineMeasurement.h"
#include "imaging/items/SceneTextItem.h"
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
#include <QScrollBar>
#include <QSignalBlocker>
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

// What a view of the same scene shows that paints it all afresh, held as `view` is held: the
// same transform, size and scroll. The item being drawn is kept from the scene by an opacity
// of 0 while the view draws it over its still picture: the fresh view is shown it as the user
// sees it, and neither view hears of that.
QImage wholeRepaint(MainViewArea& held, GraphicsView& view, MeasurementsScene& scene)
{
    const QSignalBlocker quiet(&scene);
    QGraphicsItem* drawn = scene.itemBeingDrawn();
    const qreal opacity = drawn ? drawn->opacity() : 1;
    if (drawn)
        drawn->setOpacity(1);
    QImage shown;
    {
        auto* fresh = new GraphicsView(&scene);
        MainViewArea whole(fresh, Picture, Shown, false);
        fresh->setTransform(view.transform());
        fresh->setFixedSize(view.size());
        QCoreApplication::processEvents();
        whole.area.horizontalScrollBar()->setValue(held.area.horizontalScrollBar()->value());
        whole.area.verticalScrollBar()->setValue(held.area.verticalScrollBar()->value());
        QCoreApplication::processEvents();
        fresh->viewport()->repaint();
        if (fresh->viewportTransform() == view.viewportTransform()
            && fresh->viewport()->mapTo(&whole.area, QPoint()) == view.viewport()->mapTo(&held.area, QPoint()))
            shown = onScreen(whole);
    }
    if (drawn)
        drawn->setOpacity(opacity);
    QCoreApplication::sendPostedEvents(&scene, QEvent::MetaCall);
    return shown;
}

// Empty when the two are the same, else how many pixels differ and the first of them.
QString difference(const QImage& shown, const QImage& whole)
{
    if (whole.isNull())
        return QStringLiteral("the fresh view is not held as the view is");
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
        const QString differs = difference(onScreen(held.area), wholeRepaint(held.area, *held.view, held.f.scene)); \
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

// The scene as the main window holds it: the detailed picture, 300 lines in every direction,
// the overlays `look` names ("grid", "rectangle"), the view in the main window's place at
// `zoom`, scrolled to `scroll`.
struct Held
{
    Held(const QString& look, double zoom, QPoint scroll)
    {
        f.scene.pictureItem()->setPixmap(detailedPicture());
        // As the main window puts a still picture in: smoothly scaled.
        f.scene.storeBackground();
        if (look == QLatin1String("grid") || look == QLatin1String("rectangle")) {
            f.data.gridSize = 40;
            f.data.overlayColor = Qt::green;
            f.scene.showGrid();
        }
        // Grid lines lie at 20, 60, 100, ...: the rectangle's left and top edges on two.
        if (look == QLatin1String("rectangle"))
            f.scene.createRectangle(QPointF(780, 420), QPointF(1020, 700));
        area.zoom(zoom);
        area.scrollTo(scroll);
        settle();
    }
    QWindow* window() { return area.area.windowHandle(); }
    // A point of the viewport in the window's coordinates.
    QPoint at(QPoint viewport) { return area.area.viewport()->mapTo(&area.area, viewport); }
    // Where a scene point lies in the window.
    QPoint atScene(QPointF p) { return view->mapTo(&area.area, view->mapFromScene(p)); }

    LinesScene f{300, Picture, QRectF(QPointF(0, 0), Picture)};
    GraphicsView* view = new GraphicsView(&f.scene);
    MainViewArea area{view, Picture, Shown};
};

// A line of the scene, neither among the newest nor the oldest, and a point of it to grab it
// by: on the line itself away from its ends and label ("move"), or at its end ("end"), in
// the shown part, with nothing else under a click there.
LineMeasurement* lineToGrab(Held& held, const QString& by, QPointF& grab)
{
    const QRect shown = held.area.area.viewport()->rect().adjusted(30, 30, -30, -30);
    auto clear = [&](LineMeasurement* line, QPointF p) {
        if (!shown.contains(held.view->mapTo(held.area.area.viewport(), held.view->mapFromScene(p))))
            return false;
        const QList<QGraphicsItem*> near = held.f.scene.QGraphicsScene::items(
            QRectF(p - QPointF(6, 6), p + QPointF(6, 6)), Qt::IntersectsItemShape);
        for (QGraphicsItem* item : near)
            if ((item->parentItem() != line && item != held.f.scene.pictureItem())
                || item->type() == SceneTextItem::Type)
                return false;
        return true;
    };
    for (int i = 10; i < 290; ++i) {
        auto* line = dynamic_cast<LineMeasurement*>(held.f.scene.items.at(i));
        if (!line || line->getLength() < 100)
            continue;
        if (by == QLatin1String("end")) {
            // Within 10 pixels of the end, both ways, grabs it.
            for (int dx = -8; dx <= 8; dx += 4) {
                for (int dy = -8; dy <= 8; dy += 4) {
                    grab = line->getEnd() + QPointF(dx, dy);
                    if (clear(line, grab))
                        return line;
                }
            }
            continue;
        }
        for (double t = 0.2; t < 0.85; t += 0.05) {
            grab = line->getStart() * (1 - t) + line->getEnd() * t;
            if (clear(line, grab))
                return line;
        }
    }
    return nullptr;
}
}

// The view paints from a still picture of its scene kept in tiles, with the line being drawn
// by dragging over it. What it shows must be what a view painting everything afresh shows, at
// every step of a drag and after it, after edits of the scene, held as the main window holds
// it: the size of the zoomed picture, in a scroll area that shows a part of it, over lines
// drawn in every direction on a detailed picture.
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
        // With an overlay over the items every tile is composed afresh.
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
        // F4 mid-drag: the zoom's shortcut shows the line to the scene, the zoom repaints it
        // all, and the scene asks for a repaint of all of itself.
        QTest::newRow("a zoom step by its key, with the grid")
            << QStringLiteral("zoom key, grid") << 1.0 << QPoint(500, 300);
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
        Held held(during.endsWith(QLatin1String("grid")) ? QStringLiteral("grid") : during, zoom, scroll);
        LinesScene& f = held.f;
        GraphicsView* view = held.view;
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("before"));

        // Out along a slant, back over what it covered, and on past the start.
        QWindow* window = held.window();
        const QPoint from = held.at(QPoint(320, 200));
        const QList<QPoint> path = {{420, 240}, {560, 330}, {600, 420}, {450, 260}, {340, 210}, {150, 120}, {30, 20}};
        if (during.startsWith(QLatin1String("unfinished"))) {
            f.data.mode = MeasurementType::Angle3P;
            QTest::mouseClick(window, Qt::LeftButton, {}, from);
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
            if (i == 3 && during == QLatin1String("zoom"))
                held.area.zoom(1.25);
            if (i == 3 && during.startsWith(QLatin1String("zoom key"))) {
                QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_F4, Qt::NoModifier);
                QCoreApplication::sendEvent(view, &shortcut);
                held.area.zoom(1.25);
                f.scene.update();
            }
            QTest::mouseMove(window, held.at(path.at(i)));
            if (during == QLatin1String("quick")) {
                QCoreApplication::processEvents();
                if (i != 3)
                    continue;
            }
            settle();
            QVERIFY(f.scene.itemBeingDrawn());
            COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("move %1").arg(i + 1));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, held.at(path.last()));
        settle();
        QVERIFY(!f.scene.itemBeingDrawn());
        QCOMPARE(f.scene.items.size(), 301);
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("released"));
        // The line drawn on is whole: both ticks and the label where the line ends.
        auto* drawn = dynamic_cast<LineMeasurement*>(f.scene.items.last());
        QVERIFY(drawn);
        const QPointF end = view->mapFromScene(drawn->getEnd());
        QVERIFY(QLineF(end, view->mapFrom(&held.area.area, held.at(path.last()))).length() < 1.5);
        // The next line starts over what the last one left.
        QTest::mousePress(window, Qt::LeftButton, {}, held.at(QPoint(100, 400)));
        settle();
        QTest::mouseMove(window, held.at(QPoint(500, 100)));
        settle();
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("second line drawn"));
        QTest::mouseRelease(window, Qt::LeftButton, {}, held.at(QPoint(500, 100)));
        settle();
        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("second line released"));
    }

    // Edits that change an item in the middle of the others, or add one, as the user makes
    // them: a line moved in Select mode, whole or by its end, the rectangle overlay made, the
    // last line undone, a selection let go with Escape. Each frame shows what a whole repaint
    // shows.
    void editsShowWhatAWholeRepaintShows_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("look");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("a line moved whole") << QStringLiteral("move") << QString() << 1.0 << QPoint(500, 300);
        QTest::newRow("a line moved whole, with the grid, zoomed 1.7 times")
            << QStringLiteral("move") << QStringLiteral("grid") << 1.7 << QPoint(1300, 600);
        QTest::newRow("a line moved whole, zoomed out 0.34 times")
            << QStringLiteral("move") << QString() << 0.34 << QPoint(0, 0);
        QTest::newRow("a line's end moved") << QStringLiteral("end") << QString() << 1.0 << QPoint(500, 300);
        QTest::newRow("a line's end moved, with the grid, zoomed 1.25 times")
            << QStringLiteral("end") << QStringLiteral("grid") << 1.25 << QPoint(500, 300);
        QTest::newRow("the rectangle made") << QStringLiteral("rectangle") << QString() << 1.0 << QPoint(500, 300);
        QTest::newRow("the rectangle made, with the grid, zoomed 2.37 times")
            << QStringLiteral("rectangle") << QStringLiteral("grid") << 2.37 << QPoint(1700, 1000);
        QTest::newRow("undo") << QStringLiteral("undo") << QString() << 1.0 << QPoint(500, 300);
        QTest::newRow("undo, with the grid, zoomed 1.7 times")
            << QStringLiteral("undo") << QStringLiteral("grid") << 1.7 << QPoint(1300, 600);
        QTest::newRow("Escape") << QStringLiteral("escape") << QString() << 1.0 << QPoint(500, 300);
    }
    void editsShowWhatAWholeRepaintShows()
    {
        QFETCH(QString, edit);
        QFETCH(QString, look);
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);
        Held held(look, zoom, scroll);
        LinesScene& f = held.f;
        GraphicsView* view = held.view;
        QWindow* window = held.window();

        if (edit == QLatin1String("move") || edit == QLatin1String("end") || edit == QLatin1String("escape")) {
            QPointF grab;
            LineMeasurement* line = lineToGrab(held, edit, grab);
            QVERIFY(line);
            const QPointF lengthBefore(line->getLength(), 0);
            f.data.mode = MeasurementType::Select;
            QTest::mousePress(window, Qt::LeftButton, {}, held.atScene(grab));
            settle();
            QCOMPARE(f.scene.currentItem, line);
            COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("pressed"));
            if (edit != QLatin1String("escape")) {
                // While it is moved the line is drawn over the others. A zoom step mid-move
                // (its key shows the line to the scene) and the release show every item in
                // its place.
                const QPoint start = held.atScene(grab);
                for (int i = 1; i <= 4; ++i) {
                    if (i == 3) {
                        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_F4, Qt::NoModifier);
                        QCoreApplication::sendEvent(view, &shortcut);
                        held.area.zoom(1.25);
                        settle();
                        COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("a zoom step mid-move"));
                    }
                    QTest::mouseMove(window, start + QPoint(i * 23, i * 9));
                    settle();
                }
                QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(92, 36));
                settle();
                COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("released"));
                // Moved whole it keeps its length; by its end it does not.
                QVERIFY(line->pos() != QPointF() || edit == QLatin1String("end"));
                QCOMPARE(qFuzzyCompare(line->getLength(), lengthBefore.x()), edit == QLatin1String("move"));
            } else {
                QTest::mouseRelease(window, Qt::LeftButton, {}, held.atScene(grab));
                settle();
                QVERIFY(line->isHighlighted());
                QTest::keyClick(window, Qt::Key_Escape);
                settle();
                QVERIFY(!line->isHighlighted());
                COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("let go"));
            }
        } else if (edit == QLatin1String("rectangle")) {
            // As the main window makes it from its dialog: centred in the picture.
            f.scene.createRectangle(QPointF(690, 470), QPointF(910, 730));
            settle();
            COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("made"));
        } else if (edit == QLatin1String("undo")) {
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            settle();
            QVERIFY(f.scene.items.last()->isUndone());
            COMPARE_WITH_WHOLE_REPAINT(QStringLiteral("undone"));
        }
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
