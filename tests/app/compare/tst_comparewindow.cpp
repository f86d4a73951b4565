/*
 * Tests the compare window, which shows pictures in one, two or four views, and a single
 * CompareView on its own. Pictures are written to a temporary folder and opened through open(),
 * after which the window picks the view. Mouse and drop events are sent straight to a view's
 * scene, so no real pointer or drag is needed. The folder is shared by all tests, while the
 * prompts are new for each one.
 */
#include "app/compare/CompareScene.h"
#include "app/compare/CompareView.h"
#include "app/compare/CompareWindow.h"
#include "app/mainwindow/AppResources.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QTemporaryDir>

#include <cmath>

namespace {
// The suffix chooses the format. The folder lasts as long as the test object, so a name used
// again, such as big.png, overwrites the earlier file.
QString picture(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

void sendMouse(QGraphicsScene* scene, QEvent::Type type, Qt::MouseButton button, QPoint screen)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    // Qt reports the buttons still held after the event, so a release carries none while a press
    // carries its own.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setScreenPos(screen);
    QCoreApplication::sendEvent(scene, &event);
}
}

class TestCompareWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Made in init() and deleted in cleanup(), which Qt Test also runs after a failed check.
    FakePrompts* prompts = nullptr;

    // The caller cannot choose the view: the picture goes to the first visible one that is free,
    // or to none.
    void open(CompareWindow& window, const QString& path)
    {
        window.setFilePath(path);
        window.changeImage();
    }

