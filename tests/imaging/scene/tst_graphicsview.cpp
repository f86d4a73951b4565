/*
 * Checks picture adjustments by calling them on a GraphicsView and reading back the pixels its
 * scene then shows. A picture test hands its image to putPicture(), which stores it as the scene's
 * base; black and white, CLAHE, colour balance, flips and colour maps then act on what the scene
 * holds. The tests tell from processedInUse and the pixels whether an adjustment started from the
 * base or from the processed picture. Wheel and CLAHE signals reach the fake host over queued
 * connections, so those tests must run the event loop before looking at it.
 */
#include "imaging/items/LineMeasurement.h"
#include "imaging/processing/ColorMap.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasureData.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/support/TestMain.h"

#include <QFocusEvent>
#include <QGraphicsPixmapItem>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {
// The fill is done in RGB32, where the number given to fill() is the colour itself; other formats
// may read it as an index or raw value, so the conversion comes afterwards.
QImage filled(QSize size, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.convertToFormat(format);
}

// QImage comparison also compares formats, so both sides of a whole-image check have to come
// through this conversion.
QImage shown(QGraphicsPixmapItem* item)
{
    return item->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others; returning false lets the
        // watched widget handle the event as usual.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
}

// The still-image pipeline of the measuring scene, driven through the view.
class TestGraphicsView : public QObject
{
    Q_OBJECT
    measureData m_data;
    FakeHost* m_host = nullptr;
    MeasurementsScene* m_scene = nullptr;
    GraphicsView* m_view = nullptr;
    // Owned by the scene that addPixmap() put it in, so cleanup() only clears the pointer.
    QGraphicsPixmapItem* m_picture = nullptr;

    void putPicture(const QImage& image)
    {
        m_picture = m_scene->addPixmap(QPixmap::fromImage(image));
        // With the origin at (0, 0) and the size of the image, scene coordinates are the same as
        // pixel coordinates in these tests.
        m_scene->setSceneRect(QRectF(QPointF(0, 0), image.size()));
        // Has to follow addPixmap(): the scene takes its base from the picture it holds, and
        // without one basePicture stays null, as withoutPicture() shows.
        m_scene->storeBackground();
    }

private slots:
    void init()
    {
        // The data is reset in place because the host and the scene are given its address;
        // settings from one test would otherwise reach the next.
        m_data = measureData();
        m_host = new FakeHost(&m_data);
        m_scene = new MeasurementsScene(m_host, &m_data);
        m_view = new GraphicsView(m_scene);
        m_view->newAdjustment();
    }
    void cleanup()
    {
        // The view goes before the scene it shows, and the scene before the host whose pointer it
        // was given.
        delete m_view;
        delete m_scene;
        delete m_host;
        m_picture = nullptr;
    }

