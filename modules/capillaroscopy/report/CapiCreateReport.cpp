/*
 * Builds the capillaroscopy report page and keeps its pictures, finger map and zoom in step. The
 * page holds the patient table, the map beside a free picture slot, eight picture cells and the
 * name and signature boxes; the summary table stays off the page and is drawn only when printing.
 * A picture added to a cell also puts a point on the map, and a cell's mouseReleased signal takes
 * the finger's point away again. Changing the examination empties pictures and map but leaves the
 * tables and the printed name, which are written through their own calls.
 */
#include "modules/capillaroscopy/report/CapiCreateReport.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/report/ClickableLabel.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"
#include "framework/report/SignatureBox.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/report/CapiCreateReportMapView.h"
#include "modules/capillaroscopy/report/CapiCreateReportSummaryTable.h"
#include "modules/capillaroscopy/report/CapiCreateReportTable.h"

CapiCreateReport::CapiCreateReport()
{
    CV_TRACE();
    m_table = new CapiCreateReportTable;
    m_summary = new CapiCreateReportSummaryTable;
    m_map = new CapiCreateReportMapView;
    m_freeSlot = new ClickableLabel(1.0, 300, 200);

    m_nameScene = SignatureBox::scene(tr("Printed name of Physician"), this);
    QFont nameFont(QStringLiteral("Calibri"), 10);
    nameFont.setWeight(75);
    m_nameText = m_nameScene->addSimpleText(QStringLiteral(" "), nameFont);
    m_nameText->setPos(5, 5);
    m_nameView = SignatureBox::view(m_nameScene, nullptr);
    m_signatureScene = SignatureBox::scene(tr("Signature of Physician"), this);
    QPixmap blank(180, 14);
    blank.fill(Qt::white);
    m_signatureScene->addPixmap(blank)->setPos(5, 5);
    m_signatureView = SignatureBox::view(m_signatureScene, nullptr);

    headerLayout->addWidget(m_table);
    textTables << m_table;

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    topRow->addWidget(m_map);
    topRow->addWidget(m_freeSlot);
    bodyLayout->addLayout(topRow);
    bodyLayout->addSpacing(50);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignTop);
    // Cells fill the grid row by row, four to a row: cell 5 lands in row 1, column 1. The order in
    // imageCells is also the order in which addTarnoviewImage looks for a free one.
    for (int i = 0; i < 8; ++i) {
        auto* cell = new CreateReportImageView(i, 1.0, 150, 112);
        imageCells.append(cell);
        grid->addWidget(cell, i / 4, i % 4);
        connect(cell, QOverload<QString>::of(&CreateReportImageView::mouseReleased), this,
            &CapiCreateReport::imageRemoved);
    }
    bodyLayout->addLayout(grid);

    auto* signatureRow = new QHBoxLayout;
    auto* signatures = new QGridLayout;
    signatures->addWidget(m_nameView, 0, 0, Qt::AlignLeft);
    signatures->addWidget(m_signatureView, 0, 1, Qt::AlignRight);
    signatureRow->addLayout(signatures);
    bodyLayout->addLayout(signatureRow);

    connect(m_map, &CapiCreateReportMapView::changedVisibility, this, &CapiCreateReport::changedVisibility);
    // Comes last because it reaches into the table, map, slot, cells and both boxes, which must
    // all exist by then.
    rescaleModule();
}

// The summary table was put in no layout, so it has to be deleted by hand.
CapiCreateReport::~CapiCreateReport()
{
    CV_TRACE();
    // The table, map, slot, cells and views live in the page's layouts and go with it.
    delete m_summary;
}

int CapiCreateReport::heightForWidth(int width) const
{
    return width;
}

QString CapiCreateReport::getFullNameModule()
{
    return m_table->getFullName();
}

// Gives a single space, not an empty string, until writePrintedName has run.
QString CapiCreateReport::printedName() const
{
    return m_nameText->text();
}

