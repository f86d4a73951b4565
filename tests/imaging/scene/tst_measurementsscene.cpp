/*
 * Plays mouse presses, moves and releases into a measuring scene and checks the items, numbers,
 * selection and table updates that come out. The mode number in the shared data decides what a
 * press starts, and the release of a tool puts the mode to 19 and keeps the old one in
 * previousMode. Undo only hides an item; a later press that starts a new one deletes what is
 * hidden or unfinished. Items can therefore disappear between two steps of a test, which is why
 * QPointer is used to watch them.
 */
#include "imaging/items/Angle2LMeasurement.h"
#include "imaging/items/Circle3PMeasurement.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/LineTextAnnotation.h"
#include "imaging/items/PolygonMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "imaging/items/SmartLineMeasurement.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/imaging/support/SceneFixture.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QPointer>
#include <QTableWidget>

class TestMeasurementsScene : public QObject
{
    Q_OBJECT
    measureData* m_data = nullptr;
    // The host and the scene both hold pointers to m_data, so it is created first in init() and
    // deleted last in cleanup().
    FakeHost* m_host = nullptr;
    CountingScene* m_scene = nullptr;
    FakePrompts* m_prompts = nullptr;

    void drag(int mode, QPointF from, QPointF to)
    {
        // Set before every drag because the release of the one before has changed the mode to 19.
        m_data->mode = mode;
        SceneEvents::drag(m_scene, from, to);
    }
    void click(int mode, QPointF at)
    {
        m_data->mode = mode;
        SceneEvents::click(m_scene, at);
    }
    // Indexes count hidden items too, as undo() leaves them in the list. The index must exist,
    // since at() does not check it in a release build.
    SceneItemBase* item(int i) const { return m_scene->items.at(i); }
    // The cast is unchecked, so this is only for items that derive from MeasurementBase.
    QString label(int i) const { return static_cast<MeasurementBase*>(item(i))->getLabel()->text(); }

private slots:
    void init()
    {
        m_data = new measureData;
        m_data->itemColor = Qt::red;
        m_data->penWidth = 2;
        m_data->unit = "mm";
        // A drag of 100 scene units measures 100 * 0.01 = 1, which is where the "1 mm" in
        // newItemStyle() comes from.
        m_data->calibration = 0.01;
        m_data->textBrush = QBrush(Qt::green);
        m_data->textFont.setPointSize(15);
        // Starts as true so that saveFlag() can see a press clear it.
        m_data->saveFlag = true;
        m_host = new FakeHost(m_data);
        m_scene = new CountingScene(m_host, m_data);
        // Supplies the one pixmap item that clearMeasureKeepsToolsAndPicture() expects to find
        // afterwards.
        addBackdrop(m_scene);
        m_prompts = new FakePrompts;
    }
    void cleanup()
    {
        delete m_prompts;
        delete m_scene;
        delete m_host;
        delete m_data;
    }

    void construction()
    {
        QCOMPARE(m_data->imageName, QStringLiteral("Untitled"));
        // The value for no button held; heldButton comes back to it when a polygon is closed and
        // in clearMeasure().
        QCOMPARE(m_scene->heldButton, 10000);
        // These are the amounts a colour map adds to the greys of each class, from darkest to
        // brightest.
        QCOMPARE(m_scene->classColors,
            (QList<QRgb>{ qRgb(0, 0, 64), qRgb(0, 64, 64), qRgb(64, 64, 0), qRgb(64, 0, 0) }));
        QCOMPARE(m_scene->categoryLetters, (QStringList{ "a", "b", "c", "d", "e", "f" }));
        QVERIFY(!m_scene->isCalibrating());
        QVERIFY(!m_scene->panning);
    }

    void newItemStyle()
    {
        drag(2, {100, 100}, {200, 100});
        auto* line = qobject_cast<SceneItemBase*>(item(0));
        auto* l = static_cast<LineMeasurement*>(line);
        const QPen pen = l->getLine()->pen();
        QCOMPARE(pen.color(), QColor(Qt::red));
        QCOMPARE(pen.widthF(), 2.0);
        QCOMPARE(pen.style(), Qt::SolidLine);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
        QCOMPARE(l->getLabel()->font().pointSize(), 15);
        QCOMPARE(l->getLabel()->brush().color(), QColor(Qt::green));
        QCOMPARE(l->getLabel()->text(), QStringLiteral("Distance 1: 1 mm"));
        QCOMPARE(l->getUnit(), QStringLiteral("mm"));
    }

