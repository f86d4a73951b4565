/*
 * Checks how a count item places numbered markers, hides and restores them through undo and redo,
 * relabels them and lets one be dragged. Each test gets a fresh scene from init(), builds its item
 * in that scene through tool(), and leaves deletion to cleanup(). Clicks are simulated by calling
 * endDraw() directly with a point. Expectations are mostly written as label lists: labels() reads
 * the markers the item still holds, visibleLabels() those not hidden, and the gap between the two
 * shows what undo has hidden but not yet dropped.
 */
#include "imaging/items/CountTool.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/TestMain.h"

#include <QGraphicsScene>

namespace {
QStringList labels(const CountTool* t)
{
    QStringList l;
    for (SceneTextItem* m : t->markers())
        l << m->text();
    return l;
}

// Visibility is asked relative to the item, because a marker under a hidden parent would otherwise
// report itself hidden whatever its own state. That matters once undo has hidden the item too.
QStringList visibleLabels(const CountTool* t)
{
    QStringList l;
    for (SceneTextItem* m : t->markers()) {
        if (m->isVisibleTo(t))
            l << m->text();
    }
    return l;
}
}

class TestCountTool : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;

    CountTool* tool(const QString& name = "a", int category = 0, int markers = 0)
    {
        auto* t = new CountTool(QPen(Qt::yellow), QFont(), name, category, m_scene);
        // Marker i lands at (100 * i, 50), so three markers stand at x = 0, 100 and 200, far
        // enough apart for a press to hit just one.
        for (int i = 0; i < markers; ++i)
            t->endDraw(QPointF(100 * i, 50));
        return t;
    }

