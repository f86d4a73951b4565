/*
 * Checks a report window from its Save Report action to the finished PDF, and on their own the
 * functions that turn a stored results text into tables, comments and captions. A test builds a
 * report, fills its cells or tables and passes a file name to writePdf, which shows the window,
 * triggers the action and calls the timer's slot itself. The PDF is then read back as text, word
 * positions, embedded images or rendered pixels, while fake prompts and a fake desktop opener
 * record what the user would have met. Date source and device provider are set through static
 * calls and outlive a report, so they have to be reset after use.
 */
#include "framework/files/ResultsLimits.h"
#include "framework/report/CaseReportTable.h"
#include "framework/report/CreateReportScrollArea.h"
#include "framework/report/CreateReportTitleDialog.h"
#include "framework/report/ReportDevices.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/LoadingDialog.h"
#include "tests/framework/report/TestReport.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {
using Word = PdfText::Word;

// The text of one page with the fi and fl ligatures spelled out. A PDF font may draw "fine" with
// the single character U+FB01, and a search for "Looks fine" would then miss it.
QString pageText(const QString& pdf, int page)
{
    QString text = PdfText::page(pdf, page);
    return text.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
}

// How many pixels of a page, rendered small, are close to the colour.
int pixelsOf(const QString& pdf, int page, QColor colour)
{
    // The image lands beside the PDF, so it goes away with the sandbox folder. With -singlefile
    // pdftoppm adds no page number of its own, which is why base + ".png" is the exact name.
    const QString base = QFileInfo(pdf).absolutePath() + QString("/page%1").arg(page);
    PdfText::run("pdftoppm", {"-r", "20", "-png", "-singlefile", "-f", QString::number(page), "-l", QString::number(page),
                        pdf, base});
    const QImage image(base + ".png");
    // An image that cannot be loaded has height 0 and gives a count of 0. A check for 0 therefore
    // needs a check for more than 0 on the same page beside it, as splitFirstPage has.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 39, which lets blended edge pixels count: for blue
            // (0, 0, 255) a pixel of (39, 39, 216) matches and (40, 0, 255) does not.
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

// x in device pixels of the printable area (300 dpi, 0.5 inch left margin).
double deviceX(double points)
{
    // 72 points are 300 pixels, and the margin takes 150 of them: a word at 36 points is at 0, one
    // at 559 points at about 2179.
    return points * 300.0 / 72.0 - 150.0;
}

QString resultsText(const QStringList& rows, const QString& device = QStringLiteral("Telvaro 5MP Cam"),
    const QString& comments = QStringLiteral("Looks fine"))
{
    QStringList lines{"Image Name:\tpic", "", "Device:\t" + device, "Resolution:\t1600x1200",
        "Magnification:\tNo Magnification", "Calibration:\t0.01\tmm", "", "Tool\tPhysical quantity\tValue\tUnit\t"};
    lines << rows;
    // Without comments the text ends in a bare "Comments:" line; otherwise the comments start on
    // the line after it. No empty line stands between the rows and this label.
    lines << "Comments:" + (comments.isEmpty() ? QString() : "\n" + comments);
    return lines.join('\n');
}

QPixmap picture()
{
    QPixmap p(400, 300);
    p.fill(Qt::darkCyan);
    return p;
}

// A photo-like picture: its PDF page does not squeeze into a few bytes.
QPixmap noise()
{
    QImage image(400, 300, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run, so the size of the PDF does not wander
    // around the limits set in notWrittenKeepsTheEarlierFile.
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    return QPixmap::fromImage(image);
}

// Reads the tables that lie directly in the document's root frame, row by row, into one list. A
// document without a table gives an empty list, which is what the tests expect for a rejected
// results text.
QList<QStringList> tableCells(QTextDocument& doc)
{
    QList<QStringList> rows;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int r = 0; r < table->rows(); ++r) {
                QStringList row;
                // cellAt returns the same cell for each column it spans, so the text of a merged
                // cell is repeated. Only the first block of a cell is read.
                for (int c = 0; c < table->columns(); ++c)
                    row << table->cellAt(r, c).firstCursorPosition().block().text();
                rows << row;
            }
        }
    }
    return rows;
}
}

// Notes the header texts that are shown while the PDF's pages are drawn.
class HeaderWatchingReport : public TestReport
{
public:
    // Grows with each call of the page hook and is not cleared, so a header text noted twice would
    // show up twice in the comparison.
    QStringList shownWhilePrinting;
    void addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix) override
    {
        // Noted before the base class draws, while the header is still in its printing state. The
        // order is logo, title, subtitle, and the expected lists follow it; a text item may be
        // null.
        for (QGraphicsSimpleTextItem* text : {logoText, titleText, subtitleText})
            if (text && text->isVisible())
                shownWhilePrinting << text->text();
        TestReport::addPageModuleBased(printer, painter, pageNumber, prefix);
    }
};

