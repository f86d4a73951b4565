/*
 * Checks the report pages of the industry module on screen and as a finished PDF. Values go into
 * the case table, pictures into the image cells and into the free slot, and the zoom scales all of
 * them. For the PDF the save action is triggered with a prepared answer for the file name,
 * createPDF is called directly, and pdftotext and pdfinfo read the result back, so both tools have
 * to be installed. Printing changes the page for a while, so the tests also check that it is put
 * back afterwards.
 */
#include "framework/report/ClickableLabel.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"
#include "framework/settings/Common.h"
#include "modules/industry/report/IndustryCreateReport.h"
#include "modules/industry/report/IndustryCreateReportTable.h"
#include "modules/industry/report/XYZCreateReport.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>

namespace {
// The pages with the protected parts the tests drive.
template <class Page>
class Testable : public Page
{
public:
    using Page::imageCells;
    using Page::pdfTimer;
    using Page::saveReportAction;
    using Page::zoom;

    // Setting the zoom changes no widget until rescaleAll applies it. The this-> is needed because
    // rescaleAll comes from a base class that depends on the template parameter and has no using
    // line above.
    void setZoom(double z)
    {
        zoom = z;
        this->rescaleAll();
    }
};

QImage picture(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Selects the cell from its first to its last position and shows line breaks within a paragraph as
// a bar, so a label above its value reads "Case Name:|Pump".
QString cellText(QTextTable* table, int row, int column)
{
    QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar(QChar::LineSeparator), '|');
}

// charFormat describes the character before the cursor, so the cursor moves one further than the
// offset: offset 0 gives the format of the first character.
QTextCharFormat formatAt(QTextTable* table, int row, int column, int offset)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, offset + 1);
    return cursor.charFormat();
}

// The PDF may hold fi and fl as single ligature characters. They are spelled out again, or a
// search for "first.jpg" would miss.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
}

// Takes the rest of the line after the six characters of "Pages:". Without such a line, for
// instance when the tool did not run, the result is -1, which equals no expected count.
int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(60000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const int at = info.indexOf("Pages:");
    return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

// The table shows all of it: nothing to scroll, nothing over it, and the page grows with it.
void wholeTableOnScreen(IndustryCreateReportBase& page)
{
    QCOMPARE(page.table()->verticalScrollBar()->maximum(), 0);
    // The widgets may have different parents, so their edges are mapped to the page before they
    // are compared.
    const int tableEnd = page.table()->mapTo(&page, QPoint(0, page.table()->height())).y();
    QVERIFY(tableEnd <= page.imageSlot()->mapTo(&page, QPoint()).y());
    QVERIFY(page.nameBox()->mapTo(&page, QPoint(0, page.nameBox()->height())).y() <= page.height());
}

// In the order of the table's labels: name, ID, company, date and, last, the notes.
const QStringList Values = {"Pump", "P-7", "Company A", "01-03-2026 09.00", "the notes"};
}

