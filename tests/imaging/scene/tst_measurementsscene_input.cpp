/*
 * Sends made-up key, wheel and mouse events to a scene and checks what comes out: its signals, the
 * calls recorded by the fake host, and the state of its items. The record, host and scene are
 * built anew before each test function and each data row, so no row sees items or calls left by
 * another. The scene and the host write to the same record, which is how a test sets the mode
 * going in and reads the save flag coming out. Signal spies are set up after the preparing clicks,
 * so they hold just the events under test.
 */
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/imaging/support/SceneFixture.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QGraphicsItemGroup>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>

namespace {
// Splits one combined value into key and modifiers, as QKeyEvent takes them apart: Shift+Right
// arrives as a single int and leaves as Key_Right with ShiftModifier. The event is delivered
// before the call returns, so spies can be read straight after it.
bool sendKey(QGraphicsScene* scene, int keyWithModifiers)
{
    QKeyEvent event(QEvent::KeyPress, keyWithModifiers & ~Qt::KeyboardModifierMask,
        Qt::KeyboardModifiers(keyWithModifiers & Qt::KeyboardModifierMask));
    return QCoreApplication::sendEvent(scene, &event);
}
}

Q_DECLARE_METATYPE(QKeySequence::StandardKey)

class TestMeasurementsSceneInput : public QObject
{
    Q_OBJECT
    measureData* m_data = nullptr;
    FakeHost* m_host = nullptr;
    CountingScene* m_scene = nullptr;
    FakePrompts* m_prompts = nullptr;

    // The mode has to be set before the press, since the scene works from the shared record. It is
    // not put back here, so a test that wants to select afterwards sets mode 0 itself.
    void drag(int mode, QPointF from, QPointF to)
    {
        m_data->mode = mode;
        SceneEvents::drag(m_scene, from, to);
    }
    // Items count from 0 in the order they were drawn, so label(0) is that of the first figure.
    // The cast is unchecked: the item at i must be a MeasurementBase.
    QString label(int i) const
    {
        return static_cast<MeasurementBase*>(m_scene->items.at(i))->getLabel()->text();
    }

private slots:
    void init()
    {
        m_data = new measureData;
        m_data->itemColor = Qt::red;
        m_data->penWidth = 1;
        m_data->unit = "pixels";
        // With a factor of 1 a line's label gives its length in scene units: 100 wide reads "100
        // pixels".
        m_data->calibration = 1;
        m_data->magIndex = -1;
        m_host = new FakeHost(m_data);
        m_scene = new CountingScene(m_host, m_data);
        addBackdrop(m_scene);
        m_prompts = new FakePrompts;
    }
    // The scene goes before the host and the record, because its destructor still writes the save
    // flag to the record. m_scene may be null here, which delete accepts.
    void cleanup()
    {
        delete m_prompts;
        delete m_scene;
        delete m_host;
        delete m_data;
    }

