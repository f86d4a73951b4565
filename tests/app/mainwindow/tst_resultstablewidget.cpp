#include "app/mainwindow/ResultsTableWidget.h"
#include "tests/support/TestMain.h"

#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTableWidget>

#include <functional>

using Step = std::function<void(QTableWidget*)>;
Q_DECLARE_METATYPE(Step)

namespace {
// Counts the paints of a table's cells.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void fill(QTableWidget* table, int row)
{
    for (int column = 0; column < table->columnCount(); ++column)
        table->setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1 c%2").arg(row).arg(column)));
}

// Appends rows as the scene's results do: one more row, then its cells.
void append(QTableWidget* table, int rows)
{
    for (int i = 0; i < rows; ++i) {
        table->setRowCount(table->rowCount() + 1);
        fill(table, table->rowCount() - 1);
    }
}

// What the window shows, as its backing store holds it.
QImage shownOf(QWidget* window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

void settle()
{
    // The tables lay themselves out from a timer, then paint.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}
}

class TestResultsTableWidget : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the steps, the table shows what Qt's own table shows, and rows added below
    // what shows do not repaint its cells.
    void showsAsQtsTable_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("cellsStill");

        QTest::newRow("one added below") << 20 << Step([](QTableWidget* t) { append(t, 1); }) << true;
        QTest::newRow("several added below") << 20 << Step([](QTableWidget* t) { append(t, 7); }) << true;
        QTest::newRow("added where it shows") << 2 << Step([](QTableWidget* t) { append(t, 1); }) << false;
        QTest::newRow("the first row") << 0 << Step([](QTableWidget* t) { append(t, 1); }) << false;
        // 9 to 10 and 99 to 100: the row numbers widen the row header, and the cells move.
        QTest::newRow("tenth row") << 9 << Step([](QTableWidget* t) { append(t, 1); }) << false;
        QTest::newRow("hundredth row") << 99 << Step([](QTableWidget* t) { append(t, 1); }) << false;
        QTest::newRow("inserted above") << 20 << Step([](QTableWidget* t) {
            t->insertRow(1);
            fill(t, 1);
        }) << false;
        QTest::newRow("removed, then added") << 20 << Step([](QTableWidget* t) {
            t->setRowCount(12);
            append(t, 1);
        }) << false;
        QTest::newRow("scrolled to the end, added") << 20 << Step([](QTableWidget* t) {
            t->scrollToBottom();
            settle();
            append(t, 1);
        }) << false;
        QTest::newRow("named rows, then added") << 20 << Step([](QTableWidget* t) {
            t->setVerticalHeaderItem(3, new QTableWidgetItem(QStringLiteral("a much longer row name")));
            append(t, 1);
        }) << false;
        QTest::newRow("larger font, then added") << 20 << Step([](QTableWidget* t) {
            QFont font = t->font();
            font.setPointSize(font.pointSize() + 6);
            t->setFont(font);
            settle();
            append(t, 1);
        }) << false;
        QTest::newRow("cleared, filled again") << 20 << Step([](QTableWidget* t) {
            t->clearContents();
            t->setRowCount(0);
            append(t, 30);
        }) << false;
    }

    void showsAsQtsTable()
    {
        QFETCH(int, rows);
        QFETCH(Step, step);
        QFETCH(bool, cellsStill);

        ResultsTableWidget ours;
        QTableWidget qts;
        for (QTableWidget* t : { static_cast<QTableWidget*>(&ours), &qts }) {
            t->setColumnCount(4);
            t->setHorizontalHeaderLabels({ "Tool", "Physical quantity", "Value", "Unit" });
            append(t, rows);
            t->resize(420, 220);
            t->show();
        }
        settle();
        PaintCounter cells;
        ours.viewport()->installEventFilter(&cells);

        step(&ours);
        step(&qts);
        settle();

        if (cellsStill)
            QCOMPARE(cells.paints, 0);
        QCOMPARE(ours.verticalHeader()->sizeHint(), qts.verticalHeader()->sizeHint());
        QCOMPARE(ours.viewport()->geometry(), qts.viewport()->geometry());
        // What shows is what a whole repaint paints, and what Qt's table shows.
        const QImage shown = shownOf(&ours);
        QCOMPARE(shown, ours.grab().toImage().convertToFormat(shown.format()));
        QCOMPARE(shown, shownOf(&qts));
    }
};

CORVANE_TEST_MAIN(TestResultsTableWidget)
#include "tst_resultstablewidget.moc"
