/*
 * Builds the report page: the table in the header, below it two rows of map views, the picture
 * cells, and the name and signature boxes. loadViews() replaces the map views and empties the
 * cells; addTarnoviewImage() then fills the first empty cell and marks the mole on the view with
 * the same id. Cell and point share one prefix, by which imageRemoved() finds the point again.
 * changedVisibility() arranges the views that have moles, and m_appliedZoom remembers the zoom the
 * page was last scaled to.
 */
#include "modules/dermatoscopy/report/DermoCreateReport.h"

#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"
#include "framework/report/SignatureBox.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/report/DermoCreateReportMapView.h"
#include "modules/dermatoscopy/report/DermoCreateReportTable.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const int Cells = 8;
const int CellsPerRow = 4;
// Running widths of the views with moles, in pixels: the first row ends below the first
// limit, the second below the second. They do not follow the zoom.
const int FirstRowLimit = 620;
const int SecondRowLimit = 1240;

// The number of a prefix: the digits after its letter, 1 for a bare letter.
int prefixNumber(const QString& prefix)
{
    const QString digits = prefix.mid(1);
    // "B" gives 1 and "B3" gives 3, so the next picture of that mole becomes "B4".
    return digits.isEmpty() ? 1 : digits.toInt();
}
}

DermoCreateReport::DermoCreateReport()
    : m_letters(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
    , m_table(new DermoCreateReportTable)
{
    CV_TRACE();
    m_imageGrid = new QGridLayout;
    m_imageGrid->setContentsMargins(0, 0, 0, 0);
    m_imageGrid->setAlignment(Qt::AlignTop);
    for (int i = 0; i < Cells; ++i) {
        auto* cell = new CreateReportImageView(i, m_appliedZoom, 150, 112);
        imageCells.append(cell);
        // The cell reports the view id, prefix and position of its picture, which is all
        // imageRemoved() needs to take the point off the map.
        connect(cell, qOverload<int, QString, QPoint>(&CreateReportImageView::mouseReleased), this,
            &DermoCreateReport::imageRemoved);
        // Cell 5 lands in row 1, column 1.
        m_imageGrid->addWidget(cell, i / CellsPerRow, i % CellsPerRow);
    }

    m_viewRow1 = new QHBoxLayout;
    m_viewRow2 = new QHBoxLayout;
    // Each row is a layout of its own, so the widths of the views in one do not set columns for
    // the other, as a single grid would.
    for (QHBoxLayout* row : {m_viewRow1, m_viewRow2}) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
    }
    m_viewsGrid = new QGridLayout;
    m_viewsGrid->setSpacing(0);
    m_viewsGrid->setContentsMargins(0, 0, 0, 0);
    m_viewsGrid->addLayout(m_viewRow1, 0, 0);
    m_viewsGrid->addLayout(m_viewRow2, 1, 0);
    m_viewsBlock = new QHBoxLayout;
    m_viewsBlock->setSpacing(0);
    m_viewsBlock->setContentsMargins(0, 0, 0, 0);
    m_viewsBlock->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_viewsBlock->addLayout(m_viewsGrid);

    m_nameScene = SignatureBox::scene(tr("Printed name of Physician"), this);
    m_nameView = SignatureBox::view(m_nameScene, bodyWidget);
    m_printedName = m_nameScene->addSimpleText(QStringLiteral(" "));
    QFont nameFont(QStringLiteral("Calibri"), 10);
    nameFont.setWeight(QFont::Bold);
    m_printedName->setFont(nameFont);
    m_printedName->setPos(5, 5);
    m_signatureScene = SignatureBox::scene(tr("Signature of Physician"), this);
    m_signatureView = SignatureBox::view(m_signatureScene, bodyWidget);
    QPixmap blank(180, 14);
    blank.fill(Qt::white);
    m_signatureScene->addPixmap(blank)->setPos(5, 5);
    m_boxesGrid = new QGridLayout;
    m_boxesGrid->addWidget(m_nameView, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_boxesGrid->addWidget(m_signatureView, 0, 1, Qt::AlignRight | Qt::AlignBottom);
    m_bottomRow = new QHBoxLayout;
    m_bottomRow->addLayout(m_boxesGrid);

    headerLayout->addWidget(m_table);
    textTables << m_table;
    bodyLayout->addLayout(m_viewsBlock);
    bodyLayout->addLayout(m_imageGrid);
    bodyLayout->addLayout(m_bottomRow);
}

DermoCreateReport::~DermoCreateReport()
{
    CV_TRACE();
    // A view that was never put in a row got no parent here, so nothing else would delete it.
    // Those in a row leave their parent when deleted, so they are not deleted twice.
    qDeleteAll(m_mapViews);
}

void DermoCreateReport::setExamination(int caseId, QString)
{
    CV_TRACE() << caseId;
}

void DermoCreateReport::loadViews(QList<QPixmap> pictures, QList<int> viewIds)
{
    CV_TRACE() << pictures.size();
    for (DermoCreateReportMapView* view : qAsConst(m_mapViews)) {
        m_viewRow1->removeWidget(view);
        m_viewRow2->removeWidget(view);
    }
    qDeleteAll(m_mapViews);
    m_mapViews.clear();
    // Pictures and ids belong together by index; a surplus in either list is ignored.
    const int count = qMin(pictures.size(), viewIds.size());
    for (int i = 0; i < count; ++i) {
        auto* view = new DermoCreateReportMapView(m_appliedZoom);
        m_mapViews.append(view);
        view->addPixmap(pictures.at(i), viewIds.at(i));
        // A new view is in no row yet. changedVisibility() places it once a view has announced a
        // change.
        connect(view, &DermoCreateReportMapView::changedVisibility, this, &DermoCreateReport::changedVisibility);
    }
    // The pictures left in the cells belong to moles on the views just deleted, so they go too.
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        if (cell->isImage())
            cell->removeImage();
    }
}

