/*
 * Drives a whole report window through its life: building, template storage, header editing,
 * zooming, panning and the start of saving, plus the progress dialog. Each test builds its report
 * after the settings it needs are written, because templates are read during construction. Actions
 * are triggered and events sent directly, so their effects can be checked on the next line without
 * an event loop. Dialogs are answered from a queue filled beforehand, and the sandboxed settings
 * and the fixed date are shared by all reports within one test.
 */
#include "framework/report/CreateReportScrollArea.h"
#include "framework/report/CreateReportTitleDialog.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/LoadingDialog.h"
#include "tests/framework/report/TestReport.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QGraphicsSimpleTextItem>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QPixmap logoPicture()
{
    QPixmap p(40, 20);
    p.fill(Qt::red);
    return p;
}

// Writes the three parts of one template but does not make it the current one; for that the caller
// sets report/currentTemplate itself. The caller also picks the settings object, which lets the
// migration test write to the main settings and others to the template settings.
void storeTemplate(AppSettings& s, const QString& name, const QString& title)
{
    s.setValue("report/logo/" + name, logoPicture());
    s.setValue("report/title/" + name, title);
    s.setValue("report/subtitle/" + name, "Street 1");
}

// Sends the event straight to the page, so the point is in page coordinates, whatever part of the
// page is scrolled into view. A delta of 120 is one wheel notch. sendEvent returns after the
// handler has run, so zoom and scroll bars can be read at once.
void wheelOn(TestReport& report, QPoint at, int delta)
{
    QWheelEvent e{QPointF(at), QPointF(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false};
    QCoreApplication::sendEvent(&report, &e);
}

// Separators have no text of their own, so they are listed as "-" to let one comparison cover the
// grouping too.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}
}

