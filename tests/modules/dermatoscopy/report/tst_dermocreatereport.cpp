/*
 * Drives the report page as a user would, adding pictures of moles, clicking cells to remove them
 * and saving to PDF. Adding a picture fills a cell, gives the mole a letter prefix and marks it on
 * the map view with the matching id; removing the last picture of a view hides that view again.
 * Loading views empties the cells and restarts the lettering. The PDF tests check that the page is
 * enlarged while it is printed and restored afterwards, and that long notes continue on further
 * pages without losing or repeating lines.
 */
#include "modules/dermatoscopy/report/DermoCreateReport.h"
#include "modules/dermatoscopy/report/DermoCreateReportMapView.h"
#include "modules/dermatoscopy/report/DermoCreateReportTable.h"

#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"
#include "tests/modules/dermatoscopy/support/ReportHelpers.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QScrollBar>

namespace {
QPixmap picture(int width, int height)
{
    QPixmap p(width, height);
    p.fill(Qt::darkGray);
    return p;
}

// Moles by name: "a" is at (10, 10), "b" at (20, 20), and so on.
QPoint mole(const QString& name)
{
    const int n = name.at(0).unicode() - 'a' + 1;
    return QPoint(10 * n, 10 * n);
}

}

class TestDermoCreateReport : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;

    // Adds a picture of the mole and answers the prefix it got.
    QString add(DermoCreateReport& report, const QString& name, int viewId = 2)
    {
        // The prefix has to be asked for before the picture goes in, because it depends on the
        // pictures already on the page. On an empty page mole "a" gets "A" here; asked after
        // adding, it would get "A2".
        const QString prefix = report.generatePrefix(mole(name));
        report.addTarnoviewImage(picture(160, 120), name + ".jpg", mole(name), viewId, 0, QString());
        return prefix;
    }
    // A click on the cell that holds the prefix, as the user removes a picture.
    void remove(DermoCreateReport& report, const QString& prefix)
    {
        // The click goes to the viewport, which is where a scroll area receives its mouse events.
        // The loop ends at the first match, since the removal moves later pictures into other
        // cells.
        for (CreateReportImageView* cell : report.cells()) {
            if (cell->isImage() && cell->getPrefix() == prefix) {
                QTest::mouseClick(cell->viewport(), Qt::LeftButton);
                return;
            }
        }
        // QFAIL returns from this helper alone. The test is marked as failed, but its remaining
        // steps still run.
        QFAIL(qPrintable("no cell holds " + prefix));
    }
    QString pdfPath() const { return m_sandbox->path() + "/report.pdf"; }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        CreateReport::setDateSource([] { return QDate(2024, 2, 1); });
    }
    void cleanup()
    {
        CreateReport::setDateSource(nullptr);
        delete m_opener;
        delete m_prompts;
        delete m_sandbox;
    }

    void page()
    {
        DermoCreateReport report;
        QCOMPARE(report.cells().size(), 8);
        QCOMPARE(report.heightForWidth(321), 321);
        QCOMPARE(report.nameBox()->maximumSize(), QSize(200, 50));
        // Until a name is written the page answers a single space, not an empty string.
        QCOMPARE(report.printedName(), QStringLiteral(" "));
        QStringList captions;
        // The captions are drawn as text items in the scenes of the boxes, so they are collected
        // from there.
        for (CreateReportView* box : {report.nameBox(), report.signatureBox()}) {
            for (QGraphicsItem* item : box->scene()->items()) {
                if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                    captions << text->text();
            }
        }
        QVERIFY(captions.contains("Printed name of Physician"));
        QVERIFY(captions.contains("Signature of Physician"));
        report.writePrintedName("Dr. Lind");
        QCOMPARE(report.printedName(), QStringLiteral("Dr. Lind"));
        report.writeAllToTable(ReportHelpers::tableValues(0, "notes"), {});
        QCOMPARE(report.getFullNameModule(), QStringLiteral("Anna - Berg"));
    }

    // A step "+a" adds a picture of mole "a", "+a3" does so in view 3, and "-B" clicks away the
    // picture with prefix B. Removals yield no prefix, so the second list has one entry for each
    // "+" step.
    void lettering_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("prefixes");
        QTest::newRow("new moles and further pictures")
            << QStringList{"+a", "+b", "+a", "+a"} << QStringList{"A", "B", "A2", "A3"};
        // With A gone and A2 left, the next picture of the mole becomes A3. The number follows the
        // highest one in use and does not fill the gap.
        QTest::newRow("the highest number goes on") << QStringList{"+a", "+a", "-A", "+a"}
                                                    << QStringList{"A", "A2", "A3"};
        // A and C are still in use after B is removed, so the new mole gets D, the letter after
        // the highest.
        QTest::newRow("a freed letter waits") << QStringList{"+a", "+b", "+c", "-B", "+d"}
                                              << QStringList{"A", "B", "C", "D"};
        QTest::newRow("an empty page starts at A") << QStringList{"+a", "+b", "-A", "-B", "+c"}
                                                   << QStringList{"A", "B", "A"};
        // The same point in another view counts as the same mole, hence A2 and not B.
        QTest::newRow("moles by point, not view") << QStringList{"+a", "+a3"} << QStringList{"A", "A2"};
    }
    void lettering()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, prefixes);
        DermoCreateReport report;
        QStringList got;
        for (const QString& step : steps) {
            if (step.startsWith('-')) {
                remove(report, step.mid(1));
                continue;
            }
            // "+a3" has three characters and gives name "a" and view 3; the shorter "+a" falls
            // back to view 2.
            got << add(report, step.mid(1, 1), step.size() > 2 ? step.mid(2).toInt() : 2);
        }
        QCOMPARE(got, prefixes);
    }

    void cellsAreLimitedAndEmptiedByLoadViews()
    {
        DermoCreateReport report;
        // These eight fill the page with the prefixes A to H.
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
            add(report, name);
        // A ninth picture is dropped. As the ninth mole it would have been lettered I, so no cell
        // may hold that prefix.
        report.addTarnoviewImage(picture(10, 10), "i.jpg", mole("i"), 2, 0, QString());
        for (CreateReportImageView* cell : report.cells())
            QVERIFY(cell->getPrefix() != "I");
        report.addTarnoviewImage(QPixmap(), "null.jpg", mole("a"), 2, 0, QString());
        QCOMPARE(report.cells().last()->getPrefix(), QStringLiteral("H"));

        // Loading views clears the pictures, and with no letter in use mole "c" starts at A again.
        report.loadViews({picture(320, 230)}, {2});
        for (CreateReportImageView* cell : report.cells())
            QVERIFY(!cell->isImage());
        QCOMPARE(add(report, "c"), QStringLiteral("A"));
    }

    // Past Z the lettering goes back to the start of the alphabet and takes letters that are free.
    void lettersPastZ()
    {
        DermoCreateReport report;
        // Two pictures at a time, each new mole one letter further, until Y and Z are in use.
        QString previous = add(report, "a");
        // The first round adds B and removes A, the next adds C and removes B, and so on. The last
        // round adds Z without removing Y, so Y and Z remain. The page has eight cells, which is
        // why the earlier pictures have to go.
        for (int n = 1; n < 26; ++n) {
            // An x above 1000 keeps these points apart from those of mole(), which end at 260 for
            // "z", so each one is a new mole.
            const QString prefix = report.generatePrefix(QPoint(1000 + n, 0));
            report.addTarnoviewImage(picture(10, 10), "m.jpg", QPoint(1000 + n, 0), 2, 0, QString());
            if (n < 25)
                remove(report, previous);
            previous = prefix;
        }
        QCOMPARE(previous, QStringLiteral("Z"));
        // Removed pictures leave no gap: the remaining two have moved up into the first cells.
        QCOMPARE(report.cells().at(0)->getPrefix() + report.cells().at(1)->getPrefix(), QStringLiteral("YZ"));
        QCOMPARE(add(report, "b"), QStringLiteral("A"));
        QCOMPARE(add(report, "c"), QStringLiteral("B"));
    }

    void viewsWithMolesAreLaidOut()
    {
        DermoCreateReport report;
        report.showReport();
        // At zoom 1: 266, 266, 200, 400 and 266 wide; the sixth gets no mole.
        report.loadViews({picture(2000, 1500), picture(2000, 1500), picture(1500, 1500), picture(2000, 1000),
                             picture(2000, 1500), picture(2000, 1500)},
            {0, 1, 2, 3, 4, 5});
        const QList<DermoCreateReportMapView*> views = report.mapViews();
        // Views are 200 high at zoom 1, so a picture of 2000 by 1000 becomes 400 wide. One of 2000
        // by 1500 gives 266.67, cut to 266.
        QCOMPARE(views.at(3)->width(), 400);
        // Each view gets a mole of its own. Four views fit, so the fifth stays hidden and brings
        // up the message once.
        for (int view = 0; view < 5; ++view)
            report.addTarnoviewImage(picture(10, 10), "p.jpg", QPoint(100, 100 + view), view, 0, QString());
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("Maximum amount of views reach"));
        // Layout changes are otherwise carried out later by the event loop, and the positions read
        // below would be out of date.
        report.layout()->activate();
        // Positions are compared in the coordinates of the report, which holds whatever parent a
        // view has inside the page.
        auto top = [&](int i) { return views.at(i)->mapTo(&report, QPoint(0, 0)).y(); };
        for (int i = 0; i < 4; ++i)
            QVERIFY(views.at(i)->isVisibleTo(&report));
        QVERIFY(!views.at(4)->isVisibleTo(&report));
        QVERIFY(!views.at(5)->isVisibleTo(&report));
        // Views 0 and 1 share the first row, 2 and 3 the row below.
        QCOMPARE(top(0), top(1));
        QCOMPARE(top(2), top(3));
        QVERIFY(top(2) > top(0));

        // The last picture of a view leaves the page; those after it move up.
        QTest::mouseClick(report.cells().at(0)->viewport(), Qt::LeftButton);
        report.layout()->activate();
        QVERIFY(!views.at(0)->isVisibleTo(&report));
        // With view 0 gone, view 2 moves up beside view 1.
        QCOMPARE(top(1), top(2));
    }

    // Additional fields and long notes make the page taller; the views and the cells keep
    // their sizes and places.
    void tableGrowsThePage()
    {
        DermoCreateReport report;
        QStringList names;
        for (int i = 0; i < 7; ++i)
            names << QStringLiteral("Title %1").arg(i);
        report.writeAllToTable(ReportHelpers::tableValues(7, QString("A long note. ").repeated(80)), names);
        report.showReport();
        QVERIFY(report.height() > 877);
        const QList<CreateReportImageView*> cells = report.cells();
        for (CreateReportImageView* cell : cells)
            QCOMPARE(cell->size(), QSize(150, 112));
        // Cell 4 starts the second row of cells, so it lies at least one cell height below cell 0.
        QVERIFY(cells.at(4)->y() >= cells.at(0)->y() + 112);
        QVERIFY(report.table()->y() + report.table()->height() <= cells.at(0)->mapTo(&report, QPoint()).y());
        // A scroll range of 0 means that the table is tall enough for its whole text; on paper
        // nobody could scroll to the rest.
        QCOMPARE(report.table()->verticalScrollBar()->maximum(), 0);
    }

    // The page count is the pages taken by the case table plus one for each of the three pictures:
    // 1 + 3 for the short table, 2 + 3 for the long notes and 3 + 3 for the 80 lines. "split"
    // tells whether the message about the first page is expected.
    void pdf_data()
    {
        QTest::addColumn<int>("titles");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("pages");
        QTest::newRow("short table") << 0 << "Nothing of note." << false << 4;
        QTest::newRow("seven titles and long notes")
            << 7 << QString("Mole on the left shoulder, irregular border, to be followed up. ").repeated(40) << true
            << 5;
        QStringList lines;
        // The word after the number keeps the lines distinct: "finding 1 noted" does not occur in
        // "finding 10 noted", while "finding 1" would. The test counts each line and relies on
        // this.
        for (int i = 1; i <= 80; ++i)
            lines << QString("finding %1 noted").arg(i);
        QTest::newRow("80-line notes") << 0 << lines.join('\n') << true << 6;
    }
    void pdf()
    {
        QFETCH(int, titles);
        QFETCH(QString, notes);
        QFETCH(bool, split);
        QFETCH(int, pages);
        DermoCreateReport report;
        report.loadViews({picture(2000, 1500), picture(320, 230)}, {0, 1000});
        QStringList names;
        for (int i = 0; i < titles; ++i)
            names << QStringLiteral("Title %1").arg(i);
        report.writeAllToTable(ReportHelpers::tableValues(titles, notes), names);
        report.writePrintedName("Dr. Lind");
        report.addTarnoviewImage(picture(1600, 1200), "a.jpg", QPoint(100, 100), 0, 1, "results");
        report.addTarnoviewImage(picture(1600, 1200), "b.jpg", QPoint(300, 100), 0, 0, QString());
        report.addTarnoviewImage(picture(1600, 1200), "c.jpg", QPoint(15, 150), 1000, 0, QString());

        // At the print zoom while the PDF is made, back at the window's zoom afterwards.
        QSize nameBox, signatureBox;
        // The callback reads the box sizes during the save, since they are already restored when
        // save returns.
        ReportHelpers::save(report, *m_prompts, pdfPath(), [&] {
            nameBox = report.nameBox()->size();
            signatureBox = report.signatureBox()->size();
        });
        // The boxes measure 200 by 50 in the window. Enlarged by 3.516 that is 703.2 by 175.8,
        // with the fractions cut off.
        QCOMPARE(nameBox, QSize(703, 175));
        QCOMPARE(signatureBox, QSize(703, 175));
        QCOMPARE(m_prompts->count("information"), split ? 1 : 0);
        QCOMPARE(ReportHelpers::pageCount(pdfPath()), pages);
        // The case table is text on the first page, the footers and picture pages too.
        const QString first = ReportHelpers::pageText(pdfPath(), 1);
        for (const QString& word : {QString("Anna"), QString("Berg"), notes.left(16)})
            QVERIFY2(first.contains(word), qPrintable(word + " not in: " + first));
        QString all;
        for (int page = 2; page <= pages; ++page) {
            const QString text = ReportHelpers::pageText(pdfPath(), page);
            QVERIFY(text.contains(QStringLiteral("Anna - Berg - 2024-02-01 - %1").arg(page)));
            all += text;
        }
        // Notes longer than the first page go on over the next, every line once.
        all += first;
        // The notes with line breaks are checked line by line over all pages. A count of 0 means a
        // line lost at a page break, a count of 2 one printed on both sides of it.
        if (notes.contains('\n')) {
            for (const QString& line : notes.split('\n'))
                QVERIFY2(all.count(line) == 1, qPrintable(line));
        }
        // The pictures take the last three pages whatever the length of the notes, so they are
        // counted from the end. With 6 pages, A is on page 4 and B on page 5.
        QVERIFY(ReportHelpers::pageText(pdfPath(), pages - 2).contains("A) a.jpg"));
        QVERIFY(ReportHelpers::pageText(pdfPath(), pages - 1).contains("B) b.jpg"));
        // Back at the window's zoom.
        QCOMPARE(report.nameBox()->size(), QSize(200, 50));
    }
};

CORVANE_TEST_MAIN(TestDermoCreateReport)
#include "tst_dermocreatereport.moc"
