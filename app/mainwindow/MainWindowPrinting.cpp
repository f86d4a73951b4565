/*
 * Writes a module's height value to a results file and puts the still view on paper. For printing,
 * printFunc() and previewFunc() each set up an A4 printer and end in print(), which picks the PDF
 * or the ordinary printer route; both routes draw through paintPrintout(), so preview, paper and
 * PDF share one layout. The height value goes to disk first and is then read back for the module.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/Label.h"
#include "app/printing/PrintLayout.h"
#include "app/results/HeightUnit.h"
#include "app/results/ResultsFile.h"
#include "app/XYZModuleInterface.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/ModuleBase.h"
#include "framework/report/PdfFile.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

void MainWindow::saveXYZValuesToFile(QString path)
{
    CV_TRACE();
    auto* xyz = dynamic_cast<XYZModuleInterface*>(module);
    // A null module also gives a null cast, so this one test covers both no module and one without
    // heights, and module may be used freely below.
    if (!xyz)
        return;
    // The module refuses a signed examination too; its folder gets no file either.
    if (module->isExaminationSigned()) {
        CV_TRACE() << "examination signed";
        return;
    }
    const HeightUnit unit(AppSettings().value(QStringLiteral("Unit Type"), 0).toInt());
    const QString textPath = ResultsFile::textPathFor(path);
    // Named after its own picture, as every results file is; the record still names the
    // picture shown last. Without it the module stores no height and says why.
    const QByteArray values
        = ResultsFile::writeHeight(resultsHeader(QFileInfo(path).completeBaseName()), xyz->getZValue(), unit);
    if (!WholeFileWriter::save(textPath, values)) {
        CV_TRACE() << "Error writing the file";
        return;
    }
    // The bytes handed to the module come from the finished file, not from the buffer, so both
    // hold the same content; the module gets the bare file name without its folder.
    QFile written(textPath);
    if (!written.open(QIODevice::ReadOnly)) {
        CV_TRACE() << "Error opening the file";
        return;
    }
    // The module keeps the values for its height picture, whose store answers for the pair.
    if (!writeFileToDatabase(QFileInfo(textPath).fileName(), written.readAll()))
        CV_TRACE() << "values not taken by the module";
}

void MainWindow::printFunc()
{
    CV_TRACE();
    if (viewMode != 1) {
        Prompts::instance().information(this, QString(), tr("There is no selected image to print."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The dialog works on this same printer object, so the choices made in it are what print()
    // receives.
    QPrintDialog dialog(&printer, this);
    if (Prompts::instance().execDialog(&dialog) == QDialog::Accepted)
        print(&printer);
}

void MainWindow::previewFunc()
{
    CV_TRACE();
    if (viewMode != 1) {
        Prompts::instance().information(this, QString(), tr("There is no selected image to preview."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dialog(&printer, this);
    // The preview emits this whenever it needs its pages again, so print() can run several times
    // for one dialog and must not rely on running once.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &MainWindow::print);
    Prompts::instance().execDialog(&dialog);
}

void MainWindow::print(QPrinter* printer)
{
    CV_TRACE();
    if (PdfFile::isWrittenBy(*printer)) {
        PdfFile pdf(*printer);
        // finish() runs only after a successful begin(); a failure of either ends in the same
        // message.
        bool written = pdf.begin();
        if (written) {
            paintPrintout(pdf.painter(), pdf.writer().pageLayout().paintRectPixels(pdf.writer().resolution()));
            written = pdf.finish();
        }
        if (!written)
            Prompts::instance().critical(this, QString(), pdf.failureText());
        return;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        CV_TRACE() << "printer not ready";
        return;
    }
    // The area is in device pixels: 8 printable inches at 600 dpi give a width of 4800.
    paintPrintout(painter, printer->pageLayout().paintRectPixels(printer->resolution()));
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        CV_TRACE() << "not printed";
}

// Only the width and height of the page reach the layout, not its offset. The view is scaled
// without distortion: an 800 x 600 viewport in a 4000 x 4000 area is drawn 4000 x 3000.
void MainWindow::paintPrintout(QPainter& painter, const QRect& page)
{
    const PrintLayout layout(page.width(), page.height());
    QFont font = painter.font();
    // A pixel size keeps the text in proportion to the layout, which is measured in pixels too.
    font.setPixelSize(layout.fontPixelSize());
    painter.setFont(font);

    const QRect text = layout.textArea();
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, imageTitle);
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop,
        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignBottom,
        PrintLayout::footer(cameraLabel ? cameraLabel->text() : QString(),
            magnificationLabel ? magnificationLabel->text() : QString(),
            resolutionLabel ? resolutionLabel->text() : QString()));
    // What the still view shows, zoom and scrolling included.
    graphicsView->render(&painter, QRectF(layout.pictureArea()), graphicsView->viewport()->rect(),
        Qt::KeepAspectRatio);
}