class TestIndustryReport : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
    }
    void cleanup()
    {
        delete m_prompts;
        delete m_sandbox;
    }

    void freeImageSlot_data()
    {
        QTest::addColumn<QSize>("image");   // empty: no image
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("shown");
        // The empty slot measures 625 by 200, and an image is fitted into that with its
        // proportions kept.
        QTest::newRow("empty") << QSize() << 1.0 << QSize(625, 200);
        QTest::newRow("square") << QSize(1000, 1000) << 1.0 << QSize(200, 200);
        // The height is the limit for a square: 200 times 3.516 is 703.2, which gives 703.
        QTest::newRow("square at print zoom") << QSize(1000, 1000) << 3.516 << QSize(703, 703);
        // Here the width is the limit: 2000 shrinks to 625, a factor of 0.3125, and 400 becomes
        // 125.
        QTest::newRow("wide") << QSize(2000, 400) << 1.0 << QSize(625, 125);
        QTest::newRow("empty at zoom 2") << QSize() << 2.0 << QSize(1250, 400);
    }
    void freeImageSlot()
    {
        QFETCH(QSize, image);
        QFETCH(double, zoom);
        QFETCH(QSize, shown);
        Testable<IndustryCreateReport> page;
        // A default QSize is invalid, which is how the data rows without an image are told apart.
        if (image.isValid())
            page.imageSlot()->setImage(picture(image.width(), image.height()));
        page.setZoom(zoom);
        QCOMPARE(page.imageSlot()->size(), shown);
    }

    void slotClearedAndUnreadableFile()
    {
        Testable<IndustryCreateReport> page;
        page.imageSlot()->setImage(picture(1000, 1000));
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(page.imageSlot(), &right);
        QVERIFY(!page.imageSlot()->hasImage());
        QCOMPARE(page.imageSlot()->text(), QString("Click here to insert an image"));
        // The cleared slot must return to its full empty size, 625 by 200 doubled, and not keep
        // the square of the image it held.
        page.setZoom(2.0);
        QCOMPARE(page.imageSlot()->size(), QSize(1250, 400));

        QTemporaryDir dir;
        writeFile(dir.filePath("broken.png"), "not a picture");
        // The answer is laid ready before chooseImage asks for a file. The folder is remembered
        // even though the file in it turns out not to be a picture.
        m_prompts->answer(dir.filePath("broken.png"));
        page.imageSlot()->chooseImage();
        QVERIFY(!page.imageSlot()->hasImage());
        QCOMPARE(Common::getFolderLocation(), dir.path());
    }

    void caseTable()
    {
        Testable<IndustryCreateReport> page;
        IndustryCreateReportTable* table = page.table();
        // Four fields fill the first row and the notes get a row of their own, which makes two.
        page.writeAllToTable(Values, {});
        QCOMPARE(table->table()->rows(), 2);
        QCOMPARE(table->labels(), (QStringList {"Case Name", "Case ID", "Company", "Inspection Date", "Notes"}));
        QCOMPARE(cellText(table->table(), 0, 0), QString("Case Name:|Pump"));
        QCOMPARE(cellText(table->table(), 1, 0), QString("Notes:|the notes"));
        QCOMPARE(page.getFullNameModule(), QString("Pump - P-7"));
        QVERIFY(table->isReadOnly());

        // Extra fields go between the date and the notes, two to a row. Three fields need an empty
        // fourth value as filler, so the table has one row of case data, two of extra fields and
        // one of notes: four.
        QStringList values = Values;
        values.insert(4, "S-1");
        values.insert(5, "B-2");
        values.insert(6, "L-3");
        values.insert(7, "");
        page.writeAllToTable(values, {"Serial", "Batch", "Line"});
        QCOMPARE(table->table()->rows(), 4);
        QCOMPARE(cellText(table->table(), 1, 0), QString("Serial:|S-1"));
        QCOMPARE(cellText(table->table(), 1, 2), QString("Batch:|B-2"));
        QCOMPARE(cellText(table->table(), 2, 0), QString("Line:|L-3"));
        // The filler after an odd number of fields is blank, not a lone colon.
        QCOMPARE(cellText(table->table(), 2, 2), QString("|"));
        QCOMPARE(cellText(table->table(), 3, 0), QString("Notes:|the notes"));

        // The table is already filled, so this also shows that a zoom reformats text that is in
        // place.
        page.setZoom(2.0);
        const QTextCharFormat label = formatAt(table->table(), 0, 0, 0);
        // "Case Name:" has ten characters, 0 to 9, and the line break is number 10, so offset 11
        // is the first character of the value.
        const QTextCharFormat value = formatAt(table->table(), 0, 0, 11);
        QCOMPARE(label.fontFamily(), QString("Calibri"));
        QCOMPARE(label.fontPointSize(), 18.0);
        QCOMPARE(label.fontWeight(), 75);
        QCOMPARE(value.fontPointSize(), 22.0);
        QCOMPARE(value.fontWeight(), 50);

        // Missing values count as empty: the ID is blank here, yet the dash between name and ID
        // stays.
        page.writeAllToTable({"x"}, {});
        QCOMPARE(page.getFullNameModule(), QString("x - "));
        // With no extra labels the fifth value is the notes, and a sixth is ignored.
        page.writeAllToTable(Values + QStringList {"one too many"}, {});
        QCOMPARE(cellText(table->table(), 1, 0), QString("Notes:|the notes"));
    }

    void operatorBoxes()
    {
        Testable<IndustryCreateReport> page;
        // The item holds a single space until a name is written.
        QCOMPARE(page.printedNameItem()->text(), QString(" "));
        QCOMPARE(page.printedNameItem()->font().family(), QString("Calibri"));
        QCOMPARE(page.printedNameItem()->font().weight(), 75);
        page.writePrintedName("Operator 1");
        QCOMPARE(page.printedNameItem()->text(), QString("Operator 1"));
        QCOMPARE(page.nameBox()->size(), QSize(200, 50));
        page.setZoom(2.0);
        QCOMPARE(page.nameBox()->size(), QSize(400, 100));
        QCOMPARE(page.signatureBox()->size(), QSize(400, 100));
        // The box grows to twice its size and its contents grow through the view's transform, so
        // both have to follow the zoom.
        QCOMPARE(page.nameBox()->transform().m11(), 2.0);
        QCOMPARE(page.heightForWidth(321), 321);
    }

    void cells()
    {
        Testable<IndustryCreateReport> industrial;
        QCOMPARE(industrial.imageCells.size(), 12);
        // One image more than there are cells. The thirteenth is dropped without pushing out an
        // earlier one, so the last cell holds p11.jpg, counted from 0.
        for (int i = 0; i < 13; ++i)
            industrial.addTarnoviewImage(QPixmap::fromImage(picture(400, 300)), QString("p%1.jpg").arg(i), "text");
        int filled = 0;
        for (CreateReportImageView* cell : industrial.imageCells)
            filled += cell->isImage() ? 1 : 0;
        QCOMPARE(filled, 12);
        QCOMPARE(industrial.imageCells.at(11)->getTitle(), QString("p11.jpg"));
        QCOMPARE(industrial.imageCells.at(0)->getTextFile(), QString("text"));
        industrial.imageSlot()->setImage(picture(10, 10));
        // Changing the inspection empties the cells and the free slot, so no picture of the former
        // inspection gets into the next report.
        industrial.setExamination(1, "02-03-2026 10.00");
        for (CreateReportImageView* cell : industrial.imageCells)
            QVERIFY(!cell->isImage());
        QVERIFY(!industrial.imageSlot()->hasImage());

        Testable<XYZCreateReport> xyz;
        QCOMPARE(xyz.imageCells.size(), 6);
        // The other page has six cells and follows the same rule: of seven images the last is
        // dropped.
        for (int i = 0; i < 7; ++i)
            xyz.addTarnoviewImage(QPixmap::fromImage(picture(400, 300)), QString("z%1.jpg").arg(i), "");
        QVERIFY(xyz.imageCells.at(5)->isImage());
        QCOMPARE(xyz.imageCells.at(5)->getTitle(), QString("z5.jpg"));
    }

    // The case table and the notes reach the PDF as text, every field and every line once,
    // the first page's overflow continuing on the next pages before the pictures' grid.
    void pdf_data()
    {
        QTest::addColumn<int>("noteLines");
        QTest::addColumn<int>("longWords");   // a paragraph of numbered words after the lines
        QTest::addColumn<bool>("slotImage");
        QTest::addColumn<int>("pages");       // 0: more than one page of table
        QTest::newRow("three fields and five note lines") << 5 << 0 << false << 3;
        QTest::newRow("the free slot's image moves the grid on") << 5 << 0 << true << 4;
        QTest::newRow("notes longer than a page") << 120 << 900 << true << 0;
    }
    void pdf()
    {
        QFETCH(int, noteLines);
        QFETCH(int, longWords);
        QFETCH(bool, slotImage);
        QFETCH(int, pages);
        FakeDesktopOpener opener;
        Testable<IndustryCreateReport> page;
        QStringList notes;
        for (int i = 1; i <= noteLines; ++i)
            notes << QString("Note line %1 of the inspection").arg(i);
        QStringList words;
        // Padded to four digits, w0001 to w0900, so that no word is part of another; a plain w1
        // would also be found in w10. All of them begin with w0, which the page check further down
        // relies on.
        for (int i = 1; i <= longWords; ++i)
            words << QString("w%1").arg(i, 4, 10, QChar('0'));
        if (!words.isEmpty())
            notes << words.join(' ');
        // The empty value before the notes is the filler that three extra fields need.
        const QStringList values
            = {"Pump", "P-7", "Company A", "01-03-2026 09.00", "S-1", "B-2", "L-3", "", notes.join('\n')};
        page.writeAllToTable(values, {"Serial", "Batch", "Line"});
        page.writePrintedName("Operator 1");
        if (slotImage)
            page.imageSlot()->setImage(picture(1000, 320));
        page.addTarnoviewImage(QPixmap::fromImage(picture(800, 600, Qt::red)), "first.jpg", "Length 12 µm");
        page.addTarnoviewImage(QPixmap::fromImage(picture(800, 600, Qt::blue)), "second.jpg", "");
        page.showReport();
        // Lets the pending layout events run, as the positions measured next are not settled
        // before.
        QApplication::processEvents();
        wholeTableOnScreen(page);

        const QString file = m_sandbox->path() + "/report.pdf";
        m_prompts->answer(file);
        page.saveReportAction->trigger();
        // The action starts a timer and does not write the file at once. The test calls createPDF
        // itself instead of waiting for it.
        QVERIFY(page.pdfTimer->isActive());
        page.createPDF();
        QVERIFY(QFile::exists(file));
        QCOMPARE(m_prompts->count("information"), 0);   // no split-page message

        const QString text = pdfText(file);
        for (const QString& field : {"Case Name:", "Case ID:", "Company:", "Company A",
                 "Inspection Date:", "01-03-2026 09.00", "Serial:", "S-1", "Batch:", "B-2", "Line:", "L-3", "Notes:"})
            QVERIFY2(text.contains(field), qPrintable(field));
        // The long paragraph, if there is one, comes after these lines and is left out: it wraps
        // in the PDF and cannot be found as one string, so its words are counted singly below.
        for (const QString& line : notes.mid(0, noteLines))
            QVERIFY2(text.count(line) == 1, qPrintable(line));
        for (const QString& word : qAsConst(words))
            QVERIFY2(text.count(word) == 1, qPrintable(word));
        QVERIFY(text.contains("first.jpg"));
        QVERIFY(text.contains("second.jpg"));
        const int printed = pdfPages(file);
        if (pages > 0)
            QCOMPARE(printed, pages);
        else
            QVERIFY(printed >= 6);   // two pages of table at least, the grid, two pictures
        // Every page but the first carries the footer; the table holds name and ID once more,
        // and its header row again on each page it goes on over.
        int continued = 0;
        for (int p = 2; p <= printed; ++p) {
            const QString pageText = PdfText::page(file, p);
            QVERIFY(pageText.contains("Pump - P-7 - "));
            // The notes are the last row of the table, so their text on a page after the first
            // means the table went on there.
            if (pageText.contains("Note line") || pageText.contains("w0")) {
                QVERIFY2(pageText.contains("Case Name:") && pageText.contains("Inspection Date:"), qPrintable(pageText));
                ++continued;
            }
        }
        // A table running on is expected just in the data row that gives no fixed page count.
        QCOMPARE(continued > 0, pages == 0);
        QCOMPARE(text.count("Pump - P-7 - "), printed - 1);
        // The footers give one less than the pages, the table on the first page gives one, and
        // each repeated header row adds one. With three pages and no continuation that is 2 + 1 +
        // 0 = 3.
        QCOMPARE(text.count("Pump"), printed + continued);
        QCOMPARE(text.count("P-7"), printed + continued);

        // Afterwards the page is as it was.
        QVERIFY(!page.imageSlot()->isHidden());
        QVERIFY(!page.table()->isHidden());
        wholeTableOnScreen(page);
        // Two pictures were added, so the third cell must still be empty after printing.
        QVERIFY(!page.imageCells.at(2)->isImage());
        // Printing may use another zoom, but the page has to be back at the one it started with.
        QCOMPARE(page.zoom, 1.0);
    }

    // An empty free slot stays off the PDF and is back on the page afterwards.
    void emptySlotNotPrinted()
    {
        Testable<IndustryCreateReport> page;
        page.writeAllToTable(Values, {});
        page.showReport();
        // Calling the two steps by hand, without the save action, lets the test look at the slot
        // in between. What the first step hides stays hidden until restoreAfterPrint is called.
        QVERIFY(!page.prepareForPrint());
        QVERIFY(page.imageSlot()->isHidden());
        page.restoreAfterPrint();
        QVERIFY(!page.imageSlot()->isHidden());
    }
};

CORVANE_TEST_MAIN(TestIndustryReport)
#include "tst_industryreport.moc"
