/*
 * Builds finished and half-drawn figures straight through their drawing calls, hands them to
 * ResultsTable::refill and reads the table back as text. The number passed to refill is how many
 * leading rows belong to a results file; the figures' rows follow in list order. Most figures use
 * 0.01 mm per scene unit, so a length of 100 reads 1. The last tests build the info box in the
 * picture's corner and check its texts, its size and where its lines stand.
 */
#include "imaging/items/Angle3PMeasurement.h"
#include "imaging/items/Circle3PMeasurement.h"
#include "imaging/items/FreeFormMeasurement.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/PolygonMeasurement.h"
#include "imaging/scene/InfoOverlay.h"
#include "imaging/scene/ResultsTable.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTableWidget>

class TestResultsTable : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;
    QTableWidget* m_table = nullptr;

    // A finished horizontal line named "Distance n", made without mouse events. A length of 300
    // gives a value of 3 mm.
    LineMeasurement* line(int n, double length)
    {
        auto* l = new LineMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), n, m_scene);
        l->setCalibration("mm", 0.01);
        l->startDraw(QPointF(0, 0));
        l->endDraw(QPointF(length, 0));
        return l;
    }

    // The four cells as text; a stored 1.0 reads "1". The row must exist and be filled, since
    // item() gives null for an empty cell.
    QStringList row(int r) const
    {
        QStringList l;
        for (int c = 0; c < 4; ++c)
            l << m_table->item(r, c)->data(Qt::DisplayRole).toString();
        return l;
    }