    void construction()
    {
        QCOMPARE(m_view->styleSheet(), QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
        QVERIFY(m_view->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(m_view->renderHints() & QPainter::SmoothPixmapTransform);
        QCOMPARE(m_view->contentsMargins(), QMargins());
        QVERIFY(m_view->getAdjustment());
        QVERIFY(!m_view->parentWidget());
    }

    // Of the five settings, the first is the red offset, the fourth brightness and the fifth
    // contrast. Contrast is neutral at 100, not at 0, so {0, 0, 0, 0, 100} changes nothing.
    void changeRGB_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<QList<int>>("settings");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("neutral") << qRgb(10, 128, 250) << false << QList<int>{0, 0, 0, 0, 100} << qRgb(10, 128, 250);
        // Brightness is a percentage of 255: 50 adds 127, so 0, 100 and 200 become 127, 227 and
        // 327, the last held at 255.
        QTest::newRow("brightness 50") << qRgb(0, 100, 200) << false << QList<int>{0, 0, 0, 50, 100} << qRgb(127, 227, 255);
        // Contrast scales the distance from 127. At -100 a value v becomes 254 - v: 0 gives 254,
        // 127 stays, and 255 gives -1, held at 0. At 0 the distance vanishes and every channel is
        // 127.
        QTest::newRow("contrast -100") << qRgb(0, 255, 127) << false << QList<int>{0, 0, 0, 0, -100} << qRgb(254, 0, 127);
        QTest::newRow("contrast 0") << qRgb(3, 200, 90) << false << QList<int>{0, 0, 0, 0, 0} << qRgb(127, 127, 127);
        QTest::newRow("red offset 255") << qRgb(10, 10, 10) << false << QList<int>{255, 0, 0, 0, 100} << qRgb(255, 10, 10);
        // Grey is the plain mean of the channels, (255 + 0 + 0) / 3 = 85, not a weighted
        // luminance. In the next row brightness 10 adds 25, which gives 110.
        QTest::newRow("black and white") << qRgb(255, 0, 0) << true << QList<int>{0, 0, 0, 0, 100} << qRgb(85, 85, 85);
        // Brightness then acts on the grey picture.
        QTest::newRow("grey, brightened") << qRgb(255, 0, 0) << true << QList<int>{0, 0, 0, 10, 100} << qRgb(110, 110, 110);
    }
    void changeRGB()
    {
        QFETCH(QRgb, pixel);
        QFETCH(bool, blackAndWhite);
        QFETCH(QList<int>, settings);
        QFETCH(QRgb, expected);
        putPicture(filled({3, 2}, pixel));
        if (blackAndWhite)
            m_view->BW(1);
        m_view->changeRGB(settings[0], settings[1], settings[2], settings[3], settings[4]);
        // Pixel (2, 1) is the last one of the 3 by 2 picture. QColor built from a QRgb ignores
        // alpha, so only the colours are compared.
        QCOMPARE(QColor(shown(m_picture).pixel(2, 1)), QColor(expected));
        // The sources never change: neutral settings give the source back.
        m_view->changeRGB(0, 0, 0, 0, 100);
        QCOMPARE(QColor(shown(m_picture).pixel(2, 1)), QColor(blackAndWhite ? qRgb(85, 85, 85) : pixel));
    }

    // A flip is a transform on the picture item alone, with 2 for on and 0 for off. flipH() maps y
    // to 30 - y, so it swaps top and bottom; flipV() maps x to 40 - x.
    void flips()
    {
        putPicture(filled({40, 30}, qRgb(1, 2, 3)));
        auto* line = new LineMeasurement(QPen(), QFont(), QBrush(), 1, m_scene);
        line->startDraw({5, 5});
        line->draw({20, 8});
        const QPointF lineAt = line->mapToScene(line->getStart());

        m_view->flipH(2);
        QCOMPARE(m_picture->mapToScene(QPointF(0, 0)), QPointF(0, 30));
        QCOMPARE(m_picture->mapToScene(QPointF(10, 30)), QPointF(10, 0));
        QCOMPARE(line->mapToScene(line->getStart()), lineAt);   // items stay where they are
        m_view->flipH(0);
        QVERIFY(m_picture->transform().isIdentity());

        m_view->flipV(2);
        QCOMPARE(m_picture->mapToScene(QPointF(0, 5)), QPointF(40, 5));
        // The two flips add up: with both on, the corner (0, 0) lands on the opposite corner (40,
        // 30).
        m_view->flipH(2);
        QCOMPARE(m_picture->mapToScene(QPointF(0, 0)), QPointF(40, 30));
        // Storing the background resets the item's transform even though both flips are still on.
        m_scene->storeBackground();
        QVERIFY(m_picture->transform().isIdentity());
        QCOMPARE(m_picture->transformationMode(), Qt::SmoothTransformation);
    }

    void claheAndBlackAndWhite()
    {
        QImage ramp(64, 32, QImage::Format_RGB32);
        for (int y = 0; y < ramp.height(); ++y)
            for (int x = 0; x < ramp.width(); ++x)
                ramp.setPixel(x, y, qRgb(100 + x / 4, 100 + x / 4, 110 + x / 4));
        putPicture(ramp);
        const QImage base = shown(m_picture);
        m_view->clahe(1);
        const QImage enhanced = shown(m_picture);
        QVERIFY(enhanced != base);
        QCOMPARE(enhanced.size(), base.size());
        QCOMPARE(m_scene->processedPicture.format(), QImage::Format_RGB32);
        QCOMPARE(qAlpha(m_scene->processedPicture.pixel(0, 0)), 255);
        QVERIFY(m_scene->processedInUse);
        // Colour balance now starts from the enhanced picture.
        m_view->changeRGB(0, 0, 0, 0, 100);
        QCOMPARE(shown(m_picture), enhanced);
        // Off alone leaves the enhancement on screen; black and white off shows the base.
        m_view->clahe(0);
        QCOMPARE(shown(m_picture), enhanced);
        m_view->BW(0);
        QCOMPARE(shown(m_picture), base);
        QVERIFY(!m_scene->processedInUse);
    }

    void greyPicture()
    {
        QImage grey(20, 10, QImage::Format_Grayscale8);
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 10; ++y)
                grey.setPixel(x, y, qRgb(x * 10, x * 10, x * 10));
        putPicture(grey);
        // An 8-bit picture is widened to 32 bits when it is stored, so the later steps work on
        // four-byte pixels.
        QCOMPARE(m_scene->basePicture.depth(), 32);
        m_view->BW(1);
        // Column 7 was set to 7 * 10 = 70, and the mean of three equal channels is the same value.
        QCOMPARE(QColor(shown(m_picture).pixel(7, 3)), QColor(qRgb(70, 70, 70)));
        m_view->clahe(1);
        QCOMPARE(m_scene->processedPicture.depth(), 32);
        m_view->changeRGB(20, 0, 0, 0, 100);
        QCOMPARE(shown(m_picture).size(), QSize(20, 10));
    }