    void keys_data()
    {
        QTest::addColumn<int>("standardKey");   // QKeySequence::StandardKey, or 0 for plainKey
        QTest::addColumn<int>("plainKey");
        QTest::addColumn<bool>("fullScreen");
        // The expected outcome as a comma-separated list, in the order keys() collects it; empty
        // means no signal, no host call and the selection kept. "hidden" and "shown" are judged by
        // the line's visibility instead.
        QTest::addColumn<QString>("effect");
        QTest::newRow("shift+right") << int(QKeySequence::SelectNextChar) << 0 << false << "moveScroll(-30,0)";
        QTest::newRow("shift+left") << int(QKeySequence::SelectPreviousChar) << 0 << false << "moveScroll(30,0)";
        QTest::newRow("shift+up") << int(QKeySequence::SelectPreviousLine) << 0 << false << "moveScroll(0,30)";
        QTest::newRow("shift+down") << int(QKeySequence::SelectNextLine) << 0 << false << "moveScroll(0,-30)";
        QTest::newRow("right outside full screen") << 0 << int(Qt::Key_Right) << false << "";
        QTest::newRow("right in full screen") << 0 << int(Qt::Key_Right) << true << "scrollingUp";
        QTest::newRow("down in full screen") << 0 << int(Qt::Key_Down) << true << "scrollingUp";
        QTest::newRow("left in full screen") << 0 << int(Qt::Key_Left) << true << "scrollingDown";
        QTest::newRow("up in full screen") << 0 << int(Qt::Key_Up) << true << "scrollingDown";
        QTest::newRow("escape outside") << 0 << int(Qt::Key_Escape) << false << "cleared";
        // The host call is listed before the selection, whatever order the scene did them in.
        QTest::newRow("escape in full screen") << 0 << int(Qt::Key_Escape) << true << "fullScreen,cleared";
        QTest::newRow("save") << int(QKeySequence::Save) << 0 << false << "saveFunc";
        QTest::newRow("delete end of word") << int(QKeySequence::DeleteEndOfWord) << 0 << false << "clearFunc";
        QTest::newRow("delete") << int(QKeySequence::Delete) << 0 << false << "";
        QTest::newRow("F11") << 0 << int(Qt::Key_F11) << false << "snapFunc";
        QTest::newRow("undo") << int(QKeySequence::Undo) << 0 << false << "hidden";
        QTest::newRow("redo") << int(QKeySequence::Redo) << 0 << false << "shown";
    }
    void keys()
    {
        QFETCH(int, standardKey);
        QFETCH(int, plainKey);
        QFETCH(bool, fullScreen);
        QFETCH(QString, effect);
        int key = plainKey;
        // 0 can mark "use plainKey" because it is QKeySequence::UnknownKey, which no row needs.
        if (standardKey) {
            const auto bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey));
            if (bindings.isEmpty())
                QSKIP("no binding for this standard key on this platform");
            // The first binding's first chord, with its modifiers still in the value for sendKey
            // to split.
            key = bindings.first()[0];
        }
        // Each row starts from one drawn and selected line: the click at x 120 hits the line that
        // runs from 100 to 300. Without a selection, "cleared" would be reported for every key.
        drag(2, {100, 100}, {300, 100});
        m_data->mode = 0;
        SceneEvents::click(m_scene, {120, 100});
        QCOMPARE(m_scene->selectedItems.size(), 1);
        SceneItemBase* line = m_scene->items.first();
        // Redo needs something undone, so the line is hidden first and the key must bring it back.
        if (effect == "shown")
            line->undo();
        m_host->fullScreenFlag = fullScreen;
        // Calls made while the line was drawn and selected must not count as effects of the key.
        m_host->calls.clear();
        QSignalSpy scroll(m_scene, &MeasurementsScene::moveScroll);
        QSignalSpy up(m_scene, &MeasurementsScene::scrollingUp);
        QSignalSpy down(m_scene, &MeasurementsScene::scrollingDown);

        sendKey(m_scene, key);

        QStringList seen;
        // One entry per emission, so a key that scrolled twice would fail. A step of QPointF(-30,
        // 0) becomes "moveScroll(-30,0)".
        for (const auto& args : scroll) {
            const QPointF step = args.at(0).toPointF();
            seen << QString("moveScroll(%1,%2)").arg(step.x()).arg(step.y());
        }
        if (!up.isEmpty())
            seen << QString("scrollingUp");
        if (!down.isEmpty())
            seen << QString("scrollingDown");
        seen << m_host->calls;
        if (m_scene->selectedItems.isEmpty())
            seen << QString("cleared");
        // Undo and redo are judged by visibility alone. What was collected above is dropped, so a
        // change of selection on the way does not matter.
        if (effect == "hidden" || effect == "shown") {
            QCOMPARE(line->isVisible(), effect == "shown");
            seen.clear();
            seen << effect;
        }
        QCOMPARE(seen.join(','), effect);
    }

    // Has no checks: the test passes if a key release can be delivered to the scene at all.
    void keyRelease()
    {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene, &event);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        // 120 is one notch of a common wheel, and positive means turned away from the user. One
        // notch must give one signal, not one per unit of delta.
        QTest::newRow("away from the user") << 120 << 0 << 1;
        QTest::newRow("toward the user") << -120 << 1 << 0;
        // No turn, no direction: neither signal may come.
        QTest::newRow("zero") << 0 << 0 << 0;
    }
    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(int, ups);
        QFETCH(int, downs);
        QSignalSpy up(m_scene, &MeasurementsScene::scrollingUp);
        QSignalSpy down(m_scene, &MeasurementsScene::scrollingDown);
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        event.setScenePos(QPointF(10, 10));
        QCoreApplication::sendEvent(m_scene, &event);
        QCOMPARE(up.count(), ups);
        QCOMPARE(down.count(), downs);
    }

    // The middle button pans whatever tool is chosen, here modes 2 and 0, while the left button
    // pans in mode 20.
    void pan_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::newRow("middle button in line mode") << 2 << int(Qt::MiddleButton);
        QTest::newRow("middle button in select mode") << 0 << int(Qt::MiddleButton);
        QTest::newRow("left button in pan mode") << 20 << int(Qt::LeftButton);
    }
    void pan()
    {
        QFETCH(int, mode);
        QFETCH(int, button);
        const auto b = Qt::MouseButton(button);
        m_data->mode = mode;
        m_data->saveFlag = true;
        QSignalSpy scroll(m_scene, &MeasurementsScene::moveScroll);
        SceneEvents::press(m_scene, {500, 500}, b, QPoint(100, 100));
        QVERIFY(m_scene->panning);
        // overrideCursor() is null when none is set, so this comes before its shape is read.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
        SceneEvents::move(m_scene, {510, 495}, b, QPoint(110, 95));
        SceneEvents::move(m_scene, {515, 495}, b, QPoint(115, 95));
        QCOMPARE(scroll.count(), 2);
        // Each step is counted from the previous move, not from the press: (110,95) less (100,100)
        // is (10,-5), then (115,95) less (110,95) is (5,0). Counted from the press, the second
        // would be (15,-5).
        QCOMPARE(scroll.at(0).at(0).toPointF(), QPointF(10, -5));
        QCOMPARE(scroll.at(1).at(0).toPointF(), QPointF(5, 0));
        SceneEvents::release(m_scene, {515, 495}, b, QPoint(115, 95));
        QVERIFY(!m_scene->panning);
        // Override cursors are stacked for the whole application, so one left behind would also
        // show up in later tests.
        QVERIFY(!QApplication::overrideCursor());
        // Panning leaves no trace: the tool stays chosen, no figure is begun even in line mode,
        // and the table is not rewritten.
        QCOMPARE(m_data->mode, mode);
        QVERIFY(m_scene->items.isEmpty());
        QCOMPARE(m_scene->tableUpdates, 0);
        QCOMPARE(m_scene->heldButton, 10000);
    }

    void fullScreenRightRelease()
    {
        QSignalSpy clicks(m_scene, &MeasurementsScene::fullScreenClick);
        m_data->mode = 18;
        SceneEvents::press(m_scene, {50, 60}, Qt::LeftButton, QPoint(5, 6));
        SceneEvents::release(m_scene, {50, 60}, Qt::LeftButton, QPoint(5, 6));
        QCOMPARE(clicks.count(), 0);
        // Set again so that the second half starts in mode 18 whatever the left click did to it.
        m_data->mode = 18;
        SceneEvents::press(m_scene, {50, 60}, Qt::RightButton, QPoint(7, 8));
        SceneEvents::release(m_scene, {50, 60}, Qt::RightButton, QPoint(7, 8));
        QCOMPARE(clicks.count(), 1);
        // The signal carries the last position given to the event, (7,8), and not the scene
        // position (50,60).
        QCOMPARE(clicks.at(0).at(0).toPointF(), QPointF(7, 8));
    }

    void recalibration()
    {
        drag(2, {100, 100}, {200, 100});
        drag(2, {100, 200}, {200, 200});
        drag(6, {500, 500}, {550, 500});
        QCOMPARE(label(0), QStringLiteral("Distance 1: 100 pixels"));
        m_data->unit = "mm";
        m_data->calibration = 0.01;
        // Drawing has already updated the table, so the count is compared with its value just
        // before the call.
        const int before = m_scene->tableUpdates;
        m_scene->calibrateValues();
        // 100 scene units times 0.01 gives 1 mm. The text changes without the line being drawn
        // again.
        QCOMPARE(label(0), QStringLiteral("Distance 1: 1 mm"));
        QCOMPARE(label(1), QStringLiteral("Distance 2: 1 mm"));
        QVERIFY(label(2).endsWith(QStringLiteral(" mm")));
        // One update for all three figures, not one for each.
        QCOMPARE(m_scene->tableUpdates, before + 1);
    }

    void applyCalibration_data()
    {
        QTest::addColumn<int>("magIndex");
        QTest::addColumn<int>("listSize");
        QTest::addColumn<bool>("written");
        QTest::newRow("magnification 1") << 1 << 3 << true;
        QTest::newRow("no magnification") << -1 << 3 << false;
        // The lists hold indexes 0 to 2, so 5 must be turned down before either list is touched.
        QTest::newRow("index past the lists") << 5 << 3 << false;
    }
    void applyCalibration()
    {
        QFETCH(int, magIndex);
        QFETCH(int, listSize);
        QFETCH(bool, written);
        for (int i = 0; i < listSize; ++i) {
            m_host->calibrations << 1.0;
            m_host->units << "pixels";
        }
        // Copies from before the call, to show that a row with no valid index leaves both lists as
        // they were.
        const QList<double> calibrations = m_host->calibrations;
        const QStringList units = m_host->units;
        m_data->magIndex = magIndex;
        m_data->calibration = 0.25;
        m_data->saveFlag = false;
        // The micro sign U+00B5, not the Greek letter mu, which looks alike but compares as
        // different.
        const QString um = QStringLiteral("\u00B5m");
        m_scene->applyCalibration(0, um);
        QCOMPARE(m_data->unit, um);
        QCOMPARE(m_data->calibration, 0.25);
        QCOMPARE(m_host->count("calibrateDone"), 1);
        // Set by the fake host's calibrateDone, which writes to the same record.
        QVERIFY(m_data->saveFlag);
        if (written) {
            QCOMPARE(m_host->calibrations.at(magIndex), 0.25);
            QCOMPARE(m_host->units.at(magIndex), um);
        } else {
            QCOMPARE(m_host->calibrations, calibrations);
            QCOMPARE(m_host->units, units);
        }
    }

    // Fills the scene with a selected line, every overlay and an info group, so that clear() has
    // each kind of item to remove and each flag and pointer to reset.
    void clearEmptiesTheScene()
    {
        drag(2, {100, 100}, {300, 100});
        m_data->mode = 0;
        SceneEvents::click(m_scene, {120, 100});
        m_scene->showGrid();
        m_scene->showCrosshair();
        m_scene->showCircle();
        m_scene->createRuler();
        m_scene->createRectangle(100, 100, 300, 300);
        m_scene->infoGroup = m_scene->createItemGroup({ m_scene->addRect(800, 0, 100, 50) });
        m_scene->infoShown = true;

        m_scene->clear();
        QVERIFY(!m_scene->isGridShown());
        QVERIFY(!m_scene->isCrosshairShown());
        QVERIFY(!m_scene->isRulerShown() && !m_scene->rulerTool);
        QVERIFY(!m_scene->isRectangleShown() && !m_scene->rectangleTool);
        QVERIFY(!m_scene->infoShown);
        QVERIFY(!m_scene->infoGroup);
        // Named with its class because the scene's own member items hides QGraphicsScene::items().
        QVERIFY(m_scene->QGraphicsScene::items().isEmpty());
        QVERIFY(m_scene->items.isEmpty());
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->currentItem);
        // Both must cope with an empty scene and not reach for items that clear() removed.
        m_scene->clearSelection();
        m_scene->undo();
    }

    void destructorMarksSaved()
    {
        m_data->saveFlag = false;
        delete m_scene;
        // Nulled so that cleanup() does not delete the scene a second time.
        m_scene = nullptr;
        QVERIFY(m_data->saveFlag);
    }
};

CORVANE_TEST_MAIN(TestMeasurementsSceneInput)
#include "tst_measurementsscene_input.moc"
