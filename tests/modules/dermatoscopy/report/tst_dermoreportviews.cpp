/*
 * Tests two parts of the report page by themselves, without a report around them. The map view
 * shows a scaled picture and marks each mole with one circle and one label that lists its
 * prefixes, and it signals when marks are added or the last one goes. The case table lays out
 * values under fixed labels and optional titles, and its fonts follow the zoom. Sizes and text are
 * read back from the scene and the document, so the expected numbers depend on picture size and
 * zoom. The last test checks that both widgets pass mouse events on to their parent.
 */
#include "modules/dermatoscopy/report/DermoCreateReportMapView.h"
#include "modules/dermatoscopy/report/DermoCreateReportTable.h"

#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextTable>
#include <QWheelEvent>

namespace {
QPixmap picture(int width, int height)
{
    QPixmap p(width, height);
    p.fill(Qt::gray);
    return p;
}

// One entry for each label, so a mole with several prefixes gives a single text such as "A, A2".
QStringList labelTexts(const DermoCreateReportMapView& view)
{
    QStringList texts;
    for (QGraphicsSimpleTextItem* label : view.labels())
        texts << label->text();
    return texts;
}

// The format of the first character of a text in the document.
QTextCharFormat formatOf(QTextDocument* document, const QString& text)
{
    QTextCursor found = document->find(text);
    QTextCursor at(document);
    // charFormat() describes the character before the cursor, so the cursor has to stand one past
    // the start of the match.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}
}

// Stands for the report page: records what reaches it.
class Page : public QWidget
{
public:
    QList<QEvent::Type> received;

protected:
    // Moves are not overridden, so they leave no entry. The expected list in the event test is
    // therefore a press and a release.
    void mousePressEvent(QMouseEvent* e) override { received << e->type(); }
    void mouseReleaseEvent(QMouseEvent* e) override { received << e->type(); }
};

class TestDermoReportViews : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    void mapViewSizeAndMarks()
    {
        DermoCreateReportMapView view(1.0);
        QSignalSpy visibility(&view, &DermoCreateReportMapView::changedVisibility);
        view.addPixmap(picture(2000, 1500), 3);
        // The height is 200 at zoom 1 and the width follows from the picture: 200 * 2000 / 1500 =
        // 266.67, cut to 266.
        QCOMPARE(view.size(), QSize(266, 200));
        QVERIFY(!view.hasMoles());

        view.addPoint(QPoint(400, 300), "A");
        QGraphicsSimpleTextItem* label = view.labels().first();
        QCOMPARE(label->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(label->font().pointSize(), 76);
        QCOMPARE(label->font().weight(), 76);
        // Marks are placed in the pixels of the picture, not of the widget. The label lies 37.5 to
        // the right of the point and about 115.4 above it, both taken from the picture height of
        // 1500.
        QCOMPARE(label->pos(), QPointF(400 + 1500.0 / 40, 300 - 1500.0 / 13));
        QGraphicsEllipseItem* circle = view.circles().first();
        // The circle has the point at its centre, with a radius of 31.
        QCOMPARE(circle->rect(), QRectF(400 - 31, 300 - 31, 62, 62));
        QCOMPARE(circle->pen().widthF(), 15.0);
        QVERIFY(view.hasMoles());
        QCOMPARE(visibility.count(), 1);
        // The signal carries the id given to addPixmap, which tells the receiver which view has
        // changed.
        QCOMPARE(visibility.at(0), (QVariantList{true, 3}));

        view.rescaleImage(3.516);
        // 200 * 3.516 = 703.2 gives the height 703, and the width 937.6 becomes 937. Scaling the
        // already cut width of 266 would give 935, so the size has to be worked out from the
        // picture again.
        QCOMPARE(view.size(), QSize(937, 703));
    }

    // At zoom 1 the weight is 76, the same as the point size. Here the size grows to 264, and the
    // weight must stop at 99 to stay within the QFont scale of 0 to 99.
    void labelWeightIsClamped()
    {
        DermoCreateReportMapView view(3.516);
        view.addPixmap(picture(2000, 1500), 2);
        view.addPoint(QPoint(10, 10), "A");
        QCOMPARE(view.labels().first()->font().pointSize(), 264);
        QCOMPARE(view.labels().first()->font().weight(), 99);
    }

