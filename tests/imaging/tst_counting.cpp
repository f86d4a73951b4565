/*
 * Tests the right-click menu of a count item through a select-only scene. Prompts are faked: a
 * test names the menu entry to choose, sends a right press on a marker, then checks the labels,
 * the item lists, the table refreshes and the held button. Fixtures are built afresh for each
 * test.
 */
#include "CountTool.h"
#include "FakeHost.h"
#include "FakePrompts.h"
#include "LineMeasurement.h"
#include "SceneEvents.h"
#include "SelectScene.h"
#include "SettingsSandbox.h"
#include "TestMain.h"

#include <QGraphicsSimpleTextItem>

namespace {
// Reads the marker texts in list order, so a comparison checks both numbering and order.
QStringList labels(const CountTool* t)
{
    QStringList l;
    for (QGraphicsSimpleTextItem* m : t->markers())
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

    // Each endDraw places one marker, 100 apart on y = 100: three markers stand at x = 100, 200
    // and 300.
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
    }
    // Reverse order of creation. The scene is a child of the host, so it goes first; deleting the
    // host first would delete it too, and the second delete would hit freed memory.
    void cleanup()
    {
        delete m_select;
        delete m_host;
        delete m_data;
        delete m_prompts;
        delete m_sandbox;
    }

    void menuDeletesAMarker()
    {
        CountTool* t = addCount(3);
        m_prompts->answer("Delete");
        SceneEvents::press(m_select, on(t, 1), Qt::RightButton, QPoint(40, 50));
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Delete"));
        // The middle one of a1, a2, a3 went and the last was renumbered: a2 now stands at x = 300.
        QCOMPARE(labels(t), (QStringList{"a1", "a2"}));
        QCOMPARE(t->markers().at(1)->scenePos(), QPointF(300, 100));
        // The table follows at once.
        QCOMPARE(m_select->tableUpdates, 1);
        // The press set heldButton to the right button; once the menu is done it must read 10000.
        QCOMPARE(m_select->heldButton, 10000);
        QCOMPARE(m_select->items.size(), 1);

        // Dismissed: nothing changes, the button is still released.
        m_select->heldButton = Qt::RightButton;
        SceneEvents::press(m_select, on(t, 0), Qt::RightButton);
        QCOMPARE(labels(t), (QStringList{"a1", "a2"}));
        QCOMPARE(m_select->tableUpdates, 1);
        QCOMPARE(m_select->heldButton, 10000);
    }

    void menuDeletesTheLastMarkerWithItsItem()
    {
        CountTool* t = addCount(1);
        // The click selects the item first, so the test also shows that deletion leaves no pointer
        // to it in the selection.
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
        line->setCalibration("mm", 1);
        line->startDraw(QPointF(0, 100));
        line->draw(QPointF(206, 100)); // label at (103, 100), over marker 0
        line->endDraw(QPointF(206, 100));
        m_select->selectedItems.append(t); // the count item is the target
        m_prompts->answer("Delete");
        SceneEvents::press(m_select, on(t, 0), Qt::RightButton);
        // Marker 0 went, and the one left took its number.
        QCOMPARE(labels(t), QStringList{"a1"});
        QVERIFY(line->getLabel()->scene());
        QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 1: 206 mm"));
    }
};

CORVANE_TEST_MAIN(TestCounting)
#include "tst_counting.moc"