private slots:
    void init()
    {
        m_scene = new QGraphicsScene(0, 0, 1000, 800);
        m_table = new QTableWidget(0, 4);
    }
    void cleanup()
    {
        delete m_table;
        delete m_scene;
    }

    void refill()
    {
        // Three rows read from a results file stay on top.
        for (int r = 0; r < 3; ++r)
            ResultsTable::writeRow(m_table, r, r, QString("file %1").arg(r), "Length", "mm");
        // Three sides of a square of 100. The expected perimeter of 4 mm includes the closing side
        // back to the start, and the area is 100 x 100 x 0.01 x 0.01 = 1 square mm.
        auto* free = new FreeFormMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 1, m_scene);
        free->setCalibration("mm", 0.01);
        free->startDraw(QPointF(0, 0));
        free->draw(QPointF(100, 0));
        free->draw(QPointF(100, 100));
        free->draw(QPointF(0, 100));
        free->endDraw(QPointF(0, 100));
        QList<SceneItemBase*> items{line(1, 100), line(2, 300), free};

        ResultsTable::refill(m_table, 3, items);
        ResultsTable::refill(m_table, 3, items); // rewritten, not appended
        // Three file rows, one for each line and two for the free form, whose second row has an
        // empty name.
        QCOMPARE(m_table->rowCount(), 7);
        QCOMPARE(row(0), (QStringList{"file 0", "Length", "0", "mm"}));
        QCOMPARE(row(3), (QStringList{"Distance 1", "Length", "1", "mm"}));
        QCOMPARE(row(4), (QStringList{"Distance 2", "Length", "3", "mm"}));
        QCOMPARE(row(5), (QStringList{"Area 1", "Perimiter", "4", "mm"}));
        QCOMPARE(row(6), (QStringList{"", "Area", "1", "mm\u00B2"}));
        QTableWidgetItem* value = m_table->item(4, 2);
        // The value has to be kept as a number. row() turns it into text and would not show the
        // difference.
        QCOMPARE(value->data(Qt::DisplayRole).userType(), int(QMetaType::Double));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(m_table->item(5, c)->flags(), Qt::ItemFlags(Qt::ItemIsSelectable));

        // A hidden item ends the walk: it and everything after it give no rows.
        items.at(1)->setVisible(false);
        ResultsTable::refill(m_table, 3, items);
        // Three file rows and the first line. The free form is still visible but comes after the
        // hidden line, so its two rows go as well.
        QCOMPARE(m_table->rowCount(), 4);
        // With no leading rows and no items the table ends up empty, file rows included.
        ResultsTable::refill(m_table, 0, {});
        QCOMPARE(m_table->rowCount(), 0);
    }

    // What the table holds is what Save writes: a figure still being clicked measures nothing
    // yet (a fourth click of the three-point circle would give "Radius 2", "Length", 0 and no
    // unit), so it gives no row until it is finished.
    void unfinishedFiguresGiveNoRows()
    {
        const QPen pen(Qt::red);
        auto* circle = new Circle3PMeasurement(pen, QFont(), QBrush(Qt::black), 1, m_scene);
        circle->setCalibration("mm", 0.01);
        // All three points lie 100 from (100, 100), so the radius reads 1 mm.
        for (const QPointF p : {QPointF(0, 100), QPointF(100, 0), QPointF(200, 100)})
            circle->endDraw(p);
        // Each of these stops short: one click of three, two of three, and a polygon of two
        // corners that was never closed.
        auto* nextCircle = new Circle3PMeasurement(pen, QFont(), QBrush(Qt::black), 2, m_scene);
        nextCircle->endDraw(QPointF(500, 500));
        auto* angle = new Angle3PMeasurement(pen, QFont(), QBrush(Qt::black), 1, m_scene);
        angle->endDraw(QPointF(300, 300));
        angle->endDraw(QPointF(400, 300));
        auto* polygon = new PolygonMeasurement(pen, QFont(), QBrush(Qt::black), 1, m_scene);
        polygon->setCalibration("mm", 0.01);
        polygon->endDraw(QPointF(600, 100));
        polygon->endDraw(QPointF(700, 100));
        QVERIFY(circle->isFinished());
        QVERIFY(!nextCircle->isFinished() && !angle->isFinished() && !polygon->isFinished());

        // Unlike a hidden item, an unfinished one does not end the walk: the line behind the three
        // still gets its row.
        ResultsTable::refill(m_table, 0, {circle, nextCircle, angle, polygon, line(1, 100)});
        QCOMPARE(m_table->rowCount(), 2);
        QCOMPARE(row(0), (QStringList{"Radius 1", "Length", "1", "mm"}));
        QCOMPARE(row(1), (QStringList{"Distance 1", "Length", "1", "mm"}));
        // Closed, the polygon gives its rows in its place.
        polygon->finalDraw(QPointF(700, 200));
        QVERIFY(polygon->isFinished());
        ResultsTable::refill(m_table, 0, {circle, nextCircle, angle, polygon, line(2, 100)});
        // One row for the circle, two for the polygon and one for the line.
        QCOMPARE(m_table->rowCount(), 4);
        QCOMPARE(row(1).at(1), QString("Perimiter"));
    }

    void rowsThatReadTheSameStay()
    {
        ResultsTable::writeRow(m_table, 0, 0, "file 0", "Length", "mm");
        LineMeasurement* first = line(1, 100);
        LineMeasurement* second = line(2, 300);
        ResultsTable::refill(m_table, 1, {first, second});
        // Cell pointers tell a row left alone from a row written again, which equal text could
        // not.
        QTableWidgetItem* kept = m_table->item(1, 2);
        QTableWidgetItem* changed = m_table->item(2, 2);

        // The second line grows, a row is edited by hand, a third line comes.
        second->startDraw(QPointF(0, 0));
        second->endDraw(QPointF(500, 0));
        m_table->item(0, 0)->setText("edited");
        ResultsTable::refill(m_table, 1, {first, second, line(3, 200)});
        QCOMPARE(m_table->rowCount(), 4);
        // The first line reads as before, so its cell is the same object. The second went from 3
        // to 5 mm and must have a new one.
        QCOMPARE(m_table->item(1, 2), kept);
        QVERIFY(m_table->item(2, 2) != changed);
        // The leading rows are left as they are, edits included.
        QCOMPARE(row(0), (QStringList{"edited", "Length", "0", "mm"}));
        QCOMPARE(row(2), (QStringList{"Distance 2", "Length", "5", "mm"}));
        QCOMPARE(row(3), (QStringList{"Distance 3", "Length", "2", "mm"}));

        // A table shorter than the rows of the results file is padded, as before.
        m_table->setRowCount(0);
        ResultsTable::refill(m_table, 2, {first});
        // Two padding rows and the line's own, which therefore lands in row 2 although the table
        // was empty.
        QCOMPARE(m_table->rowCount(), 3);
        QCOMPARE(row(2), (QStringList{"Distance 1", "Length", "1", "mm"}));

        // Rows of the items edited or removed by hand since are written again.
        ResultsTable::refill(m_table, 2, {first, second});
        // The items have not changed here, only the table, so refill has to compare with what the
        // cells hold now.
        m_table->item(3, 2)->setData(Qt::DisplayRole, 99.0);
        ResultsTable::refill(m_table, 2, {first, second});
        QCOMPARE(row(3), (QStringList{"Distance 2", "Length", "5", "mm"}));
        // This moves "Distance 2" up into row 2; the refill must put "Distance 1" back there and
        // append the other.
        m_table->removeRow(2);
        ResultsTable::refill(m_table, 2, {first, second});
        QCOMPARE(m_table->rowCount(), 4);
        QCOMPARE(row(2), (QStringList{"Distance 1", "Length", "1", "mm"}));
        QCOMPARE(row(3), (QStringList{"Distance 2", "Length", "5", "mm"}));

        // An item taken out of the list, or put back, moves the rows after it.
        LineMeasurement* third = line(3, 200);
        ResultsTable::refill(m_table, 2, {first, second, third});
        // Without the second line, the third moves from row 4 to row 3 and the spare row goes.
        ResultsTable::refill(m_table, 2, {first, third});
        QCOMPARE(m_table->rowCount(), 4);
        QCOMPARE(row(3), (QStringList{"Distance 3", "Length", "2", "mm"}));
        // Rows follow the order of the list, not the numbers in the names.
        ResultsTable::refill(m_table, 2, {second, first, third});
        QCOMPARE(m_table->rowCount(), 5);
        QCOMPARE(row(2), (QStringList{"Distance 2", "Length", "5", "mm"}));
        QCOMPARE(row(3), (QStringList{"Distance 1", "Length", "1", "mm"}));
        QCOMPARE(row(4), (QStringList{"Distance 3", "Length", "2", "mm"}));
        // A line renamed gives its new name, though its length stayed.
        ResultsTable::refill(m_table, 2, {first});
        first->decreaseNumber();
        ResultsTable::refill(m_table, 2, {first});
        QCOMPARE(row(2), (QStringList{"Distance 0", "Length", "1", "mm"}));
    }

    void infoOverlay_data()
    {
        QTest::addColumn<int>("magIndex");
        QTest::addColumn<QString>("last");
        // With index -1 the name "20x" is passed all the same but must not appear.
        QTest::newRow("none") << -1 << "Magnification: \t No magnification";
        QTest::newRow("second") << 1 << "Magnification: \t20x ";
    }
    void infoOverlay()
    {
        QFETCH(int, magIndex);
        QFETCH(QString, last);
        const QStringList lines = InfoOverlay::lines("pic 1", "1600x1200", "Cam", magIndex, "20x");
        QCOMPARE(lines, (QStringList{"Title: \tpic 1 ", "Resolution: \t1600x1200 ", "Device: \tCam ", last}));
        // A font small enough for the box's least size: the lines 10 apart from y 3.
        const QFont font = qApp->font();
        QFont small = font;
        small.setPixelSize(7);
        qApp->setFont(small);
        QGraphicsItemGroup* group = InfoOverlay::build(m_scene, 1000, 2, lines);
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // the small font would stay for later tests.
        qApp->setFont(font);
        // The box comes first, then the four texts in line order; the checks below rely on that.
        QCOMPARE(group->childItems().size(), 5);
        auto* box = qgraphicsitem_cast<QGraphicsRectItem*>(group->childItems().first());
        QVERIFY(box);
        // 200 wide and flush with the right edge: 1000 - 200 = 800. The height of 43 is four lines
        // of 10 and 3 more.
        QCOMPARE(box->rect(), QRectF(800, 3, 200, 43));
        QCOMPARE(box->brush().color(), QColor(Qt::lightGray));
        QCOMPARE(box->pen().widthF(), 2.0);
        for (int i = 0; i < 4; ++i) {
            auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(group->childItems().at(i + 1));
            QVERIFY(text);
            QCOMPARE(text->scenePos(), QPointF(800, i * 10 + 3));
            QCOMPARE(text->text(), lines.at(i));
        }
        // Deleting the group deletes its children, so an empty scene shows that build added
        // nothing outside the group.
        delete group;
        QCOMPARE(m_scene->items().size(), 0);
    }

    // With the platform's font and a long title the box grows: every line lies inside it,
    // below the one before, and the box keeps to the picture's top-right corner.
    void infoOverlayGrowsToItsTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short title") << "pic 1";
        // Eighty wide letters need more than the least width of 200.
        QTest::newRow("long title") << "V17122026_200350 " + QString(80, QLatin1Char('W'));
    }
    void infoOverlayGrowsToItsTexts()
    {
        QFETCH(QString, title);
        const QStringList lines = InfoOverlay::lines(title, "2592x1944", "Telvaro 5MP Cam", -1, QString());
        QGraphicsItemGroup* group = InfoOverlay::build(m_scene, 1000, 2, lines);
        const QRectF box = qgraphicsitem_cast<QGraphicsRectItem*>(group->childItems().first())->rect();
        // The right edge stays put, so a wider box grows to the left.
        QCOMPARE(box.right(), 1000.0);
        QCOMPARE(box.top(), 3.0);
        QVERIFY(box.width() >= 200 && box.height() >= 43);
        double below = box.top();
        for (QGraphicsItem* text : group->childItems().mid(1)) {
            const QRectF shown = text->sceneBoundingRect();
            QVERIFY2(box.contains(shown), qPrintable(QString("%1 outside the box").arg(text->boundingRect().width())));
            // Lines may overlap by up to half a unit, which leaves room for fractions in font
            // heights.
            QVERIFY(shown.top() >= below - 0.5);
            below = shown.bottom();
        }
        delete group;
    }
};

CORVANE_TEST_MAIN(TestResultsTable)
#include "tst_resultstable.moc"