    // Pictures of the same point share one label and one circle. The signal follows the moles and
    // not the prefixes: "A2" adds to the label silently, while "B" at a new point signals again.
    void prefixesOnOneMole()
    {
        DermoCreateReportMapView view(1.0);
        view.addPixmap(picture(320, 230), 1000);
        QSignalSpy visibility(&view, &DermoCreateReportMapView::changedVisibility);
        view.addPoint(QPoint(15, 150), "A");
        view.addPoint(QPoint(15, 150), "A2");
        QCOMPARE(labelTexts(view), QStringList{"A, A2"});
        QCOMPARE(visibility.count(), 1);
        view.addPoint(QPoint(40, 180), "B");
        QCOMPARE(visibility.count(), 2);

        // The prefix has to be compared as a whole. "A" is also the beginning of "A2", which must
        // survive.
        view.removePoint("A", QPoint(15, 150));
        QCOMPARE(labelTexts(view), (QStringList{"A2", "B"}));
        view.addPoint(QPoint(15, 150), "A3");
        view.removePoint("A3", QPoint(15, 150));
        QCOMPARE(labelTexts(view), (QStringList{"A2", "B"}));
        // A prefix that the mole does not have changes nothing.
        view.removePoint("X", QPoint(15, 150));
        QCOMPARE(labelTexts(view), (QStringList{"A2", "B"}));

        // The last prefix takes label and circle along; the last mole the view's marks.
        view.removePoint("A2", QPoint(15, 150));
        QCOMPARE(labelTexts(view), QStringList{"B"});
        QCOMPARE(view.circles().size(), 1);
        QCOMPARE(view.points(), QList<QPoint>{QPoint(40, 180)});
        // No signal while another mole is left; the view still has something to show.
        QCOMPARE(visibility.count(), 2);
        view.removePoint("B", QPoint(40, 180));
        QVERIFY(view.labels().isEmpty() && view.circles().isEmpty());
        QVERIFY(!view.hasMoles());
        QCOMPARE(visibility.last(), (QVariantList{false, 1000}));
    }

    // Removing the later prefix must take its separator along, so "A, A2" becomes "A" and not "A,
    // ".
    void removingTheSecondOfTwo()
    {
        DermoCreateReportMapView view(1.0);
        view.addPixmap(picture(320, 230), 1000);
        view.addPoint(QPoint(5, 5), "A");
        view.addPoint(QPoint(5, 5), "A2");
        view.removePoint("A2", QPoint(5, 5));
        QCOMPARE(labelTexts(view), QStringList{"A"});
    }

