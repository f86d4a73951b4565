// The PDF half of the report window.
#include "framework/report/CreateReport.h"

#include "framework/files/ResultsLimits.h"
#include "framework/report/CaseReportTable.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportScrollArea.h"
#include "framework/report/CreateReportTitleDialog.h"
#include "framework/report/CreateReportView.h"
#include "framework/report/PdfFile.h"
#include "framework/report/ReportDevices.h"
#include "framework/ui/DesktopOpener.h"
#include "framework/ui/LoadingDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <memory>

namespace {
// The height of an A4 page in page units.
constexpr int PageHeight = 877;

// Callers pass a size times the zoom, cut to a whole number: 9 points at zoom 0.1 gives 0, which
// is no usable font size, hence the minimum of 1.
QTextCharFormat charFormat(int points, bool bold)
{
    QTextCharFormat format;
    format.setFontPointSize(qMax(1, points));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat headingBlock()
{
    QTextBlockFormat format;
    format.setTopMargin(0);
    format.setBottomMargin(0);
    format.setLeftMargin(0);
    return format;
}

// The page number's baseline on every page.
int footerBaseline(const QRect& pageRect)
{
    return pageRect.bottom() - 100;
}

// One field of a results row: the text before the first tab, the rest after it; the
// whole text for both when there is no tab.
QString takeField(QString& rest)
{
    // Repeated calls walk along the row: "a\tb\tc" returns "a" and leaves "b\tc" for the next
    // call.
    const int tab = rest.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return rest;
    const QString field = rest.left(tab);
    rest = rest.mid(tab + 1);
    return field;
}
}

// The line count starts at 0. A text with too few lines gives just the line break, so a caller can
// join the result into a caption without a check.
QString CreateReport::getInfo(const QString& text, int line)
{
    CV_TRACE() << line;
    // QTextStream reads from a string it may modify, so it gets a copy.
    QString source = text;
    QTextStream in(&source, QIODevice::ReadOnly);
    ResultsLimits limits(in);
    QString value;
    for (int n = 0; n <= line; ++n) {
        if (line < 0 || in.atEnd() || !limits.next(value))
            return QStringLiteral("\n");
    }
    // Skips the colon and the one character after it: in "Name:\tLeft" the colon is at 4 and the
    // value starts at 6.
    const int colon = value.indexOf(QLatin1Char(':'));
    return value.mid(colon + 2) + QLatin1Char('\n');
}

// Appends the caption as a bold heading and the picture centred below it. Line breaks in the
// caption start new paragraphs, which is how the flag gets its own line.
void CreateReport::addPicture(const QPixmap& picture, const QString& caption, QTextCursor& cursor)
{
    CV_TRACE();
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(headingBlock(), charFormat(int(titleFontSize * zoom), true));
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(caption);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat pictureBlock;
    pictureBlock.setAlignment(Qt::AlignCenter);
    pictureBlock.setTopMargin(0);
    pictureBlock.setBottomMargin(0);
    pictureBlock.setLeftMargin(0);
    pictureBlock.setIndent(0);
    cursor.insertBlock(pictureBlock);
    // The width depends on the zoom alone, so small pictures are enlarged: at zoom 1.5 each
    // becomes 930 pixels wide, its height in proportion.
    cursor.insertImage(picture.toImage().scaledToWidth(int(zoom * 620), Qt::FastTransformation));
    cursor.movePosition(QTextCursor::End);
}

// Appends the measurement rows as a table of four columns. The returns come before the first
// insertion, so a text without results leaves the document as it was.
void CreateReport::addTable(const QString& text, QTextCursor& cursor)
{
    CV_TRACE();
    // The same bounds as the results file beside a picture: a stored text can be anything.
    QString source = text;
    QTextStream in(&source, QIODevice::ReadOnly);
    ResultsLimits limits(in);
    const QStringList devices = ReportDevices::supportedDevices();
    bool hasResults = false;
    QString line;
    // The first eight lines are the head of the text. One of them must name a supported device,
    // and reaching the comments this early means there are no results. The same stream is read on
    // below, so the rows start at the ninth line.
    for (int i = 0; i < 8 && !in.atEnd(); ++i) {
        if (!limits.next(line) || line.contains(QLatin1String("Comments:")))
            return;
        for (const QString& device : devices) {
            if (line.contains(device))
                hasResults = true;
        }
    }
    if (!hasResults)
        return;

    QVector<QStringList> rows;
    bool cut = false;
    for (;;) {
        if (!limits.next(line)) {
            cut = true;
            break;
        }
        if (line.contains(QLatin1String("Comments")) || line.isEmpty())
            break;
        // Tested after the end of the results: exactly MaxRows rows followed by the comments or an
        // empty line do not count as cut.
        if (rows.size() >= ResultsLimits::MaxRows) {
            cut = true;
            break;
        }
        QString rest = line;
        QStringList fields;
        // The first three columns are taken one by one and the unit is the fourth; columns after
        // it are dropped.
        for (int c = 0; c < 3; ++c)
            fields << takeField(rest);
        QString unit = rest.section(QLatin1Char('\t'), 0, 0);
        // U+FFFD stands for a character that could not be decoded. Before an "m" it is taken as
        // the micro sign, after it as the square. The order lets both apply: with one on each
        // side, the first replacement gives the micro sign and the second still finds "m" with the
        // mark behind it.
        const QString bad(QChar(0xFFFD));
        if (unit.contains(bad + QLatin1Char('m')) || unit.contains(QLatin1Char('m') + bad)) {
            unit.replace(bad + QLatin1Char('m'), QStringLiteral("\u00b5m"));
            unit.replace(QLatin1Char('m') + bad, QStringLiteral("m\u00b2"));
        }
        fields << unit;
        rows << fields;
    }

    const QTextCharFormat heading = charFormat(int(titleFontSize * zoom), true);
    const QTextCharFormat tableHeader = charFormat(int(textFontSize * zoom), true);
    const QTextCharFormat plain = charFormat(int(textFontSize * zoom), false);

    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(headingBlock(), heading);
    cursor.movePosition(QTextCursor::StartOfBlock);
    // The leading line break leaves an empty line between the heading and what stands above it.
    cursor.insertText(QStringLiteral("\n") + tr("Measurement Results"), heading);
    cursor.movePosition(QTextCursor::End);

    QTextTableFormat format;
    format.setHeaderRowCount(0);
    format.setCellPadding(5);
    // A spacing of -1 lays the borders of neighbouring cells over each other, so the grid has
    // single lines.
    format.setCellSpacing(-1);
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black, Qt::SolidPattern));
    format.setAlignment(Qt::AlignCenter);
    format.setTopMargin(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // All rows at once, filled in one sweep: appending them one by one lays out the
    // table again each time.
    cursor.insertTable(1 + rows.size(), 4, format);
    // The cursor is now in the first cell. NextCell goes along the row and then to the start of
    // the next one, so texts must be written in exactly this order.
    const QString headers[] = {tr("Tool"), tr("Physical quantity"), tr("Value"), tr("Unit")};
    for (int c = 0; c < 4; ++c) {
        cursor.insertText(headers[c], tableHeader);
        cursor.movePosition(QTextCursor::NextCell);
    }
    // Each row holds exactly four fields; with fewer, all the later texts would move up into the
    // wrong columns.
    for (const QStringList& fields : qAsConst(rows)) {
        for (const QString& field : fields) {
            cursor.insertText(field, plain);
            cursor.movePosition(QTextCursor::NextCell);
        }
    }
    // NextCell cannot leave the last cell, so this move takes the cursor out of the table; the
    // note would otherwise land inside it.
    cursor.movePosition(QTextCursor::End);
    if (cut) {
        cursor.insertBlock(headingBlock(), plain);
        cursor.insertText(tr("Only the first %1 rows are shown.").arg(rows.size()), plain);
    }
    CV_TRACE() << "rows" << rows.size() << "cut" << cut;
}

