/*
 * Places, names, deletes and undoes the numbered markers of count items, in two scenes that share
 * one host and one measureData. The SelectScene holds items the tests build by hand and records
 * what the right-click menu sets off; the MeasurementsScene is driven by clicks and takes the
 * category from the host's checked button. One count item holds the markers of one category, so
 * the checks set its labels beside the scene's item list and the table rows. Undo and redo step
 * through single markers before they reach the neighbouring item.
 */
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "imaging/items/CountTool.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/imaging/support/SceneFixture.h"
#include "tests/imaging/support/SelectScene.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPixmap>
#include <QTableWidget>

namespace {
// A label is the category's prefix followed by the marker's position counted from 1, so this list
// shows at once whether the markers were renumbered.
QStringList labels(const CountTool* t)
{
    QStringList l;
    for (SceneTextItem* m : t->markers())
        l << m->text();
    return l;
}
}

class TestCounting : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    measureData* m_data = nullptr;
    FakeHost* m_host = nullptr;
    SelectScene* m_select = nullptr;
    MeasurementsScene* m_scene = nullptr;

    // A count click in the measuring scene with category c checked.
    void click(int c, QPointF at)
    {
        // The checked button is what tells the scene the category, so it is set before the click
        // that reads it.
        m_host->categories->button(c)->setChecked(true);
        m_data->mode = MeasurementType::Count;
        SceneEvents::click(m_scene, at);
    }
    QStringList tableRow(int r) const
    {
        QStringList l;
        for (int c = 0; c < 4; ++c)
            l << m_host->table->item(r, c)->data(Qt::DisplayRole).toString();
        return l;
    }

    // Builds a count item without any clicks: each endDraw() adds one marker, 100 pixels to the
    // right of the last. Marker i lies at (100 + 100 * i, 100) and is labelled a1, a2 and so on.
    CountTool* addCount(int markers)
    {
        auto* t = m_select->add(new CountTool(QPen(Qt::yellow), QFont(), "a", 0, m_select));
        for (int i = 0; i < markers; ++i)
            t->endDraw(QPointF(100 + 100 * i, 100));
        return t;
    }

    // A point inside marker i.
    static QPointF on(CountTool* t, int i) { return t->markers().at(i)->scenePos() + QPointF(3, 5); }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_data = new measureData;
        m_data->penWidth = 1;
        m_data->itemColor = Qt::yellow;
        m_data->textBrush = QBrush(Qt::white);
        m_host = new FakeHost(m_data);
        m_select = new SelectScene(m_host, m_data);
        m_scene = new MeasurementsScene(m_host, m_data);
        addBackdrop(m_scene);
    }
    void cleanup()
    {
        // Both scenes were handed the host and the struct, so they are deleted before either.
        delete m_scene;
        delete m_select;
        delete m_host;
        delete m_data;
        delete m_prompts;
        delete m_sandbox;
    }

    // The middle one of three markers goes. The last keeps its place at (300, 100) but moves up to
    // index 1, and its label drops from a3 to a2.
    void menuDeletesAMarker()
    {
        CountTool* t = addCount(3);
        m_prompts->answer("Delete");
        SceneEvents::press(m_select, on(t, 1), Qt::RightButton, QPoint(40, 50));
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Delete"));
        QCOMPARE(labels(t), (QStringList{"a1", "a2"}));
        QCOMPARE(t->markers().at(1)->scenePos(), QPointF(300, 100));
        // The table follows at once.
        QCOMPARE(m_select->tableUpdates, 1);
        QCOMPARE(m_select->heldButton, 10000);
        QCOMPARE(m_select->items.size(), 1);

        // Dismissed: nothing changes, the button is still released.
        m_select->heldButton = Qt::RightButton;
        // No answer is queued this time, so the menu closes with nothing chosen. heldButton was
        // set again just above, which lets the last check see that this press changed it too.
        SceneEvents::press(m_select, on(t, 0), Qt::RightButton);
        QCOMPARE(labels(t), (QStringList{"a1", "a2"}));
        QCOMPARE(m_select->tableUpdates, 1);
        QCOMPARE(m_select->heldButton, 10000);
    }

    // A count item does not stay behind without markers. It must also leave selectedItems and
    // currentItem, or the scene would go on pointing at an item it no longer lists; the click
    // beforehand selects it, so that there is something to clear.
    void menuDeletesTheLastMarkerWithItsItem()
    {
        CountTool* t = addCount(1);
        SceneEvents::click(m_select, on(t, 0));
        QCOMPARE(m_select->selectedItems, (QList<SceneItemBase*>{t}));
        m_prompts->answer("Delete");
        SceneEvents::press(m_select, on(t, 0), Qt::RightButton);
        QVERIFY(m_select->items.isEmpty());
        QVERIFY(m_select->selectedItems.isEmpty());
        QVERIFY(!m_select->currentItem);
        QCOMPARE(m_select->tableUpdates, 1);
    }

    void menuNeverDeletesAnotherItemsGraphics()
    {
        // A line's label lies over the marker: only the marker may go.
        CountTool* t = addCount(2);
        auto* line = m_select->add(new LineMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::white), 1, m_select));
        // At 1 mm per pixel the 206 pixels drawn below read as 206 mm in the label.
        line->setCalibration("mm", 1);
        line->startDraw(QPointF(0, 100));
        line->draw(QPointF(206, 100)); // label at (103, 100), over marker 0
        line->endDraw(QPointF(206, 100));
        m_select->selectedItems.append(t); // the count item is the target
        m_prompts->answer("Delete");
        SceneEvents::press(m_select, on(t, 0), Qt::RightButton);
        QCOMPARE(labels(t), QStringList{"a1"});
        // scene() is null for a graphics item that is in no scene, so this shows that the label
        // was left where it was.
        QVERIFY(line->getLabel()->scene());
        QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 1: 206 mm"));
    }

    // ---- the measuring scene: placing markers, names, undo ----

    void firstClicks()
    {
        click(0, {100, 100});
        QCOMPARE(m_scene->items.size(), 1);
        auto* a = dynamic_cast<CountTool*>(m_scene->items.first());
        QVERIFY(a);
        QCOMPARE(a->getCategoryName(), QStringLiteral("a"));
        QCOMPARE(labels(a), QStringList{"a1"});
        QCOMPARE(a->markers().first()->brush().color(), QColor(Qt::red));
        QCOMPARE(a->markers().first()->scenePos(), QPointF(100, 100));
        // The colours have separate sources: the marker's brush follows the category, red for the
        // first and green for the third, while the item's pen keeps the yellow set in init().
        QCOMPARE(a->getPen().color(), QColor(Qt::yellow));
        QCOMPARE(a->getPen().capStyle(), Qt::SquareCap);
        QVERIFY(!a->isUndone());
        QCOMPARE(m_scene->currentItem, static_cast<SceneItemBase*>(a));
        QCOMPARE(tableRow(0), (QStringList{"a", "Objects", "1", "pcs"}));

        click(2, {200, 100});
        // Back to the first category after the third was used: the marker joins the existing item
        // as a2, although the newest item belongs to another category. The scene therefore still
        // has two items and the table two rows.
        click(0, {300, 100});
        QCOMPARE(m_scene->items.size(), 2);
        auto* c = dynamic_cast<CountTool*>(m_scene->items.at(1));
        QCOMPARE(c->getCategoryName(), QStringLiteral("c"));
        QCOMPARE(c->markers().first()->brush().color(), QColor(Qt::green));
        QCOMPARE(labels(a), (QStringList{"a1", "a2"}));
        QCOMPARE(m_host->table->rowCount(), 2);
        QCOMPARE(tableRow(1), (QStringList{"c", "Objects", "1", "pcs"}));
    }

    void names_data()
    {
        QTest::addColumn<QString>("group");      // the host's current settings group
        QTest::addColumn<QVariant>("stored");    // "Category/0" in that group
        QTest::addColumn<QVariant>("viewer");    // "Category/0" in "Corvane" for updateCategoryNames
        QTest::addColumn<QStringList>("placed");
        QTest::addColumn<QStringList>("renamed");
        QTest::addColumn<QString>("rowName");
        QTest::newRow("module name, then lower-cased") << "Capillaroscopy" << QVariant("Capillary") << QVariant("Capillary")
                                                       << QStringList{"C1", "C2"} << QStringList{"c1", "c2"} << "Capillary";
        QTest::newRow("the word Category counts as none") << "Corvane" << QVariant("Category") << QVariant("Category")
                                                          << QStringList{"a1", "a2"} << QStringList{"c1", "c2"} << "a";
        QTest::newRow("empty name in Corvane") << "Corvane" << QVariant() << QVariant("")
                                               << QStringList{"a1", "a2"} << QStringList{"1", "2"} << "a";
        QTest::newRow("missing in Corvane") << "Industry" << QVariant("Bubble") << QVariant()
                                            << QStringList{"B1", "B2"} << QStringList{"1", "2"} << "Bubble";
    }
    void names()
    {
        QFETCH(QString, group);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, viewer);
        QFETCH(QStringList, placed);
        QFETCH(QStringList, renamed);
        QFETCH(QString, rowName);
        m_host->settingsGroup = group;
        // Stored before the first click, because the name is looked up when the marker is placed.
        // The other name is written only after the first labels have been checked.
        if (stored.isValid())
            Common::setSetting(group, "Category/0", stored.toString());
        click(0, {100, 100});
        click(0, {200, 100});
        auto* t = static_cast<CountTool*>(m_scene->items.first());
        QCOMPARE(labels(t), placed);
        if (viewer.isValid())
            Common::setSetting("Corvane", "Category/0", viewer.toString());
        m_scene->updateCategoryNames();
        QCOMPARE(labels(t), renamed);
        // Renaming changes the labels only: the results keep the name the item got when its first
        // marker was placed.
        QCOMPARE(t->results().value(0).toolName, rowName);
    }

    // The line is item 0 and the count item, with its three markers, is item 1. Each undo hides
    // one marker, the newest first, and the item itself stays visible until its last marker is
    // hidden.
    void undoRedo()
    {
        m_data->mode = MeasurementType::Line;
        SceneEvents::drag(m_scene, {100, 500}, {300, 500});
        click(0, {100, 100});
        click(0, {200, 100});
        click(0, {300, 100});
        auto* t = static_cast<CountTool*>(m_scene->items.at(1));
        m_scene->undo();
        m_scene->undo();
        QCOMPARE(t->visibleMarkerCount(), 1);
        QVERIFY(t->isVisible());
        // The table counts the visible markers, so two undos take the row from 3 to 1.
        QCOMPARE(tableRow(1), (QStringList{"a", "Objects", "1", "pcs"}));
        m_scene->redo();
        QCOMPARE(t->visibleMarkerCount(), 2);
        m_scene->redo();
        QCOMPARE(t->visibleMarkerCount(), 3);
        QVERIFY(!t->isUndone());

        m_scene->undo();
        m_scene->undo();
        m_scene->undo();
        QVERIFY(!t->isVisible());
        // With its third marker hidden the count item loses its row, and the line's row is the
        // only one left.
        QCOMPARE(m_host->table->rowCount(), 1);
        m_scene->undo(); // reaches the line before it
        QVERIFY(!m_scene->items.first()->isVisible());
        m_scene->redo(); // the line comes back first
        QVERIFY(m_scene->items.first()->isVisible());
        QVERIFY(!t->isVisible());

        // A new click in the category drops the hidden markers and starts again.
        click(0, {400, 100});
        // The markers hidden by undo are gone for good, so numbering starts again at a1. The item
        // itself is used again, which is why the scene still has two items.
        QCOMPARE(labels(t), QStringList{"a1"});
        QCOMPARE(m_scene->items.size(), 2);
        QCOMPARE(tableRow(1), (QStringList{"a", "Objects", "1", "pcs"}));
    }

    // Placing a new item discards what had been undone, here the line, so one item is left after
    // the first click. The second marker can then be undone and must come back with a single redo,
    // with no step lost on the new item.
    void newItemDoesNotSwallowRedo()
    {
        m_data->mode = MeasurementType::Line;
        SceneEvents::drag(m_scene, {100, 500}, {300, 500});
        m_scene->undo();
        click(1, {100, 100}); // a new count item; the undone line goes
        QCOMPARE(m_scene->items.size(), 1);
        click(1, {200, 100});
        m_scene->undo();
        m_scene->redo(); // brings the marker back at once
        QCOMPARE(static_cast<CountTool*>(m_scene->items.first())->visibleMarkerCount(), 2);
    }
};

CORVANE_TEST_MAIN(TestCounting)
#include "tst_counting.moc"