// Pictures of one mole share a letter and are told apart by number. With A, A2 and B in the cells,
// another picture at the point of A becomes A3, and one at a new point becomes C.
QString DermoCreateReport::generatePrefix(QPoint molePoint) const
{
    int next = 0;
    QChar moleLetter;
    int highest = 0;
    QString used;
    for (CreateReportImageView* cell : imageCells) {
        if (!cell->isImage())
            continue;
        const QChar letter = cell->getChar();
        used += letter;
        if (cell->getPos() == molePoint) {
            moleLetter = letter;
            // The highest number counts, not how many pictures there are: with A and A3 left after
            // a removal the next is A4, so no prefix is given twice.
            highest = qMax(highest, prefixNumber(cell->getPrefix()));
        }
        // The next letter follows the highest one in use, so gaps stay open: with A and C left, a
        // new mole gets D and not B.
        const int index = m_letters.indexOf(letter);
        if (index >= next)
            next = index + 1;
    }
    if (!moleLetter.isNull())
        return moleLetter + QString::number(highest + 1);
    if (next < m_letters.size())
        return m_letters.at(next);
    // Past "Z": the first letter no picture uses; eight cells always leave one.
    for (const QChar letter : m_letters) {
        if (!used.contains(letter))
            return letter;
    }
    return m_letters.left(1);
}

void DermoCreateReport::addTarnoviewImage(QPixmap picture, QString name, QPoint molePoint, int viewId, int flag,
    QString text)
{
    CV_TRACE() << viewId << molePoint << flag;
    if (picture.isNull())
        return;
    CreateReportImageView* empty = nullptr;
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        if (!cell->isImage()) {
            empty = cell;
            break;
        }
    }
    // With every cell taken the picture is dropped without a message, and no point is drawn.
    if (!empty)
        return;
    // Worked out before the cell is filled; afterwards the cell itself would count as a picture of
    // this mole.
    const QString prefix = generatePrefix(molePoint);
    empty->addPixmap(picture, name, molePoint, viewId, flag, prefix);
    empty->addTextFile(text);
    for (DermoCreateReportMapView* view : qAsConst(m_mapViews)) {
        if (view->viewId() == viewId)
            view->addPoint(molePoint, prefix);
    }
}