// Appends what follows the first "Comments:" in the text, or nothing when the marker is missing or
// no text is left after it.
void CreateReport::addComments(const QString& text, QTextCursor& cursor)
{
    CV_TRACE();
    const QString marker = QStringLiteral("Comments:");
    const int at = text.indexOf(marker);
    if (at < 0)
        return;
    // The whole text within the results file's bound on characters.
    const int room = int(qMax<qint64>(0, ResultsLimits::MaxCharacters - at - marker.size()));
    // The bound counts from the start of the whole text: with a bound of 1000 and the marker of 9
    // characters at 300, 691 characters of comments remain. A marker beyond the bound leaves none,
    // and the section is omitted.
    QString comments = text.mid(at + marker.size(), room);
    const bool cut = text.size() - at - marker.size() > room;
    // Only one separator after the marker is removed, so further blank lines at the start of the
    // comments are kept. A "\r\n" counts as one.
    if (comments.startsWith(QLatin1String("\r\n")))
        comments.remove(0, 2);
    else if (comments.startsWith(QLatin1Char('\n')) || comments.startsWith(QLatin1Char(' ')))
        comments.remove(0, 1);
    comments.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (comments.isEmpty())
        return;
    QTextBlockFormat block;
    block.setTopMargin(0);
    block.setLeftMargin(0);
    const QTextCharFormat heading = charFormat(int(titleFontSize * zoom), true);
    const QTextCharFormat plain = charFormat(int(textFontSize * zoom), false);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(block, heading);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(QStringLiteral("\n") + tr("Comments"), heading);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(block, plain);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(comments, plain);
    if (cut) {
        cursor.insertBlock(block, plain);
        cursor.insertText(tr("The rest of the comments is left out."), plain);
    }
}

