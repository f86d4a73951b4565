#include "modules/industry/report/IndustryCreateReportBase.h"

#include "framework/report/ClickableLabel.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"
#include "framework/ui/Trace.h"
#include "modules/industry/report/IndustryCreateReportTable.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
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

    imageGrid = new QGridLayout;
    imageGrid->setContentsMargins(0, 0, 0, 0);
    imageGrid->setAlignment(Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);

    m_nameScene = new QGraphicsScene(this);
    m_nameView = makeBox(m_nameScene, tr("Printed name of Operator"));
    m_printedName = m_nameScene->addSimpleText(QStringLiteral(" "));
    QFont nameFont(QStringLiteral("Calibri"), 10);
    nameFont.setWeight(75);
    m_printedName->setFont(nameFont);
    m_printedName->setPos(5, 5);
    m_signatureScene = new QGraphicsScene(this);
    m_signatureView = makeBox(m_signatureScene, tr("Signature of Operator"));
    QPixmap blank(180, 14);
    blank.fill(Qt::white);
    m_signatureScene->addPixmap(blank)->setPos(5, 5);
    m_bottomRow = new QGridLayout;
    m_bottomRow->addWidget(m_nameView, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_bottomRow->addWidget(m_signatureView, 0, 1, Qt::AlignRight | Qt::AlignBottom);

    headerLayout->addWidget(m_table);
    headerLayout->addWidget(m_imageSlot, 0, Qt::AlignHCenter);
    bodyLayout->setAlignment(Qt::AlignHCenter);
    bodyLayout->addLayout(imageGrid);
    bodyLayout->addLayout(m_bottomRow);

    rescaleWidget();
    rescaleModule();
}

IndustryCreateReportBase::~IndustryCreateReportBase()
{
    CV_TRACE();
}

CreateReportView* IndustryCreateReportBase::makeBox(QGraphicsScene* scene, const QString& caption)
{
    scene->addLine(0, 20, 180, 20, QPen(Qt::black, 1, Qt::SolidLine));
    scene->addSimpleText(caption)->setPos(10, 21);
    auto* view = new CreateReportView(scene, bodyWidget);
    view->setMaximumSize(BoxWidth, BoxHeight);
    view->setStyleSheet(QString::fromLatin1(WhiteBox));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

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
    if (!m_imageSlot->hasImage())
        m_imageSlot->hide();
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        cell->setStyleSheet(QString::fromLatin1(WhiteBox));
        if (!cell->isImage())
            cell->preparePrint();
    }
    return m_table->verticalScrollBar()->maximum() > 0;
}

void IndustryCreateReportBase::restoreAfterPrint()
{
    CV_TRACE();
    if (!m_imageSlot->hasImage())
        m_imageSlot->show();
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        cell->restoreStyleSheet();
        if (!cell->isImage())
            cell->restorePrint();
    }
}

void IndustryCreateReportBase::rescaleModule()
{
    CV_TRACE() << zoom;
    const double z = zoom;
    m_table->rescaleTable(z);
    m_imageSlot->setScale(z);
    for (CreateReportImageView* cell : qAsConst(imageCells))
        cell->rescaleImage(z);
    const double factor = z / appliedZoom;
    for (CreateReportView* box : {m_nameView, m_signatureView}) {
        box->scale(factor, factor);
        box->setFixedSize(int(BoxWidth * z), int(BoxHeight * z));
    }
    appliedZoom = z;
}
