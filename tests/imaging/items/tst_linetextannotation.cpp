/*
 * Checks the annotation made of a line and a text: the question asked when drawing ends, the
 * placement of the text, the separate dragging of its parts, and undo. FakePrompts stands in for
 * the dialog, so its answer must be queued before endDraw() asks for it. The stack scene owns the
 * item and deletes it at the end of each test.
 */
#include "imaging/items/LineTextAnnotation.h"
#include "imaging/items/SceneTextItem.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>

class TestLineTextAnnotation : public QObject
{
    Q_OBJECT

private slots:
    // An accepted empty string and a cancel both leave the text empty; what tells them apart is
    // whether the QVariant is valid. Just the cancel, an invalid one, leaves the item unfinished.
    void textBox_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("text");
        QTest::newRow("note") << QVariant(QStringLiteral("note")) << true << "note";
        QTest::newRow("accepted empty") << QVariant(QString("")) << true << "";
        QTest::newRow("cancel") << QVariant() << false << "";
    }
    void textBox()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, finished);
        QFETCH(QString, text);
        FakePrompts prompts;
        prompts.answer(answer);
        QGraphicsScene scene;
        auto* a = new LineTextAnnotation(QPen(Qt::red), QFont(), QBrush(Qt::black), &scene);

        // A click without a drag.
        a->startDraw({50, 50});
        a->endDraw({50, 50});
        QCOMPARE(prompts.count("getText"), 1);
        QCOMPARE(prompts.last("getText")->title, QStringLiteral("Annotation text"));
        QCOMPARE(prompts.last("getText")->text, QStringLiteral("Enter annotation text: "));
        // A click gives a line of no length, so its end is pushed out by (10, 10) to keep it
        // visible and grabbable.
        QCOMPARE(a->getLine()->line(), QLineF(50, 50, 60, 60));
        // The text sits (10, 10) from the release point, not from the adjusted line end: (50, 50)
        // gives (60, 60) here, and (200, 100) gives (210, 110) in dragsAndUndo().
        QCOMPARE(a->getTextItem()->pos(), QPointF(60, 60));
        QCOMPARE(a->getTextItem()->text(), text);
        QCOMPARE(a->isFinished(), finished);
        QVERIFY(a->results().isEmpty());
        QCOMPARE(a->getName(), QStringLiteral("Untitled"));
        QCOMPARE(a->getKind(), 16);

        // Dragging the line end leaves the text where it was.
        a->selectPress({61, 59});
        QCOMPARE(a->getGrabMode(), 3);
        a->selectMove({120, 80});
        QCOMPARE(a->getLine()->line(), QLineF(50, 50, 120, 80));
        QCOMPARE(a->getTextItem()->pos(), QPointF(60, 60));
    }

    void dragsAndUndo()
    {
        FakePrompts prompts;
        prompts.answer(QStringLiteral("a longer note"));
        QGraphicsScene scene;
        auto* a = new LineTextAnnotation(QPen(Qt::red), QFont(), QBrush(Qt::black), &scene);
        a->startDraw({100, 100});
        a->draw({150, 120});
        // Later points replace earlier ones, so the detour through (150, 120) leaves no trace in
        // the final line.
        a->draw({200, 100});
        a->endDraw({200, 100});
        QCOMPARE(a->getLine()->line(), QLineF(100, 100, 200, 100));
        QCOMPARE(a->getTextItem()->pos(), QPointF(210, 110));

        // Text drag.
        const QPointF onText = a->getTextItem()->mapRectToScene(a->getTextItem()->boundingRect()).center();
        a->selectPress(onText);
        QCOMPARE(a->getGrabMode(), 1);
        // The text moves by the mouse difference, (210, 110) plus (5, 7), and the line must not
        // follow.
        a->selectMove(onText + QPointF(5, 7));
        QCOMPARE(a->getTextItem()->pos(), QPointF(215, 117));
        QCOMPARE(a->getLine()->line(), QLineF(100, 100, 200, 100));

        // Start drag.
        a->selectPress({95, 95});
        QCOMPARE(a->getGrabMode(), 2);
        a->selectMove({90, 90});
        QCOMPARE(a->getLine()->line(), QLineF(90, 90, 200, 100));

        // Whole item.
        a->selectPress({150, 95});
        QCOMPARE(a->getGrabMode(), 4);
        a->selectMove({160, 115});
        // The whole item shifts by the mouse difference, (160 - 150, 115 - 95).
        QCOMPARE(a->pos(), QPointF(10, 20));

        a->undo();
        QVERIFY(a->isUndone());
        QVERIFY(!a->isVisible());
        a->redo();
        QVERIFY(!a->isUndone());
        QVERIFY(a->isVisible());
    }
};

CORVANE_TEST_MAIN(TestLineTextAnnotation)
#include "tst_linetextannotation.moc"
