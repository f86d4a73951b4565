/*
 * Checks the capillaroscopy report from its table and image grid to the finished PDF. Tests fill a
 * CapiCreateReport with case values, summary rows and pictures, then look at its widgets or send
 * it through writePdf and read the words back with PdfText. Prompts and the desktop opener are
 * fakes and the date is fixed, so a run needs no user and gives the same text on any day. Each
 * test starts with new fakes and a new temporary folder.
 */
#include "modules/capillaroscopy/report/CapiCreateReport.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QTextDocument>
#include <QTextTable>

#include "framework/report/ClickableLabel.h"
#include "framework/report/CreateReportImageView.h"
#include "modules/capillaroscopy/report/CapiCreateReportMapView.h"
#include "modules/capillaroscopy/report/CapiCreateReportTable.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

namespace {
using Word = PdfText::Word;

// Pages count from 1, as in the loop over all pages in pdf().
QString pageText(const QString& pdf, int page)
{
    return PdfText::page(pdf, page);
}

QPixmap picture(const QColor& colour = Qt::darkRed)
{
    QPixmap p(400, 300);
    // A QPixmap made with a size has undefined content until it is filled.
    p.fill(colour);
    return p;
}

// The cells of the case table in reading order, a merged cell once.
QStringList cellTexts(QTextTable* table)
{
    QStringList out;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt returns the same merged cell for every position it covers, with row() and
            // column() naming its top left corner. For a last row spanning four columns, positions
            // 1 to 3 report column 0 and are skipped, so its text is listed once.
            if (cell.row() != r || cell.column() != c)
                continue;
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            // selectedText marks a paragraph break with U+2029 instead of a newline, so it is
            // replaced to let the expected cells be written as "title:\nvalue".
            out << cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
        }
    }
    return out;
}

int markers(CapiCreateReport& report)
{
    int n = 0;
    // The cast gives null for items of another type, so only ellipses are counted and the rest of
    // the scene adds nothing.
    for (QGraphicsItem* item : report.mapView()->scene()->items())
        n += qgraphicsitem_cast<QGraphicsEllipseItem*>(item) ? 1 : 0;
    return n;
}

// Values in the order writeAllToTable takes them: four for the person and examination, three short
// texts, then the notes. Values for extra titles go in at index 4, between the two groups.
QStringList caseValues(const QString& notes)
{
    return {"Jane Doe", "123", "5-03-1970", "05-03-2014 14.22", "an", "st", "ac", notes};
}
}

