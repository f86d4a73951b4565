/*
 * Drives a measurement scene with simulated mouse events and checks selection, menus, deletion,
 * styling, the overlay drawing and the clean-up of tools. The fixture builds a data record, a host
 * and a scene that share it, plus scripted prompts; a test queues an answer first, sends the event
 * that may open a menu, then reads back what was asked and what the scene now holds. The grid,
 * crosshair and circle are checked twice over: as plain geometry without a scene, and as pixels of
 * a rendered image. Scene and data fields are set or read directly where a test needs a state that
 * events would not give quickly.
 */
#include "imaging/items/Calibrate.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/LineTextAnnotation.h"
#include "imaging/items/RectangleTool.h"
#include "imaging/items/RulerTool.h"
#include "imaging/items/SceneTextItem.h"
#include "imaging/scene/OverlayGeometry.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/imaging/support/SelectScene.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QSlider>

// Qt Test calls init and cleanup around each test function and around each row of its _data
// function, so no selection, queued answer or overlay setting carries over from one case to the
// next.
class TestGraphicsScene : public QObject
{
    Q_OBJECT
    measureData* m_data = nullptr;
    FakeHost* m_host = nullptr;
    SelectScene* m_scene = nullptr;
    // An answer has to be queued before the event that opens the prompt, because the event does
    // not return until the prompt has been dealt with. An invalid QVariant plays the user who
    // dismisses the menu.
    FakePrompts* m_prompts = nullptr;

    // Draws a finished line the way a user would: start, move, end. With 0.01 mm per pixel, the
    // 200 pixel lines used below read 2 mm, which the label check in deleteRenumbers relies on.
    // The number passed in becomes part of the name, as in "Distance 2".
    LineMeasurement* addLine(int number, QPointF from, QPointF to)
    {
        auto* line = m_scene->add(new LineMeasurement(QPen(Qt::red, 1), QFont(), QBrush(Qt::white), number, m_scene));
        line->setCalibration("mm", 0.01);
        line->startDraw(from);
        line->draw(to);
        line->endDraw(to);
        return line;
    }

private slots:
    // The order matters: the host is built on the data, and the scene on both. The calibration of
    // 0.01 is also what the rectangle label is computed with in toolsAndClearAll.
    void init()
    {
        m_data = new measureData;
        m_data->overlayColor = Qt::yellow;
        m_data->penWidth = 1;
        m_data->unit = "mm";
        m_data->calibration = 0.01;
        m_data->textBrush = QBrush(Qt::white);
        m_host = new FakeHost(m_data);
        m_scene = new SelectScene(m_host, m_data);
        m_prompts = new FakePrompts;
    }
    // The scene is deleted before the host and the data it was given, the reverse of init, so it
    // never outlives what it points to.
    void cleanup()
    {
        delete m_prompts;
        delete m_scene;
        delete m_host;
        delete m_data;
    }

    void hostIsTheParent()
    {
        // QCOMPARE needs both sides to have the same type, hence the cast to the interface pointer
        // that host() returns.
        QCOMPARE(m_scene->host(), static_cast<MeasurementHost*>(m_host));
        SelectScene orphan(nullptr, m_data);
        QVERIFY(!orphan.host());
        // Without a host the live caption is simply left out.
        orphan.setLiveMode();
        QImage image(100, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        orphan.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    }

    // A press on empty picture behaves differently per button: the right one keeps the selection,
    // the left one clears it together with the highlight.
    void bareClicks()
    {
        LineMeasurement* line = addLine(1, {100, 100}, {300, 100});
        SceneEvents::click(m_scene, {150, 100});
        QCOMPARE(m_scene->selectedItems, (QList<SceneItemBase*>{ line }));

        // Right click on the bare picture: no menu, nothing changes.
        SceneEvents::press(m_scene, {600, 600}, Qt::RightButton);
        QCOMPARE(m_prompts->count("menu"), 0);
        QCOMPARE(m_scene->selectedItems.size(), 1);
        // Only a press was sent, so the scene still records the right button as held. After the
        // full left click further down the field reads 10000 again.
        QCOMPARE(m_scene->heldButton, int(Qt::RightButton));

        // Left click there: the selection goes.
        SceneEvents::click(m_scene, {600, 600});
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!line->isHighlighted());
        QCOMPARE(m_scene->heldButton, 10000);
        QVERIFY(!m_scene->currentItem);
    }

