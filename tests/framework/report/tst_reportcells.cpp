/*
 * Checks the building blocks of a report page one by one: the image cell, the header view, the
 * scroll area and the title dialog. Cells are filled through one of three addPixmap forms, and the
 * form used decides which signal a later click sends before the cell empties itself. For mouse and
 * wheel events a recording parent widget shows what a view hands on to the page and what it keeps.
 * The title tests measure text with the edit's own font, so they hold for whatever font is
 * installed.
 */
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportScrollArea.h"
#include "framework/report/CreateReportTitleDialog.h"
#include "framework/report/CreateReportView.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

namespace {
// Records what reaches the parent of a view.
class Recorder : public QWidget
{
public:
    // Filled together with positions, so equal indexes belong to the same event.
    QList<QEvent::Type> seen;
    QList<QPoint> positions;

protected:
    // None of the handlers calls the base class, so an event ends here and is recorded once.
    void mousePressEvent(QMouseEvent* e) override { record(e->type(), e->pos()); }
    void mouseMoveEvent(QMouseEvent* e) override { record(e->type(), e->pos()); }
    void mouseReleaseEvent(QMouseEvent* e) override { record(e->type(), e->pos()); }
    void wheelEvent(QWheelEvent* e) override { record(e->type(), e->position().toPoint()); }

private:
    void record(QEvent::Type t, QPoint p)
    {
        seen << t;
        positions << p;
    }
};

QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    // A new QPixmap has undefined content until it is filled.
    p.fill(Qt::gray);
    return p;
}

// The event goes to the given widget itself, so for a view the caller passes its viewport, where a
// real wheel event would arrive.
void wheel(QWidget* w, QPoint pos, int delta)
{
    QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

// Uses the bounding rectangle in the edit's font, in pixels, to compare with the wrap limit of
// 160.
int width(const QLineEdit& edit, const QString& text)
{
    return QFontMetrics(edit.font()).boundingRect(text).width();
}
}