    void numberingAndUndo()
    {
        drag(2, {100, 100}, {200, 100});
        drag(2, {100, 200}, {200, 200});
        drag(2, {100, 300}, {200, 300});
        // QPointer turns null when the object is deleted, so it tells a hidden item from one that
        // is gone.
        QPointer<SceneItemBase> third = item(2);
        m_scene->undo();
        QVERIFY(!third->isVisible());
        QCOMPARE(m_scene->items.size(), 3);

        m_data->mode = 2;
        SceneEvents::press(m_scene, {100, 400});
        // The hidden line went just before the new one was appended.
        QVERIFY(third.isNull());
        // Still 3: the hidden line was removed and the new one took its place, its number
        // included.
        QCOMPARE(m_scene->items.size(), 3);
        QCOMPARE(item(2)->getName(), QStringLiteral("Distance 3"));
        SceneEvents::release(m_scene, {150, 400});

        // Lines and smart lines share one sequence.
        drag(3, {100, 500}, {200, 500});
        QVERIFY(dynamic_cast<SmartLineMeasurement*>(item(3)));
        QCOMPARE(item(3)->getName(), QStringLiteral("Distance 4"));

        m_scene->clearMeasure();
        QVERIFY(m_scene->items.isEmpty());
        const int before = m_scene->tableUpdates;
        m_scene->undo();
        m_scene->redo();
        // Undo and redo update the table even when the list is empty and there is nothing to hide
        // or show.
        QCOMPARE(m_scene->tableUpdates, before + 2);
    }

    // The running numbers follow items hidden and shown, finished into another kind,
    // deleted, and appended to the list by others.
    void numberingFollowsEveryChange()
    {
        click(5, {100, 200});
        click(5, {200, 100});
        click(5, {300, 200});   // finished: now a circle
        click(5, {500, 500});
        QCOMPARE(item(1)->getName(), QStringLiteral("Radius 2"));
        click(5, {600, 400});
        click(5, {700, 500});
        // Two visible circles make 3 the next number. Hiding one brings it back to 2, and showing
        // it again returns it to 3.
        QCOMPARE(m_scene->nextNumber(ItemKind::Circle), 3);
        m_scene->undo();
        QCOMPARE(m_scene->nextNumber(ItemKind::Circle), 2);
        m_scene->redo();
        QCOMPARE(m_scene->nextNumber(ItemKind::Circle), 3);

        // This line carries the number 7 and bypasses the scene's own drawing. The next number is
        // still 2, because it comes from how many lines there are and not from the highest number
        // in use.
        auto* outsider = new LineMeasurement(QPen(), QFont(), QBrush(), 7, m_scene);
        outsider->startDraw({100, 700});
        outsider->endDraw({200, 700});
        m_scene->items.append(outsider);
        QCOMPARE(m_scene->nextNumber(ItemKind::Line), 2);
        drag(2, {100, 650}, {200, 650});
        QCOMPARE(m_scene->items.last()->getName(), QStringLiteral("Distance 2"));
        QCOMPARE(m_scene->nextNumber(ItemKind::Line), 3);

        m_scene->clearMeasure();
        QCOMPARE(m_scene->nextNumber(ItemKind::Line), 1);
        QCOMPARE(m_scene->nextNumber(ItemKind::Circle), 1);
    }

    // As on screen: lines drawn with the mouse in a shown view are numbered 1, 2, 3.
    void numberingThroughTheView()
    {
        // Lives on the stack, so it is gone before cleanup() deletes the scene it shows.
        GraphicsView view(m_scene);
        view.resize(1100, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int i = 0; i < 3; ++i) {
            m_data->mode = 2;
            QWidget* viewport = view.viewport();
            // Mouse events take viewport coordinates; the conversion keeps the drag at the
            // intended scene points wherever the view has placed the scene.
            const QPoint from = view.mapFromScene(QPointF(100, 100 + i * 100));
            const QPoint to = view.mapFromScene(QPointF(500, 140 + i * 100));
            QTest::mousePress(viewport, Qt::LeftButton, {}, from);
            QTest::mouseMove(viewport, (from + to) / 2);
            QTest::mouseMove(viewport, to);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
            // Runs the event loop between lines, so that work queued by one line is done before
            // the next is drawn.
            QTest::qWait(50);
            QCOMPARE(m_scene->items.size(), i + 1);
            QCOMPARE(m_scene->items.last()->getName(), QString("Distance %1").arg(i + 1));
        }
    }