// A case table of the header: the fixed cells over a row of notes, as the modules have.
class NotesTable : public CaseReportTable
{
public:
    NotesTable()
        : CaseReportTable({"Case Name", "Case ID", "Company", "Date", "Notes"}, 4, 2)
    {
        // The table is made here because a virtual call from the base constructor would not reach
        // this class's createTable.
        createTable(2, 4);
    }
    void createTable(int rows, int columns) override
    {
        // Removing all rows takes the old table out of the document, so a second call replaces the
        // table instead of adding one below it.
        if (m_table)
            m_table->removeRows(0, m_table->rows());
        insertTable(rows, columns, solidFrame(), 1);
    }
    void writeToTable(int index, const QString& label, const QString& value) override
    {
        // A null cursor means there is no cell to write to, and the value is dropped.
        QTextCursor cursor = emptiedCell(index);
        if (!cursor.isNull())
            cursor.insertText(label + ": " + value);
    }
};

// Supplies a case name wider than the footer's line, for longFooterWithinThePage.
class LongNameReport : public TestReport
{
public:
    QString getFullNameModule() override
    {
        return QStringLiteral("Maximiliane Konstanze Wilhelmina Oberhauser-Schwarzenberg von Hohenfels - ID 0000-4711-0815-2024");
    }
};

