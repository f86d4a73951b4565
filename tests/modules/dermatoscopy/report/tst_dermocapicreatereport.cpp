/*
 * Saves the combined report to PDF and reads page counts and page text back, to check where the
 * capillaroscopy summary page lands and what it holds. The summary follows the first page, or the
 * second half of it when a long case table splits that page, and the picture pages come after it.
 * Each test builds its own report, while the sandbox, the fakes and a fixed date come from init.
 * Saving goes through ReportHelpers with the fake prompts, so a test can also look at the messages
 * shown on the way.
 */
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"

#include "modules/capillaroscopy/report/CapiCreateReportSummaryTable.h"
#include "tests/modules/dermatoscopy/support/ReportHelpers.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

namespace {
QPixmap picture()
{
    QPixmap p(800, 600);
    p.fill(Qt::darkGray);
    return p;
}

// Nine rows of nine columns. The value goes into the second column of the first row, and the other
// rows have a label alone.
QList<QStringList> summaryRows(const QString& r5)
{
    QList<QStringList> rows;
    rows << QStringList{"# Capillaries / mm", r5, "", "", "", "", "", "", ""};
    for (int i = 1; i < 9; ++i)
        rows << QStringList{QStringLiteral("Row %1").arg(i), "", "", "", "", "", "", "", ""};
    return rows;
}

}

class TestDermoCapiCreateReport : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;

    QString pdf() const { return m_sandbox->path() + "/combined.pdf"; }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        // The footers print the date, so it is fixed to make "2024-02-01" predictable.
        CreateReport::setDateSource([] { return QDate(2024, 2, 1); });
    }
    void cleanup()
    {
        // The date source is set on the class and not on one report, so it would otherwise last
        // into the next test.
        CreateReport::setDateSource(nullptr);
        delete m_opener;
        delete m_prompts;
        delete m_sandbox;
    }

    void summaryPageAfterTheFirst()
    {
        DermoCapiCreateReport report;
        QVERIFY(!report.isVisible());
        report.writeAllToTable(ReportHelpers::tableValues(0, "notes"), {});
        report.addTarnoviewImage(picture(), "a.jpg", QPoint(10, 10), 0, 0, QString());
        report.addTarnoviewImage(picture(), "b.jpg", QPoint(15, 150), 1000, 1, QString());
        ReportHelpers::save(report, *m_prompts, pdf());
        // One first page, one summary and one page for each of the two pictures.
        QCOMPARE(ReportHelpers::pageCount(pdf()), 4);
        const QString summary = ReportHelpers::pageText(pdf(), 2);
        // pdftotext drops the "ti" ligature of the substitute font: "Summary" alone.
        QVERIFY2(summary.contains("Summary"), qPrintable(summary));
        for (const char* heading : {"Density", "Background", "Morphology", "R5", "L5"})
            QVERIFY(summary.contains(heading));
        // The summary counts in the page numbering, so its footer ends in 2 and the pictures move
        // on to pages 3 and 4.
        QVERIFY(summary.contains("Anna - Berg - 2024-02-01 - 2"));
        QVERIFY(ReportHelpers::pageText(pdf(), 3).contains("A) a.jpg"));
        QVERIFY(ReportHelpers::pageText(pdf(), 4).contains("B) b.jpg"));
    }

    // The summary page is printed even when no case data, pictures or summary values were written.
    void blankReport()
    {
        DermoCapiCreateReport report;
        ReportHelpers::save(report, *m_prompts, pdf());
        QCOMPARE(ReportHelpers::pageCount(pdf()), 2);
        QVERIFY(ReportHelpers::pageText(pdf(), 2).contains("Morphology"));
    }

    void summaryValues()
    {
        DermoCapiCreateReport report;
        report.writeAllToTable(ReportHelpers::tableValues(0, "notes"), {});
        report.writeToSummary(summaryRows("12"), "CSURI Index = 1.20\n Calculated on finger R3");
        // The second call has to replace the first, in the table as well as in the CSURI text.
        report.writeToSummary(summaryRows("9"), "CSURI Index = 1.30");
        QCOMPARE(report.getCSURIText(), QStringLiteral("CSURI Index = 1.30"));
        ReportHelpers::save(report, *m_prompts, pdf());
        QCOMPARE(ReportHelpers::pageCount(pdf()), 2);
        const QString summary = ReportHelpers::pageText(pdf(), 2);
        QVERIFY(summary.contains("# Capillaries / mm"));
        QVERIFY(summary.contains("9"));
        // Neither the footer "Anna - Berg - 2024-02-01 - 2" nor the labels "Row 1" to "Row 8"
        // contain 9 or 12, so both checks depend on the value cell.
        QVERIFY(!summary.contains("12"));
        // The CSURI text can be read back from the report but is not printed on either page.
        for (int page = 1; page <= 2; ++page)
            QVERIFY(!ReportHelpers::pageText(pdf(), page).contains("CSURI"));
    }

    void splitFirstPage()
    {
        DermoCapiCreateReport report;
        QStringList titles;
        for (int i = 0; i < 7; ++i)
            titles << QStringLiteral("Title %1").arg(i);
        // Seven titles and a note of nearly 2000 characters make the case table too tall for one
        // page. The first page is then printed in two parts and a message tells the user.
        report.writeAllToTable(
            ReportHelpers::tableValues(7, QString("A long note about the mole on the left shoulder. ").repeated(40)), titles);
        report.addTarnoviewImage(picture(), "a.jpg", QPoint(10, 10), 0, 0, QString());
        ReportHelpers::save(report, *m_prompts, pdf());
        QCOMPARE(m_prompts->last("information")->title, QStringLiteral("First page"));
        // Two parts of the first page, the summary and one picture page. The summary therefore
        // moves to page 3, and its footer number with it.
        QCOMPARE(ReportHelpers::pageCount(pdf()), 4);
        // The header half holds the case table as text.
        const QString first = ReportHelpers::pageText(pdf(), 1);
        for (const char* word : {"Anna", "Berg", "Title 6", "A long note about"})
            QVERIFY2(first.contains(word), qPrintable(first));
        const QString summary = ReportHelpers::pageText(pdf(), 3);
        QVERIFY(summary.contains("Density"));
        QVERIFY(summary.trimmed().endsWith("Anna - Berg - 2024-02-01 - 3"));
    }
};

CORVANE_TEST_MAIN(TestDermoCapiCreateReport)
#include "tst_dermocapicreatereport.moc"
