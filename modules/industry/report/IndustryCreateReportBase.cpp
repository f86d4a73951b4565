/*
 * Builds the report page shared by the industrial reports: a case table and a wide picture slot in
 * the header, then a picture grid and the operator's two boxes in the body. A subclass adds the
 * grid's cells, and the code here fills, clears, zooms and prints them through imageCells.
 * Printing goes through three steps that share m_firstPage: prepareForPrint() measures what fits
 * on the first page, addPageModuleBased() draws what was left over on a second one, and
 * restoreAfterPrint() brings the page back for the screen.
 */
#include "modules/industry/report/IndustryCreateReportBase.h"

#include "framework/report/ClickableLabel.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"
#include "framework/report/SignatureBox.h"
#include "framework/ui/Trace.h"
#include "modules/industry/report/IndustryCreateReportTable.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The height of an A4 page in page units, as the report window shows it.
const int PageHeight = 877;
const int SlotWidth = 625;
const int SlotHeight = 200;
const int BoxWidth = 200;
const int BoxHeight = 50;
const char* const WhiteBox = "background: white; border: 0px";
}

IndustryCreateReportBase::IndustryCreateReportBase()
{
    CV_TRACE();
    m_table = new IndustryCreateReportTable;
    m_imageSlot = new ClickableLabel(appliedZoom, SlotWidth, SlotHeight);

    // The grid stays empty here, because the subclass constructor that adds the cells runs after
    // this one.
    imageGrid = new QGridLayout;
    imageGrid->setContentsMargins(0, 0, 0, 0);
    imageGrid->setAlignment(Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);

    m_nameScene = SignatureBox::scene(tr("Printed name of Operator"), this);
    m_nameView = SignatureBox::view(m_nameScene, bodyWidget);
    m_printedName = m_nameScene->addSimpleText(QStringLiteral(" "));
    QFont nameFont(QStringLiteral("Calibri"), 10);
    nameFont.setWeight(75);
    m_printedName->setFont(nameFont);
    m_printedName->setPos(5, 5);
    m_signatureScene = SignatureBox::scene(tr("Signature of Operator"), this);
    m_signatureView = SignatureBox::view(m_signatureScene, bodyWidget);
    QPixmap blank(180, 14);
    blank.fill(Qt::white);
    m_signatureScene->addPixmap(blank)->setPos(5, 5);
    m_bottomRow = new QGridLayout;
    m_bottomRow->addWidget(m_nameView, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_bottomRow->addWidget(m_signatureView, 0, 1, Qt::AlignRight | Qt::AlignBottom);

    headerLayout->addWidget(m_table);
    textTables << m_table;
    headerLayout->addWidget(m_imageSlot, 0, Qt::AlignHCenter);
    bodyLayout->setAlignment(Qt::AlignHCenter);
    bodyLayout->addLayout(imageGrid);
    bodyLayout->addLayout(m_bottomRow);

    // No cell exists yet, so this brings only the table, the slot and the two boxes to the current
    // zoom; cells added later are created with the appliedZoom it leaves behind.
    rescaleWidget();
    rescaleModule();
}

IndustryCreateReportBase::~IndustryCreateReportBase()
{
    CV_TRACE();
}

// Joins the cell to imageCells, the list that filling, clearing, zooming and printing walk, so the
// order of calls is the order in which pictures fill the page. The caller still has to place the
// cell in a layout.
CreateReportImageView* IndustryCreateReportBase::addCell(int index)
{
    auto* cell = new CreateReportImageView(index, appliedZoom, 150, 112);
    imageCells << cell;
    connect(cell, qOverload<int, QString, QPoint>(&CreateReportImageView::mouseReleased), this,
        &IndustryCreateReportBase::imageRemoved);
    return cell;
}

void IndustryCreateReportBase::setExamination(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId << examinationDate;
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        if (cell->isImage())
            cell->removeImage();
    }
    m_imageSlot->clearImage();
}

// Puts the picture and its text into the first empty cell in list order: with cells 0 and 2 taken
// it goes into cell 1. When all are taken, the page stays as it is and only the trace tells.
void IndustryCreateReportBase::addTarnoviewImage(QPixmap picture, QString name, QString text)
{
    CV_TRACE();
    for (int i = 0; i < imageCells.size(); ++i) {
        CreateReportImageView* cell = imageCells.at(i);
        if (!cell->isImage()) {
            cell->addPixmap(picture, name);
            cell->addTextFile(text);
            CV_TRACE() << "cell" << i;
            return;
        }
    }
    CV_TRACE() << "every cell holds a picture";
}

void IndustryCreateReportBase::writeAllToTable(QStringList values, QStringList titles)
{
    CV_TRACE() << values.size() << titles.size();
    m_table->writeAllToTable(values, titles, zoom);
    // New contents can change the table's height, so the page is fitted again.
    fitPage();
}