    // The row count comes from the labels. Name to Examination fill the first row, the six from
    // Anamnesis to Actions take three rows of two, and Notes has the last, which makes 5. Three
    // titles are padded with an empty one to four and add two rows, giving 7.
    void table_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("no titles") << QStringList() << 5
                                   << QStringList{"Name", "ID Number", "Date of Birth", "Examination", "Anamnesis",
                                          "Hereditary", "Skin Type", "Previous Skin Diseases", "Status", "Actions",
                                          "Notes"};
        QTest::newRow("three titles") << QStringList{"Town", "Job", "Pet"} << 7
                                      << QStringList{"Name", "ID Number", "Date of Birth", "Examination", "Town", "Job",
                                             "Pet", "", "Anamnesis", "Hereditary", "Skin Type",
                                             "Previous Skin Diseases", "Status", "Actions", "Notes"};
    }
    void table()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, rows);
        QFETCH(QStringList, labels);
        DermoCreateReportTable table;
        QStringList values;
        // Values run parallel to the labels, so the empty title needs an empty value in its place.
        // Leaving it out would move the following values up by one.
        for (int i = 0; i < labels.size(); ++i)
            values << (labels.at(i).isEmpty() ? QString() : QStringLiteral("v%1").arg(i));
        values[0] = "Anna";
        values[1] = "Berg";
        table.writeAllToTable(values, titles, 1.0);
        QCOMPARE(table.table()->rows(), rows);
        QCOMPARE(table.workingLabels(), labels);
        QCOMPARE(table.getFullName(), QStringLiteral("Anna - Berg"));
        // Row 0 four cells, two in each middle row, one over the last row.
        QCOMPARE(table.table()->cellAt(0, 3).columnSpan(), 1);
        QCOMPARE(table.table()->cellAt(1, 0).columnSpan(), 2);
        QCOMPARE(table.table()->cellAt(rows - 1, 0).columnSpan(), 4);
        QVERIFY(table.isReadOnly());
        const QString text = table.toPlainText();
        // Label and value are separate lines in one cell, with the colon added by the table.
        QVERIFY(text.contains("Anamnesis:\nv"));
        QVERIFY(text.contains("Notes:\nv"));
        // Row 1 holds Town and Job, row 2 holds Pet and, from column 2 on, the empty title. That
        // cell still has its two lines, so the selection is one paragraph separator, without a
        // colon.
        if (!titles.isEmpty()) {
            // The empty title after an odd number of titles keeps an empty cell.
            QTextCursor cell = table.table()->cellAt(2, 2).firstCursorPosition();
            cell.setPosition(table.table()->cellAt(2, 2).lastPosition(), QTextCursor::KeepAnchor);
            QCOMPARE(cell.selectedText(), QString(QChar::ParagraphSeparator));
        }
    }

    void tableFontsFollowTheZoom()
    {
        DermoCreateReportTable table;
        table.writeAllToTable({"Anna", "Berg"}, {}, 1.0);
        // The table is written at zoom 1, so the new sizes must reach text that is already in the
        // document. Labels and values keep different sizes and weights, and int() drops the
        // fraction of the point size.
        table.rescaleTable(3.516);
        const QTextCharFormat label = formatOf(table.document(), "Name:");
        QCOMPARE(label.fontFamily(), QStringLiteral("Calibri"));
        QCOMPARE(int(label.fontPointSize()), 31);
        QCOMPARE(label.fontWeight(), int(QFont::Bold));
        const QTextCharFormat value = formatOf(table.document(), "Berg");
        QCOMPARE(int(value.fontPointSize()), 38);
        QCOMPARE(value.fontWeight(), int(QFont::Normal));
    }

    // Missing values count as empty, which leaves "Anna - " with nothing after the dash. Without
    // titles there are 11 labels, so w0 to w10 are shown and the rest of the 20 values are
    // ignored.
    void shortAndLongValueLists()
    {
        DermoCreateReportTable table;
        table.writeAllToTable({"Anna"}, {}, 1.0);
        QCOMPARE(table.getFullName(), QStringLiteral("Anna - "));
        QStringList many;
        for (int i = 0; i < 20; ++i)
            many << QStringLiteral("w%1").arg(i);
        table.writeAllToTable(many, {}, 1.0);
        QVERIFY(table.toPlainText().contains("w10"));
        QVERIFY(!table.toPlainText().contains("w11"));
    }

    void eventsGoOnToThePage()
    {
        Page page;
        auto* view = new DermoCreateReportMapView(1.0);
        auto* table = new DermoCreateReportTable;
        // With a parent the widgets are shown together with the page and deleted by it.
        view->setParent(&page);
        table->setParent(&page);
        page.show();
        for (QAbstractScrollArea* widget : std::initializer_list<QAbstractScrollArea*>{view, table}) {
            page.received.clear();
            // Scroll areas get mouse events through their viewport. The page sees them if the
            // widget ignores them, because Qt then offers them to the parent.
            QTest::mousePress(widget->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseMove(widget->viewport(), QPoint(8, 8));
            QTest::mouseRelease(widget->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QWheelEvent wheel(QPointF(5, 5), widget->viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent directly, so the event object can be asked afterwards whether the widget left
            // it unaccepted.
            QApplication::sendEvent(widget->viewport(), &wheel);
            QCOMPARE(page.received, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
            // Qt hands an ignored wheel turn to the parent only when it comes from the system.
            QVERIFY(!wheel.isAccepted());
        }
    }
};

CORVANE_TEST_MAIN(TestDermoReportViews)
#include "tst_dermoreportviews.moc"