private slots:
    void init() { m_scene = new QGraphicsScene(0, 0, 1000, 1000); }
    void cleanup() { delete m_scene; }

    void brushes()
    {
        const QList<QColor> colours{Qt::red, Qt::blue, Qt::green, QColor(170, 0, 0), Qt::magenta, Qt::cyan};
        QCOMPARE(categoryBrushes().size(), 6);
        // A category number is an index into this list, so the order is part of the contract:
        // category 2 must stay green for markersAndRow().
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(categoryBrushes().at(c).color(), colours.at(c));
            QCOMPARE(categoryBrushes().at(c).style(), Qt::SolidPattern);
        }
    }

    void markersAndRow()
    {
        CountTool* t = tool("Capillary", 2);
        QCOMPARE(t->getKind(), int(ItemKind::Count));
        QCOMPARE(t->category(), 2);
        t->endDraw(QPointF(10, 20));
        // A new item is not undone once its first marker stands.
        QVERIFY(!t->isUndone());
        t->endDraw(QPointF(30, 40));
        // The label is the first character of the name, case kept, followed by a number counted
        // from 1.
        QCOMPARE(labels(t), (QStringList{"C1", "C2"}));
        QCOMPARE(t->markers().at(1)->pos(), QPointF(30, 40));
        QCOMPARE(t->markers().at(0)->brush().color(), QColor(Qt::green));
        QCOMPARE(t->results(), (QList<MeasurementResult>{{"Capillary", "Objects", 2, "pcs"}}));

        // The category colour stays; the pen follows the base behaviour.
        t->setTextBrush(QBrush(Qt::black));
        QCOMPARE(t->markers().at(0)->brush().color(), QColor(Qt::green));
        t->setItemColor(QPen(Qt::white));
        QCOMPARE(t->getPen().color(), QColor(Qt::white));
        QCOMPARE(t->markers().at(1)->brush().color(), QColor(Qt::green));
        // Highlighting also has to reach markers placed afterwards, so the third one starts out
        // with the dense pattern.
        t->highlight();
        t->endDraw(QPointF(50, 50));
        QCOMPARE(t->markers().at(2)->brush().style(), Qt::Dense4Pattern);
    }

    void undoRedo()
    {
        CountTool* t = tool("a", 0, 3);
        // Undo works marker by marker from the newest back. Two calls on three markers leave a1,
        // and the item counts as undone while at least one marker is hidden, though it is itself
        // still visible.
        t->undo();
        t->undo();
        QCOMPARE(visibleLabels(t), QStringList{"a1"});
        QVERIFY(t->isVisible());
        QVERIFY(t->isUndone());
        // The reported count follows the visible markers, 1 here, not the three still held.
        QCOMPARE(t->results().value(0).value, 1.0);
        t->redo();
        QCOMPARE(visibleLabels(t), (QStringList{"a1", "a2"}));
        QVERIFY(t->isUndone());
        t->redo();
        QCOMPARE(visibleLabels(t), (QStringList{"a1", "a2", "a3"}));
        QVERIFY(!t->isUndone());

        // The third call hides the last marker and with it the whole item; the count drops to 0
        // while the item stays finished.
        t->undo();
        t->undo();
        t->undo();
        QVERIFY(!t->isVisible());
        QVERIFY(t->isUndone());
        QVERIFY(t->isFinished());
        QCOMPARE(t->results().value(0).value, 0.0);
        t->undo(); // nothing left to hide
        QCOMPARE(visibleLabels(t), QStringList());
        // A new click drops the hidden markers and starts again.
        t->endDraw(QPointF(5, 5));
        QCOMPARE(labels(t), QStringList{"a1"});
        QVERIFY(t->isVisible());
        QVERIFY(!t->isUndone());
    }

    void clearInternalsUndos()
    {
        CountTool* t = tool("a", 0, 3);
        // One of three markers is hidden, then dropped for good. Numbering resumes from the two
        // that are left, so the next click gives a3 again.
        t->undo();
        t->clearInternalsUndos();
        QCOMPARE(labels(t), (QStringList{"a1", "a2"}));
        QVERIFY(!t->isUndone());
        t->endDraw(QPointF());
        QCOMPARE(labels(t), (QStringList{"a1", "a2", "a3"}));
        t->undo();
        t->undo();
        t->undo();
        t->clearInternalsUndos();
        QVERIFY(t->markers().isEmpty());
        // An item left with no markers at all still reports itself undone, unlike the case above
        // where two visible ones remained.
        QVERIFY(t->isUndone());
    }

    void renumberAfter()
    {
        CountTool* t = tool("a", 0, 3);
        SceneTextItem* second = t->markers().at(1);
        // The answer is false while other markers exist and true for a lone marker, as with the
        // single item below.
        QVERIFY(!t->renumberAfter(second));
        // Removing the middle marker closes the gap: the former a3 now reads a2.
        t->deleteMarker(second);
        QCOMPARE(labels(t), (QStringList{"a1", "a2"}));
        QCOMPARE(t->results().value(0).value, 2.0);

        CountTool* single = tool("b", 1, 1);
        QVERIFY(single->renumberAfter(single->markers().first()));
    }

    void setLetter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("newLetter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lower-cased name") << "Capillary" << "c" << QStringList{"c1", "c2"};
        QTest::newRow("empty letter") << "a" << "" << QStringList{"1", "2"};
        // From bare numbers back to a letter: the numbers must survive.
        QTest::newRow("from empty") << "" << "b" << QStringList{"b1", "b2"};
    }
    void setLetter()
    {
        QFETCH(QString, name);
        QFETCH(QString, newLetter);
        QFETCH(QStringList, expected);
        CountTool* t = tool(name, 0, 2);
        // Just the prefix of the labels changes. The category name, which also heads the results
        // row, must stay as it was.
        t->setLetter(newLetter);
        QCOMPARE(labels(t), expected);
        QCOMPARE(t->getCategoryName(), name);
        t->endDraw(QPointF());
        // Later clicks use the new prefix and carry on the count; with an empty prefix the third
        // label is plain "3".
        QCOMPARE(labels(t).last(), newLetter + "3");
    }

    void dragMarker()
    {
        CountTool* t = tool("a", 0, 2); // markers at (0, 50) and (100, 50)
        t->selectPress(QPointF(102, 52));
        QCOMPARE(t->getGrabbedMarker(), t->markers().at(1));
        // The press was 2 off the marker in x and y. The marker moves by the mouse difference (10,
        // 20), from (100, 50) to (110, 70), and does not jump to the cursor.
        t->selectMove(QPointF(112, 72));
        QCOMPARE(t->markers().at(1)->pos(), QPointF(110, 70));
        QCOMPARE(t->markers().at(0)->pos(), QPointF(0, 50));
        t->selectPress(QPointF(500, 500));
        QVERIFY(!t->getGrabbedMarker());
        t->selectMove(QPointF(600, 600)); // nothing grabbed, nothing moves
        QCOMPARE(t->markers().at(1)->pos(), QPointF(110, 70));
        t->selectPress(QPointF(2, 52));
        // Deleting the grabbed marker must also clear the grab, or the next move would use a
        // pointer to a removed marker.
        t->deleteMarker(t->markers().at(0));
        QVERIFY(!t->getGrabbedMarker());
    }
};

CORVANE_TEST_MAIN(TestCountTool)
#include "tst_counttool.moc"