void IndustryCreateReportBase::fitPage()
{
    fitPageToTable(m_table);
}

void IndustryCreateReportBase::writePrintedName(QString name)
{
    CV_TRACE();
    m_printedName->setText(name);
}

void IndustryCreateReportBase::imageRemoved(int viewNumber, QString, QPoint)
{
    CV_TRACE() << viewNumber;
}

int IndustryCreateReportBase::heightForWidth(int width) const
{
    return width;
}

QString IndustryCreateReportBase::getFullNameModule()
{
    return m_table->getFullName();
}

bool IndustryCreateReportBase::prepareForPrint()
{
    CV_TRACE();
    // An empty slot is hidden before measuring, so that it takes no room from the first page.
    if (!m_imageSlot->hasImage())
        m_imageSlot->hide();
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        cell->setStyleSheet(QString::fromLatin1(WhiteBox));
        if (!cell->isImage())
            cell->preparePrint();
    }
    // Measured as printed: the PDF leaves the menu bar off.
    const bool menu = !menuBar->isHidden();
    menuBar->hide();
    fitPage();
    // The limit follows the zoom, as the widgets do: at zoom 1.5 it is int(877 * 1.5) = 1315
    // pixels.
    const int page = int(PageHeight * zoom);
    const int tableTop = m_table->mapTo(this, QPoint()).y();
    m_firstPage.wholeTable = tableTop + m_table->height() <= page;
    // The slot stays on the first page only with a picture in it and below a table shown whole.
    // The comparison is strict because bottom() is the last pixel row inside the header: on a page
    // of 877 rows the last one is 876.
    m_firstPage.slot = m_imageSlot->hasImage() && m_firstPage.wholeTable && headerWidget->geometry().bottom() < page;
    // The body is kept whole or moved whole: it stays only if the complete layout, header
    // included, fits the page.
    m_firstPage.body = layout()->totalMinimumSize().height() <= page;
    CV_TRACE() << m_firstPage.wholeTable << m_firstPage.slot << m_firstPage.body;
    if (!m_firstPage.slot)
        m_imageSlot->hide();
    if (!m_firstPage.body)
        bodyWidget->hide();
    if (!m_firstPage.wholeTable)
        m_table->setFixedHeight(page - tableTop);
    // The height is fixed only after the parts that do not fit are hidden, and the layout then
    // runs again for those that remain.
    setFixedHeight(page);
    relayout();
    if (menu)
        menuBar->show();
    return false;
}

void IndustryCreateReportBase::addPageModuleBased(
    QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix)
{
    CV_TRACE() << pageNumber;
    // With the body on the first page, no second page is started.
    if (m_firstPage.body)
        return;
    // The rest of the page as on screen, without the header and the table.
    const QList<QWidget*> above = { logoView, titleView, dateView, m_table };
    for (QWidget* widget : above)
        widget->hide();
    // The slot appears here only if it has a picture that the first page did not take, so it is
    // not printed twice.
    m_imageSlot->setVisible(m_imageSlot->hasImage() && !m_firstPage.slot);
    bodyWidget->show();
    // Laid out anew before drawing, so the remaining parts move up into the room of the hidden
    // ones.
    relayout();
    printer->newPage();
    render(painter, QPoint(0, 0), QRegion(), DrawWindowBackground | DrawChildren);
    drawPageNumber(*painter, printer->pageLayout().paintRectPixels(printer->resolution()), pageNumber, prefix);
    for (QWidget* widget : above)
        widget->show();
    relayout();
}

// Undoes the hiding and the print styles. The slot is shown even when empty, since
// prepareForPrint() hides it in that case too.
void IndustryCreateReportBase::restoreAfterPrint()
{
    CV_TRACE();
    m_imageSlot->show();
    bodyWidget->show();
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        cell->restoreStyleSheet();
        if (!cell->isImage())
            cell->restorePrint();
    }
    // The decisions hold for one print only; the next one measures afresh.
    m_firstPage = FirstPage();
    fitPage();
}

void IndustryCreateReportBase::rescaleModule()
{
    CV_TRACE() << zoom;
    const double z = zoom;
    m_table->rescaleTable(z);
    m_imageSlot->setScale(z);
    for (CreateReportImageView* cell : qAsConst(imageCells))
        cell->rescaleImage(z);
    // The boxes' scale() multiplies into the scale they already have, so it needs the step from
    // the last zoom: going from 1.5 to 3.0 gives 2. Their fixed size is computed from the zoom
    // itself, 300 by 75 at 1.5.
    const double factor = z / appliedZoom;
    for (CreateReportView* box : {m_nameView, m_signatureView}) {
        box->scale(factor, factor);
        box->setFixedSize(int(BoxWidth * z), int(BoxHeight * z));
    }
    // Stored only after the factor is used; set earlier, the factor would be 1 and the boxes'
    // contents would keep their old scale.
    appliedZoom = z;
    fitPage();
}