    void smartLineAfterTwoLines()
    {
        drag(2, {100, 100}, {200, 100});
        drag(2, {100, 200}, {200, 200});
        drag(3, {100, 300}, {200, 300});
        QCOMPARE(item(2)->getName(), QStringLiteral("Distance 3"));
        // The smart line is drawn with mode 3 but reports kind 2, the kind of a plain line, and so
        // continues the same sequence.
        QCOMPARE(item(2)->getKind(), 2);
    }

    // While points are being placed the item has kind 5. The third click puts a finished circle of
    // kind 4 in the same place in the list, so the count stays 1 and the number is kept.
    void threePointCircle()
    {
        click(5, {100, 200});
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getKind(), 5);
        click(5, {200, 100});
        click(5, {300, 200});
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getKind(), 4);
        QCOMPARE(item(0)->getName(), QStringLiteral("Radius 1"));
        QVERIFY(item(0)->isFinished());
        // The unit arrives when the circle is finished; the one started below has an empty unit
        // after its first click.
        QCOMPARE(static_cast<MeasurementBase*>(item(0))->getUnit(), QStringLiteral("mm"));

        click(5, {500, 500});
        QCOMPARE(m_scene->items.size(), 2);
        QCOMPARE(item(1)->getKind(), 5);
        QCOMPARE(item(1)->getName(), QStringLiteral("Radius 2"));
        QVERIFY(!item(1)->isFinished());
        // Not calibrated at its first click.
        QCOMPARE(static_cast<MeasurementBase*>(item(1))->getUnit(), QString());
    }

    void twoLineAngle()
    {
        // The first drag makes only one arm, held as an unfinished item of kind 8. The second
        // turns it into a finished angle of kind 7 at the same index, and a third drag starts a
        // new angle.
        drag(8, {300, 300}, {400, 300});
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getKind(), 8);
        QVERIFY(!item(0)->isFinished());
        drag(8, {300, 300}, {300, 200});
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getKind(), 7);
        QVERIFY(item(0)->isFinished());
        drag(8, {500, 500}, {600, 500});
        QCOMPARE(m_scene->items.size(), 2);
        QCOMPARE(item(1)->getName(), QStringLiteral("Angle 2"));
    }

    // A press and release in place measures nothing (no row of length 0) and takes no number.
    void clickInPlaceAddsNoMeasurement_data()
    {
        QTest::addColumn<int>("mode");
        // The name the drag after the click must get; it ends in 1 only if the click used up no
        // number.
        QTest::addColumn<QString>("name");
        QTest::newRow("line") << 2 << "Distance 1";
        QTest::newRow("smart line") << 3 << "Distance 1";
        QTest::newRow("circle by centre and radius") << 6 << "Radius 1";
        QTest::newRow("angle by two lines") << 8 << "Angle 1";
        QTest::newRow("curve") << 10 << "Curve 1";
        QTest::newRow("free form") << 11 << "Area 1";
    }
    void clickInPlaceAddsNoMeasurement()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        click(mode, {100, 100});
        QCOMPARE(m_scene->items.size(), 0);
        // The current item has to be cleared along with the discarded one, or later steps would
        // work on a deleted object.
        QVERIFY(!m_scene->currentItem);
        QCOMPARE(m_host->table->rowCount(), 0);
        drag(mode, {100, 100}, {200, 150});
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getName(), name);
    }

    // The second arm of a two-line angle is drawn by a drag: a click leaves it awaited.
    void twoLineAngleWaitsForItsSecondArm()
    {
        drag(8, {300, 300}, {400, 300});
        click(8, {300, 300});
        QCOMPARE(m_scene->items.size(), 1);
        QVERIFY(!item(0)->isFinished());
        drag(8, {300, 300}, {300, 200});
        QVERIFY(item(0)->isFinished());
        QCOMPARE(item(0)->getName(), QStringLiteral("Angle 1"));
    }

    void twoLineAngleWithoutCurrentItemStartsAgain()
    {
        drag(8, {300, 300}, {400, 300});
        QPointer<SceneItemBase> first = item(0);
        // Changing the tool clears the selection and with it the current item.
        m_scene->clearSelection();
        drag(8, {500, 500}, {600, 500});
        QVERIFY(first.isNull());
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getKind(), 8);
        QCOMPARE(item(0)->getName(), QStringLiteral("Angle 1"));
    }

    void polygonClosedByDoubleClick()
    {
        click(12, {100, 100});
        click(12, {300, 100});
        click(12, {300, 300});
        // Clicks with the same tool add corners to the open polygon instead of starting new items.
        QCOMPARE(m_scene->items.size(), 1);
        QVERIFY(!item(0)->isFinished());
        const int before = m_scene->tableUpdates;
        m_data->mode = 12;
        SceneEvents::doubleClick(m_scene, {100, 300});
        QVERIFY(item(0)->isFinished());
        // Two releases plus the close.
        QCOMPARE(m_scene->tableUpdates, before + 3);
        QCOMPARE(m_scene->heldButton, 10000);
        // The double click's own release opens no new polygon; the next click does.
        QCOMPARE(m_scene->items.size(), 1);
        click(12, {500, 500});
        QCOMPARE(m_scene->items.size(), 2);
        QCOMPARE(item(1)->getKind(), 12);
        QVERIFY(!item(1)->isFinished());
        QCOMPARE(item(1)->getName(), QStringLiteral("Polygon 2"));
    }

    void unfinishedItemsVanish()
    {
        click(12, {100, 100});
        click(12, {300, 100});
        QPointer<SceneItemBase> polygon = item(0);
        // Starting another tool deletes the polygon that was left open, so the line becomes the
        // only item.
        drag(2, {100, 500}, {200, 500});
        QVERIFY(polygon.isNull());
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(item(0)->getName(), QStringLiteral("Distance 1"));

        // A cancelled annotation goes at its own release.
        drag(16, {400, 400}, {500, 450});
        QCOMPARE(m_prompts->count("getText"), 1);
        QCOMPARE(m_scene->items.size(), 1);
        QVERIFY(!m_scene->currentItem);
        m_prompts->answer("note");
        drag(16, {400, 400}, {500, 450});
        QCOMPARE(m_scene->items.size(), 2);
        QVERIFY(dynamic_cast<LineTextAnnotation*>(item(1)));
    }

    void redoBringsBackTheLastUndone()
    {
        drag(2, {100, 100}, {200, 100});
        drag(2, {100, 200}, {200, 200});
        m_scene->undo();
        m_scene->undo();
        QVERIFY(!item(0)->isVisible() && !item(1)->isVisible());
        // Redo works in the reverse order of undo: the first line was hidden last, so it is the
        // first to return.
        m_scene->redo();
        QVERIFY(item(0)->isVisible());
        QVERIFY(!item(1)->isVisible());
        m_scene->redo();
        QVERIFY(item(1)->isVisible());
    }

    void buttonsAndModes()
    {
        m_data->mode = 2;
        SceneEvents::press(m_scene, {100, 100});
        SceneEvents::move(m_scene, {150, 100});
        // A false result means the scene did not take the event. The right button neither starts
        // an item nor ends the drag the left button has in progress.
        QVERIFY(!SceneEvents::press(m_scene, {300, 300}, Qt::RightButton));
        QCOMPARE(m_scene->items.size(), 1);
        QCOMPARE(m_data->mode, 2);
        SceneEvents::move(m_scene, {200, 100});
        const int before = m_scene->tableUpdates;
        SceneEvents::release(m_scene, {200, 100});
        // The length is in scene units, from x = 100 to x = 200; with the calibration of 0.01 the
        // label would read 1 mm.
        QCOMPARE(static_cast<LineMeasurement*>(item(0))->getLength(), 100.0);
        QCOMPARE(m_scene->tableUpdates, before + 1);
        QCOMPARE(m_data->mode, 19);
        QCOMPARE(m_data->previousMode, 2);
        QVERIFY(!SceneEvents::release(m_scene, {300, 300}, Qt::RightButton));
        QCOMPARE(m_data->mode, 19);
        QCOMPARE(m_scene->tableUpdates, before + 1);

        // Idle: a move without buttons draws nothing.
        SceneEvents::move(m_scene, {500, 500}, Qt::NoButton);
        QCOMPARE(static_cast<LineMeasurement*>(item(0))->getLength(), 100.0);
        // The next press restores the tool.
        drag(19, {100, 300}, {200, 300});
        QCOMPARE(m_scene->items.size(), 2);
        QCOMPARE(m_data->previousMode, 2);
    }

    void saveFlag_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("kept");
        QTest::newRow("select") << 0 << true;
        QTest::newRow("full screen") << 18 << true;
        QTest::newRow("line") << 2 << false;
        QTest::newRow("text") << 15 << false;
    }
    void saveFlag()
    {
        QFETCH(int, mode);
        QFETCH(bool, kept);
        m_data->mode = mode;
        // The press alone decides the flag; modes 0 and 18 leave it as init() set it, while the
        // drawing modes clear it.
        SceneEvents::press(m_scene, {10, 10});
        QCOMPARE(m_data->saveFlag, kept);
    }

    void modeWithoutToolOnlyRunsTheCommonSteps()
    {
        // Mode 15 creates no item here, yet the release still updates the table once and records
        // the mode as the previous one.
        click(15, {100, 100});
        QVERIFY(m_scene->items.isEmpty());
        QCOMPARE(m_scene->tableUpdates, 1);
        QCOMPARE(m_data->previousMode, 15);
    }

    void selectModeUsesTheSceneBase()
    {
        drag(2, {100, 100}, {300, 100});
        // The press at (120, 100) hits the line and selects it, and the drag moves it by the 40
        // units between the two points. The item's position changes, not its drawn end points.
        drag(0, {120, 100}, {120, 140});
        QCOMPARE(m_scene->selectedItems, (QList<SceneItemBase*>{ item(0) }));
        QVERIFY(item(0)->isHighlighted());
        QCOMPARE(item(0)->pos(), QPointF(0, 40));
    }

    void noDanglingSelection()
    {
        drag(2, {100, 100}, {300, 100});
        drag(2, {100, 200}, {300, 200});
        click(0, {120, 200});
        QPointer<SceneItemBase> second = item(1);
        QCOMPARE(m_scene->selectedItems, (QList<SceneItemBase*>{ second.data() }));
        // The selected line is now hidden, and the next drag deletes it. Its pointer must leave
        // selectedItems at the same time, or the list would keep the address of a deleted item.
        m_scene->undo();
        drag(2, {100, 300}, {300, 300});
        QVERIFY(second.isNull());
        QVERIFY(!m_scene->selectedItems.contains(nullptr));
        for (SceneItemBase* selected : m_scene->selectedItems)
            QVERIFY(m_scene->items.contains(selected));
        m_scene->clearSelection();

        // The same for unfinished items.
        click(12, {500, 500});
        click(0, {510, 500});
        click(2, {600, 600});
        // A pointer left behind by the deleted polygon would be reached here, so getting through
        // this call is itself part of the test.
        m_scene->clearSelection();
    }

    void clearMeasureKeepsToolsAndPicture()
    {
        drag(2, {100, 100}, {300, 100});
        m_scene->createRuler();
        click(0, {120, 100});
        // Set by hand so that the return to 10000 can be seen; it would otherwise hold that value
        // already.
        m_scene->heldButton = 1;
        const int before = m_scene->tableUpdates;
        m_scene->clearMeasure();
        QVERIFY(m_scene->items.isEmpty());
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->currentItem);
        QCOMPARE(m_scene->heldButton, 10000);
        QCOMPARE(m_scene->tableUpdates, before + 1);
        QVERIFY(m_scene->isRulerShown());
        int pictures = 0;
        // The scene has a member named items that hides the QGraphicsScene function, so the base
        // class has to be named to reach the full list of graphics items.
        for (QGraphicsItem* i : m_scene->QGraphicsScene::items())
            pictures += qgraphicsitem_cast<QGraphicsPixmapItem*>(i) ? 1 : 0;
        QCOMPARE(pictures, 1);
    }
};

CORVANE_TEST_MAIN(TestMeasurementsScene)
#include "tst_measurementsscene.moc"