    void lineAndOwnLabelSelectDirectly()
    {
        // The line runs from x = 100 to x = 300, so its middle is x = 200 and the press at 202
        // hits both the line and its label. As the two belong to one owner there is nothing to
        // choose between, and no menu may open.
        LineMeasurement* line = addLine(1, {100, 100}, {300, 100});
        // The label's top-left corner sits on the line's middle: both are candidates.
        SceneEvents::press(m_scene, {202, 100});
        QCOMPARE(m_prompts->count("menu"), 0);
        QCOMPARE(m_scene->currentItem, static_cast<SceneItemBase*>(line));
        QVERIFY(line->isHighlighted());
        QCOMPARE(line->getGrabMode(), 1);
    }

    void selectMenu_data()
    {
        QTest::addColumn<QVariant>("choice");
        QTest::newRow("pick the second entry") << QVariant(1);
        QTest::newRow("dismiss") << QVariant();
    }
    // Two diagonals cross at (200, 200), so a press there has two different owners as candidates
    // and must ask. Answer 1 is an index into the entries and picks the second, "Distance 1"; a
    // dismissed menu falls back to the topmost line.
    void selectMenu()
    {
        QFETCH(QVariant, choice);
        LineMeasurement* one = addLine(1, {100, 100}, {300, 300});
        LineMeasurement* two = addLine(2, {100, 300}, {300, 100});
        // The answer is queued ahead of a press that asks nothing, so it is still waiting when the
        // menu opens at the crossing.
        m_prompts->answer(choice);
        SceneEvents::press(m_scene, {150, 150});   // only one line there
        QCOMPARE(m_prompts->count("menu"), 0);
        SceneEvents::release(m_scene, {150, 150});
        // Clears the selection first. Otherwise line one would already be selected, and a press on
        // a selected owner skips the menu.
        SceneEvents::click(m_scene, {600, 600});

        SceneEvents::press(m_scene, {200, 200}, Qt::LeftButton, QPoint(700, 500));
        QCOMPARE(m_prompts->count("menu"), 1);
        // The later item lies on top: candidates and entries start with it.
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Select: Distance 2|Select: Distance 1"));
        if (choice.isValid()) {
            QCOMPARE(m_scene->selectedItems, (QList<SceneItemBase*>{ one }));
            QVERIFY(one->isHighlighted());
            // Picking from the menu selects the line but ends the press: no current item and no
            // held button, so later mouse moves have nothing to drag. Dismissing it leaves the
            // press running on the top line instead.
            QVERIFY(!m_scene->currentItem);
            QCOMPARE(m_scene->heldButton, 10000);
        } else {
            QCOMPARE(m_scene->selectedItems, (QList<SceneItemBase*>{ two }));
            QCOMPARE(m_scene->currentItem, static_cast<SceneItemBase*>(two));
            QVERIFY(two->isHighlighted());
            QVERIFY(!one->isHighlighted());
        }

        // A press on an already selected owner makes it current without a menu.
        SceneEvents::press(m_scene, {200, 200});
        QCOMPARE(m_prompts->count("menu"), 1);
        QVERIFY(m_scene->currentItem);
    }

    // Deleting a measurement closes the gap in the numbering of those after it. Three lines and a
    // note make four items; removing the second line leaves three, and the old third becomes
    // "Distance 2" in both its name and its label.
    void deleteRenumbers()
    {
        addLine(1, {100, 100}, {300, 100});
        LineMeasurement* two = addLine(2, {100, 200}, {300, 200});
        LineMeasurement* three = addLine(3, {100, 300}, {300, 300});
        auto* note = m_scene->add(new LineTextAnnotation(QPen(Qt::red), QFont(), QBrush(Qt::white), m_scene));
        note->startDraw({500, 500});
        note->draw({600, 500});
        // endDraw asks for the annotation text, so the answer must be queued between the last draw
        // and endDraw.
        m_prompts->answer("a note");
        note->endDraw({600, 500});

        // x = 120 lies on the line but well away from its middle at x = 200, where the label sits.
        SceneEvents::click(m_scene, {120, 200});   // select the second
        QCOMPARE(m_scene->currentItem, static_cast<SceneItemBase*>(two));
        m_prompts->answer("Delete");
        SceneEvents::press(m_scene, {120, 200}, Qt::RightButton, QPoint(10, 20));
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Delete"));
        QCOMPARE(m_scene->items.size(), 3);
        QVERIFY(!m_scene->items.contains(two));
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->currentItem);
        QCOMPARE(three->getName(), QStringLiteral("Distance 2"));
        // The length part stays as it was, 200 pixels x 0.01 = 2 mm; the number in front is what
        // changes.
        QCOMPARE(three->getLabel()->text(), QStringLiteral("Distance 2: 2 mm"));
        QCOMPARE(m_scene->tableUpdates, 1);
        QCOMPARE(m_scene->heldButton, 10000);