// The first page carries the bare number, later ones the prefix as well. The counter is the
// caller's, so each printed page must pass through here exactly once for the numbers to be
// continuous.
void CreateReport::drawPageNumber(QPainter& painter, const QRect& pageRect, int& pageNumber, const QString& prefix)
{
    const int numberX = int(620 * zoom);
    const int baseline = footerBaseline(pageRect);
    if (pageNumber == 1) {
        painter.drawText(QPoint(numberX, baseline), QString::number(pageNumber));
    } else {
        drawPageLabel(painter, pageRect, zoom, prefix, pageNumber);
    }
    ++pageNumber;
}

void CreateReport::drawPageLabel(QPainter& painter, const QRect& pageRect, double zoom, const QString& prefix, int pageNumber)
{
    // The advance, not the ink box: the prefix ends in a blank, and the number must start
    // at the same x on every page. A long case name would push the label's start off the
    // page: the prefix loses its middle instead, keeping the date before the number.
    const int numberX = int(620 * zoom);
    const QFontMetrics metrics = painter.fontMetrics();
    QString shown = prefix;
    if (metrics.horizontalAdvance(shown) > numberX)
        shown = metrics.elidedText(prefix, Qt::ElideMiddle, numberX);
    // At zoom 1 a prefix 150 wide starts at 470 and the number at 620. A shortened prefix is at
    // most 620 wide, so its start does not fall below 0.
    const int w = metrics.horizontalAdvance(shown);
    painter.drawText(QPoint(qMax(0, int(620 * zoom - w)), footerBaseline(pageRect)), shown + QString::number(pageNumber));
}