class TestReportCells : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    void emptyCell()
    {
        CreateReportImageView cell(0, 1.0, 300, 200);
        QCOMPARE(cell.size(), QSize(300, 200));
        const QString placeholder = QStringLiteral("Click on an image to insert into report");
        QCOMPARE(cell.captionItem()->text(), placeholder);
        // An empty cell must not print its hint, so the caption is a single space while printing
        // and comes back afterwards.
        cell.preparePrint();
        QCOMPARE(cell.captionItem()->text(), QStringLiteral(" "));
        cell.restorePrint();
        QCOMPARE(cell.captionItem()->text(), placeholder);
        QVERIFY(!cell.isImage());
        QVERIFY(cell.getImage().isNull());
        QCOMPARE(cell.getFlag(), QString());

        CreateReportImageView wide(1, 1.5, 300, 200);
        // The maximum width is given at zoom 1 and then scaled: 400 * 1.5 = 600, while the height
        // stays 200 * 1.5 = 300.
        wide.setMaxWidth(400);
        QCOMPARE(wide.size(), QSize(600, 300));
    }

    // The cell shrinks to the picture's shape. 1600 x 1200 is limited by the height: 200 * 4 / 3 =
    // 266.67, cut to 266. 1000 x 200 is limited by the width: 300 x 60. The caption's point size
    // depends on the form of addPixmap as well as on the picture, as the 4:3 rows show with 54 and
    // 81.
    void filling_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<int>("points");
        QTest::newRow("identified 4:3") << "identified" << QSize(1600, 1200) << QSize(266, 200) << 54;
        QTest::newRow("lettered 4:3") << "lettered" << QSize(1600, 1200) << QSize(266, 200) << 54;
        QTest::newRow("plain 4:3") << "plain" << QSize(1600, 1200) << QSize(266, 200) << 81;
        QTest::newRow("identified wide") << "identified" << QSize(1000, 200) << QSize(300, 60) << 34;
        QTest::newRow("plain wide") << "plain" << QSize(1000, 200) << QSize(300, 60) << 14;
    }
    void filling()
    {
        QFETCH(QString, way);
        QFETCH(QSize, picture);
        QFETCH(QSize, cell);
        QFETCH(int, points);
        CreateReportImageView view(3, 1.0, 300, 200);
        // Shown first, so that the viewport has been laid out before captionShown measures against
        // it.
        view.show();
        // The caption and the flag line under the picture show whole, at every zoom.
        auto captionShown = [&] {
            for (QGraphicsItem* item : QList<QGraphicsItem*>{view.captionItem(), view.flagLineItem()}) {
                // Scene coordinates are mapped to the viewport, so the check includes the current
                // zoom of the view.
                const QRect shown = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
                if (!view.viewport()->rect().contains(shown))
                    return false;
            }
            return true;
        };
        // The arguments choose the overload: a text in third place makes an identified cell, a
        // point a lettered one, and a title alone a plain one.
        auto add = [&](const QPixmap& p) {
            if (way == "identified")
                return view.addPixmap(p, "Finger 1", "id-1", 0);
            if (way == "plain")
                return view.addPixmap(p, "Part");
            return view.addPixmap(p, "Back", QPoint(4, 5), 2, 0, "B");
        };
        // The local variable picture hides the helper of the same name, hence the leading colons.
        QVERIFY(add(::picture(picture.width(), picture.height())));
        QCOMPARE(view.size(), cell);
        const QFont font = view.captionItem()->font();
        QCOMPARE(font.pointSize(), points);
        QCOMPARE(font.family(), QStringLiteral("Calibri"));
        QVERIFY(font.bold());
        // The caption starts right below the picture, in picture pixels: the scene keeps the full
        // size and only the view is scaled.
        QCOMPARE(view.captionItem()->pos().y(), qreal(picture.height()));
        QVERIFY(captionShown());

        // A second picture is refused; the first keeps its recorded size.
        QVERIFY(!add(::picture(50, 500)));
        QCOMPARE(view.getImage().size(), picture);
        view.rescaleImage(2.0);
        // The size already cut is what gets scaled: 266 * 2 = 532, not 533 from 266.67 * 2.
        QCOMPARE(view.size(), cell * 2);
        QVERIFY(captionShown());
    }

    // A picture without a size has no shape to fit, and a box of width 0 has no room for one. Both
    // are refused with false, and the cell stays empty.
    void plainRefusesNullPicture()
    {
        CreateReportImageView view(0, 1.0, 300, 200);
        QVERIFY(!view.addPixmap(QPixmap(), "x"));
        QVERIFY(!view.isImage());
        CreateReportImageView noBox(0, 1.0, 0, 200);
        QVERIFY(!noBox.addPixmap(picture(10, 10), "x"));
    }

    // A click on a filled cell takes the picture out again and tells the page which one it was, so
    // the page can give the letter back.
    void letteredClick()
    {
        CreateReportImageView view(0, 1.0, 300, 200);
        view.show();
        QVERIFY(view.addPixmap(picture(1600, 1200), "Back", QPoint(12, 34), 5, 1, "B"));
        // The prefix is put before the title, followed by a bracket: "B" and "Back" give "B)
        // Back".
        QCOMPARE(view.captionItem()->text(), QStringLiteral("B) Back"));
        QCOMPARE(view.getChar(), QChar('B'));
        QCOMPARE(view.getPrefix(), QStringLiteral("B"));
        QCOMPARE(view.getPos(), QPoint(12, 34));
        // The signal has two overloads of the same name, so each spy has to name the argument
        // types it listens for.
        QSignalSpy lettered(&view, QOverload<int, QString, QPoint>::of(&CreateReportImageView::mouseReleased));
        QSignalSpy identified(&view, QOverload<QString>::of(&CreateReportImageView::mouseReleased));
        QTest::mouseClick(view.viewport(), Qt::LeftButton);
        QCOMPARE(lettered.count(), 1);
        QCOMPARE(identified.count(), 0);
        // The number, letter and point are those passed to addPixmap, although the cell has
        // cleared its own by now; the signal has to carry them out before the reset.
        QCOMPARE(lettered[0][0].toInt(), 5);
        QCOMPARE(lettered[0][1].toString(), QStringLiteral("B"));
        QCOMPARE(lettered[0][2].toPoint(), QPoint(12, 34));
        QVERIFY(!view.isImage());
        QCOMPARE(view.getPos(), QPoint(0, 0));
        QCOMPARE(view.getTitle(), QString());
        // Without the picture the cell is back to its full box and shows the hint again.
        QCOMPARE(view.size(), QSize(300, 200));
        QCOMPARE(view.captionItem()->text(), QStringLiteral("Click on an image to insert into report"));
        // A click on an empty cell does nothing.
        QTest::mouseClick(view.viewport(), Qt::LeftButton);
        QCOMPARE(lettered.count(), 1);
    }

    void identifiedClickAndFlags()
    {
        CreateReportImageView view(0, 1.0, 300, 200);
        view.show();
        QVERIFY(view.addPixmap(picture(300, 200), "Finger 2", "F2-0001", 1, "results"));
        // Flag code 1 reads "Follow Up". The line on the page starts with a line break, which puts
        // it below the caption, while getFlag has the break at the end.
        QCOMPARE(view.flagLineItem()->text(), QStringLiteral("\nFollow Up"));
        QCOMPARE(view.flagLineItem()->brush().color(), QColor(Qt::blue));
        QCOMPARE(view.getFlag(), QStringLiteral("Follow Up\n"));
        QCOMPARE(view.getTextFile(), QStringLiteral("results"));
        QSignalSpy lettered(&view, QOverload<int, QString, QPoint>::of(&CreateReportImageView::mouseReleased));
        QSignalSpy identified(&view, QOverload<QString>::of(&CreateReportImageView::mouseReleased));
        QTest::mouseClick(view.viewport(), Qt::MiddleButton);
        QVERIFY(view.isImage());   // the middle button only pans
        // The right button removes the picture just as the left one does. An identified cell
        // reports its id and leaves the lettered signal silent.
        QTest::mouseClick(view.viewport(), Qt::RightButton);
        QCOMPARE(identified.count(), 1);
        QCOMPARE(identified[0][0].toString(), QStringLiteral("F2-0001"));
        QCOMPARE(lettered.count(), 0);
        // The text file belongs to the picture and is cleared with it.
        QCOMPARE(view.getTextFile(), QString());
    }

    // Codes 0, 2 and 4 have a text of their own, and for 0 it is a single space. The unknown codes
    // 3, 5 and -1 give an empty text and no error.
    void flagTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << " ";
        QTest::newRow("2") << 2 << "Remove";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("4") << 4 << "Followed Up";
        QTest::newRow("5") << 5 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void flagTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        CreateReportImageView view(0, 1.0, 300, 200);
        view.addPixmap(picture(30, 20), "t", "id", code);
        // The line break is added even to an empty text, so a filled cell differs from an empty
        // one, whose flag is an empty string.
        QCOMPARE(view.getFlag(), text + "\n");
    }

    void cellPassesEventsToPage()
    {
        Recorder page;
        page.resize(800, 600);
        auto* cell = new CreateReportImageView(0, 1.0, 300, 200);
        // The cell is made without a parent; from here on the page owns and deletes it.
        cell->setParent(&page);
        cell->move(50, 60);
        page.show();
        QTest::mousePress(cell->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(cell->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        wheel(cell->viewport(), QPoint(5, 5), 120);
        QCOMPARE(page.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::Wheel}));
        // Positions arrive translated to the page. The cell is at (50, 60), so (5, 5) becomes (55,
        // 65) plus the cell's frame; mapTo takes that frame into account.
        const QPoint expected = cell->viewport()->mapTo(&page, QPoint(5, 5));
        QCOMPARE(page.positions.last(), expected);
        // The wheel belongs to the page's zoom, so the cell must not scroll its own content as
        // well.
        QCOMPARE(cell->verticalScrollBar()->value(), 0);
    }

    // A left click on a header box is reported by the released signal and the page sees only the
    // press. With the middle button both press and release go on to the page, which needs the pair
    // for panning.
    void headerView()
    {
        Recorder page;
        QGraphicsScene scene;
        auto* view = new CreateReportView(&scene, &page);
        page.show();
        QSignalSpy released(view, &CreateReportView::released);
        QTest::mouseClick(view->viewport(), Qt::LeftButton);
        QCOMPARE(released.count(), 1);
        QVERIFY(page.seen.contains(QEvent::MouseButtonPress));
        QVERIFY(!page.seen.contains(QEvent::MouseButtonRelease));
        // Cleared so that the next comparison covers the middle click and the wheel alone.
        page.seen.clear();
        QTest::mouseClick(view->viewport(), Qt::MiddleButton);
        wheel(view->viewport(), QPoint(3, 3), -120);
        QCOMPARE(released.count(), 1);
        QCOMPARE(page.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::Wheel}));
    }

    void scrollAreaEmitsAndNeverScrolls()
    {
        CreateReportScrollArea area;
        QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        // Far larger than the area, so there would be room to scroll if the wheel did so.
        content->setFixedSize(2000, 2000);
        area.setWidget(content);
        area.resize(300, 300);
        area.show();
        // The bars are hidden but still work from code, and a start at 100 would reveal movement
        // in either direction.
        area.verticalScrollBar()->setValue(100);
        QWheelEvent* got = nullptr;
        connect(&area, &CreateReportScrollArea::scroll, this, [&](QWheelEvent* e) { got = e; });
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area.viewport(), &e);
        // The very same event is passed on, not a copy. The pointer is good only while the event
        // lives, which here is to the end of the test.
        QCOMPARE(got, &e);
        QCOMPARE(area.verticalScrollBar()->value(), 100);
    }

    // getTitle returns the text broken into lines by measured width, getTitleClean the text as it
    // was set. A line breaks at its last space once it reaches 160 pixels, or in mid-word if it
    // has no space.
    void titleWrapping()
    {
        CreateReportTitleDialog dialog;
        QVERIFY(dialog.width() >= 400 && dialog.height() >= 100);
        const QLineEdit& edit = *dialog.titleEdit();
        QCOMPARE(CreateReportTitleDialog::wrap(QString(), &edit), QString());

        // Break after the second word when the third crosses 160 pixels midway.
        QString third = "W";
        const QString firstTwo = "Clinic North";
        // Grows the third word until the line reaches the limit, and the four extra letters carry
        // it well past, so the font's real widths decide the length.
        while (width(edit, firstTwo + " " + third) < 160)
            third += "w";
        third += "wwww";
        // Makes sure the first letter of the third word still fits; otherwise the limit would be
        // crossed at the space and not inside the word.
        QVERIFY(width(edit, firstTwo + " " + third.left(1)) < 160);
        dialog.setTitle(firstTwo + " " + third);
        const QStringList lines = dialog.getTitle().split('\n');
        QCOMPARE(lines.first(), firstTwo);
        QVERIFY(lines.at(1).startsWith("W"));
        QCOMPARE(dialog.getTitleClean(), firstTwo + " " + third);

        // No spaces: hard break; the line keeps the breaking character.
        const QString run(200, 'm');
        dialog.setTitle(run);
        const QStringList hard = dialog.getTitle().split('\n');
        // The first line reaches the limit with its last letter and is below it without that
        // letter. Joining the lines gives the run back, so no letter is lost or doubled.
        QVERIFY(width(edit, hard[0]) >= 160);
        QVERIFY(width(edit, hard[0].chopped(1)) < 160);
        QCOMPARE(hard.join(QString()), run);

        // After a break an old space never decides the next break.
        const QString text = "a " + QString(200, 'k');
        dialog.setTitle(text);
        const QStringList after = dialog.getTitle().split('\n');
        // The first break falls back to the space after "a", which is dropped. The second line has
        // no space of its own, so it must break hard at the limit.
        QCOMPARE(after[0], QStringLiteral("a"));
        QVERIFY(width(edit, after[1]) >= 160);
        QVERIFY(width(edit, after[1].chopped(1)) < 160);
        QVERIFY(!after[1].contains(' '));

        dialog.setAddress("Main Street 1");
        // Short enough for one line, so the wrapped and the clean text are the same.
        QCOMPARE(dialog.getAddress(), QStringLiteral("Main Street 1"));
        QCOMPARE(dialog.getAddressClean(), QStringLiteral("Main Street 1"));
    }

    // Edits count only when the dialog is accepted. A rejected dialog goes back to the texts it
    // had when it was opened, in both fields.
    void cancelRestoresTexts()
    {
        FakePrompts prompts;
        CreateReportTitleDialog dialog;
        dialog.setTitle("Kept");
        dialog.setAddress("Kept too");
        prompts.onDialog([&](QDialog*) {
            dialog.titleEdit()->setText("Typed");
            dialog.subtitleEdit()->setText("Typed too");
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.getTitle(), QStringLiteral("Kept"));
        QCOMPARE(dialog.getAddressClean(), QStringLiteral("Kept too"));

        // The same dialog is opened again after the cancel, which shows that a restored dialog
        // still takes new text.
        prompts.onDialog([&](QDialog*) {
            dialog.titleEdit()->setText("New");
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.getTitle(), QStringLiteral("New"));
    }
};

CORVANE_TEST_MAIN(TestReportCells)
#include "tst_reportcells.moc"
