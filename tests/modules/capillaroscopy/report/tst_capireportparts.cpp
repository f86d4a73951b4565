/*
 * Tests two parts of the capillaroscopy report on their own, without the report around them. The
 * map view is checked through the ellipses in its scene as points are added, repeated and removed.
 * The summary table is checked cell by cell, first as built and then after writeToTable has filled
 * it. The row and column lists near the top translate between the plain rows passed in and the
 * merged grid of the table.
 */
#include "modules/capillaroscopy/report/CapiCreateReportMapView.h"

#include <QGraphicsEllipseItem>
#include <QTextTable>

#include "modules/capillaroscopy/report/CapiCreateReportSummaryTable.h"
#include "tests/support/TestMain.h"

namespace {
QList<QGraphicsEllipseItem*> markers(CapiCreateReportMapView& view)
{
    QList<QGraphicsEllipseItem*> out;
    // Ascending order lists the bottom item first, and items of equal height in the order they
    // were added, so first() is the oldest marker.
    for (QGraphicsItem* item : view.scene()->items(Qt::AscendingOrder)) {
        if (auto* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
            out << e;
    }
    return out;
}

QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

QTextCharFormat cellFormat(QTextTable* table, int row, int column)
{
    // charFormat describes the character before the cursor, hence the step past the first letter.
    // In an empty cell that step would leave the cell, so this is for filled cells only.
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// Values are numbered through all rows as r * 8 + f, so each one is unique and names its place:
// the last is 8 * 8 + 7 = 71.
QList<QStringList> summaryRows(const QString& prefix)
{
    QList<QStringList> rows;
    for (int r = 0; r < 9; ++r) {
        QStringList row = {QString("%1 title %2").arg(prefix).arg(r)};
        for (int f = 0; f < 8; ++f)
            row << QString("%1%2").arg(prefix).arg(r * 8 + f);
        rows << row;
    }
    return rows;
}

// Rows that hold values, in input order. Row 0 has the finger headings, and 1, 4 and 7 are the
// section bars, so input row 2 lands in table row 5.
const int ValueRows[] = {2, 3, 5, 6, 8, 9, 10, 11, 12};
// Column 0 takes the title and the rest take the eight values, so value f is at index f + 1.
// Column 9, between the right and left hand, is left out.
const int ValueColumns[] = {0, 5, 6, 7, 8, 10, 11, 12, 13};
}

class TestCapiReportParts : public QObject
{
    Q_OBJECT

private slots:
    void mapView_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("taken") << 0 << QColor(Qt::green);
        QTest::newRow("follow up") << 1 << QColor(Qt::blue);
        QTest::newRow("carried") << 4 << QColor(Qt::cyan);
        // An invalid colour stands for a marker left with the default black pen and no fill.
        QTest::newRow("remove") << 2 << QColor();
    }
    void mapView()
    {
        QFETCH(int, flag);
        QFETCH(QColor, colour);
        CapiCreateReportMapView view;
        QVERIFY(view.isHidden());
        QCOMPARE(view.minimumHeight(), 200);
        QCOMPARE(view.styleSheet(), QStringLiteral("background: white; border: 0px"));
        view.addPoint("L4", flag);
        // A second point on the same finger draws no new ellipse and leaves the first one's colour
        // as it was, but it is counted.
        view.addPoint("L4", 0);
        QCOMPARE(markers(view).size(), 1);
        QGraphicsEllipseItem* marker = markers(view).first();
        QCOMPARE(marker->rect(), QRectF(276, 207, 10, 10));
        QCOMPARE(marker->data(0).toString(), QStringLiteral("L4"));
        if (colour.isValid()) {
            QCOMPARE(marker->pen().color(), colour);
            QCOMPARE(marker->brush().color(), colour);
            QCOMPARE(marker->brush().style(), Qt::SolidPattern);
        } else {
            QCOMPARE(marker->pen().color(), QColor(Qt::black));
            QCOMPARE(marker->brush().style(), Qt::NoBrush);
        }
        // Removing a finger that has no point changes nothing.
        view.removePoint("R3");
        QCOMPARE(markers(view).size(), 1);
        // Two points were added, so the marker survives the first removal and goes with the
        // second.
        view.removePoint("L4");
        QCOMPARE(markers(view).size(), 1);
        view.removePoint("L4");
        QCOMPARE(markers(view).size(), 0);
    }

    void mapViewThumbsAndScale()
    {
        CapiCreateReportMapView view;
        view.addPoint("L1", 0);
        view.addPoint("R5", 1);
        QCOMPARE(markers(view).size(), 2);
        // L1 has no place on the map: it gets an ellipse with an empty rectangle, which still
        // counts as an item.
        QVERIFY(markers(view).first()->rect().isEmpty());
        view.removePoint("L1");
        // Unlike L4 above, L1 is not taken away by removePoint; removeAll does clear it.
        QCOMPARE(markers(view).size(), 2);
        view.removeAll();
        QCOMPARE(markers(view).size(), 0);
        // The one item left is not a marker, so removeAll must not simply clear the scene.
        QCOMPARE(view.scene()->items().size(), 1);
        view.rescaleImage(3.516);
        // 200 * 3.516 = 703.2, cut to 703. Minimum and maximum are equal, which fixes the height.
        QCOMPARE(view.minimumHeight(), 703);
        QCOMPARE(view.maximumHeight(), 703);
    }

    void freshSummaryTable()
    {
        CapiCreateReportSummaryTable doc;
        QVERIFY(doc.toPlainText().contains("Examination Summary"));
        QTextTable* table = doc.table();
        QCOMPARE(table->rows(), 13);
        QCOMPARE(table->columns(), 14);
        // Headings for columns 5 to 13; the empty one is column 9, the gap between the hands.
        const QStringList headers = {"R5", "R4", "R3", "R2", "", "L2", "L3", "L4", "L5"};
        for (int i = 0; i < headers.size(); ++i)
            QCOMPARE(cellText(table, 0, 5 + i), headers.at(i));
        QCOMPARE(cellText(table, 1, 0), QStringLiteral("Density"));
        QCOMPARE(cellText(table, 4, 0), QStringLiteral("Background"));
        QCOMPARE(cellText(table, 7, 0), QStringLiteral("Morphology"));
        // A merged cell answers for every column it covers, so writing the heading once per column
        // would repeat it.
        QCOMPARE(doc.toPlainText().count("Density"), 1);
        QCOMPARE(doc.toPlainText().count("Morphology"), 1);
        QCOMPARE(table->cellAt(1, 0).columnSpan(), 14);
        QCOMPARE(table->cellAt(2, 9).rowSpan(), 2);
        // The gap is merged down through the value rows of each section: two rows from row 2, five
        // from row 8.
        QCOMPARE(table->cellAt(8, 9).rowSpan(), 5);
        // A title covers columns 0 to 4, which is why the values start at column 5.
        QCOMPARE(table->cellAt(3, 0).columnSpan(), 5);
        QCOMPARE(table->cellAt(1, 0).format().background().color(), QColor(Qt::lightGray));
        for (int row : ValueRows) {
            for (int column : ValueColumns)
                QCOMPARE(cellText(table, row, column), QString());
        }

        QTextCharFormat heading = cellFormat(table, 0, 5);
        QCOMPARE(heading.font().family(), QStringLiteral("Calibri"));
        QCOMPARE(heading.font().pointSize(), 49);
        // 75 is QFont::Bold on the weight scale of Qt 5.
        QCOMPARE(heading.font().weight(), 75);
        QCOMPARE(cellFormat(table, 1, 0).font().pointSize(), 49);
        QTextCursor title(&doc);
        // The title stands in the second block of the document, and the next step puts the cursor
        // behind its first letter so that its format can be read.
        title.movePosition(QTextCursor::NextBlock);
        title.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(title.charFormat().font().pointSize(), 56);
        QCOMPARE(title.charFormat().font().family(), QStringLiteral("Calibri"));
    }

    void writingRows()
    {
        CapiCreateReportSummaryTable doc;
        QTextTable* table = doc.table();
        doc.writeToTable(summaryRows("alpha"));
        // Writing again replaces the old text in every cell; appending would leave "alpha" behind.
        doc.writeToTable(summaryRows("b"));
        QVERIFY(!doc.toPlainText().contains("alpha"));
        for (int r = 0; r < 9; ++r) {
            QCOMPARE(cellText(table, ValueRows[r], 0), QString("b title %1").arg(r));
            for (int f = 0; f < 8; ++f)
                QCOMPARE(cellText(table, ValueRows[r], ValueColumns[f + 1]), QString("b%1").arg(r * 8 + f));
            QCOMPARE(cellText(table, ValueRows[r], 9), QString());
        }
        QTextCharFormat value = cellFormat(table, 2, 5);
        QCOMPARE(value.font().pointSize(), 38);
        QCOMPARE(value.font().family(), QStringLiteral("Calibri"));
        // The mask ignores any vertical alignment flags set along with the horizontal one.
        QCOMPARE(table->cellAt(2, 5).firstCursorPosition().blockFormat().alignment() & Qt::AlignHCenter,
            Qt::AlignHCenter);

        // Nothing changes with no rows; a short list rewrites only what it reaches; longer ones are cut.
        doc.writeToTable({});
        QCOMPARE(cellText(table, 12, 13), QStringLiteral("b71"));
        doc.writeToTable({{"short", "1"}});
        QCOMPARE(cellText(table, 2, 0), QStringLiteral("short"));
        QCOMPARE(cellText(table, 2, 5), QStringLiteral("1"));
        // The short row has a title and one value, so the second value still shows the b1 from the
        // earlier write.
        QCOMPARE(cellText(table, 2, 6), QStringLiteral("b1"));
        QList<QStringList> tooMany = summaryRows("c");
        tooMany << QStringList{"tenth row"};
        // The first row already has a title and eight values, so this is a tenth entry with no
        // column to go to, just as the tenth row has no table row.
        tooMany[0] << "tenth value";
        doc.writeToTable(tooMany);
        QVERIFY(!doc.toPlainText().contains("tenth"));
        QCOMPARE(doc.toPlainText().count("Density"), 1);
    }
};

CORVANE_TEST_MAIN(TestCapiReportParts)
#include "tst_capireportparts.moc"