    void withoutPicture()
    {
        // Nothing to act on: nothing happens.
        m_scene->storeBackground();
        m_view->flipH(2);
        m_view->BW(1);
        m_view->clahe(1);
        m_view->changeRGB(10, 0, 0, 0, 100);
        m_scene->createColorMap(4);
        QVERIFY(m_scene->basePicture.isNull());
        QVERIFY(!m_scene->processedInUse);
    }

    void wheel()
    {
        putPicture(filled({400, 300}, qRgb(200, 200, 200)));
        auto* line = new LineMeasurement(QPen(), QFont(), QBrush(), 1, m_scene);
        line->startDraw({5, 5});
        line->draw({200, 8});
        // No mouse selected this line, so the list entry and the highlight are both set by hand;
        // the wheel has to undo both.
        m_scene->selectedItems.append(line);
        line->highlight();
        m_view->resize(200, 150);
        QObject::connect(m_view, &GraphicsView::zoomWheel, m_host, &FakeHost::zoomWheel, Qt::QueuedConnection);
        // The spy records at the moment of emission, while the host's queued slot waits for the
        // event loop. The two together show that the signal is sent at once but handled later.
        QSignalSpy direct(m_view, &GraphicsView::zoomWheel);

        const QPoint at(30, 40);
        // The empty point is the pixel delta; the wheel step is the angle delta of 120, which is
        // the number the signal must carry.
        QWheelEvent event(QPointF(at), QPointF(m_view->viewport()->mapToGlobal(at)), QPoint(),
            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->viewport(), &event);

        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!line->isHighlighted());
        QCOMPARE(direct.size(), 1);
        QCOMPARE(direct.at(0).at(0).toPoint(), at);
        // The second argument is the same point in the coordinates of the view's parent, the first
        // being in those of the viewport.
        QCOMPARE(direct.at(0).at(1).toPoint(), m_view->mapToParent(at));
        QCOMPARE(direct.at(0).at(2).toInt(), 120);
        QCOMPARE(m_host->wheels.size(), 0);   // queued: arrives once the event loop runs
        QTRY_COMPARE(m_host->wheels.size(), 1);
        QCOMPARE(m_host->wheels.at(0).delta, 120);
        // The view never scales itself.
        QVERIFY(m_view->transform().isIdentity());
    }

    // The window losing and getting back the focus (minimised and brought back, another
    // window activated) leaves the picture as it was: with thousands of measurements a
    // repaint of it is a visible wait. The scene still follows the focus.
    void focusChangesRepaintNothing()
    {
        putPicture(filled({400, 300}, qRgb(200, 200, 200)));
        auto* line = new LineMeasurement(QPen(), QFont(), QBrush(), 1, m_scene);
        line->startDraw({5, 5});
        line->endDraw({200, 8});
        m_view->resize(200, 150);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        m_view->setFocus();
        QTRY_VERIFY(m_scene->hasFocus());
        // Lets paints left over from showing and focusing the window finish before counting
        // starts; they would otherwise be counted as caused by the focus change.
        QTest::qWait(20);
        PaintCount count;
        m_view->viewport()->installEventFilter(&count);

        // The focus events are sent straight to the view, so the result does not depend on a
        // window manager really switching windows.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(m_view, &out);
        QVERIFY(!m_scene->hasFocus());
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(m_view, &in);
        QVERIFY(m_scene->hasFocus());
        QTest::qWait(20);
        QCOMPARE(count.paints, 0);
    }

    void claheStateIsQueuedToTheMainWindow()
    {
        putPicture(filled({40, 30}, qRgb(90, 90, 90)));
        QObject::connect(m_view, &GraphicsView::claheCheckedChanged, m_host,
            &FakeHost::claheFuncTriggeredFromAdjustment, Qt::QueuedConnection);
        m_view->setClaheChecked(true);
        // The enhancement is already done when setClaheChecked() returns; only the message to the
        // host waits for the event loop.
        QVERIFY(m_scene->processedInUse);
        QTRY_COMPARE(m_host->claheStates, QList<bool>{true});
    }

    // Colour map.

    void colorMap_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<QList<QRgb>>("expected");
        // Each grey falls in a class whose colour is added to it, held at 255. Grey 30 gains 64 in
        // blue, 90 in green and blue, 150 in red and green, and 210 in red, where 274 becomes 255.
        QTest::newRow("4") << 4 << QList<QRgb>{qRgb(30, 30, 94), qRgb(90, 154, 154), qRgb(214, 214, 150), qRgb(255, 210, 210)};
        QTest::newRow("5 as 4") << 5 << QList<QRgb>{qRgb(30, 30, 94), qRgb(90, 154, 154), qRgb(214, 214, 150), qRgb(255, 210, 210)};
        // With two levels the bands 30 and 90 share the first colour and 150 and 210 the second.
        // Levels 1 and 0 add no colour, and 5 gives the same map as 4.
        QTest::newRow("2") << 2 << QList<QRgb>{qRgb(30, 30, 94), qRgb(90, 90, 154), qRgb(150, 214, 214), qRgb(210, 255, 255)};
        QTest::newRow("1") << 1 << QList<QRgb>{qRgb(30, 30, 30), qRgb(90, 90, 90), qRgb(150, 150, 150), qRgb(210, 210, 210)};
        QTest::newRow("0") << 0 << QList<QRgb>{qRgb(30, 30, 30), qRgb(90, 90, 90), qRgb(150, 150, 150), qRgb(210, 210, 210)};
    }
    void colorMap()
    {
        QFETCH(int, levels);
        QFETCH(QList<QRgb>, expected);
        QImage bands(160, 10, QImage::Format_RGB32);
        const int greys[] = {30, 90, 150, 210};
        for (int b = 0; b < 4; ++b)
            for (int x = 0; x < 40; ++x)
                for (int y = 0; y < 10; ++y)
                    bands.setPixel(b * 40 + x, y, qRgb(greys[b], greys[b], greys[b]));
        putPicture(bands);
        const QImage base = m_scene->basePicture;
        m_scene->createColorMap(levels);
        const QImage map = shown(m_picture);
        for (int b = 0; b < 4; ++b)
            QCOMPARE(QColor(map.pixel(b * 40 + 3, 4)), QColor(expected[b]));
        QCOMPARE(m_scene->basePicture, base);
        QVERIFY(!m_scene->processedInUse);
        // Back to the plain picture.
        m_scene->createColorMap(1);
        QCOMPARE(shown(m_picture), base);
    }

    // A picture without any brightness still gets a valid class, the first, so black becomes (0,
    // 0, 64) throughout.
    void colorMapAllBlack()
    {
        putPicture(filled({16, 16}, qRgb(0, 0, 0)));
        m_scene->createColorMap(4);
        const QImage map = shown(m_picture);
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                QCOMPARE(map.pixel(x, y), qRgb(0, 0, 64));
    }

    void colorMapStartsFromTheBase()
    {
        putPicture(filled({20, 20}, qRgb(250, 250, 250)));
        m_view->BW(1);
        m_view->changeRGB(0, 0, 0, -50, 100);
        m_scene->createColorMap(4);
        m_scene->createColorMap(4);   // not built on the previous map
        // The map ignores the brightness of -50: green and blue still read 250 as in the base, and
        // red is 250 + 64, held at 255.
        QCOMPARE(QColor(shown(m_picture).pixel(3, 3)), QColor(qRgb(255, 250, 250)));
        QVERIFY(m_scene->processedInUse);   // untouched
        // The next adjustment replaces the map.
        m_view->changeRGB(0, 0, 0, 0, 100);
        QCOMPARE(QColor(shown(m_picture).pixel(3, 3)), QColor(qRgb(250, 250, 250)));
    }
};

CORVANE_TEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