void DermoCreateReport::imageRemoved(int viewId, QString prefix, QPoint molePoint)
{
    CV_TRACE() << viewId << molePoint;
    for (DermoCreateReportMapView* view : qAsConst(m_mapViews)) {
        if (view->viewId() == viewId)
            view->removePoint(prefix, molePoint);
    }
}

// The arguments are only traced: whichever view announced the change, both rows are laid out anew
// from m_mapViews.
void DermoCreateReport::changedVisibility(bool visible, int viewId)
{
    CV_TRACE() << visible << viewId;
    // All views leave both rows first, so that adding them again keeps the order of m_mapViews.
    // removeWidget() does nothing for a row that does not hold the view.
    for (DermoCreateReportMapView* view : qAsConst(m_mapViews)) {
        m_viewRow1->removeWidget(view);
        m_viewRow2->removeWidget(view);
    }
    int total = 0;
    bool full = false;
    for (DermoCreateReportMapView* view : qAsConst(m_mapViews)) {
        // Once the limit is reached, the remaining views stay hidden even if a narrow one would
        // fit, and the message appears only once per pass.
        if (full || !view->hasMoles()) {
            view->hide();
            continue;
        }
        // The sum runs on through both rows. Views 300 wide give 300 and 600 in the first row, 900
        // and 1200 in the second, and the fifth, at 1500, brings the message.
        total += view->width();
        if (total < FirstRowLimit) {
            m_viewRow1->addWidget(view, 0, Qt::AlignHCenter | Qt::AlignVCenter);
        } else if (total < SecondRowLimit) {
            m_viewRow2->addWidget(view, 0, Qt::AlignHCenter | Qt::AlignVCenter);
        } else {
            Prompts::instance().information(nullptr, QString(), tr("Maximum amount of views reach"));
            full = true;
            view->hide();
            continue;
        }
        view->show();
    }
    fitPageToTable(m_table);
}

void DermoCreateReport::writeAllToTable(QStringList values, QStringList titles)
{
    CV_TRACE() << values.size() << titles.size();
    m_table->writeAllToTable(values, titles, zoom);
    fitPageToTable(m_table);
}

void DermoCreateReport::writePrintedName(QString name)
{
    CV_TRACE();
    m_printedName->setText(name);
}

QString DermoCreateReport::printedName() const
{
    return m_printedName->text();
}

int DermoCreateReport::heightForWidth(int width) const
{
    return width;
}

QString DermoCreateReport::getFullNameModule()
{
    return m_table->getFullName();
}

bool DermoCreateReport::prepareForPrint()
{
    CV_TRACE();
    return fitForPrint(m_table);
}

void DermoCreateReport::restoreAfterPrint()
{
    CV_TRACE();
    restoreCellsAfterPrint();
}

void DermoCreateReport::rescaleModule()
{
    CV_TRACE() << zoom;
    m_table->rescaleTable(zoom);
    for (DermoCreateReportMapView* view : qAsConst(m_mapViews))
        view->rescaleImage(zoom);
    for (CreateReportImageView* cell : qAsConst(imageCells))
        cell->rescaleImage(zoom);
    // scale() multiplies what is already applied, so the boxes get the ratio: from zoom 1.5 to 3
    // the factor is 2. The table, views and cells take the zoom itself.
    const double factor = zoom / m_appliedZoom;
    for (CreateReportView* box : {m_nameView, m_signatureView}) {
        box->scale(factor, factor);
        // The size is set outright from 200 by 50, so it does not build up: zoom 1.5 gives 300 by
        // 75.
        box->setFixedSize(int(200 * zoom), int(50 * zoom));
    }
    // Set only after the factor was taken from the old value. loadViews() creates its views with
    // this zoom, so they match the rest of the page.
    m_appliedZoom = zoom;
    fitPageToTable(m_table);
}