private slots:
    void initTestCase() { initAppResources(); }
    void init() { prompts = new FakePrompts; }
    void cleanup() { delete prompts; }

    void transform_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("scale");
        // The rows fit a scale of 2^((zoom - 250) / 50): 0 gives 2^-5 = 1/32, 300 gives 2 and 500
        // gives 2^5 = 32.
        QTest::newRow("0: 1/32") << 0 << 1.0 / 32;
        QTest::newRow("250: base") << 250 << 1.0;
        QTest::newRow("500: 32") << 500 << 32.0;
        QTest::newRow("300: twice") << 300 << 2.0;
    }

    void transform()
    {
        QFETCH(int, zoom);
        QFETCH(double, scale);
        CompareView view(true, true, QString());
        view.baseScale = 0.5;
        // Applies the base scale set by hand. The 250 row relies on it, because a slider set to
        // the value it already has signals no change.
        view.setupMatrix();
        view.zoomControl()->setValue(zoom);
        // The view's transform is base times zoom: at 300 it is 0.5 x 2 = 1. The tolerance allows
        // for rounding.
        QVERIFY(std::abs(view.view()->transform().m11() - 0.5 * scale) < 1e-12);
    }

    void rotationClampsAndResetKeepsTheBase()
    {
        CompareView view(true, true, QString());
        view.baseScale = 0.25;
        for (int i = 0; i < 3; ++i)
            view.rotateRight();
        // Three turns to the right end at 180, the limit, instead of going past it.
        QCOMPARE(view.rotateControl()->value(), 180);
        view.zoomIn();
        // One click is one slider step, a factor of 2^(1/50), about 1.014.
        QCOMPARE(view.zoomControl()->value(), 251);
        view.resetView();
        QCOMPARE(view.zoomControl()->value(), 250);
        QCOMPARE(view.rotateControl()->value(), 0);
        QCOMPARE(view.baseScale, 0.25);
        // No setupMatrix() call is needed here: resetView() brings the transform back to the bare
        // base scale itself.
        QCOMPARE(view.view()->transform().m11(), 0.25);
        // In milliseconds: a button held down zooms about 30 steps a second.
        QCOMPARE(view.zoomInControl()->autoRepeatInterval(), 33);
    }

    void windowStartsWithTwoViews()
    {
        CompareWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Compare Window"));
        QCOMPARE(window.minimumSize(), QSize(800, 400));
        // isHidden() reads the widget's own hidden state, so it works although the window is never
        // shown; isVisible() would be false for all views.
        QVERIFY(!window.view(1)->isHidden());
        QVERIFY(!window.view(2)->isHidden());
        QVERIFY(window.view(3)->isHidden());
        QVERIFY(window.twoViewsAction()->isChecked());
        QVERIFY(window.fitToViewAction()->isChecked());
        QCOMPARE(window.scene(3)->number, 3);
    }

    // The placeholder never counts as a picture; hidden views are never chosen.
    void firstFreeView()
    {
        CompareWindow window;
        const QString a = picture(dir, "a.png", QSize(40, 30), Qt::red);
        open(window, a);
        open(window, a);
        QVERIFY(window.view(1)->hasImage && window.view(2)->hasImage);
        // Both visible views are taken and view 3 is free but hidden, so this picture goes
        // nowhere.
        open(window, a);
        QVERIFY(!window.view(3)->hasImage);
        window.fourViewFunc();
        // Hands over a picture directly, without a file; it too goes to the first free view, now
        // view 3.
        window.changeLabel(QImage(10, 10, QImage::Format_RGB32));
        QVERIFY(window.view(3)->hasImage);
        QVERIFY(!window.view(4)->hasImage);
        window.clearView(2);
        QVERIFY(!window.view(2)->hasImage);
        QCOMPARE(window.view(2)->title()->text(), QStringLiteral("     "));
        // Views 2 and 4 are both free, and the lower number wins.
        open(window, a);
        QVERIFY(window.view(2)->hasImage);
        QCOMPARE(window.view(2)->title()->text(), QStringLiteral("  a.png  "));
        window.oneViewFunc();
        // View 3 is made free while hidden, so the next picture must not land in it.
        window.clearView(3);
        open(window, a);
        QVERIFY(!window.view(3)->hasImage);
    }

    // The window asks for the file first (the main window answers at once), then loads it.
    void dropAsksThenLoads()
    {
        CompareWindow window;
        const QString first = picture(dir, "first.png", QSize(40, 30), Qt::red);
        const QString dragged = picture(dir, "dragged.png", QSize(60, 30), Qt::blue);
        open(window, first);
        QStringList order;
        // The handler runs within the emit, so the path is set before the window goes on to load
        // it.
        connect(&window, &CompareWindow::itemDroppedSignal, [&] {
            order << "asked";
            window.setFilePath(dragged);
        });
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        QCoreApplication::sendEvent(window.scene(1), &drop);
        QCOMPARE(order, QStringList { "asked" });
        QVERIFY(window.scene(1)->dropFlag);
        QCOMPARE(window.view(1)->title()->text(), QStringLiteral("  dragged.png  "));
        // One item of the new size: the dropped picture replaces the first one instead of lying on
        // top of it.
        QCOMPARE(window.scene(1)->items().size(), 1);
        QCOMPARE(window.scene(1)->itemsBoundingRect().size(), QSizeF(60, 30));
    }

    // A picture that cannot be read, opened or dropped, is said to be so and the view keeps
    // what it showed: a free view stays free.
    void unreadablePictureLeavesTheView()
    {
        CompareWindow window;
        const QString huge = dir.filePath("huge.jpg");
        writeFile(huge, pictureClaiming(QSize(65500, 65500)));
        open(window, huge);
        QVERIFY(!window.view(1)->hasImage);
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("The picture \"huge.jpg\" cannot be read. Its header claims 65500 \u00d7 65500 pixels (4290 megapixels); pictures of up to 100 megapixels are opened."));
        // View 1 is still free after the refusal, so this picture lands there and the drop below
        // meets a view in use.
        open(window, picture(dir, "first.png", QSize(40, 30), Qt::red));
        const int items = window.scene(1)->items().size();
        connect(&window, &CompareWindow::itemDroppedSignal, [&] { window.setFilePath(huge); });
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        QCoreApplication::sendEvent(window.scene(1), &drop);
        // One warning for the refused open and one for the refused drop.
        QCOMPARE(prompts->count("warning"), 2);
        QCOMPARE(window.view(1)->title()->text(), QStringLiteral("  first.png  "));
        QCOMPARE(window.scene(1)->items().size(), items);
    }

    void rightReleaseClearsOnlyThatView()
    {
        CompareWindow window;
        const QString a = picture(dir, "a.png", QSize(40, 30), Qt::red);
        open(window, a);
        open(window, a);
        // Sent without a press before it: the release alone clears the view.
        sendMouse(window.scene(2), QEvent::GraphicsSceneMouseRelease, Qt::RightButton, QPoint());
        QVERIFY(window.view(1)->hasImage);
        QVERIFY(!window.view(2)->hasImage);
        QVERIFY(window.scene(2)->items().isEmpty());
    }

    void emptiedViewHasNothingToScroll_data()
    {
        QTest::addColumn<bool>("wholeWindow");
        QTest::newRow("Clear Window") << true;
        QTest::newRow("right click") << false;
    }
    // An emptied view keeps no scroll bars of the large picture it held.
    void emptiedViewHasNothingToScroll()
    {
        QFETCH(bool, wholeWindow);
        CompareWindow window;
        window.resize(800, 400);
        window.show();
        // At original size the 3000 x 3000 picture is larger than its view; fitted, it would be
        // shrunk and leave nothing to scroll.
        window.originalSizeFunc();
        open(window, picture(dir, "big.png", QSize(3000, 3000), Qt::green));
        QGraphicsView* v = window.view(1)->view();
        QVERIFY(v->horizontalScrollBar()->maximum() > 0 && v->verticalScrollBar()->maximum() > 0);
        if (wholeWindow)
            window.clearWindow();
        else
            sendMouse(window.scene(1), QEvent::GraphicsSceneMouseRelease, Qt::RightButton, QPoint());
        // Lets posted layout and scroll bar updates run before the ranges are read.
        QCoreApplication::processEvents();
        QCOMPARE(v->horizontalScrollBar()->maximum(), v->horizontalScrollBar()->minimum());
        QCOMPARE(v->verticalScrollBar()->maximum(), v->verticalScrollBar()->minimum());
    }

    void middleDragPansOnlyThatView()
    {
        CompareWindow window;
        window.resize(800, 400);
        window.show();
        window.originalSizeFunc();
        const QString big = picture(dir, "big.png", QSize(3000, 3000), Qt::green);
        open(window, big);
        open(window, big);
        QGraphicsView* v1 = window.view(1)->view();
        QGraphicsView* v2 = window.view(2)->view();
        for (QGraphicsView* v : { v1, v2 }) {
            // Starts away from the ends of the range, so that the drag can move the bars either
            // way without being clamped.
            v->horizontalScrollBar()->setValue(500);
            v->verticalScrollBar()->setValue(500);
        }
        sendMouse(window.scene(2), QEvent::GraphicsSceneMousePress, Qt::MiddleButton, QPoint(100, 100));
        // Built by hand because a move has held buttons but no button that caused it, and
        // sendMouse() would set one.
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setButtons(Qt::MiddleButton);
        move.setScreenPos(QPoint(110, 96));
        QCoreApplication::sendEvent(window.scene(2), &move);
        sendMouse(window.scene(2), QEvent::GraphicsSceneMouseRelease, Qt::MiddleButton, QPoint(110, 96));
        // The picture follows the pointer, so the bars go against it: 10 to the right gives 500 -
        // 10 = 490, and 4 up gives 500 + 4 = 504.
        QCOMPARE(v2->horizontalScrollBar()->value(), 490);
        QCOMPARE(v2->verticalScrollBar()->value(), 504);
        QCOMPARE(v1->horizontalScrollBar()->value(), 500);
        QCOMPARE(v1->verticalScrollBar()->value(), 500);
        // Only the right button's release clears a view; the middle one's must not.
        QVERIFY(window.view(2)->hasImage);
    }

    void fitAndOriginalSize()
    {
        CompareWindow window;
        window.resize(800, 400);
        window.show();
        open(window, picture(dir, "wide.png", QSize(4000, 1000), Qt::red));
        // 4000 pixels do not fit a window 800 wide, so fitting has to shrink them.
        QVERIFY(window.view(1)->baseScale < 1.0);
        window.originalSizeFunc();
        QCOMPARE(window.view(1)->baseScale, 1.0);
        window.resize(900, 500);
        // At original size a resize must not fit the picture again.
        QCOMPARE(window.view(1)->baseScale, 1.0);
        window.fitToViewFunc();
        QVERIFY(window.view(1)->baseScale < 1.0);
    }

    // Each view is fitted to the picture it holds now: a smaller picture after a large one,
    // opened or dropped, fills the view as it would have alone, also after Clear, Reset and
    // Fit to View.
    void smallPictureAfterLargeFillsTheView_data()
    {
        QTest::addColumn<QSize>("large");
        QTest::newRow("9000 x 9000") << QSize(9000, 9000);
        QTest::newRow("8000 x 400 strip") << QSize(8000, 400);
    }
    void smallPictureAfterLargeFillsTheView()
    {
        QFETCH(QSize, large);
        const QString small = picture(dir, "small.png", QSize(512, 480), Qt::blue);
        const QString big = picture(dir, "large.png", large, Qt::red);
        CompareWindow alone;
        alone.resize(800, 400);
        alone.show();
        open(alone, small);
        // The scale the small picture gets in a window that never held another one; every later
        // check compares with it.
        const double fitted = alone.view(1)->baseScale;
        QVERIFY(fitted > 0.3);

        CompareWindow window;
        window.resize(800, 400);
        window.show();
        open(window, big);
        window.clearView(1);
        open(window, small);
        QCOMPARE(window.view(1)->baseScale, fitted);
        // The scene shrinks to the new picture. If it kept the extent of the large one, fitting
        // would reckon with that.
        QCOMPARE(window.scene(1)->sceneRect(), QRectF(0, 0, 512, 480));
        // Dropped over a large one in view 2.
        open(window, big);
        // View 1 holds the small picture by now, so the large one opened just before went to view
        // 2, where the drop follows.
        connect(&window, &CompareWindow::itemDroppedSignal, [&] { window.setFilePath(small); });
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        QCoreApplication::sendEvent(window.scene(2), &drop);
        QCOMPARE(window.view(2)->baseScale, fitted);
        window.view(2)->resetView();
        window.fitToViewFunc();
        QCOMPARE(window.view(2)->baseScale, fitted);
        // Measured in viewport pixels, so it checks what is really drawn and not just baseScale:
        // 512 pixels wide must come out wider than 200, a scale above about 0.39.
        const QRect shown = window.view(2)->view()->mapFromScene(window.scene(2)->sceneRect()).boundingRect();
        QVERIFY2(shown.width() > 200, qPrintable(QString::number(shown.width())));
        // An emptied view keeps its scale for what comes next.
        window.clearWindow();
        // Switching the layout must not fit the emptied view 1 anew.
        window.fourViewFunc();
        QCOMPARE(window.view(1)->baseScale, fitted);
    }

    void closingAsksTheMainWindowToHide()
    {
        CompareWindow window;
        int asked = 0;
        connect(&window, &CompareWindow::destroySignal, [&] { ++asked; });
        // Counts once although the window was never shown; the close() of the shown window adds
        // the second.
        window.closeWindow();
        window.show();
        window.close();
        QCOMPARE(asked, 2);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
CORVANE_TEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