// Writes the report to outputFileName: the first page, whole or in two halves, with the further
// pages of its tables, then the module's own pages, then one or more pages for each filled image
// cell. The page is changed for printing on the way, so each exit has to end in finishPdf,
// directly or through pdfNotWritten.
void CreateReport::createPDF()
{
    CV_TRACE();
    pdfTimer->stop();
    int pageNumber = 1;
    if (outputFileName.isEmpty()) {
        // Replaces all the window's state flags, so a minimised window comes back.
        scrollArea->setWindowState(Qt::WindowActive);
        finishPdf(false);
        return;
    }
    // Empty cells count too, so the progress can stop short of 100 until the end sets it.
    const int total = imageCells.size() + 2;
    loadingDialog->setLoading(0);
    scrollArea->setStyleSheet(QStringLiteral("background: white"));
    menuBar->hide();

    // Rendering needs a laid-out page.
    if (!scrollArea->isVisible())
        scrollArea->show();
    layout()->activate();

    PdfFile pdf(outputFileName);
    QPdfWriter& printer = pdf.writer();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(300);
    printer.setPageMargins(QMarginsF(0.5, 0.33, 0.5, 0.33), QPageLayout::Inch);
    // At this point the tables' text and the header are still shown, so giving back the module's
    // changes and the window is enough.
    if (!pdf.begin()) {
        restoreAfterPrint();
        pdfNotWritten(pdf.failureText());
        return;
    }
    QPainter& painter = pdf.painter();
    const QRect pageRect = printer.pageLayout().paintRectPixels(printer.resolution());
    const QString prefix = getFullNameModule() + QStringLiteral(" - ") + m_headerDate + QStringLiteral(" - ");
    // The header's invitations to click are for the screen; rescaleAll brings them back.
    if (logoText)
        logoText->hide();
    if (titleDialog->getTitle().isEmpty()) {
        titleText->hide();
        subtitleText->hide();
    }

    // The tables are drawn as text over the rendered page. Their text leaves the widgets first, or
    // it would appear twice.
    showTablesText(false);
    if (!splitFirstPage) {
        renderFirstPage(painter);
        drawPageNumber(painter, pageRect, pageNumber, prefix);
        continueTables(printer, painter, pageRect, pageNumber, prefix);
    } else {
        // Hiding the body comes before headerPages and renderFirstPage, since both take only what
        // is visible. After each change the layout is activated at once, because the rendering
        // follows without a return to the event loop.
        bodyWidget->hide();
        layout()->activate();
        loadingDialog->setLoading(1);
        // The header half with what its tables continue on, then the body half.
        Prompts::instance().information(this, tr("First page"),
            tr("The first page is too big to fit in one page and will be split into %n pages.", nullptr,
                headerPages() + 1));
        layout()->activate();
        renderFirstPage(painter);
        drawPageNumber(painter, pageRect, pageNumber, prefix);
        continueTables(printer, painter, pageRect, pageNumber, prefix);
        // The writer starts on its first page by itself; each further one has to be asked for
        // before anything is drawn on it.
        printer.newPage();
        headerWidget->hide();
        bodyWidget->show();
        layout()->activate();
        renderFirstPage(painter);
        drawPageNumber(painter, pageRect, pageNumber, prefix);
        headerWidget->show();
        layout()->activate();
    }
    // The progress counts the first page's halves, not the table's further pages.
    const int pagesSoFar = splitFirstPage ? 2 : 1;

    addPageModuleBased(&printer, &painter, pageNumber, prefix);
    // With four cells and an unsplit first page the total is 6, so the bar shows 200 / 6 = 33 here
    // and then 50, 66, 83 and 100 as the pictures follow.
    int progress = (pagesSoFar + 1) * 100;
    loadingDialog->setLoading(progress / total);

    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        if (!cell->isImage())
            continue;
        progress += 100;
        loadingDialog->setLoading(progress / total);
        printer.newPage();
        QTextDocument document;
        QTextCursor cursor(&document);
        const QString text = cell->getTextFile();
        // The value of the fifth line of the results text follows the title; getInfo and getFlag
        // bring their own line breaks.
        const QString caption = cell->getTitle() + QStringLiteral(", ") + getInfo(text, 4) + cell->getFlag();
        addPicture(cell->getImage(), caption, cursor);
        addTable(text, cursor);
        addComments(text, cursor);
        // What does not fit continues on further pages instead of being cut off; each
        // page ends a line above the page number, so the two never overlap.
        const QFontMetrics footer = painter.fontMetrics();
        // With the baseline at 1000, an ascent of 12 and a line spacing of 15, the text gets 973
        // units of height.
        const int bodyHeight = footerBaseline(pageRect) - footer.ascent() - footer.lineSpacing();
        document.setPageSize(QSizeF(pageRect.width(), bodyHeight));
        const int pages = qMax(1, document.pageCount());
        const qreal h = bodyHeight;
        for (int p = 0; p < pages; ++p) {
            if (p > 0)
                printer.newPage();
            painter.save();
            // The document is one long strip, and page p is the part from p x h on, moved up to
            // the top. With h = 973 the third page shows 1946 to 2919. The painter is restored
            // before the page number, which uses untranslated coordinates.
            painter.translate(0, -p * h);
            document.drawContents(&painter, QRectF(0, p * h, pageRect.width(), h));
            painter.restore();
            drawPageNumber(painter, pageRect, pageNumber, prefix);
        }
    }

    // The result is kept and the page restored first, since that is needed whether or not the file
    // was written.
    const bool written = pdf.finish();
    showTablesText(true);
    restoreAfterPrint();
    if (!written) {
        pdfNotWritten(pdf.failureText());
        return;
    }
    scrollArea->setStyleSheet(defaultStyleSheet);
    menuBar->show();
    loadingDialog->setLoading(100);
    // Cleared before close, because the window does not close while a PDF is being written.
    m_writingPdf = false;
    scrollArea->close();
    if (!DesktopOpener::instance().openUrl(DesktopOpener::urlOfFile(outputFileName)))
        CV_TRACE() << "fail";
    finishPdf(true);
}

