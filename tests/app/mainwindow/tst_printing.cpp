/*
 * Drives a real MainWindow through two jobs, writing the XYZ module's values as text and printing
 * or previewing a frozen picture, and compares the outcome byte by byte or by measuring the PDF.
 * init() makes the sandbox, the fake prompts and the folder, but the window comes later from
 * start(), so that a test can write settings first. openXYZ() and frozen() then put the window in
 * the state under test and need start() to have run. What the window did is read back from the
 * text file, from the recorded prompts, or from the PDF through pdftotext and pdftoppm.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/GraphicsView.h"
#include "tests/app/support/FakeModules.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QActionGroup>
#include <QDir>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
// One printed word as pdftotext reports it. The origin is the top left corner of the page and y
// grows downwards, so a small top means near the head of the page.
struct Word {
    QString text;
    QRectF box;   // points
};

// The words of the PDF's first page with their boxes.
QList<Word> pdfWords(const QString& pdf)
{
    QProcess run;
    // The final "-" sends the result to standard output, which is read below, and -f 1 -l 1 keep
    // later pages out of it.
    run.start("pdftotext", { "-bbox", "-f", "1", "-l", "1", pdf, "-" });
    // A tool that is missing or fails leaves the output empty, and so the list; callers must check
    // for an empty list before they take first().
    run.waitForFinished(60000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // Static, so the pattern is compiled once. Coordinates are matched as digits and dots only, so
    // a word with a negative coordinate is dropped.
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Captures 1 and 2 are the top left corner, 3 and 4 the bottom right one, so the width and
        // height of the box are their differences.
        words.append({ m.captured(5),
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())) });
    }
    return words;
}

// The page rendered at 36 dots per inch (one pixel is ten printer pixels at 360).
QImage pdfPage(const QString& pdf, const QString& dir)
{
    // With -singlefile the tool adds ".png" and no page number to the name it is given, hence
    // page.png below. If it fails, the returned image is null, which the caller tests.
    QProcess::execute("pdftoppm", { "-r", "36", "-png", "-singlefile", pdf, dir + "/page" });
    return QImage(dir + "/page.png");
}
}

// The XYZ module's values file, and printing the frozen picture.
class TestPrinting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    // Declared after the sandbox and the prompts, so that even without cleanup() the window would
    // be destroyed before them.
    std::unique_ptr<MainWindow> window;
    // Ends with a slash, so file names are appended to it directly.
    QString folder;

    // Brings up the window in the order settings, then AppInit(), then fixed label texts and
    // calibration. Settings a test wants in force must be written before this call, because
    // readSettings() runs here.
    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Forgets what was asked during the start, so the counts compared in a test cover only
        // what the test itself sets off.
        prompts->asked.clear();
        // These texts and the calibration come back word for word in the values file, and the
        // camera name in the printed footer, so the expected strings depend on them.
        window->cameraLabel->setText("5MP Camera");
        window->resolutionLabel->setText("2592x1944");
        window->measureData.calibration = 1;
        window->measureData.unit = "pixels";
        window->measureData.imageName = "p";
    }

    // Hands the window a fake module whose height is 1.5. The window holds it by plain pointer and
    // nothing here deletes it; the returned pointer is for looking at what the module received.
    FakeXYZModule* openXYZ()
    {
        auto* module = new FakeXYZModule(folder);
        window->module = module;
        module->zValue = 1.5;
        return module;
    }

    // A 400 x 300 picture, frozen: green, or noise that no PDF squeezes into a few bytes.
    void frozen(bool noise = false)
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // The fixed seed gives the same noise in each run, so the size of the PDF does not vary
        // from run to run.
        QRandomGenerator random(5);
        // The flag is part of the outer loop's condition: without noise the loop ends at once and
        // the plain green stays.
        for (int y = 0; noise && y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, random.generate());
        window->changeLabel(picture);
        // View mode 1 is the one that may be printed; onlyAFrozenPicture() shows that 0 and 2 are
        // turned away with a message.
        window->viewMode = 1;
        window->magnificationLabel->setText("Magnification: 50x");
        window->resolutionLabel->setText("400x300");
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        folder = sandbox->path() + "/xyz/";
        // Makes the folder itself and, below it, one with a dot in its name for the "dot only in
        // the folder" row.
        QDir().mkpath(folder + "a.b");
    }

    void cleanup()
    {
        // The window goes first, while the prompts and the sandbox it worked with still exist.
        window.reset();
        prompts.reset();
        sandbox.reset();
    }

    void valuesFile_data()
    {
        QTest::addColumn<QString>("picture");
        // A QVariant and not an int, so that an invalid value can stand for a setting that was
        // never written.
        QTest::addColumn<QVariant>("unitType");
        QTest::addColumn<int>("magIndex");
        QTest::addColumn<QString>("textFile");
        QTest::addColumn<QByteArray>("heightRow");
        QTest::newRow("millimetres") << "p.jpg" << QVariant(0) << -1 << "p.txt"
                                     << QByteArray("ZMeasurement\tHeight\t1.5\tmm\r\n");
        QTest::newRow("no unit type") << "p.jpg" << QVariant() << -1 << "p.txt"
                                      << QByteArray("ZMeasurement\tHeight\t1.5\tmm\r\n");
        // The height of 1.5 mm is 1.5 / 25.4 = 0.05906 inches, written with four decimals as
        // 0.0591.
        QTest::newRow("inches") << "p.jpg" << QVariant(1) << -1 << "p.txt"
                                << QByteArray("ZMeasurement\tHeight\t0.0591\tinch\r\n");
        QTest::newRow("other unit type: imperial") << "p.jpg" << QVariant(2) << -1 << "p.txt"
                                                    << QByteArray("ZMeasurement\tHeight\t0.0591\tinch\r\n");
        QTest::newRow("a magnification") << "p.jpg" << QVariant(0) << 0 << "p.txt"
                                         << QByteArray("ZMeasurement\tHeight\t1.5\tmm\r\n");
        // The picture has no suffix, but its folder has a dot. Cutting the path at its last dot
        // would give "a.txt"; the text must go to "a.b/pic.txt".
        QTest::newRow("dot only in the folder") << "a.b/pic" << QVariant(0) << -1 << "a.b/pic.txt"
                                                << QByteArray("ZMeasurement\tHeight\t1.5\tmm\r\n");
    }

    void valuesFile()
    {
        QFETCH(QString, picture);
        QFETCH(QVariant, unitType);
        QFETCH(int, magIndex);
        QFETCH(QString, textFile);
        QFETCH(QByteArray, heightRow);
        // Has to come before start(), which reads the settings. An invalid value leaves the key
        // unwritten, so the default is what gets tested.
        if (unitType.isValid())
            AppSettings().setValue("Unit Type", unitType);
        start();
        window->measureData.magIndex = magIndex;
        // A negative index means that no magnification is chosen; otherwise the expected text is
        // taken from the menu action, so it follows the list if an entry is renamed.
        const QString magnification
            = magIndex < 0 ? QStringLiteral("No Magnification") : window->magnificationGroup->actions().at(0)->text();
        FakeXYZModule* module = openXYZ();
        // Another picture shown before: the file still names its own.
        QImage other(40, 30, QImage::Format_RGB32);
        other.fill(Qt::gray);
        QVERIFY(other.save(sandbox->path() + "/other.jpg"));
        window->changeImage(sandbox->path() + "/other.jpg");
        QCOMPARE(window->measureData.imageName, QString("other.jpg"));
        window->resolutionLabel->setText("2592x1944");   // live again, as a point's press makes it
        window->saveXYZValuesToFile(folder + picture);
        // The name in the file is the base name without folder or suffix, "pic" for "a.b/pic.txt".
        // Lines end in CR LF, and nothing follows "Comments:", not even a line end.
        const QByteArray expected = "Image Name:\t" + QFileInfo(textFile).completeBaseName().toUtf8()
            + "\r\n\r\nDevice:\t5MP Camera\r\nResolution:\t2592x1944\r\n"
                                    "Magnification:\t"
            + magnification.toUtf8()
            + "\r\nCalibration:\t1\tpixels\r\n\r\nTool\tPhysical quantity\tValue\tUnit\r\n" + heightRow
            + "Comments:";
        QCOMPARE(readAll(folder + textFile), expected);
        // The module gets one file, under its bare name without the folder and with the same bytes
        // as on the disk.
        QCOMPARE(module->savedFiles.size(), 1);
        QCOMPARE(module->savedFiles.first().first, QFileInfo(textFile).fileName());
        QCOMPARE(module->savedFiles.first().second, expected);
    }

    void signedExaminationGetsNothing()
    {
        start();
        FakeXYZModule* module = openXYZ();
        // A signed examination must gain neither a file in its folder nor an entry in the module,
        // so both are checked.
        module->signedExamination = true;
        window->saveXYZValuesToFile(folder + "p.jpg");
        QVERIFY(!QFileInfo::exists(folder + "p.txt"));
        QVERIFY(module->savedFiles.isEmpty());
    }

    void onlyAFrozenPicture_data()
    {
        // The message column also says what should happen: an empty one means that the dialog
        // opens and a PDF appears, any other that the text is shown and nothing is printed.
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<QString>("message");
        QTest::newRow("print live") << false << 0 << "There is no selected image to print.";
        QTest::newRow("print opened file") << false << 2 << "There is no selected image to print.";
        QTest::newRow("print frozen") << false << 1 << "";
        QTest::newRow("preview live") << true << 0 << "There is no selected image to preview.";
        QTest::newRow("preview opened file") << true << 2 << "There is no selected image to preview.";
        QTest::newRow("preview frozen") << true << 1 << "";
    }

    // The dialogs print through print(); what they were given lands in the PDF.
    void onlyAFrozenPicture()
    {
        QFETCH(bool, preview);
        QFETCH(int, viewMode);
        QFETCH(QString, message);
        start();
        frozen();
        window->viewMode = viewMode;
        const QString pdf = sandbox->path() + "/out.pdf";
        // Stands in for the user at either dialog. The print dialog is accepted, so the caller
        // prints afterwards. The preview prints nothing by being accepted; its paint signal is
        // raised here by hand, which makes the connected slot paint into the PDF, and then it is
        // closed.
        prompts->onDialog([&](QDialog* dialog) {
            if (auto* printDialog = qobject_cast<QPrintDialog*>(dialog)) {
                printDialog->printer()->setOutputFileName(pdf);
                return int(QDialog::Accepted);
            }
            auto* previewDialog = qobject_cast<QPrintPreviewDialog*>(dialog);
            previewDialog->printer()->setOutputFileName(pdf);
            emit previewDialog->paintRequested(previewDialog->printer());
            return int(QDialog::Rejected);
        });
        preview ? window->previewFunc() : window->printFunc();
        QCOMPARE(prompts->count("information"), message.isEmpty() ? 0 : 1);
        QCOMPARE(prompts->count("dialog"), message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) {
            QCOMPARE(prompts->last("information")->text, message);
            QCOMPARE(prompts->last("information")->title, QString());
        }
        // The PDF must exist for view mode 1 only, so a refusal that still painted something would
        // be caught here.
        QCOMPARE(QFileInfo::exists(pdf), message.isEmpty());
    }

    // Print to File on a full disk leaves no part of the PDF: an earlier file of that name
    // stays as it was and the box says why. With room the same print writes it whole.
    void printToAFullDisk_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("a new file") << false;
        QTest::newRow("over an earlier file") << true;
    }
    void printToAFullDisk()
    {
        QFETCH(bool, earlier);
        // Large enough for the second print, which must succeed on the same disk once the filler
        // is gone.
        TmpfsMount small(32 * 1024 * 1024);
        if (!small.isMounted())
            QSKIP("mounting a small disk needs root");
        start();
        frozen(true);
        // What is printed is the visible area of the view, and that has its laid-out size only
        // once the window is shown.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString pdf = small.path() + "/picture.pdf";
        // "<missing>" is the text that readAll() has to return for a file that does not exist, so
        // one comparison serves both rows.
        const QByteArray before = earlier ? QByteArray("%PDF-1.4 the earlier file") : QByteArray("<missing>");
        if (earlier)
            writeFile(pdf, before);
        const auto printToFile = [&](QDialog* dialog) {
            qobject_cast<QPrintDialog*>(dialog)->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        };
        QVERIFY(small.fill(16 * 1024));
        // Listed after the filling, so the filler is in the list and, in the second row, the
        // earlier file too. The same list after the failed print proves that nothing was added or
        // removed.
        const QStringList files = QDir(small.path()).entryList(QDir::Files | QDir::Hidden);
        prompts->onDialog(printToFile);
        window->printFunc();
        QCOMPARE(prompts->count("critical"), 1);
        QCOMPARE(prompts->last("critical")->text,
            "The PDF file \"" + pdf + "\" was not saved. The disk that holds it is full."
                + (earlier ? "\n\nThe earlier file of that name was left as it is." : ""));
        QCOMPARE(readAll(pdf), before);
        // Hidden files are listed as well, so a leftover temporary file with a leading dot would
        // also fail the test.
        QCOMPARE(QDir(small.path()).entryList(QDir::Files | QDir::Hidden), files);

        QVERIFY(QFile::remove(small.path() + "/filler"));
        prompts->onDialog(printToFile);
        window->printFunc();
        // The count covers both prints: still 1 means that the second one raised no error.
        QCOMPARE(prompts->count("critical"), 1);
        QCOMPARE(PdfText::pageCount(pdf), 1);
        QVERIFY(PdfText::page(pdf, 1).contains("Untitled"));
    }

    // The preview paints on pages of its own: a file the printer names is left alone.
    void previewWritesNoFile()
    {
        start();
        frozen();
        const QString pdf = sandbox->path() + "/earlier.pdf";
        writeFile(pdf, "earlier");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdf);
        QPrintPreviewWidget preview(&printer);
        // Wires the preview straight to print(). updatePreview() then emits paintRequested with
        // this same printer, which still names the existing file.
        connect(&preview, &QPrintPreviewWidget::paintRequested, window.get(), &MainWindow::print);
        preview.updatePreview();
        // One page shows that print() really painted; without it an untouched file would prove
        // nothing.
        QCOMPARE(preview.pageCount(), 1);
        QCOMPARE(readAll(pdf), QByteArray("earlier"));
        QCOMPARE(prompts->count("critical"), 0);
    }

    // A 4960 x 7015 page: texts in a 66-pixel font, the picture inset 124 and 175 pixels.
    void pageLayout()
    {
        start();
        frozen();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString pdf = sandbox->path() + "/page.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Page sizes are whole points: 992 x 1403 points at 360 dots per inch.
        printer.setResolution(360);
        // With the full page the paint area is the whole paper. Margins would shrink it, and the
        // positions below would no longer hold.
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QSize(992, 1403), QString(), QPageSize::ExactMatch));
        QCOMPARE(printer.pageLayout().paintRectPixels(360).size(), QSize(4960, 7015));
        window->print(&printer);

        // One pixel is 0.2 points, so the 66-pixel font is 13.2 points high and the page is 992
        // points wide.
        const double pt = 72.0 / 360;   // points per printer pixel
        const QList<Word> words = pdfWords(pdf);
        QVERIFY(!words.isEmpty());
        const Word title = words.first();
        QCOMPARE(title.text, QStringLiteral("Untitled"));
        QVERIFY2(title.box.left() < 2 && title.box.top() < 4, qPrintable(QString::number(title.box.top())));
        // The glyph boxes of a 66-pixel font are about that tall.
        QVERIFY2(qAbs(title.box.height() - 66 * pt) < 2.5, qPrintable(QString::number(title.box.height())));
        // Collects the right end of the words in the top 5 points, and the text and extent of
        // those in the bottom 5. footerLeft starts huge and footerRight at 0, so that the first
        // footer word sets both.
        double topRight = 0;
        double footerLeft = 1e9, footerRight = 0;
        QStringList footer;
        for (const Word& w : words) {
            if (w.box.top() < 5)
                topRight = qMax(topRight, w.box.right());
            if (w.box.bottom() > 7015 * pt - 5) {
                footer << w.text;
                footerLeft = qMin(footerLeft, w.box.left());
                footerRight = qMax(footerRight, w.box.right());
            }
        }
        // Some text on the top line has to end at the right edge of the page, 992 points, give or
        // take 3.
        QVERIFY2(qAbs(topRight - 4960 * pt) < 3, qPrintable(QString::number(topRight)));
        // The PDF keeps the font's "fi" ligature as one character.
        QCOMPARE(footer.join(' ').replace(QChar(0xFB01), "fi"), QStringLiteral("Device: 5MP Camera, Magnification: 50x, Image resolution: 400x300"));
        // The footer is centred: the middle of its extent should lie at 496 points, half the page
        // width.
        QVERIFY2(qAbs((footerLeft + footerRight) / 2 - 4960 * pt / 2) < 4,
            qPrintable(QString("%1 %2").arg(footerLeft).arg(footerRight)));

        // The view's visible area (its black background and the green picture) in the inset area.
        const QImage page = pdfPage(pdf, sandbox->path());
        QVERIFY(!page.isNull());
        // Grows into the box around the dark pixels; a null rectangle joined with a pixel becomes
        // that pixel. The 12 rows left out at top and bottom hold the texts, about 7 pixels high
        // at this scale. The limit of 200 parts the white paper (255) from the black background
        // (0) and the pure green, whose qGray is 255 x 16 / 32 = 127.
        QRect drawn;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (y > 12 && y < page.height() - 12 && qGray(page.pixel(x, y)) < 200)
                    drawn |= QRect(x, y, 1, 1);
        // A landscape view fills the width of the inset area (12.4 to 483.6) and less than its height.
        QVERIFY2(qAbs(drawn.left() - 12.4) <= 1.5 && qAbs(drawn.top() - 17.5) <= 1.5
                && qAbs(drawn.right() + 1 - 483.6) <= 1.5 && drawn.bottom() + 1 < 684,
            qPrintable(QString("drawn %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        // A green centre shows that the picture itself was drawn and not just the view's black
        // background.
        const QColor middle = page.pixelColor(drawn.center());
        QVERIFY2(middle.green() > 240 && middle.red() < 16 && middle.blue() < 16, qPrintable(middle.name()));
    }
};

CORVANE_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