class TestCreateReport : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        // A fixed date makes the header text and the suggested file name the same on every run.
        CreateReport::setDateSource([] { return QDate(2014, 5, 3); });
    }
    void cleanup()
    {
        // The date source is static and would otherwise outlive this test and reach the next one.
        CreateReport::setDateSource(nullptr);
        delete m_sandbox;
    }

    void construction()
    {
        TestReport report;
        QCOMPARE(report.size(), QSize(620, 877));
        // The page at zoom 1 whole under the window's menu bar.
        QCOMPARE(report.scrollArea->size(), QSize(625, 882 + report.menuBar->sizeHint().height()));
        QCOMPARE(report.scrollArea->windowTitle(), QStringLiteral("Create Report"));
        QVERIFY(report.scrollArea->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(report.scrollArea->widget(), &report);
        QCOMPARE(report.headerDate(), QStringLiteral("2014-05-03"));
        QCOMPARE(report.logoText->text(), QStringLiteral("Click here to add Logo"));
        QCOMPARE(report.titleText->text(), QStringLiteral("Click here to add title "));
        QCOMPARE(report.subtitleText->text(), QStringLiteral("and subTitle"));
        QCOMPARE(report.calls, QStringList{});   // rescaleModule runs as the base's during construction

        QMenu* file = report.menuBar->actions().first()->menu();
        QCOMPARE(file->title(), QStringLiteral("&File"));
        // The order counts as well as the texts. With no template stored there is nothing to
        // delete, so that action starts disabled, while saving is possible.
        QCOMPARE(menuTexts(file), (QStringList{"Save Report", "-", "New Template", "Open Template", "Save Template",
                                      "Delete template", "-", "Close"}));
        QVERIFY(!report.deleteTemplateAction->isEnabled());
        QVERIFY(report.saveTemplateAction->isEnabled());

        report.showReport();
        QVERIFY(report.scrollArea->isVisible());
        report.rescaleAll();
        // The list holds exactly one entry, so showing the report did not rescale the module; only
        // rescaleAll did.
        QCOMPARE(report.calls, QStringList{"rescaleModule"});
    }

    // On a screen lower than the page (the offscreen screen is 800 x 600) the window is
    // lower too and scrolls; the page keeps its whole width beside the scroll bar, and the
    // menu bar stays above the page however far it is scrolled.
    void windowFitsTheScreen()
    {
        TestReport report;
        report.showReport();
        const QRect screen = report.scrollArea->screen()->availableGeometry();
        // States what the test depends on: 882 is the page height of 877 plus 5, and on a higher
        // screen there would be nothing to scroll.
        QVERIFY(screen.height() < 882);
        QVERIFY(report.scrollArea->height() < screen.height());
        QVERIFY(screen.contains(report.scrollArea->geometry()));
        QVERIFY(report.scrollArea->verticalScrollBar()->isVisible());
        // The vertical bar takes its room beside the page and not from it, so no horizontal
        // scrolling is needed at zoom 1.
        QVERIFY(report.scrollArea->viewport()->width() >= report.width());
        QScrollBar* bar = report.scrollArea->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Scrolls to the very end first, since a menu bar placed inside the page would have left
        // the view by then.
        bar->setValue(bar->maximum());
        QCOMPARE(report.menuBar->parentWidget(), report.scrollArea);
        QVERIFY(report.menuBar->isVisible());
        QVERIFY(report.menuBar->geometry().top() <= report.scrollArea->frameWidth());
        // The viewport starts below the menu bar, so the bar never covers the top of the page.
        QVERIFY(report.scrollArea->viewport()->geometry().top() >= report.menuBar->geometry().bottom());
        QVERIFY(report.menuBar->width() >= report.width());
    }

    void migration_data()
    {
        QTest::addColumn<bool>("withLogo");
        QTest::newRow("template A") << true;
        QTest::newRow("no logo keys") << false;
    }
    // Templates found in the main settings move to the module's own settings when a report is
    // built. The group leaves the main settings in both rows, but it arrives in the new place only
    // when the old one had logo keys; a title and a current name alone are dropped.
    void migration()
    {
        QFETCH(bool, withLogo);
        {
            // The inner scope ends this settings object before the report is built and reads the
            // same store.
            AppSettings main;
            if (withLogo)
                storeTemplate(main, "A", "Clinic A");
            else
                main.setValue("report/title/A", "Clinic A");
            main.setValue("report/currentTemplate", "A");
        }
        TestReport report;
        AppSettings main;
        AppSettings templates("Corvane_module");
        QVERIFY(!main.childGroups().contains("report"));
        QCOMPARE(templates.contains("report/title/A"), withLogo);
        QCOMPARE(templates.contains("report/currentTemplate"), withLogo);
        // Without a logo no template arrived, so there is no applied header to check.
        if (!withLogo)
            return;
        QCOMPARE(report.templateNames(), QStringList{"A"});
        // A template applied at start locks the header: it can be deleted, but not saved again.
        QVERIFY(report.headerLocked);
        QVERIFY(!report.saveTemplateAction->isEnabled());
        QVERIFY(report.deleteTemplateAction->isEnabled());
        QCOMPARE(report.titleDialog->getTitleClean(), QStringLiteral("Clinic A"));
        QCOMPARE(report.titleText->text(), QStringLiteral("Clinic A"));
        QVERIFY(!report.logoPixmap.isNull());
    }

    // "Clinic" is also the beginning of "Clinic North", which is stored first, so a match on part
    // of the name could load the wrong header.
    void onlyExactTemplateApplied()
    {
        {
            AppSettings templates("Corvane_module");
            storeTemplate(templates, "Clinic North", "North");
            storeTemplate(templates, "Clinic", "Main");
            templates.setValue("report/currentTemplate", "Clinic");
        }
        TestReport report;
        // Both templates are offered in the menu; only the current one fills the header.
        QCOMPARE(report.templateNames().size(), 2);
        QCOMPARE(report.titleDialog->getTitleClean(), QStringLiteral("Main"));
    }

    void saveAndDeleteTemplates()
    {
        // Declared outside the block so that it outlives the first report, whose dialogs it
        // answers.
        FakePrompts prompts;
        {
            TestReport report;
            report.titleDialog->setTitle("Clinic");
            report.titleDialog->setAddress("Road 2");
            prompts.answer(QString());   // empty name: nothing stored
            report.saveTemplateAction->trigger();
            prompts.answer(QVariant());   // cancelled
            report.saveTemplateAction->trigger();
            // Checked after both refusals: neither an empty name nor a cancelled dialog may reach
            // the menu or the settings.
            QVERIFY(report.templateNames().isEmpty());
            QVERIFY(!AppSettings("Corvane_module").contains("report/currentTemplate"));

            prompts.answer(QStringLiteral("Template Name"));   // the pre-filled text
            report.saveTemplateAction->trigger();
            const auto* asked = prompts.last("getText");
            QCOMPARE(asked->title, QStringLiteral("Save Template"));
            QCOMPARE(asked->text, QStringLiteral("Enter a name for the template."));
            QCOMPARE(asked->extra, QStringLiteral("Template Name"));
            AppSettings templates("Corvane_module");
            // The dialog's texts are stored under the name just entered, so "Clinic" lands in
            // report/title/Template Name. The new template becomes the current one at once, which
            // locks the header and swaps which of the two actions is enabled.
            QCOMPARE(templates.value("report/title/Template Name").toString(), QStringLiteral("Clinic"));
            QCOMPARE(templates.value("report/subtitle/Template Name").toString(), QStringLiteral("Road 2"));
            QCOMPARE(templates.value("report/currentTemplate").toString(), QStringLiteral("Template Name"));
            QCOMPARE(report.templateNames(), QStringList{"Template Name"});
            QVERIFY(report.headerLocked);
            QVERIFY(report.deleteTemplateAction->isEnabled());
            QVERIFY(!report.saveTemplateAction->isEnabled());

            // Locked header: clicks do nothing.
            emit report.logoView->released();
            emit report.titleView->released();
            // Neither the file dialog for the logo nor the title dialog was opened.
            QCOMPARE(prompts.count("getOpenFileName"), 0);
            QCOMPARE(prompts.count("dialog"), 0);

            // Deleting asks first. "No" keeps the template and "Yes" removes it, unlocks the
            // header and brings back the placeholder title.
            prompts.answer(int(QMessageBox::No));
            report.deleteTemplateAction->trigger();
            QCOMPARE(report.templateNames().size(), 1);
            prompts.answer(int(QMessageBox::Yes));
            report.deleteTemplateAction->trigger();
            QCOMPARE(prompts.last("question")->title, QStringLiteral("Deleting a template"));
            QVERIFY(report.templateNames().isEmpty());
            QVERIFY(!report.headerLocked);
            QCOMPARE(report.titleText->text(), QStringLiteral("Click here to add title "));
        }
        // A second report reads the settings afresh, which shows that the deletion was stored and
        // not just taken out of the first menu. The deleted name stays recorded as the current
        // one; as no template has that name, the header starts unlocked.
        TestReport again;
        QVERIFY(again.templateNames().isEmpty());
        QCOMPARE(AppSettings("Corvane_module").value("report/currentTemplate").toString(),
            QStringLiteral("Template Name"));
        QVERIFY(!again.headerLocked);
    }

    void headerEditing()
    {
        FakePrompts prompts;
        TestReport report;
        const QString logoFile = m_sandbox->path() + "/logos/logo.png";
        QDir().mkpath(m_sandbox->path() + "/logos");
        // Larger than the header needs, to show that a logo is scaled down in proportion: 2000 x
        // 1000 becomes 1000 x 500.
        QPixmap big(2000, 1000);
        big.fill(Qt::blue);
        QVERIFY(big.save(logoFile));
        prompts.answer(logoFile);
        emit report.logoView->released();
        const auto* asked = prompts.last("getOpenFileName");
        QCOMPARE(asked->title, QStringLiteral("Open File"));
        // The sandbox starts without a remembered folder, so the dialog opens in the default one.
        QCOMPARE(asked->text, QStringLiteral("/home"));
        QCOMPARE(asked->extra, QStringLiteral("Images (*.png *.xpm *.jpg)"));
        QCOMPARE(report.logoPixmap.size(), QSize(1000, 500));
        QCOMPARE(Common::getFolderLocation(), m_sandbox->path() + "/logos");

        // A logo that cannot be read is refused with a box that says why; the header keeps
        // the logo it had.
        const QString broken = m_sandbox->path() + "/logos/broken.png";
        writeFile(broken, "not a picture");
        prompts.answer(broken);
        emit report.logoView->released();
        QCOMPARE(prompts.count("warning"), 1);
        QCOMPARE(prompts.last("warning")->text,
            QStringLiteral("The logo \"broken.png\" cannot be read. The file is empty or damaged, or it holds no picture."));
        // The size is still that of the first logo, so the failed file did not replace or clear
        // it.
        QCOMPARE(report.logoPixmap.size(), QSize(1000, 500));
        // This file has a header that claims 20000 x 20000 = 400 million pixels, above the limit
        // of 100 megapixels. The message names the claimed size, so the refusal differs from that
        // of a damaged file.
        writeFile(broken, pictureClaiming(QSize(20000, 20000)));
        prompts.answer(broken);
        emit report.logoView->released();
        QCOMPARE(prompts.last("warning")->text,
            QStringLiteral("The logo \"broken.png\" cannot be read. Its header claims 20000 \u00d7 20000 pixels (400 "
                           "megapixels); pictures of up to 100 megapixels are opened."));

        // The callback acts as the user while the dialog is open: it changes the texts and returns
        // the result that exec is to give. The header takes over the texts only after an accepted
        // dialog.
        prompts.onDialog([&](QDialog*) {
            report.titleDialog->setTitle("Clinic");
            report.titleDialog->setAddress("Street");
            return int(QDialog::Accepted);
        });
        emit report.titleView->released();
        QCOMPARE(report.titleText->text(), QStringLiteral("Clinic"));
        QCOMPARE(report.subtitleText->text(), QStringLiteral("Street"));
        // Centred under the title.
        const qreal titleMid = report.titleText->boundingRect().width() / 2;
        const qreal subMid = report.subtitleText->pos().x() + report.subtitleText->boundingRect().width() / 2;
        QVERIFY(qAbs(titleMid - subMid) < 1.0);
        // The subtitle starts where the title's height ends, so a title of several lines pushes it
        // down.
        QCOMPARE(report.subtitleText->pos().y(), report.titleText->boundingRect().height());
    }

    // One notch changes the zoom by 0.5, and it stays between 1.0 and 3.5. Turning further at
    // either end has no effect.
    void zoomSteps()
    {
        TestReport report;
        report.showReport();
        QList<double> seen;
        for (int i = 0; i < 6; ++i) {
            wheelOn(report, QPoint(100, 100), 120);
            seen << report.zoom;
        }
        // Six notches from 1.0 reach 3.5 with the fifth; the sixth shows the upper limit.
        QCOMPARE(seen, (QList<double>{1.5, 2.0, 2.5, 3.0, 3.5, 3.5}));
        // Sizes are cut to whole pixels: 877 * 3.5 = 3069.5 gives 3069.
        QCOMPARE(report.size(), QSize(int(620 * 3.5), int(877 * 3.5)));

        TestReport fresh;
        fresh.showReport();
        wheelOn(fresh, QPoint(10, 10), -120);
        QCOMPARE(fresh.zoom, 1.0);

        // Over an image cell of the body and over a header box the page zooms too.
        auto* cell = new CreateReportImageView(0, 1.0, 300, 200);
        // The layout gives the cell its parent, which the wheel event needs to find its way to the
        // page, and also its owner.
        fresh.bodyLayout->addWidget(cell);
        // Lets the layout place the new cell before it gets an event.
        QCoreApplication::processEvents();
        QWheelEvent overCell{QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false};
        // Sent to the viewport, because that is the widget under the cursor in a graphics view.
        // The cell hands the event on, and the page zooms from 1.0 to 1.5.
        QCoreApplication::sendEvent(cell->viewport(), &overCell);
        QCOMPARE(fresh.zoom, 1.5);
        QWheelEvent overTitle{QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false};
        QCoreApplication::sendEvent(fresh.titleView->viewport(), &overTitle);
        QCOMPARE(fresh.zoom, 1.0);
    }

    // Zooming moves the scroll bars so that the page point under the cursor stays where it is on
    // screen. A point's new place on the page is its old one times new zoom over old zoom; taking
    // off its place in the viewport gives the bar's value.
    void zoomKeepsPointUnderCursor()
    {
        TestReport report;
        report.showReport();
        wheelOn(report, QPoint(0, 0), 240);   // to 2.0
        // Both bars start away from 0, so a zoom that left them alone or reset them would be
        // noticed.
        report.scrollArea->verticalScrollBar()->setValue(300);
        report.scrollArea->horizontalScrollBar()->setValue(200);
        // The page point under the viewport position (50, 80).
        const QPoint viewportPos(50, 80);
        // With the bars at 200 and 300 this is page point (250, 380).
        const QPoint pagePos = report.mapFrom(report.scrollArea->viewport(), viewportPos);
        wheelOn(report, pagePos, 120);   // to 2.5
        QCOMPARE(report.zoom, 2.5);
        // Vertically 380 * 1.25 - 80 = 395; horizontally 250 * 1.25 - 50 = 262.5, cut to 262.
        QCOMPARE(report.scrollArea->verticalScrollBar()->value(), int(pagePos.y() * 2.5 / 2.0 - viewportPos.y()));
        QCOMPARE(report.scrollArea->horizontalScrollBar()->value(), int(pagePos.x() * 2.5 / 2.0 - viewportPos.x()));
    }

    // Dragging with the middle button moves the page along with the cursor, so the bars go the
    // opposite way.
    void panning()
    {
        TestReport report;
        report.showReport();
        // At zoom 1 the page has no horizontal range to pan in, so it is enlarged to 2.0 first.
        wheelOn(report, QPoint(0, 0), 240);
        report.scrollArea->verticalScrollBar()->setValue(100);
        report.scrollArea->horizontalScrollBar()->setValue(100);
        QTest::mousePress(&report, Qt::MiddleButton, Qt::NoModifier, QPoint(300, 300));
        // A move has no button that caused it; the middle button is given as held down, which
        // marks it as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(310, 290), report.mapToGlobal(QPoint(310, 290)), Qt::NoButton,
            Qt::MiddleButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&report, &move);
        // The cursor went up by 10 and right by 10: 100 + 10 vertically and 100 - 10 horizontally.
        QCOMPARE(report.scrollArea->verticalScrollBar()->value(), 110);
        QCOMPARE(report.scrollArea->horizontalScrollBar()->value(), 90);
        QTest::mouseRelease(&report, Qt::MiddleButton, Qt::NoModifier, QPoint(310, 290));
        // The override cursor is global to the application, so one left behind after the release
        // would show in all windows.
        QVERIFY(!QApplication::overrideCursor());
    }

    void saveReportCancelled()
    {
        FakePrompts prompts;
        TestReport report;
        report.showReport();
        // No answer is queued, and the report treats that as a cancelled dialog. The suggested
        // name joins the default folder and the fixed date.
        report.saveReportAction->trigger();
        const auto* asked = prompts.last("getSaveFileName");
        QCOMPARE(asked->title, QStringLiteral("Report directory"));
        QCOMPARE(asked->text, QStringLiteral("/home/2014-05-03_report.pdf"));
        QCOMPARE(asked->extra, QStringLiteral("PDF (*.pdf)"));
        // The page is enlarged for print only once a file is chosen, so after a cancel there is
        // nothing to undo.
        QCOMPARE(report.zoom, 1.0);
        QCOMPARE(report.size(), QSize(620, 877));
        QVERIFY(!report.pdfTimer->isActive());
        QVERIFY(!report.calls.contains("prepareForPrint"));
    }

    void saveReportChosen()
    {
        FakePrompts prompts;
        TestReport report;
        report.showReport();
        const QString file = m_sandbox->path() + "/out/r.pdf";
        prompts.answer(file);
        report.saveReportAction->trigger();
        // The page takes its print size before the PDF is written: 620 * 3.516 = 2179.92 and 877 *
        // 3.516 = 3083.532, both cut.
        QCOMPARE(report.zoom, 3.516);
        QCOMPARE(report.size(), QSize(2179, 3083));
        QCOMPARE(Common::getFolderLocation(), m_sandbox->path() + "/out");
        QCOMPARE(report.calls.count("prepareForPrint"), 1);
        // Writing is put off to a timer, which needs the event loop, so at this point the report
        // is prepared but no page is written yet.
        QVERIFY(report.pdfTimer->isActive());
        QCOMPARE(report.pdfTimer->interval(), 50);
        QCOMPARE(report.outputFileName, file);
        // While the PDF is pending the window stays and Save Report is off.
        QVERIFY(!report.saveReportAction->isEnabled());
        // Closing now would take the window away while the timer still has to use it, so the
        // request is refused.
        report.scrollArea->close();
        QVERIFY(report.scrollArea->isVisible());
        // Keeps the pending PDF step from running after the checks are done.
        report.pdfTimer->stop();
    }

    // The bar has 300 steps, three for each percent, so 33 gives 99. Reaching 100 hides the
    // dialog.
    void loadingDialog_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << 0 << true;
        QTest::newRow("40") << 40 << 120 << true;
        QTest::newRow("33") << 33 << 99 << true;
        QTest::newRow("100") << 100 << 300 << false;
    }
    void loadingDialog()
    {
        QFETCH(int, percent);
        QFETCH(int, value);
        QFETCH(bool, shown);
        LoadingDialog dialog;
        QCOMPARE(dialog.progressBar()->maximum(), 300);
        QCOMPARE(dialog.progressBar()->size(), QSize(300, 20));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        // Half of the 300 x 20 bar is taken off the screen's centre, so the dialog sits in the
        // middle.
        QCOMPARE(dialog.geometry().topLeft(), centre - QPoint(150, 10));
        // The test never calls show: setLoading itself decides whether the dialog is visible.
        dialog.setLoading(percent);
        QCOMPARE(dialog.progressBar()->value(), value);
        QCOMPARE(dialog.isVisible(), shown);
    }
};

CORVANE_TEST_MAIN(TestCreateReport)
#include "tst_createreport.moc"