class TestCapiCreateReport : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;
    QTemporaryDir* m_dir = nullptr;

    // Runs the whole way from the filled report to a file. The path must be given to the fake
    // prompts before savingFunc, so that the save has a file name to use when createPDF runs. The
    // fixed name cannot clash, as every test has its own folder.
    QString writePdf(CapiCreateReport& report)
    {
        const QString file = m_dir->filePath("report.pdf");
        report.showReport();
        m_prompts->answer(file);
        report.savingFunc();
        report.createPDF();
        return file;
    }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        m_dir = new QTemporaryDir;
        // pdf() looks for 2014-05-03 in the page text, so today's date must not get in.
        CreateReport::setDateSource([] { return QDate(2014, 5, 3); });
    }
    void cleanup()
    {
        // The date source is set on the class, not on one report, so it would outlast the test if
        // it were not reset.
        CreateReport::setDateSource(nullptr);
        delete m_dir;
        delete m_opener;
        delete m_prompts;
        delete m_sandbox;
    }

    void caseTable_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("no fields") << QStringList() << caseValues("line 1\nline 2") << 5
                                   << QStringList{"Name:\nJane Doe", "ID Number:\n123", "Date of Birth:\n5-03-1970",
                                          "Examination:\n05-03-2014 14.22", "Anamnesis:\nan", "Status:\nst",
                                          "Actions:\nac", "Notes:\nline 1\nline 2"}
                                   << "Jane Doe - 123";
        // Three titles need four values: the extra fields fill two rows of two, and the empty
        // value at index 7 belongs to the place left over. That place shows up as "\n", an empty
        // title over an empty value, and the table grows from 5 to 7 rows.
        QStringList three = caseValues("n");
        three.insert(4, "w");
        three.insert(5, "i");
        three.insert(6, "r");
        three.insert(7, "");
        QTest::newRow("three fields") << QStringList{"Ward", "Insurer", "Room"} << three << 7
                                      << QStringList{"Name:\nJane Doe", "ID Number:\n123", "Date of Birth:\n5-03-1970",
                                             "Examination:\n05-03-2014 14.22", "Ward:\nw", "Insurer:\ni", "Room:\nr",
                                             "\n", "Anamnesis:\nan", "Status:\nst", "Actions:\nac", "Notes:\nn"}
                                      << "Jane Doe - 123";
        // Empty values still give every titled cell, and the full name keeps its separator with
        // nothing on either side.
        QTest::newRow("empty names") << QStringList() << QStringList{"", "", "", "", "", "", "", ""} << 5
                                     << QStringList{"Name:\n", "ID Number:\n", "Date of Birth:\n", "Examination:\n",
                                            "Anamnesis:\n", "Status:\n", "Actions:\n", "Notes:\n"}
                                     << " - ";
    }
    void caseTable()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, values);
        QFETCH(int, rows);
        QFETCH(QStringList, cells);
        QFETCH(QString, fullName);
        CapiCreateReport report;
        report.writeAllToTable(values, titles);
        QTextTable* table = report.caseTable()->table();
        QCOMPARE(table->rows(), rows);
        QCOMPARE(table->columns(), 4);
        // The last row is merged over all four columns, which gives the notes the full width.
        QCOMPARE(table->cellAt(rows - 1, 0).columnSpan(), 4);
        QCOMPARE(cellTexts(table), cells);
        QCOMPARE(report.getFullNameModule(), fullName);
        QVERIFY(report.caseTable()->isReadOnly());

        // Returns the point sizes of the title and the value in the first cell. charFormat
        // describes the character before the cursor, so the cursor steps past the first letter for
        // the title and stands at the end of the cell for the value.
        auto sizes = [&] {
            QTextCursor cursor = table->cellAt(0, 0).firstCursorPosition();
            cursor.movePosition(QTextCursor::NextCharacter);
            const int title = cursor.charFormat().font().pointSize();
            cursor = table->cellAt(0, 0).lastCursorPosition();
            return QPair<int, int>(title, cursor.charFormat().font().pointSize());
        };
        // With an empty name there is no value character whose size could be read at the end of
        // the cell.
        if (!values.first().isEmpty()) {
            QCOMPARE(sizes(), (QPair<int, int>(9, 11)));
            report.caseTable()->rescaleTable(3.516);
            // Scaled sizes are cut, not rounded: 9 * 3.516 = 31.6 gives 31 and 11 * 3.516 = 38.7
            // gives 38.
            QCOMPARE(sizes(), (QPair<int, int>(31, 38)));
            QCOMPARE(cellTexts(table), cells);
        }
    }

    void tooManyValuesStayInTheTable()
    {
        CapiCreateReport report;
        // Without titles the table takes eight values, so the ninth must be dropped and not
        // written into another cell.
        report.writeAllToTable(caseValues("n") << "beyond", {});
        QVERIFY(!report.caseTable()->toPlainText().contains("beyond"));
        // A shorter list replaces the earlier one completely: the ID reads as empty, and the 123
        // of the first call does not remain in the name.
        report.writeAllToTable({"only"}, {});
        QCOMPARE(report.getFullNameModule(), QStringLiteral("only - "));
    }

    void pictures()
    {
        CapiCreateReport report;
        report.show();
        report.addTarnoviewImage(picture(), "a.jpg", "R3", 0, "results a");
        report.addTarnoviewImage(picture(), "b.jpg", "R3", 1, "results b");
        report.addTarnoviewImage(picture(), "c.jpg", "L2", 4, "results c");
        // A null pixmap takes no cell and sets no marker, so the fourth cell stays free and L5 is
        // not on the map.
        report.addTarnoviewImage(QPixmap(), "null.jpg", "L5", 0, "");
        const QList<CreateReportImageView*> cells = report.cells();
        QCOMPARE(cells.size(), 8);
        QVERIFY(cells.at(0)->isImage() && cells.at(1)->isImage() && cells.at(2)->isImage());
        QVERIFY(!cells.at(3)->isImage());
        QCOMPARE(cells.at(1)->getTextFile(), QStringLiteral("results b"));
        // Three pictures but two markers, because both R3 pictures share one.
        QCOMPARE(markers(report), 2);
        QTest::mouseClick(cells.at(0)->viewport(), Qt::LeftButton);
        QVERIFY(!cells.at(0)->isImage());
        // A click on a filled cell takes its picture out. The R3 marker stays while the second R3
        // picture is in the report and goes with that one, leaving only L2.
        QCOMPARE(markers(report), 2);
        QTest::mouseClick(cells.at(1)->viewport(), Qt::LeftButton);
        QCOMPARE(markers(report), 1);

        // One picture is left in the grid, so seven of the eight cells are free and this loop
        // already offers one picture too many.
        for (int i = 0; i < 8; ++i)
            report.addTarnoviewImage(picture(), QString("f%1.jpg").arg(i), "R5", 0, "");
        report.addTarnoviewImage(picture(Qt::blue), "ninth.jpg", "L4", 0, "");
        // L2 and R5. A picture that finds no free cell must not leave a marker behind, or L4 would
        // make it three.
        QCOMPARE(markers(report), 2);
        for (CreateReportImageView* cell : cells)
            QVERIFY(cell->getTitle() != "ninth.jpg");

        // The free slot is filled as well, so that the change of examination has to empty it along
        // with the cells and the map.
        report.freeSlot()->setImage(picture().toImage());
        report.setExamination(1, "05-03-2014 14.22", nullptr);
        for (CreateReportImageView* cell : cells)
            QVERIFY(!cell->isImage());
        QCOMPARE(markers(report), 0);
        QVERIFY(!report.freeSlot()->hasImage());
    }

    void partsAndScale()
    {
        CapiCreateReport report;
        // isHidden is used because the report itself is not shown here; isVisible would be false
        // for the map in either state.
        QVERIFY(report.mapView()->isHidden());
        report.showMap();
        QVERIFY(!report.mapView()->isHidden());
        report.changedVisibility(false);
        QVERIFY(report.mapView()->isHidden());
        // Before a name is written the field holds a single space, not an empty string.
        QCOMPARE(report.printedName(), QStringLiteral(" "));
        report.writePrintedName("Dr. X");
        QCOMPARE(report.printedName(), QStringLiteral("Dr. X"));
        report.writeToSummary({}, "CSURI Index = 1.20\n Calculated on finger R3");
        QCOMPARE(report.getCSURIText(), QStringLiteral("CSURI Index = 1.20\n Calculated on finger R3"));
        // The height asked for equals the width, so the report stays square in this check.
        QCOMPARE(report.heightForWidth(321), 321);
        QCOMPARE(report.freeSlot()->size(), QSize(300, 200));
        QCOMPARE(report.cells().first()->size(), QSize(150, 112));
    }

    // The case table's values are text on page 1, in a split first page too, and a long
    // name wraps inside its own cell on screen and in the PDF.
    void firstPageAsText_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("one page") << "first note line\nsecond note line" << QStringList();
        QStringList lines{"first note line"};
        // Together with the two extra titles, these lines make the table too tall for the first
        // page.
        for (int i = 0; i < 60; ++i)
            lines << QString("notes line %1").arg(i);
        QTest::newRow("split") << lines.join('\n') << QStringList{"Ward", "Insurer"};
    }
    void firstPageAsText()
    {
        QFETCH(QString, notes);
        QFETCH(QStringList, titles);
        // Long enough not to fit its cell on one line, with hyphens where the text can be broken.
        const QString name = "Maximiliane-Konstanze-Wilhelmina-Oberhauser-Schwarzenberg";
        QStringList values{name, "ID-4711-0815", "5-03-1970", "05-03-2014 14.22", "an", "st", "ac", notes};
        // Inserting at 4 + i keeps the fields in title order and pushes the later values back, so
        // the notes stay last.
        for (int i = 0; i < titles.size(); ++i)
            values.insert(4 + i, "field" + QString::number(i));
        CapiCreateReport report;
        report.writeAllToTable(values, titles);
        report.showReport();
        QTextDocument* document = report.caseTable()->document();
        // One pixel of slack for the fractional width of the document; anything wider means the
        // name has stretched the table.
        QVERIFY(document->size().width() <= report.caseTable()->viewport()->width() + 1);
        // The whole table shows; a taller one makes the page taller, the grid keeps its size.
        QVERIFY(report.caseTable()->height() >= int(document->size().height()));
        const QList<CreateReportImageView*> cells = report.cells();
        for (CreateReportImageView* cell : cells)
            QCOMPARE(cell->size(), QSize(150, 112));
        // The fifth cell starts at least one cell height below the first, so the rows of the grid
        // do not overlap.
        QVERIFY(cells.at(4)->y() >= cells.at(0)->y() + 112);
        QVERIFY(report.height() >= 877);

        const QString file = writePdf(report);
        const QString page1 = pageText(file, 1);
        QVERIFY2(page1.contains("ID-4711-0815"), qPrintable(page1));
        QVERIFY(page1.contains("first note line"));
        // Only the first part of the name is looked for, since the wrapped name is not one piece
        // of text in the PDF.
        QVERIFY(page1.contains("Maximiliane"));
        QVERIFY(page1.contains("Examination"));
        for (const QString& title : titles)
            QVERIFY(page1.contains(title));
        // Every piece of the name lies left of the next column, where the ID is.
        const QList<Word> all = PdfText::words(file);
        // Zero means that the ID was not found; the check after the loop keeps the comparison from
        // running against a missing column.
        double idLeft = 0;
        for (const Word& w : all) {
            if (w.page == 1 && w.text == "ID-4711-0815")
                idLeft = w.xMin;
        }
        QVERIFY(idLeft > 0);
        int pieces = 0;
        for (const Word& w : all) {
            // The length limit keeps out short words that happen to occur in the name: "an" and
            // "st", the values of two other cells, are both part of "Konstanze".
            if (w.page == 1 && (name.contains(w.text) && w.text.size() > 3)) {
                QVERIFY2(w.xMax < idLeft, qPrintable(w.text));
                ++pieces;
            }
        }
        // Two pieces or more show that the name was broken, and that the loop did not pass merely
        // because nothing matched.
        QVERIFY(pieces >= 2);
    }

    void pdf_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("pages");
        QTest::newRow("short table") << "a few notes" << false << 4;
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QString("notes line %1 end").arg(i);
        // More notes than the header's page holds: the table goes on over a page of its own.
        QTest::newRow("80-line notes") << lines.join('\n') << true << 6;
    }
    void pdf()
    {
        QFETCH(QString, notes);
        QFETCH(bool, split);
        QFETCH(int, pages);
        CapiCreateReport report;
        report.writeAllToTable(caseValues(notes), {});
        QList<QStringList> rows;
        // Nine rows of a title and eight values. Filling just the first and the last value shows
        // that both ends of a row reach the page.
        for (int r = 0; r < 9; ++r)
            rows << QStringList{QString("Row name %1").arg(r), "7", "", "", "", "", "", "", "42"};
        report.writeToSummary(rows, "CSURI Index = 1.20\n Calculated on finger R3");
        report.showReport();
        report.showMap();
        report.addTarnoviewImage(picture(), "a.jpg", "R3", 0, "results a");
        report.addTarnoviewImage(picture(), "b.jpg", "L2", 1, "results b");
        const QString file = writePdf(report);
        // The finished file is handed to the desktop opener once; the fake records the address
        // instead of starting a viewer.
        QCOMPARE(m_opener->opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        // The user is told once when the table had to be split, and not at all otherwise.
        QCOMPARE(m_prompts->count("information"), split ? 1 : 0);
        QCOMPARE(PdfText::pageCount(file), pages);
        QString all;
        // The pages are joined so that a line lost or printed twice at a page break changes its
        // count.
        for (int p = 1; p <= pages; ++p)
            all += pageText(file, p);
        // Every line of the notes once, as the screen shows them; a continued page says
        // whose table it is.
        for (const QString& line : notes.split('\n'))
            QVERIFY2(all.count(line) == 1, qPrintable(line));
        if (split) {
            const QString continued = pageText(file, 2);
            QVERIFY2(continued.contains("Name:") && continued.contains("Jane Doe"), qPrintable(continued));
            QVERIFY(continued.contains("notes line 80 end"));
        }
        // The summary is the third page from the end: page 2 of 4 for the short table, page 4 of 6
        // for the split one.
        const int summaryPage = pages - 2;
        const QString summary = pageText(file, summaryPage);
        // pdftotext drops the "ti" ligature of the substitute font: "Summary" alone.
        QVERIFY2(summary.contains("Summary"), qPrintable(summary));
        QVERIFY(summary.contains("Density"));
        QVERIFY(summary.contains("Morphology"));
        QVERIFY(summary.contains("Row name 4"));
        QVERIFY(summary.contains("42"));
        // The page line joins the full name, the fixed date and the page number, so the number
        // must also count the pages added by the split.
        QVERIFY(summary.contains(QString("Jane Doe - 123 - 2014-05-03 - %1").arg(summaryPage)));
        // The CSURI text is given in the same call as the rows but must not appear on the summary
        // page.
        QVERIFY(!summary.contains("CSURI"));
        QVERIFY(!all.contains("Click on an image"));
        QVERIFY(!all.contains("Click here to insert"));
        // The hints for empty places are left out of the PDF but must be back on screen
        // afterwards. Cell 5 is a fair sample, as only two pictures were added.
        QVERIFY(!report.freeSlot()->isHidden());
        QCOMPARE(report.freeSlot()->text(), QStringLiteral("Click here to insert an image"));
        QCOMPARE(report.cells().at(5)->captionItem()->text(), QStringLiteral("Click on an image to insert into report"));
    }
};

CORVANE_TEST_MAIN(TestCapiCreateReport)
#include "tst_capicreatereport.moc"
