#pragma once
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "framework/report/CreateReport.h"

class CapiCreateReportMapView;
class CapiCreateReportSummaryTable;
class CapiCreateReportTable;
class CapiDocument;
class ClickableLabel;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

// The capillaroscopy examination report: below the header the case and notes table; then
// the hand map beside a free image slot, eight cells for pictures chosen in the module,
// and the physician's printed name and signature lines. Every PDF gets a summary page.
// The page owns its parts; the base owns the window it is shown in.
class CapiCreateReport : public CreateReport
{
    Q_OBJECT
public:
    CapiCreateReport();
    ~CapiCreateReport() override;

    int heightForWidth(int width) const override;
    void addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix) override;
    QString getFullNameModule() override;
    bool prepareForPrint() override;
    void restoreAfterPrint() override;
    void rescaleModule() override;

    // Empties the cells, the markers and the free slot for the examination now shown.
    void setExamination(int caseId, QString examinationDate, CapiDocument* summary);
    void writeToSummary(QList<QStringList> rows, QString csuriText);
    void writeAllToTable(QStringList values, QStringList titles);
    void writePrintedName(QString name);
    // Into the first empty cell, counted on the hand map; dropped when all are full or
    // the picture is null.
    void addTarnoviewImage(QPixmap picture, QString fileName, QString finger, int flag, QString text);
    void showMap();

    // The parts, for the module's tests.
    CapiCreateReportTable* caseTable() const { return m_table; }
    CapiCreateReportSummaryTable* summaryTable() const { return m_summary; }
    CapiCreateReportMapView* mapView() const { return m_map; }
    ClickableLabel* freeSlot() const { return m_freeSlot; }
    QList<CreateReportImageView*> cells() const { return imageCells; }
    QString printedName() const;
    QString getCSURIText() const { return m_csuriText; }

public slots:
    void changedVisibility(bool visible);
    void imageRemoved(QString finger);

private:
    CapiCreateReportTable* m_table;
    CapiCreateReportSummaryTable* m_summary;
    CapiCreateReportMapView* m_map;
    ClickableLabel* m_freeSlot;
    QGraphicsScene* m_nameScene;
    QGraphicsScene* m_signatureScene;
    QGraphicsSimpleTextItem* m_nameText;
    CreateReportView* m_nameView;
    CreateReportView* m_signatureView;
    double m_lastZoom = 1.0;
    QString m_csuriText;
};
