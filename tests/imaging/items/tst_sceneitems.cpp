#include "imaging/items/SceneLineItem.h"
#include "imaging/items/SceneTextItem.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/support/TestMain.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {
// The scene's pixels over `area`, as a whole render draws them.
QImage rendered(QGraphicsScene& scene, const QRectF& area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}
}

// The lines and texts of the items drawn over an image keep what they work out between
// paints; what they draw and the bounds they give must stay Qt's own.
class TestSceneItems : public QObject
{
    Q_OBJECT

private slots:
    void lineBoundsFollowLineAndPen()
    {
        SceneLineItem line(10, 10, 200, 80);
        QGraphicsLineItem plain(10, 10, 200, 80);
        QCOMPARE(line.boundingRect(), plain.boundingRect());
        for (QGraphicsLineItem* item : {static_cast<QGraphicsLineItem*>(&line), &plain}) {
            item->setPen(QPen(Qt::red, 7, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        }
        QCOMPARE(line.boundingRect(), plain.boundingRect());
        line.setLine(-40, 300, 20, 310);
        plain.setLine(-40, 300, 20, 310);
        QCOMPARE(line.boundingRect(), plain.boundingRect());
    }

    void textPaintsAsQtDoes_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<QPen>("pen");
        const QBrush solid(QColor(80, 0, 200));
        QTest::newRow("one line, then another text") << "Distance 1: 446 µm" << "Distance 12: 3.05 mm" << solid << QPen(Qt::NoPen);
        QTest::newRow("two lines") << "Angle 3\n45.2 °" << "Angle 3\n46 °" << solid << QPen(Qt::NoPen);
        QTest::newRow("none, then a text") << "" << "Area 2: 17 mm²" << solid << QPen(Qt::NoPen);
        QTest::newRow("a text, then none") << "a1" << "" << solid << QPen(Qt::NoPen);
        QTest::newRow("highlighted") << "Distance 4: 1 mm" << "Distance 4: 12 mm" << QBrush(Qt::yellow, Qt::Dense4Pattern)
                                     << QPen(Qt::NoPen);
        QTest::newRow("outlined") << "b7" << "b17" << solid << QPen(Qt::red, 1.5);
    }
    void textPaintsAsQtDoes()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QBrush, brush);
        QFETCH(QPen, pen);
        QGraphicsScene ours, qts;
        auto* text = new SceneTextItem(first);
        auto* plain = new QGraphicsSimpleTextItem(first);
        ours.addItem(text);
        qts.addItem(plain);
        QFont font("DejaVu Sans", 14);
        const QRectF area(-4, -4, 300, 80);
        auto compare = [&] {
            // No text has bounds without area, as Qt's item, but not null ones (see NoArea).
            if (plain->boundingRect().isNull())
                QCOMPARE(text->boundingRect(), QRectF(0, 0, 0, SceneTextItem::NoArea));
            else
                QCOMPARE(text->boundingRect(), plain->boundingRect());
            QCOMPARE(text->shape(), plain->shape());
            QCOMPARE(text->contains(QPointF(3, 3)), plain->contains(QPointF(3, 3)));
            QCOMPARE(rendered(ours, area), rendered(qts, area));
        };
        compare();
        text->setFont(font);
        plain->setFont(font);
        text->setBrush(brush);
        plain->setBrush(brush);
        text->setPen(pen);
        plain->setPen(pen);
        compare();
        // A changed text and font are laid out anew.
        text->setText(then);
        plain->setText(then);
        compare();
        font.setPointSize(18);
        text->setFont(font);
        plain->setFont(font);
        compare();
    }

    // Lines drawn by dragging through a shown view: what the view shows after its partial
    // repaints is what a whole repaint shows.
    // The groups of the items have no bounds of their own; filed all in the scene's index at
    // one spot, every look-up there walked through all of them. They are hit nowhere still.
    void groupsWithoutBoundsAreFiledApart()
    {
        LinesScene f(0, QSize(2000, 2000));
        addRandomLines(f.scene, f.data, 400, QRectF(1200, 1200, 700, 700));
        QCOMPARE(f.scene.items.size(), 400);
        for (const QPointF spot : {QPointF(0, 0), QPointF(300, 200), QPointF(700, 900)}) {
            const QList<QGraphicsItem*> there
                = f.scene.QGraphicsScene::items(QRectF(spot, QSizeF(8, 8)), Qt::IntersectsItemBoundingRect);
            QVERIFY2(there.size() < 20, qPrintable(QString::number(there.size())));
        }
        SceneItemBase* item = f.scene.items.first();
        QVERIFY(item->boundingRect().isEmpty());
        QVERIFY(item->shape().isEmpty());
        QVERIFY(!item->contains(item->boundingRect().topLeft()));
        const QRectF lines = item->mapRectToScene(item->childrenBoundingRect());
        for (QGraphicsItem* hit : f.scene.QGraphicsScene::items(lines.center()))
            QVERIFY(hit != item);
    }

    void partialRepaintsShowWhatAWholeRepaintShows()
    {
        LinesScene f(300, QSize(1200, 900));
        GraphicsView view(&f.scene);
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWindow* window = view.windowHandle();
        QWidget* viewport = view.viewport();
        for (int n = 0; n < 3; ++n) {
            const QPoint from = viewport->mapTo(&view, QPoint(100 + n * 40, 150 + n * 90));
            const QPoint to = viewport->mapTo(&view, QPoint(600 - n * 30, 200 + n * 70));
            f.data.mode = MeasurementType::Line;
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 10; ++i) {
                QTest::mouseMove(window, from + (to - from) * i / 10);
                QCoreApplication::processEvents();
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            QCoreApplication::processEvents();
        }
        QCOMPARE(f.scene.items.size(), 303);
        // What the window holds, not a fresh rendering of the widget.
        auto onScreen = [&] {
            const QPoint at = viewport->mapTo(&view, QPoint(0, 0));
            return window->screen()->grabWindow(view.winId(), at.x(), at.y(), viewport->width(), viewport->height())
                .toImage();
        };
        const QImage shown = onScreen();
        viewport->repaint();
        QCOMPARE(shown, onScreen());
    }
};

CORVANE_TEST_MAIN(TestSceneItems)
#include "tst_sceneitems.moc"