// QTestLib calls init and cleanup around each test function and each of its data rows, so no row
// sees the prompts or files of another.
class TestReportPdf : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    // Holds the answers queued for the dialogs and records the boxes and file dialogs by kind,
    // with their title and text.
    FakePrompts* m_prompts = nullptr;
    // Records the addresses a report hands to the desktop, in order; an empty list shows that
    // nothing was opened.
    FakeDesktopOpener* m_opener = nullptr;

    QString pdfPath() const { return m_sandbox->path() + "/out.pdf"; }

    // Save Report with a chosen file, then the timer's slot.
    void writePdf(TestReport& report, const QString& file)
    {
        report.showReport();
        // The answer has to be queued before the trigger, because the action asks for the file
        // name while it runs.
        m_prompts->answer(file);
        report.saveReportAction->trigger();
        // The action only starts the timer; calling the slot directly saves waiting for it. A
        // failed check leaves this helper alone: the failure is recorded, but the calling test
        // goes on to its next line.
        QVERIFY(report.pdfTimer->isActive());
        report.createPDF();
    }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        // The footers and file names in the tests are written for 2014-05-03. The source is
        // static, so it has to be in place before a report is built.
        CreateReport::setDateSource([] { return QDate(2014, 5, 3); });
    }
    void cleanup()
    {
        // Dropped first, since a test may have installed a source that refers to its own local
        // variable, which is gone by now. The fixtures then go in the reverse order of their
        // creation.
        CreateReport::setDateSource(nullptr);
        delete m_opener;
        delete m_prompts;
        delete m_sandbox;
    }

    void onePageAndModulePages()
    {
        TestReport report;
        // Asks for one page drawn by the module hook, which makes two pages with the first one.
        report.modulePages = 1;
        writePdf(report, pdfPath());
        QCOMPARE(PdfText::pageCount(pdfPath()), 2);
        const QList<Word> all = PdfText::words(pdfPath());
        bool one = false;
        bool two = false;
        for (const Word& w : all) {
            if (w.page == 1 && w.text == "1") {
                // The number starts at the same x on both pages, close to the right edge of the
                // printable area. The 3 pixels of tolerance are 0.72 points.
                QVERIFY2(qAbs(deviceX(w.xMin) - 2179) < 3, qPrintable(QString::number(deviceX(w.xMin))));
                one = true;
            }
            if (w.page == 2 && w.text == "2") {
                QVERIFY(qAbs(deviceX(w.xMin) - 2179) < 3);
                two = true;
            }
        }
        // The loop tests only the words it finds, so a page with no number at all would pass it;
        // the two flags catch that.
        QVERIFY(one && two);
        QVERIFY(pageText(pdfPath(), 2).contains("Jane Doe - 2014-05-03 - 2"));
        QCOMPARE(m_opener->opened, QList<QUrl>{QUrl::fromLocalFile(pdfPath())});
        // filter keeps the calls that contain "Print", so this proves that the report was prepared
        // and restored once each and in that order.
        QCOMPARE(report.calls.filter("Print"), (QStringList{"prepareForPrint", "restoreAfterPrint"}));
        QVERIFY(report.calls.contains("addPageModuleBased"));
        QCOMPARE(report.zoom, 1.0);
        // After a successful save the window is closed, unlike after a failed one. The menu bar is
        // therefore asked with isVisibleTo, because isVisible is false for a child of a hidden
        // window.
        QVERIFY(!report.scrollArea->isVisible());
        QVERIFY(report.menuBar->isVisibleTo(report.scrollArea));
        QVERIFY(report.saveReportAction->isEnabled());
        QCOMPARE(m_prompts->count("warning"), 0);
    }

    // A report built one day and shown the next shows the day it is shown on, as does one
    // left open past midnight when its window is activated again; the PDF prints that day in
    // its header, file name and footers alike.
    void dateOfTheDayItIsShownOn()
    {
        QDate day(2014, 5, 3);
        // Captured by reference, so that moving day below changes what the report sees as today.
        // The report is declared after day and so is destroyed before it.
        CreateReport::setDateSource([&day] { return day; });
        TestReport report;
        report.modulePages = 1;
        day = day.addDays(1);
        report.showReport();
        QCOMPARE(report.headerDate(), QStringLiteral("2014-05-04"));
        QCOMPARE(report.dateText->text(), QStringLiteral("2014-05-04"));
        day = day.addDays(1);
        // Sent by hand, so the test does not depend on a window manager activating the window.
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(report.scrollArea, &activated);
        QCOMPARE(report.dateText->text(), QStringLiteral("2014-05-05"));

        // The steps of writePdf without showReport, which would refresh the date itself and hide
        // whether the activation had done so.
        m_prompts->answer(pdfPath());
        report.saveReportAction->trigger();
        QVERIFY(m_prompts->last("getSaveFileName")->text.endsWith("/2014-05-05_report.pdf"));
        report.createPDF();
        QVERIFY(pageText(pdfPath(), 1).contains("2014-05-05"));
        QVERIFY(pageText(pdfPath(), 2).contains("Jane Doe - 2014-05-05 - 2"));
    }

    void splitFirstPage()
    {
        // Widgets render as outlines, so the halves are told apart by colour.
        TestReport report;
        // Makes the report treat its first page as too big, so header and body are printed on a
        // page each.
        report.split = true;
        QPixmap logo(300, 160);
        logo.fill(Qt::blue);
        // Blue goes into the header through the logo and red into the body below, so each half can
        // be recognised by one colour.
        report.logoPixmap = logo;
        report.rescaleAll();
        QPixmap red(300, 300);
        red.fill(Qt::red);
        auto* body = new QLabel;
        body->setPixmap(red);
        report.bodyLayout->addWidget(body);
        writePdf(report, pdfPath());
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->title, QStringLiteral("First page"));
        QCOMPARE(m_prompts->last("information")->text,
            QStringLiteral("The first page is too big to fit in one page and will be split into 2 pages."));
        QCOMPARE(PdfText::pageCount(pdfPath()), 2);
        // Each page must show its own colour and none of the other. The check above 0 also proves
        // that the page was rendered at all.
        QVERIFY(pixelsOf(pdfPath(), 1, Qt::blue) > 0);
        QCOMPARE(pixelsOf(pdfPath(), 1, Qt::red), 0);
        QVERIFY(pixelsOf(pdfPath(), 2, Qt::red) > 0);
        QCOMPARE(pixelsOf(pdfPath(), 2, Qt::blue), 0);
        QVERIFY(pageText(pdfPath(), 2).contains("Jane Doe - 2014-05-03 - 2"));
        // Printing the halves apart must not leave either of them hidden in the window.
        QVERIFY(report.headerWidget->isVisibleTo(&report));
        QVERIFY(report.bodyWidget->isVisibleTo(&report));
    }

    // Notes that run over two pages of the header half: the box counts the pages the first
    // page fills, its further table page included.
    void splitFirstPageCountsTablePages()
    {
        TestReport report;
        report.split = true;
        auto* table = new NotesTable;
        QStringList notes;
        // 300 lines are more than one page holds. The header half takes pages 1 and 2 and the body
        // page 3, which gives the 3 in the message; the last note is on page 2.
        for (int i = 1; i <= 300; ++i)
            notes << QString("Note line %1").arg(i);
        table->writeAllToTable({"Jane", "Doe", "Clinic", "2014-05-03", notes.join('\n')}, {}, 1.0);
        report.headerLayout->addWidget(table);
        // The table is put in the header's layout and also in textTables, the report's own list of
        // its tables.
        report.textTables << table;
        writePdf(report, pdfPath());
        QCOMPARE(m_prompts->last("information")->text,
            QStringLiteral("The first page is too big to fit in one page and will be split into 3 pages."));
        QCOMPARE(PdfText::pageCount(pdfPath()), 3);
        QVERIFY(pageText(pdfPath(), 2).contains("Note line 300"));
    }

    void picturePagesAndProgress()
    {
        TestReport report;
        // Three cells, of which the middle one stays empty. It must get no page: the first page
        // and two pictures make the 3 pages checked below, and the third cell's picture is on page
        // 3.
        for (int i = 0; i < 3; ++i) {
            auto* cell = new CreateReportImageView(i, 1.0, 300, 200);
            report.bodyLayout->addWidget(cell);
            report.imageCells << cell;
        }
        report.imageCells[0]->addPixmap(picture(), "Finger One", "F1", 1);
        report.imageCells[0]->addTextFile(resultsText({"Line 1\tLength\t2.5\tmm\t"}));
        report.imageCells[2]->addPixmap(picture(), "Finger Three", "F3", 0);
        report.imageCells[2]->addTextFile(resultsText({}));
        // Has to watch the bar before writePdf starts, or the early steps are lost. The bar
        // signals changes only, so a value set twice in a row appears once.
        QSignalSpy progress(report.loadingDialog->progressBar(), &QProgressBar::valueChanged);
        writePdf(report, pdfPath());
        QList<int> values;
        // Turns the bar's value into percent of 300 in whole numbers: 120 gives 40 and 180 gives
        // 60.
        for (const auto& args : progress)
            values << args.at(0).toInt() * 100 / 300;
        QCOMPARE(values, (QList<int>{0, 40, 60, 80, 100}));
        QVERIFY(!report.loadingDialog->isVisible());
        QCOMPARE(PdfText::pageCount(pdfPath()), 3);
        const QString second = pageText(pdfPath(), 2);
        QVERIFY(second.contains("Finger One, No Magnification"));
        QVERIFY(second.contains("Follow Up"));
        QVERIFY(second.contains("Measurement Results"));
        QVERIFY(second.contains("Length"));
        QVERIFY(second.contains("Looks fine"));
        QVERIFY(second.contains("Jane Doe - 2014-05-03 - 2"));
        QVERIFY(pageText(pdfPath(), 3).contains("Finger Three, No Magnification"));
        QVERIFY(pageText(pdfPath(), 3).contains("Jane Doe - 2014-05-03 - 3"));
    }

    // A camera picture goes into the PDF at the resolution the page prints (300 dpi), on the
    // first page and on its own page, not with its 5 megapixels.
    void picturesAtPrintSize()
    {
        TestReport report;
        auto* cell = new CreateReportImageView(0, 1.0, 140, 105);
        report.bodyLayout->addWidget(cell);
        report.imageCells << cell;
        // 2592 x 1944 are about 5 million pixels, far more than the small cell needs. The cell has
        // the same 4:3 shape.
        QPixmap camera(2592, 1944);
        camera.fill(Qt::darkCyan);
        cell->addPixmap(camera, "Finger One", "F1", 0);
        cell->addTextFile(resultsText({}));
        writePdf(report, pdfPath());
        QSet<int> pages;
        for (const QString& line : PdfText::run("pdfimages", {"-list", pdfPath()}).split('\n')) {
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
            const QStringList f = line.simplified().split(' ');
            bool isRow = false;
            const int page = f.value(0).toInt(&isRow);
            // The title row and the dashes below it do not start with a number and are skipped.
            // Fields up to index 13, the y-ppi, are read below, hence the 14.
            if (!isRow || f.size() < 14)
                continue;
            pages << page;
            // At most the printable area of A4 at 300 dpi, 7.27 x 11.03 inches, and no finer.
            QVERIFY2(f[3].toInt() <= 2181 && f[4].toInt() <= 3309, qPrintable(line));
            // One more than 300, because the listed resolution is rounded.
            QVERIFY2(f[12].toInt() <= 301 && f[13].toInt() <= 301, qPrintable(line));
        }
        // Without this a PDF with no listed images would pass, since the loop would have had
        // nothing to check.
        QCOMPARE(pages, (QSet<int>{1, 2}));
    }

    // The label before the tab is dropped and a line feed ends the result. Windows line ends must
    // give the same caption, with no carriage return left in it.
    void captionInfo()
    {
        QCOMPARE(CreateReport::getInfo(resultsText({}), 4), QStringLiteral("No Magnification\n"));
        QString crlf = resultsText({});
        crlf.replace("\n", "\r\n");
        QCOMPARE(CreateReport::getInfo(crlf, 4), QStringLiteral("No Magnification\n"));
    }

    void tables_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList header{"Tool", "Physical quantity", "Value", "Unit"};
        // A row with too few fields: "B" is expected under the last three titles, which is how
        // tableCells reads a cell that spans them.
        QTest::newRow("two fields") << resultsText({"A\tB"}) << QList<QStringList>{header, {"A", "B", "B", "B"}};
        QTest::newRow("full row") << resultsText({"Line 1\tLength\t2.5\tmm\t"})
                                  << QList<QStringList>{header, {"Line 1", "Length", "2.5", "mm"}};
        // The two replacement characters stand where the micro sign and the superscript two were
        // lost; the table must show the unit with both restored.
        QTest::newRow("unit repair") << resultsText({QString("Area 1\tArea\t3\t\uFFFDm\uFFFD\t")})
                                     << QList<QStringList>{header, {"Area 1", "Area", "3", "\u00b5m\u00b2"}};
        QString crlf = resultsText({"Line 1\tLength\t2.5\tmm\t", "Line 2\tLength\t3\tmm\t"});
        crlf.replace("\n", "\r\n");
        QTest::newRow("crlf") << crlf
                              << QList<QStringList>{header, {"Line 1", "Length", "2.5", "mm"},
                                     {"Line 2", "Length", "3", "mm"}};
        // The empty line ends the table, so the row after it is left out although it is well
        // formed.
        QTest::newRow("ends at empty line") << resultsText({"A\tB\tC\tD", "", "E\tF\tG\tH"})
                                            << QList<QStringList>{header, {"A", "B", "C", "D"}};
        QTest::newRow("unknown device") << resultsText({"A\tB"}, "Webcam") << QList<QStringList>{};
        // Puts "Comments:" in front of the resolution, ahead of the column titles. The text then
        // counts as having no table.
        QString early = resultsText({"A\tB"});
        early.replace("Resolution:", "Comments: Resolution:");
        QTest::newRow("comments early") << early << QList<QStringList>{};
    }
    void tables()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        TestReport report;
        QTextDocument doc;
        QTextCursor cursor(&doc);
        report.addTable(text, cursor);
        QCOMPARE(tableCells(doc), rows);
        // The heading must come and go with the table: a rejected text leaves no title standing
        // alone.
        QCOMPARE(doc.toPlainText().contains("Measurement Results"), !rows.isEmpty());
    }

    // A stored results text is read within the results file's limits: what is left out is
    // said under the table.
    void boundedTables_data()
    {
        QTest::addColumn<QStringList>("rows");
        // The number of data rows expected in the table, without its title row; note tells whether
        // the line about left-out rows follows.
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("note");
        QStringList many;
        for (int i = 0; i < 60000; ++i)
            many << QString("L%1\tLength\t%1\tmm\t").arg(i);
        QTest::newRow("60000 rows") << many << ResultsLimits::MaxRows << true;
        QTest::newRow("rows at the limit") << QStringList(many.mid(0, ResultsLimits::MaxRows)) << ResultsLimits::MaxRows << false;
        // "A", "B", "C" and their tabs are 6 characters, so the line is exactly MaxLineLength long
        // and still allowed.
        const QString longest = "A\tB\tC\t" + QString(ResultsLimits::MaxLineLength - 6, 'x');
        QTest::newRow("line at the limit") << QStringList{"A\tB\tC\tD", longest, "E\tF\tG\tH"} << 3 << false;
        // One character more ends the table before that line: only the first row is shown, and the
        // short row after it is lost too.
        QTest::newRow("line too long") << QStringList{"A\tB\tC\tD", longest + "x", "E\tF\tG\tH"} << 1 << true;
    }
    void boundedTables()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, shown);
        QFETCH(bool, note);
        TestReport report;
        QTextDocument doc;
        QTextCursor cursor(&doc);
        report.addTable(resultsText(rows), cursor);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : doc.rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(frame);
        QVERIFY(table);
        QCOMPARE(table->rows(), 1 + shown);
        // Row 0 holds the titles, so row number shown is the last data row. It must match the
        // input row at shown - 1, which proves that the rows are kept from the start.
        QCOMPARE(table->cellAt(shown, 0).firstCursorPosition().block().text(),
            QString(rows.at(shown - 1)).section('\t', 0, 0));
        // Compared with note in both directions: the line must be there when rows are left out and
        // must be absent when none are.
        QCOMPARE(doc.lastBlock().text() == QString("Only the first %1 rows are shown.").arg(shown), note);
    }

    void boundedComments()
    {
        TestReport report;
        QTextDocument doc;
        QTextCursor cursor(&doc);
        // The comments alone fill MaxCharacters, and the lines before them push the text over it,
        // so the end has to be cut.
        const QString text = resultsText({}, "Telvaro 5MP Cam", QString(ResultsLimits::MaxCharacters, 'c'));
        report.addComments(text, cursor);
        QVERIFY(doc.characterCount() < ResultsLimits::MaxCharacters);
        QCOMPARE(doc.lastBlock().text(), QString("The rest of the comments is left out."));
        QTextDocument whole;
        QTextCursor wholeCursor(&whole);
        report.addComments(resultsText({}, "Telvaro 5MP Cam", QString(1000, 'c')), wholeCursor);
        QCOMPARE(whole.lastBlock().text(), QString(1000, 'c'));
    }

    void devicesProvider()
    {
        QCOMPARE(ReportDevices::supportedDevices(),
            (QStringList{"Telvaro 5MP Cam", "5MP Camera", "DFG/USB2pro", "DFG/USB2-lt", "Blackmagic WDM Capture",
                "Telvaro 2.0MP Camera"}));
        // The same device gives no table in tables(), where the default list is used; here it
        // gives the title row and one data row.
        ReportDevices::setProvider([] { return QStringList{"Webcam"}; });
        TestReport report;
        QTextDocument doc;
        QTextCursor cursor(&doc);
        report.addTable(resultsText({"A\tB"}, "Webcam"), cursor);
        // Reset before the check, because a failed QCOMPARE returns at once and would leave the
        // changed list to the tests that follow.
        ReportDevices::setProvider(nullptr);
        QCOMPARE(tableCells(doc).size(), 2);
    }

    void comments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << resultsText({}) << "\n\nComments\nLooks fine";
        // Neither an empty comment nor a text without the label may leave a "Comments" heading
        // behind.
        QTest::newRow("empty") << resultsText({}, "Telvaro 5MP Cam", "") << "";
        QTest::newRow("none") << "Image Name:\tpic" << "";
        QTest::newRow("crlf") << QString("Comments:\r\nline one\r\nline two") << "\n\nComments\nline one\nline two";
    }
    void comments()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TestReport report;
        QTextDocument doc;
        QTextCursor cursor(&doc);
        report.addComments(text, cursor);
        QCOMPARE(doc.toPlainText(), expected);
    }

    void longResultsContinue()
    {
        TestReport report;
        auto* cell = new CreateReportImageView(0, 1.0, 300, 200);
        report.bodyLayout->addWidget(cell);
        report.imageCells << cell;
        QStringList rows;
        for (int i = 0; i < 150; ++i)
            rows << QString("Row%1\tLength\t%2\tmm\t").arg(i).arg(i);
        cell->addPixmap(picture(), "Finger", "F", 0);
        cell->addTextFile(resultsText(rows));
        writePdf(report, pdfPath());
        const int pages = PdfText::pageCount(pdfPath());
        // Only a lower bound, since the exact count depends on how many rows fit on a page. The
        // first row must be on page 2 and the last on the final page, which carries its own number
        // in the footer.
        QVERIFY(pages >= 3);
        const QString last = pageText(pdfPath(), pages);
        QVERIFY(last.contains("Row149"));
        QVERIFY(last.contains(QString("Jane Doe - 2014-05-03 - %1").arg(pages)));
        QVERIFY(pageText(pdfPath(), 2).contains("Row0"));
    }

    // A case name too long for the footer is shortened in its middle: the label starts
    // within the page's margins and still ends in the date and the number.
    void longFooterWithinThePage()
    {
        LongNameReport report;
        auto* cell = new CreateReportImageView(0, 1.0, 300, 200);
        report.bodyLayout->addWidget(cell);
        report.imageCells << cell;
        cell->addPixmap(picture(), "Finger", "F", 0);
        cell->addTextFile(resultsText({}));
        writePdf(report, pdfPath());
        QVERIFY(pageText(pdfPath(), 2).contains("2014-05-03 - 2"));
        QVERIFY(pageText(pdfPath(), 2).contains("Maximiliane"));
        for (const Word& w : PdfText::words(pdfPath())) {
            if (w.page == 2)
                QVERIFY2(w.xMin >= 35.9, qPrintable(w.text));
        }
    }

    // On every page the page number stands apart below everything else, also where a long
    // results table runs onto the next page: at least a footer line's height lies between
    // (a table row's border lies below its text).
    void footerClearOfTheContent()
    {
        TestReport report;
        auto* cell = new CreateReportImageView(0, 1.0, 300, 200);
        report.bodyLayout->addWidget(cell);
        report.imageCells << cell;
        QStringList rows;
        for (int i = 1; i <= 40; ++i)
            rows << QString("Line%1\tLength\t%1.5\tmm\t").arg(i);
        cell->addPixmap(picture(), "Finger", "F", 0);
        cell->addTextFile(resultsText(rows));
        writePdf(report, pdfPath());
        const int pages = PdfText::pageCount(pdfPath());
        QVERIFY(pages >= 3);
        const QList<Word> all = PdfText::words(pdfPath());
        QStringList shownRows;
        for (int page = 2; page <= pages; ++page) {
            // The footer's words on this page. The page number is among them, so the list is built
            // anew for each page.
            const QStringList footerWords{"Jane", "Doe", "-", "2014-05-03", QString::number(page)};
            double footerTop = -1;
            double footerHeight = 0;
            for (const Word& w : all) {
                // The first name marks the footer's line, as it is the footer's first word; its
                // height then serves as the gap required above.
                if (w.page == page && w.text == "Jane") {
                    footerTop = w.yMin;
                    footerHeight = w.yMax - w.yMin;
                }
            }
            QVERIFY2(footerTop > 0, qPrintable(QString("page %1 has no footer").arg(page)));
            for (const Word& w : all) {
                // A word is passed over only if it is a footer word and also lies within 2 points
                // of the footer's line, so the same text higher up on the page is still checked.
                if (w.page != page || (footerWords.contains(w.text) && qAbs(w.yMin - footerTop) < 2))
                    continue;
                if (w.text.startsWith("Line"))
                    shownRows << w.text;
                // y grows down the page. With a footer starting at 780 and 12 high, a word must
                // end at 768 or above.
                QVERIFY2(w.yMax + footerHeight <= footerTop,
                    qPrintable(QString("page %1: '%2' reaches %3, the footer starts at %4")
                                   .arg(page).arg(w.text).arg(w.yMax).arg(footerTop)));
            }
        }
        // Counted over all the pages: a row lost at a page break would give 39, and one printed
        // twice 41.
        QCOMPARE(shownRows.size(), 40);
        QCOMPARE(shownRows.last(), QStringLiteral("Line40"));
    }

    void noScreenHintsInThePdf_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("printed");   // header texts shown while the pages are drawn
        QTest::newRow("nothing set") << "" << QStringList{};
        // The list has no entry for the logo: its hint stays out of the PDF even when the title
        // and address are set.
        QTest::newRow("a title") << "Clinic" << QStringList{"Clinic", "Road 2"};
    }

    // "Click here to add ..." invites a click on the screen: the PDF leaves it out, the
    // window shows it again afterwards; a real title is printed.
    void noScreenHintsInThePdf()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, printed);
        HeaderWatchingReport report;
        if (!title.isEmpty()) {
            report.titleDialog->setTitle(title);
            report.titleDialog->setAddress("Road 2");
            report.rescaleAll();
        }
        writePdf(report, pdfPath());
        QCOMPARE(report.shownWhilePrinting, printed);
        QCOMPARE(report.logoText && report.logoText->isVisible(), true);
        QVERIFY(report.titleText->isVisible() && report.subtitleText->isVisible());
        // The hint is back exactly when no title was given, so printing must not overwrite a real
        // one.
        QCOMPARE(report.titleText->text().startsWith("Click here"), title.isEmpty());
    }

    // A long title and subtitle print whole, wrapped, as text: the header grows with them
    // instead of cutting them under a scroll bar.
    void longTitleWhole()
    {
        TestReport report;
        const QString title = "Department of Dermatology and Venereology, University Hospital North, Outpatient Clinic";
        const QString subtitle = "Hospital Road 12, Building C, Third Floor, 90185 Northtown, Telephone 090 785 00 00";
        report.titleDialog->setTitle(title);
        report.titleDialog->setAddress(subtitle);
        report.rescaleAll();
        report.showReport();
        // The logo's height serves as the measure of a header row that has not grown; the wrapped
        // title has to be taller.
        const int shortHeader = report.logoView->height();
        QVERIFY(report.titleView->height() > shortHeader);
        // The visible area covers all the text, so nothing is left to scroll to.
        QVERIFY(report.titleView->viewport()->height() >= report.titleView->scene()->itemsBoundingRect().height());
        writePdf(report, pdfPath());
        const QString page = pageText(pdfPath(), 1).simplified();
        // Looked up word by word, because the wrapping may break a phrase anywhere. The date
        // belongs to the same header and must survive too.
        for (const QString& word : (title + ' ' + subtitle + " 2014-05-03").split(' '))
            QVERIFY2(page.contains(word), qPrintable(word + " not in: " + page));
    }

    void unwritableFile()
    {
        TestReport report;
        // The folder does not exist, so the file cannot be created at all.
        const QString file = m_sandbox->path() + "/no/such/folder/out.pdf";
        writePdf(report, file);
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Save Report"));
        QVERIFY(m_prompts->last("warning")->text.startsWith("The PDF file \"" + file + "\" was not saved."));
        QVERIFY(m_opener->opened.isEmpty());
        QCOMPARE(report.zoom, 1.0);
        // Restoring must happen on the failed path as well, and just once, or the window would
        // keep its printing layout.
        QCOMPARE(report.calls.count("restoreAfterPrint"), 1);
        QVERIFY(report.menuBar->isVisibleTo(report.scrollArea));
        QVERIFY(!report.loadingDialog->isVisible());
        QVERIFY(report.saveReportAction->isEnabled());
    }

    // A report the disk does not take whole leaves nothing of itself: an earlier report of
    // that name stays as it was, nothing goes to the desktop, the box names the file and the
    // cause, and the window is back for another try, which writes it whole given room.
    void notWrittenKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("cause");
        const QString full = "The disk that holds it is full.";
        QTest::newRow("full disk") << "full" << false << full;
        QTest::newRow("full disk, over an earlier report") << "full" << true << full;
        QTest::newRow("read-only disk, over an earlier report")
            << "read-only" << true << "The disk or folder that holds it cannot be written to (it is read-only).";
        QTest::newRow("file-size limit, over an earlier report")
            << "limit" << true << "It could not be written to the disk.";
    }
    void notWrittenKeepsTheEarlierFile()
    {
        QFETCH(QString, disk);
        QFETCH(bool, earlier);
        QFETCH(QString, cause);
        TmpfsMount small(32 * 1024 * 1024);
        // The file-size row works in the sandbox and needs no mount, so it runs without root while
        // the others are skipped.
        if (disk != "limit" && !small.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString folder = disk == "limit" ? m_sandbox->path() : small.path();
        const QString file = folder + "/2014-05-03_report.pdf";
        // "<missing>" is what readAll has to give for an absent file, so one comparison below
        // covers both cases.
        const QByteArray before = earlier ? QByteArray("%PDF-1.4 the earlier report") : QByteArray("<missing>");
        // Written before the disk is filled or made read-only, as it would not be possible
        // afterwards.
        if (earlier)
            writeFile(file, before);
        TestReport report;
        auto* cell = new CreateReportImageView(0, 1.0, 300, 200);
        report.bodyLayout->addWidget(cell);
        report.imageCells << cell;
        cell->addPixmap(noise(), "Finger One", "F1", 0);
        if (disk == "full")
            QVERIFY(small.fill(16 * 1024));
        if (disk == "read-only")
            QVERIFY(small.makeReadOnly());
        // Taken after the disk is prepared, so a filler file is included. Hidden files count too,
        // which exposes a temporary file left behind by the failed save.
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        {
            // Lives only inside these braces: the limit is lifted before the checks and before the
            // second try. The picture is 360,000 bytes of raw colour, well above the 64 KiB
            // allowed.
            std::unique_ptr<FileSizeLimit> limit;
            if (disk == "limit")
                limit = std::make_unique<FileSizeLimit>(64 * 1024);
            writePdf(report, file);
        }
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Save Report"));
        QCOMPARE(m_prompts->last("warning")->text,
            "The PDF file \"" + file + "\" was not saved. " + cause
                + (earlier ? "\n\nThe earlier file of that name was left as it is." : ""));
        QCOMPARE(readAll(file), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        QVERIFY(m_opener->opened.isEmpty());
        QVERIFY(report.scrollArea->isVisible());
        QCOMPARE(report.zoom, 1.0);
        QCOMPARE(report.calls.count("restoreAfterPrint"), 1);
        QVERIFY(report.saveReportAction->isEnabled());

        // Room can be made on the full disk, and the file-size limit is already gone, but the
        // read-only disk stays as it is and allows no second try.
        if (disk == "read-only")
            return;
        if (disk == "full")
            QVERIFY(QFile::remove(folder + "/filler"));
        writePdf(report, file);
        QCOMPARE(m_opener->opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        // The first page and the picture's page: the second try must write the report whole, over
        // the earlier file if there was one.
        QCOMPARE(PdfText::pageCount(file), 2);
        QVERIFY(pageText(file, 2).contains("Finger One"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it;
// without that the Q_OBJECT members would be undefined when linking.
CORVANE_TEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