// The case number is only traced and the other two arguments are ignored; the call just clears
// what belonged to the previous examination.
void CapiCreateReport::setExamination(int caseId, QString, CapiDocument*)
{
    CV_TRACE() << caseId;
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        if (cell->isImage())
            cell->removeImage();
    }
    m_map->removeAll();
    m_freeSlot->clearImage();
}

void CapiCreateReport::writeToSummary(QList<QStringList> rows, QString csuriText)
{
    CV_TRACE() << rows.size();
    m_summary->writeToTable(rows);
    // Kept with the report; the pages do not print it.
    m_csuriText = csuriText;
}

void CapiCreateReport::writeAllToTable(QStringList values, QStringList titles)
{
    CV_TRACE() << values.size() << titles.size();
    m_table->writeAllToTable(values, titles, zoom);
    // Fitted after the table is filled, so that the page follows the new contents.
    fitPageToTable(m_table);
}

void CapiCreateReport::writePrintedName(QString name)
{
    CV_TRACE();
    m_nameText->setText(name);
}

// Takes the first cell without a picture, so a gap is filled before later cells: with cells 0 to 3
// in use and cell 1 emptied, the next picture goes to cell 1. The map point is set only once a
// cell is found, so a ninth picture is dropped without leaving a point behind.
void CapiCreateReport::addTarnoviewImage(QPixmap picture, QString fileName, QString finger, int flag, QString text)
{
    CV_TRACE() << finger << flag;
    // An undecodable picture would print an empty page.
    if (picture.isNull())
        return;
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        if (cell->isImage())
            continue;
        m_map->addPoint(finger, flag);
        cell->addPixmap(picture, fileName, finger, flag, text);
        cell->addTextFile(text);
        return;
    }
    CV_TRACE() << "every cell holds a picture";
}

// The module calls this before showing the report, so a map hidden through changedVisibility is
// back each time.
void CapiCreateReport::showMap()
{
    CV_TRACE();
    m_map->show();
}

void CapiCreateReport::changedVisibility(bool visible)
{
    CV_TRACE() << visible;
    m_map->setVisible(visible);
}

void CapiCreateReport::imageRemoved(QString finger)
{
    CV_TRACE() << finger;
    m_map->removePoint(finger);
}

void CapiCreateReport::addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix)
{
    CV_TRACE() << pageNumber;
    m_summary->drawPage(printer, painter, pageNumber, prefix, zoom);
}

bool CapiCreateReport::prepareForPrint()
{
    CV_TRACE();
    // An empty slot is hidden before the page is fitted, so the fit is made without it.
    // restoreAfterPrint must follow to bring it back.
    if (!m_freeSlot->hasImage())
        m_freeSlot->hide();
    return fitForPrint(m_table);
}

void CapiCreateReport::restoreAfterPrint()
{
    CV_TRACE();
    if (!m_freeSlot->hasImage())
        m_freeSlot->show();
    restoreCellsAfterPrint();
}

void CapiCreateReport::rescaleModule()
{
    CV_TRACE() << zoom;
    m_table->rescaleTable(zoom);
    m_map->rescaleImage(zoom);
    m_freeSlot->setScale(zoom);
    for (CreateReportImageView* cell : qAsConst(imageCells))
        cell->rescaleImage(zoom);
    // QGraphicsView::scale multiplies the transform already in place, so the boxes need the change
    // since the last call, while the other widgets take the absolute zoom. Going from 1.0 to 1.5
    // gives 1.5, and from there to 1.2 gives 0.8.
    const double factor = zoom / m_lastZoom;
    // The whole box at every zoom: a box squeezed to its old size hint cuts the label off.
    for (CreateReportView* view : {m_nameView, m_signatureView}) {
        view->scale(factor, factor);
        // At zoom 1.5 the box is 300 by 75 pixels.
        view->setFixedSize(int(zoom * 200), int(zoom * 50));
    }
    // Stored only after both views are scaled; a repeated call at the same zoom then has factor 1
    // and changes nothing in them.
    m_lastZoom = zoom;
    fitPageToTable(m_table);
}