        // An annotation is deleted the same way.
        m_prompts->answer("Delete");
        // The note was not selected beforehand: the right press alone finds it at the middle of
        // its line and offers the deletion.
        SceneEvents::press(m_scene, {550, 500}, Qt::RightButton);
        QCOMPARE(m_scene->items.size(), 2);
        QCOMPARE(m_scene->tableUpdates, 2);
    }

    // An empty menu text means that no menu may open for that kind. Kind 2 has no branch of its
    // own in the test and takes the final else, a plain distance line.
    void rightClickKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<QString>("menu");
        QTest::newRow("calibration line") << 1 << QVariant() << "";
        QTest::newRow("rectangle") << 13 << QVariant() << "";
        QTest::newRow("ruler, rotate") << 17 << QVariant("Rotate") << "Rotate";
        QTest::newRow("ruler, dismissed") << 17 << QVariant() << "Rotate";
        QTest::newRow("distance, dismissed") << 2 << QVariant() << "Delete";
    }
    void rightClickKinds()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, choice);
        QFETCH(QString, menu);
        QPointF at;
        if (kind == 1) {
            auto* cal = new Calibrate(QPen(Qt::red), QFont(), QBrush(Qt::white), 1, m_scene);
            cal->setLine({100, 400}, {900, 400});
            at = QPointF(300, 400);
        } else if (kind == 13) {
            m_scene->createRectangle(100, 100, 600, 350);
            // A point on the rectangle's left edge, x = 100, between its top and bottom.
            at = QPointF(100, 200);
        } else if (kind == 17) {
            m_scene->createRuler();
            QGraphicsLineItem* tick = nullptr;
            // The ruler has children of several possible types. The cast gives null for anything
            // but a line item, so the loop goes on to the first line it finds, and the press is
            // aimed at that.
            for (QGraphicsItem* child : m_scene->rulerTool->childItems())
                if ((tick = qgraphicsitem_cast<QGraphicsLineItem*>(child)))
                    break;
            // The line is stored in the item's own coordinates, while the press needs scene
            // coordinates.
            at = tick->mapToScene(tick->line().center());
        } else {
            addLine(1, {100, 100}, {300, 100});
            at = QPointF(120, 100);
        }
        m_prompts->answer(choice);
        SceneEvents::press(m_scene, at, Qt::RightButton, QPoint(33, 44));
        QCOMPARE(m_prompts->count("menu"), menu.isEmpty() ? 0 : 1);
        if (!menu.isEmpty())
            QCOMPARE(m_prompts->last("menu")->text, menu);
        // On an item the right button is forgotten at once, menu or not, unlike on the bare
        // picture in bareClicks, where it stays recorded.
        QCOMPARE(m_scene->heldButton, 10000);
        if (kind == 17) {
            // The slider appears only when "Rotate" was picked, and at the screen position handed
            // to the press, (33, 44).
            QCOMPARE(m_scene->rulerTool->getSlider()->isVisible(), choice.isValid());
            if (choice.isValid())
                QCOMPARE(m_scene->rulerTool->getSlider()->pos(), QPoint(33, 44));
        }
        QCOMPARE(m_scene->tableUpdates, 0);
    }

    // Lines fall half a step either side of the picture's centre. With 50 on a width of 1000 they
    // are at 475 and 525, and steps of 50 to the left reach 25 and -25. With 30 on a height of 800
    // they are at 385 and 415, leading down to 25 and -5.
    void gridGeometry_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("grid");
        QTest::addColumn<QRectF>("exposed");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("ys");
        QTest::newRow("50 on 1000x800, first cells")
            << QSize(1000, 800) << 50.0 << QRectF(0, 0, 120, 60) << QList<double>{ -25, 25, 75 }
            << QList<double>{ -25, 25 };
        QTest::newRow("30 on 1000x800") << QSize(1000, 800) << 30.0 << QRectF(0, 0, 50, 40)
                                       << QList<double>{ 5, 35 } << QList<double>{ -5, 25 };
        // The step must not be cut to 40: -0.25 + 40.5 = 40.25. The next line, at 80.75, is past
        // the exposed width of 80 and is left out.
        QTest::newRow("fraction kept in the step") << QSize(200, 200) << 40.5 << QRectF(0, 0, 80, 10)
                                                   << QList<double>{ -0.25, 40.25 } << QList<double>{ -0.25 };
        QTest::newRow("below one pixel") << QSize(1000, 800) << 0.5 << QRectF(0, 0, 1000, 800)
                                         << QList<double>{} << QList<double>{};
        // Every ordered comparison with NaN is false, so a check such as grid < 1 would let it
        // through. It needs a row of its own.
        QTest::newRow("not a number") << QSize(1000, 800) << qQNaN() << QRectF(0, 0, 1000, 800)
                                      << QList<double>{} << QList<double>{};
    }
    void gridGeometry()
    {
        QFETCH(QSize, picture);
        QFETCH(double, grid);
        QFETCH(QRectF, exposed);
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, ys);
        OverlayGeometry::LineBuffer lines;
        OverlayGeometry::gridLines(picture.width(), picture.height(), grid, exposed, lines);
        QList<double> gotX, gotY;
        for (const QLineF& l : lines) {
            // Equal x values mark a vertical line. Each line must span exactly the exposed
            // rectangle, not the whole picture, which keeps a partial repaint cheap.
            if (l.x1() == l.x2()) {
                gotX << l.x1();
                QCOMPARE(l.y1(), exposed.top());
                QCOMPARE(l.y2(), exposed.bottom());
            } else {
                gotY << l.y1();
                QCOMPARE(l.x1(), exposed.left());
                QCOMPARE(l.x2(), exposed.right());
            }
        }
        QCOMPARE(gotX, xs);
        QCOMPARE(gotY, ys);
    }

    void fullGridCentresThePicture()
    {
        OverlayGeometry::LineBuffer lines;
        OverlayGeometry::gridLines(1000, 800, 50, QRectF(0, 0, 1000, 800), lines);
        // Vertical lines run from -25 to 975 in steps of 50, which makes 21; horizontal ones from
        // -25 to 775, which makes 17. The verticals come first in the buffer, so index 20 is the
        // last of them.
        QCOMPARE(lines.size(), 21 + 17);
        QCOMPARE(lines.at(20).x1(), 975.0);
        QCOMPARE(lines.last().y1(), 775.0);
    }

    void crosshairAndCircle()
    {
        OverlayGeometry::LineBuffer lines;
        OverlayGeometry::crosshairLines(1001, 600, lines);
        QCOMPARE(lines.size(), 2);
        // Integer arithmetic: the centre is 1001 / 2 = 500 and each arm is 1001 / 3 = 333 long,
        // giving 167 to 833. Vertically 600 gives centre 300 and arms of 200, so 100 to 500.
        QCOMPARE(lines.at(0), QLineF(167, 300, 833, 300));
        QCOMPARE(lines.at(1), QLineF(500, 100, 500, 500));
        QCOMPARE(OverlayGeometry::circleSquare(1001, 600), QRect(300, 100, 400, 400));
        // The side stays 400 even when the picture is smaller, so the corner can be negative. The
        // values match (extent - 400) / 2 in integers: (1001 - 400) / 2 = 300, and (301 - 400) / 2
        // = -49, since division truncates towards zero.
        QCOMPARE(OverlayGeometry::circleSquare(301, 301), QRect(-49, -49, 400, 400));
    }

    void foregroundPaints()
    {
        m_data->gridSize = 50;
        m_scene->showGrid();
        QImage image(1000, 800, QImage::Format_RGB32);
        {
            // The inner block ends the painter before any pixel is read.
            QPainter painter(&image);
            m_scene->render(&painter, QRectF(0, 0, 1000, 800), QRectF(0, 0, 1000, 800));
        }
        // Grid lines lie at 25, 75, 125 and so on in both directions. (125, 10) is on a vertical
        // one, (10, 425) on a horizontal one, and (100, 10) lies between lines and shows the
        // picture.
        QCOMPARE(QColor(image.pixel(125, 10)), QColor(Qt::yellow));
        QCOMPARE(QColor(image.pixel(10, 425)), QColor(Qt::yellow));
        QCOMPARE(QColor(image.pixel(100, 10)), QColor(Qt::darkGray));

        // A repaint of a part shows the edge of a grid line that lies just past it.
        m_data->penWidth = 4;
        QImage whole(1000, 800, QImage::Format_RGB32);
        QImage top(1000, 24, QImage::Format_RGB32);
        {
            QPainter painter(&whole);
            m_scene->render(&painter, QRectF(0, 0, 1000, 800), QRectF(0, 0, 1000, 800));
        }
        {
            QPainter painter(&top);
            m_scene->render(&painter, QRectF(0, 0, 1000, 24), QRectF(0, 0, 1000, 24));
        }
        // A pen of 4 on the line at y = 25 covers rows 23 to 26. The strip ends at 24, before the
        // line itself, yet its row 23 must be yellow, so painting has to look for lines a little
        // beyond the exposed area. x = 300 keeps clear of the verticals at 275 and 325.
        QCOMPARE(QColor(whole.pixel(300, 23)), QColor(Qt::yellow));
        QCOMPARE(QColor(top.pixel(300, 23)), QColor(Qt::yellow));

        // A grid below one pixel paints nothing and the other overlays still show.
        m_data->gridSize = 0.5;
        m_scene->showCrosshair();
        // Wipes the yellow left by the first rendering, so that old pixels cannot satisfy the
        // checks.
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            m_scene->render(&painter, QRectF(0, 0, 1000, 800), QRectF(0, 0, 1000, 800));
        }
        QCOMPARE(QColor(image.pixel(125, 10)), QColor(Qt::darkGray));
        // The vertical arm is at x = 500 and runs from 400 - 266 = 134 to 666, so y = 300 is on it
        // and away from the crossing at y = 400.
        QCOMPARE(QColor(image.pixel(500, 300)), QColor(Qt::yellow));
    }

    void styleSetters()
    {
        LineMeasurement* line = addLine(1, {100, 100}, {300, 100});
        m_scene->createRuler();
        m_scene->createRectangle(QPointF(100, 300), QPointF(400, 500));
        // Filled by hand so that the setters meet all three kinds at once. Colour reaches the line
        // but leaves ruler and rectangle alone, while the pen width reaches all of them.
        m_scene->selectedItems = { line, m_scene->rulerTool, m_scene->rectangleTool };
        const QPen rulerPen = m_scene->rulerTool->getPen();
        const QPen rectanglePen = m_scene->rectangleTool->getPen();

        m_scene->setItemsColor(Qt::blue);
        QCOMPARE(line->getPen().color(), QColor(Qt::blue));
        QCOMPARE(line->getLine()->pen().color(), QColor(Qt::blue));
        QCOMPARE(m_scene->rulerTool->getPen(), rulerPen);
        QCOMPARE(m_scene->rectangleTool->getPen(), rectanglePen);

        // The fraction is dropped, not rounded: 2.7 becomes 2.
        m_scene->setItemsPenWidth(2.7f);
        for (SceneItemBase* item : m_scene->selectedItems)
            QCOMPARE(item->getPen().width(), 2);
        QCOMPARE(m_scene->rectangleTool->getRectItem()->pen().width(), 2);

        QFont font;
        font.setPointSize(27);
        m_scene->setItemsFont(font);
        QCOMPARE(line->getLabel()->font().pointSize(), 27);
        m_scene->setItemsTextBrush(QBrush(Qt::green));
        QCOMPARE(line->getLabel()->brush().color(), QColor(Qt::green));

        // The counterpart of setItemsColor: it changes the shared overlay colour, the rectangle
        // and the ruler, and leaves the measurement line blue even though that is selected.
        m_scene->updateColorsForOverlayPatterns(Qt::magenta);
        QCOMPARE(m_data->overlayColor, QColor(Qt::magenta));
        QCOMPARE(m_scene->rectangleTool->getRectItem()->pen().color(), QColor(Qt::magenta));
        QCOMPARE(m_scene->rulerTool->getPen().color(), QColor(Qt::magenta));
        QCOMPARE(line->getPen().color(), QColor(Qt::blue));
    }

    void toolsAndClearAll()
    {
        m_scene->createRectangle(QPointF(100, 100), QPointF(600, 350));
        RectangleTool* tool = m_scene->rectangleTool;
        // A second call reuses the existing tool and moves it, so pointers to it stay valid. 250 x
        // 0.01 and 100 x 0.01 give the 2.50 and 1.00 in the label.
        m_scene->createRectangle(0, 0, 250, 100);
        QCOMPARE(m_scene->rectangleTool, tool);
        QCOMPARE(tool->getRectItem()->rect(), QRectF(0, 0, 250, 100));
        QCOMPARE(tool->getLabel()->text(), QStringLiteral("Rectangle 2.50X1.00 mm"));
        int rectangles = 0;
        // The scene has a member called items that hides the base class function, so the call must
        // be qualified. The member lists measurements and annotations; the function lists all
        // graphics items, the picture included.
        for (QGraphicsItem* item : m_scene->QGraphicsScene::items())
            rectangles += dynamic_cast<RectangleTool*>(item) ? 1 : 0;
        QCOMPARE(rectangles, 1);
        QVERIFY(m_scene->isRectangleShown());

        m_scene->createRuler();
        RulerTool* ruler = m_scene->rulerTool;
        m_scene->createRuler();
        QCOMPARE(m_scene->rulerTool, ruler);

        m_scene->setIndexValue(3);
        // A negative index is ignored and the earlier value stays.
        m_scene->setIndexValue(-1);
        QCOMPARE(m_scene->indexValue, 3);

        LineMeasurement* line = addLine(1, {100, 100}, {300, 100});
        addLine(2, {100, 200}, {300, 200});
        // Press without release, so clearAllItems runs in the middle of a drag and has to reset
        // the current item and the held button as well.
        SceneEvents::press(m_scene, {120, 100});
        QCOMPARE(m_scene->currentItem, static_cast<SceneItemBase*>(line));
        m_scene->showGrid();
        m_scene->showCrosshair();
        m_scene->showCircle();
        m_scene->setLiveMode();
        m_scene->infoShown = true;
        // Added straight to the graphics scene, so it is not in the scene's own list of items and
        // must survive clearAllItems.
        auto* marking = m_scene->addRect(0, 0, 5, 5);
        m_scene->xyMarking[0] = marking;
        m_scene->xyMarkingPresent = true;

        m_scene->clearAllItems();
        QVERIFY(m_scene->items.isEmpty());
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->currentItem);
        QCOMPARE(m_scene->indexValue, 0);
        QCOMPARE(m_scene->heldButton, 10000);
        QVERIFY(!m_scene->isRulerShown() && !m_scene->rulerTool);
        QVERIFY(!m_scene->isRectangleShown() && !m_scene->rectangleTool);
        // Overlays, live mode, info and marking are view settings rather than drawn items, so
        // clearing keeps them.
        QVERIFY(m_scene->isGridShown() && m_scene->isCrosshairShown() && m_scene->isCircleShown());
        QVERIFY(m_scene->isLiveMode() && m_scene->infoShown && m_scene->xyMarkingPresent);
        // Only the picture and the marking are left.
        QCOMPARE(m_scene->QGraphicsScene::items().size(), 2);
        m_scene->clearSelection();

        m_scene->removeXyMarking();
        QVERIFY(!m_scene->xyMarkingPresent);
        QCOMPARE(m_scene->QGraphicsScene::items().size(), 1);
        // Calling it again with no marking left must do nothing.
        m_scene->removeXyMarking();
    }

    void deleteToolLeavesSelection()
    {
        m_scene->createRuler();
        m_scene->selectedItems = { m_scene->rulerTool };
        m_scene->currentItem = m_scene->rulerTool;
        // Deleting the tool must also take it out of the selection and the current item, or both
        // would keep pointers to a destroyed object. The repeated call, and deleteRectangle with
        // no rectangle ever created, must be harmless.
        m_scene->deleteRuler();
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->currentItem);
        m_scene->deleteRuler();
        m_scene->deleteRectangle();
    }

    void liveCaptionUsesTheCheckedMagnification()
    {
        // With no magnification known the name is empty. After that the flagged entry wins,
        // although "10x" was added first.
        QCOMPARE(m_host->currentMagnificationName(), QString());
        m_host->addMagnification("10x");
        m_host->addMagnification("50x", true);
        QCOMPARE(m_host->currentMagnificationName(), QStringLiteral("50x"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// full class definition.
CORVANE_TEST_MAIN(TestGraphicsScene)
#include "tst_graphicsscene.moc"
