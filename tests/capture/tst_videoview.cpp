/*
 * Checks the live picture path: a producer hands a frame to VideoView with setFrame(), and the
 * next doUpdate() puts the latest one into the scene, counts it and makes it readable through
 * getFreezedImage(). The fixture stops the view's timer so that the tests decide when a tick
 * happens. The later tests send key and mouse events to VideoScene and check its pan signals, its
 * calls to the host and its mode changes, and finally what clear() leaves behind.
 */
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// RGB32 has no transparency, so a colour reads back exactly as it was filled in. The default size
// covers the pixel that shownColour() reads.
QImage filled(const QColor& colour, int w = 8, int h = 6)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Needs a shown picture of at least 2 x 2 pixels, as it reads the pixel at (1, 1).
QColor shownColour(VideoView& view)
{
    return view.getFreezedImage().pixelColor(1, 1);
}

// sendEvent delivers straight to the scene and returns once the event is handled, so results can
// be checked on the next line, without focus or a visible window.
void key(QGraphicsScene* scene, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QCoreApplication::sendEvent(scene, &press);
}

} // namespace

class TestVideoView : public QObject
{
    Q_OBJECT
    measureData m_data;
    // The host and the scene keep working on m_data by address. init() therefore assigns a fresh
    // value to the same object instead of creating another one.
    std::unique_ptr<FakeHost> m_host;
    VideoScene* m_scene = nullptr;
    VideoView* m_view = nullptr;

private slots:
    void init()
    {
        m_data = measureData();
        m_host = std::make_unique<FakeHost>(&m_data);
        m_scene = new VideoScene(m_host.get(), &m_data);
        m_view = new VideoView(m_scene);
        m_view->stopTimer();   // the tests tick by hand
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): the view uses the scene, and the scene was
        // given the host.
        delete m_view;
        delete m_scene;
        m_host.reset();
    }

    void timersAndLook()
    {
        // A view of its own, because the timer of m_view was stopped in init(). A new view already
        // ticks every 15 ms, and startTimer() shortens this to 5.
        VideoView view(m_scene);
        QCOMPARE(view.frameInterval(), 15);
        QVERIFY(view.isFrameTimerActive());
        view.startTimer();
        QCOMPARE(view.frameInterval(), 5);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.cacheMode(), QGraphicsView::CacheNone);
        QVERIFY(view.renderHints() & QPainter::SmoothPixmapTransform);
    }

    void handOver_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<int>("counted");
        // "lime" is the colour name for Qt::green (0, 255, 0); the name "green" would give the
        // darker (0, 128, 0). Of three frames before one tick only the last is shown and counted.
        QTest::newRow("three frames, one tick") << "red lime blue tick" << QColor(Qt::blue) << 1;
        // A null frame withdraws the pending one, so the tick finds nothing: the black start
        // picture stays and the count remains 0.
        QTest::newRow("null after a frame") << "red null tick" << QColor(Qt::black) << 0;
        QTest::newRow("tick with nothing pending") << "tick" << QColor(Qt::black) << 0;
        QTest::newRow("each frame its tick") << "red tick lime tick" << QColor(Qt::green) << 2;
        QTest::newRow("a frame after the last tick") << "red tick lime" << QColor(Qt::red) << 1;
    }
    void handOver()
    {
        QFETCH(QString, sequence);
        QFETCH(QColor, shown);
        QFETCH(int, counted);
        // Gives every row a known picture, so that "nothing shown" can be told from a frame.
        m_scene->setPixmap(QPixmap::fromImage(filled(Qt::black)));
        for (const QString& step : sequence.split(' ')) {
            if (step == "tick") {
                m_view->doUpdate();
            } else if (step == "null") {
                m_view->setFrame(nullptr);
            } else {
                QImage frame = filled(QColor(step));
                // The image ends with this block, before a later tick shows it, so the view must
                // not rely on the pointer after setFrame() returns.
                m_view->setFrame(&frame);
            }
        }
        QCOMPARE(shownColour(*m_view), shown);
        QCOMPARE(m_view->shownFrames(), counted);
    }

    void copyOutlivesTheProducersFrame()
    {
        auto* frame = new QImage(filled(Qt::red));
        m_view->setFrame(frame);
        frame->fill(Qt::green);   // the producer writes its frame again ...
        delete frame;             // ... and goes away
        m_view->doUpdate();
        QCOMPARE(shownColour(*m_view), QColor(Qt::red));
    }

    void workerHandsOverWhileTheGuiTicks()
    {
        std::atomic<bool> done{ false };
        // Hands over frames as fast as it can while the main thread ticks, so that the two meet at
        // many different moments.
        std::thread worker([&] {
            QImage frame;
            for (int i = 0; i < 10000; ++i) {
                // Red and green add up to 255 and blue is 7, so a mixed picture would give itself
                // away. For i = 300 the remainder is 44 and the colour (44, 211, 7).
                frame = filled(QColor(i % 256, 255 - i % 256, 7), 4, 4);   // a new picture each time
                m_view->setFrame(&frame);
            }
            done = true;
        });
        int ticks = 0;
        while (!done) {
            m_view->doUpdate();
            ++ticks;
            const QImage shown = m_view->getFreezedImage();
            // Until the first frame has been shown there is no picture to look at.
            if (!shown.isNull()) {
                const QColor c = shown.pixelColor(0, 0);
                QCOMPARE(c.blue(), 7);
                // Opposite corners of the 4 x 4 picture; a frame overwritten halfway would differ
                // between them.
                QCOMPARE(shown.pixelColor(3, 3), c);   // whole: one picture everywhere
                QCOMPARE(c.red() + c.green(), 255);
            }
        }
        worker.join();
        // After the join no more frames can come, and this tick picks up one that is still
        // pending. At least one frame is therefore shown, even if the worker was done before the
        // loop ticked at all.
        m_view->doUpdate();
        ++ticks;
        // A tick shows one frame at most, so frames replaced before their tick are not counted.
        QVERIFY(m_view->shownFrames() <= ticks);
        QVERIFY(m_view->shownFrames() >= 1);
    }

    void stoppedTimerKeepsThePicture()
    {
        QImage first = filled(Qt::red);
        m_view->setFrame(&first);
        m_view->doUpdate();
        // Starting and stopping again has to leave no timer running. The 20 ms below are several
        // times the 5 ms interval, so a live timer would have brought up the green frame.
        m_view->startTimer();
        m_view->stopTimer();
        QImage later = filled(Qt::green);
        m_view->setFrame(&later);
        QTest::qWait(20);
        QCOMPARE(shownColour(*m_view), QColor(Qt::red));
    }

    void emptyImageShowsEmpty()
    {
        // An empty image is a frame, unlike a null pointer: it replaces the picture and is
        // counted.
        QImage empty;
        m_view->setFrame(&empty);
        m_view->doUpdate();
        QVERIFY(m_view->getFreezedImage().isNull());
        QCOMPARE(m_view->shownFrames(), 1);
    }

    void dropShowsAMessage()
    {
        // The using declarations make the protected handlers public, so the test can call them
        // without a real drag.
        struct DropView : VideoView {
            using VideoView::VideoView;
            using VideoView::dragEnterEvent;
            using VideoView::dropEvent;
        } view(m_scene);
        FakePrompts prompts;
        // Stays empty, which shows that the view accepts a drag without looking at its content.
        // Copy and move are both offered below and the view has to settle on move.
        QMimeData mime;
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        view.dragEnterEvent(&enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::MoveAction);
        QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        view.dropEvent(&drop);
        QCOMPARE(prompts.count("information"), 1);
        QCOMPARE(prompts.last("information")->text, QString("dropped"));
    }

    void shiftArrowsPan_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("offset");
        // One key press asks for 30 units, with the sign opposite to the arrow: right gives -30 in
        // x.
        QTest::newRow("right") << int(Qt::Key_Right) << QPointF(-30, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << QPointF(30, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, 30);
        QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, -30);
    }
    void shiftArrowsPan()
    {
        // This local variable hides the helper of the same name, hence the ::key calls below.
        QFETCH(int, key);
        QFETCH(QPointF, offset);
        QSignalSpy spy(m_scene, &VideoScene::moveScroll);
        ::key(m_scene, key, Qt::ShiftModifier);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toPointF(), offset);
        ::key(m_scene, key);   // without Shift: nothing
        QCOMPARE(spy.count(), 1);
    }

    void escapeAndF11()
    {
        ::key(m_scene, Qt::Key_Escape);
        // Outside full screen Escape does not reach the host; once the flag is set, it does.
        QCOMPARE(m_host->count("fullScreen"), 0);
        m_host->fullScreenFlag = true;
        ::key(m_scene, Qt::Key_Escape);
        QCOMPARE(m_host->count("fullScreen"), 1);
        QVERIFY(m_scene->selectedItems.isEmpty());
        ::key(m_scene, Qt::Key_F11);
        QCOMPARE(m_host->count("snapFunc"), 1);

        // A scene may have no host, and both keys have to be harmless then.
        VideoScene hostless(nullptr, &m_data);
        ::key(&hostless, Qt::Key_Escape);
        ::key(&hostless, Qt::Key_F11);
        QCOMPARE(m_host->count("snapFunc"), 1);
    }

    void mouse()
    {
        QSignalSpy pans(m_scene, &VideoScene::moveScroll);
        // A right press swaps the mode with the previous one, here 19 with 20, and in mode 20 the
        // same press already starts a pan.
        m_data.mode = 19;
        m_data.previousMode = 20;
        SceneEvents::press(m_scene, { 5, 5 }, Qt::RightButton, { 100, 100 });   // 19 → 20: pans
        QCOMPARE(m_data.mode, 20);
        SceneEvents::move(m_scene, { 6, 6 }, Qt::RightButton, { 107, 96 });
        QCOMPARE(pans.count(), 1);
        // The offset is the difference of the screen positions, (107 - 100, 96 - 100) = (7, -4),
        // not of the scene positions, which moved by (1, 1).
        QCOMPARE(pans.last().first().toPointF(), QPointF(7, -4));
        SceneEvents::release(m_scene, { 6, 6 }, Qt::RightButton, { 107, 96 });
        QCOMPARE(m_data.mode, 20);   // a pan's release leaves the mode

        // In mode 20 the left button pans too.
        m_data.mode = 20;
        SceneEvents::press(m_scene, { 5, 5 }, Qt::LeftButton, { 0, 0 });
        SceneEvents::move(m_scene, { 6, 6 }, Qt::LeftButton, { 3, 3 });
        SceneEvents::release(m_scene, { 6, 6 }, Qt::LeftButton, { 3, 3 });
        QCOMPARE(pans.count(), 2);

        // The middle button pans from a different mode and leaves that mode as it was.
        m_data.mode = 2;
        SceneEvents::press(m_scene, { 5, 5 }, Qt::MiddleButton, { 0, 0 });
        SceneEvents::move(m_scene, { 6, 6 }, Qt::MiddleButton, { 1, 2 });
        SceneEvents::release(m_scene, { 6, 6 }, Qt::MiddleButton, { 1, 2 });
        QCOMPARE(pans.count(), 3);
        QCOMPARE(m_data.mode, 2);

        // A left click in mode 2 does not pan; it stores 2 as the previous mode and goes to 19. A
        // double click, below, also ends in 19.
        SceneEvents::press(m_scene, { 5, 5 }, Qt::LeftButton);
        SceneEvents::release(m_scene, { 5, 5 }, Qt::LeftButton);
        QCOMPARE(pans.count(), 3);
        QCOMPARE(m_data.previousMode, 2);
        QCOMPARE(m_data.mode, 19);

        m_data.mode = 2;
        SceneEvents::doubleClick(m_scene, { 5, 5 });
        QCOMPARE(m_data.mode, 19);
    }

    void clearingKeepsOnlyThePicture()
    {
        m_scene->setPixmap(QPixmap::fromImage(filled(Qt::red)));
        m_scene->showGrid();
        m_scene->showCrosshair();
        m_scene->createRuler();
        m_scene->createRectangle(1, 1, 5, 5);
        m_scene->addRect(0, 0, 2, 2);
        // Neighbours matter because a loop that removes items while stepping through the list
        // would skip the one after each removal.
        m_scene->addRect(1, 1, 2, 2);   // two adjacent items
        m_scene->addEllipse(0, 0, 3, 3);
        m_scene->clear();
        // Asks the base class for the scene's items, so whatever clear() left behind is counted;
        // only the picture may remain.
        QCOMPARE(m_scene->QGraphicsScene::items().size(), 1);
        QCOMPARE(m_scene->QGraphicsScene::items().first(),
            static_cast<QGraphicsItem*>(m_scene->pixmapItemForTests()));
        // The overlay flags have to follow the removed items, otherwise the scene would report
        // overlays that are no longer there.
        QVERIFY(!m_scene->isGridShown());
        QVERIFY(!m_scene->isCrosshairShown());
        QVERIFY(!m_scene->isRulerShown());
        QVERIFY(!m_scene->isRectangleShown());
        QCOMPARE(m_scene->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    }
};

CORVANE_TEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
