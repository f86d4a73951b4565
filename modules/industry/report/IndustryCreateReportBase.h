#pragma once
#include "framework/report/CreateReport.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class ClickableLabel;
class CreateReportView;
class IndustryCreateReportTable;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGridLayout;

// The report page of the industrial and the XYZ module: the case table and the free image
// slot under the header, the grid of picture cells (filled by the subclass) and the
// operator's printed-name and signature boxes. The table is as tall as its contents and
// the page grows with it. In the PDF the table is text: what the first page has no room
// for continues on the next pages, followed by the rest of the page. Widgets belong to the
// page; each box owns its scene.
class IndustryCreateReportBase : public CreateReport
{
    Q_OBJECT

public:
    IndustryCreateReportBase();
    ~IndustryCreateReportBase() override;

    // A new inspection is shown: every cell and the free slot are emptied.
    void setExamination(int caseId, QString examinationDate);
    // Into the first empty cell, with its results text; dropped when every cell is full.
    void addTarnoviewImage(QPixmap picture, QString name, QString text);
    void writeAllToTable(QStringList values, QStringList titles);
    void writePrintedName(QString name);

    int heightForWidth(int width) const override;
    QString getFullNameModule() override;
    void addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix) override;
    // Never splits the first page: the page lays out its own further pages.
    bool prepareForPrint() override;
    void restoreAfterPrint() override;
    void rescaleModule() override;

    IndustryCreateReportTable* table() const { return m_table; }
    QList<CreateReportImageView*> cells() const { return imageCells; }
    ClickableLabel* imageSlot() const { return m_imageSlot; }
    QGraphicsSimpleTextItem* printedNameItem() const { return m_printedName; }
    CreateReportView* nameBox() const { return m_nameView; }
    CreateReportView* signatureBox() const { return m_signatureView; }

public slots:
    void imageRemoved(int viewNumber, QString letterText, QPoint position);

protected:
    // A cell of 150 x 112 units at the applied zoom, wired to imageRemoved.
    CreateReportImageView* addCell(int index);

    QGridLayout* imageGrid;
    double appliedZoom = 1.0;

private:
    // The table at the height of its contents, the page at least one page tall.
    void fitPage();

    // What the first PDF page holds besides the header; the rest follows on a page of its own.
    struct FirstPage {
        bool wholeTable = true;
        bool slot = true;
        bool body = true;
    };
    FirstPage m_firstPage;

    IndustryCreateReportTable* m_table;
    ClickableLabel* m_imageSlot;
    QGraphicsScene* m_nameScene;
    QGraphicsScene* m_signatureScene;
    QGraphicsSimpleTextItem* m_printedName;
    CreateReportView* m_nameView;
    CreateReportView* m_signatureView;
    QGridLayout* m_bottomRow;
};