void CreateReport::renderFirstPage(QPainter& painter)
{
    // A widget rendered to a PDF becomes a picture: the title, the subtitle and the date
    // leave it and are drawn over it as text, which a PDF reader finds and copies.
    QList<CreateReportView*> textViews;
    QList<QGraphicsItem*> lifted;
    // A view hidden along with its half of the page is passed over, so the header texts do not
    // appear on the body page.
    for (CreateReportView* view : {titleView, dateView}) {
        if (!view->isVisibleTo(this))
            continue;
        textViews << view;
        // Only items visible now are noted, so those createPDF has hidden, such as the title items
        // without a title, stay hidden when the others are shown again.
        for (QGraphicsItem* item : view->scene()->items()) {
            if (item->isVisible()) {
                item->hide();
                lifted << item;
            }
        }
    }
    render(&painter, QPoint(0, 0), QRegion(), DrawWindowBackground | DrawChildren);
    for (QGraphicsItem* item : qAsConst(lifted))
        item->show();
    for (CreateReportView* view : qAsConst(textViews)) {
        const QWidget* port = view->viewport();
        // The part of the scene seen through the viewport is drawn into the viewport's own place
        // on the page, so the text lands where the widget shows it.
        const QRectF source = view->mapToScene(port->rect()).boundingRect();
        view->scene()->render(&painter, QRectF(port->mapTo(this, QPoint()), port->size()), source);
    }
    // headerPages and continueTables cut the height to a whole number the same way, 1315 at zoom
    // 1.5, so all three break a table at the same places.
    const int page = int(PageHeight * zoom);
    for (CaseReportTable* table : qAsConst(textTables)) {
        if (!table->isVisibleTo(this))
            continue;
        const std::unique_ptr<QTextDocument> printed = table->printableDocument(this, page);
        table->drawPrintedPage(&painter, printed.get(), this, 0, page);
    }
}

// Each visible table adds its pages after the first: tables of 3 and 1 pages give 1 + 2 + 0 = 3.
// The body must be hidden before the call for the count to be the header half's.
int CreateReport::headerPages()
{
    int pages = 1;
    const int page = int(PageHeight * zoom);
    for (CaseReportTable* table : qAsConst(textTables)) {
        if (table->isVisibleTo(this))
            pages += CaseReportTable::printedPages(table->printableDocument(this, page).get(), page) - 1;
    }
    return pages;
}

void CreateReport::continueTables(
    QPdfWriter& printer, QPainter& painter, const QRect& pageRect, int& pageNumber, const QString& prefix)
{
    const int page = int(PageHeight * zoom);
    for (CaseReportTable* table : qAsConst(textTables)) {
        if (!table->isVisibleTo(this))
            continue;
        const std::unique_ptr<QTextDocument> printed = table->printableDocument(this, page);
        const int pages = CaseReportTable::printedPages(printed.get(), page);
        // Page 0 is already on the first page, drawn by renderFirstPage, so a table that fits
        // there adds no page.
        for (int p = 1; p < pages; ++p) {
            printer.newPage();
            table->drawPrintedPage(&painter, printed.get(), this, p, page);
            drawPageNumber(painter, pageRect, pageNumber, prefix);
        }
        CV_TRACE() << "table pages" << pages;
    }
}

void CreateReport::showTablesText(bool shown)
{
    for (CaseReportTable* table : qAsConst(textTables))
        table->setTextShown(shown);
}

// Does not undo the module's print changes: callers run restoreAfterPrint first. The warning comes
// last, when the window, the zoom and the save action are already back.
void CreateReport::pdfNotWritten(const QString& why)
{
    // Nothing to open: the window comes back as it was, for another try.
    scrollArea->setStyleSheet(defaultStyleSheet);
    menuBar->show();
    loadingDialog->setLoading(100);
    scrollArea->setWindowState(Qt::WindowActive);
    finishPdf(false);
    Prompts::instance().warning(this, tr("Save Report"), why);
}

// Ends the writing state after success and failure alike. The zoom is put back before rescaleAll,
// so that the page is rescaled for the screen and not for the print.
void CreateReport::finishPdf(bool)
{
    m_writingPdf = false;
    saveReportAction->setEnabled(true);
    zoom = savedZoom;
    rescaleAll();
}
