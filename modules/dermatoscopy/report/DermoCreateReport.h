#pragma once
#include "framework/report/CreateReport.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

class CreateReportView;
class DermoCreateReportMapView;
class DermoCreateReportTable;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGridLayout;
class QHBoxLayout;

// The body-map examination report: the notes table above, then the examination's pictures
// with the reported moles lettered, eight lettered picture cells and the printed-name and
// signature boxes. The page owns the table, the map views (replaced by loadViews), the
// cells and both boxes with their scenes.
class DermoCreateReport : public CreateReport
{
    Q_OBJECT

public:
    DermoCreateReport();
    ~DermoCreateReport() override;

    void setExamination(int caseId, QString examinationDate);
    // One map view per picture, with the view id at the same index; empties every cell.
    void loadViews(QList<QPixmap> pictures, QList<int> viewIds);
    // Puts the picture into the first empty cell and letters its mole on the views of
    // that view id. A null picture, or one with every cell full, is ignored.
    void addTarnoviewImage(QPixmap picture, QString name, QPoint molePoint, int viewId, int flag, QString text);
    void addTarnoviewImage(QPixmap picture, QString name, int x, int y, int viewId, int flag, QString text)
    {
        addTarnoviewImage(picture, name, QPoint(x, y), viewId, flag, text);
    }
    void writeAllToTable(QStringList values, QStringList titles);
    void writePrintedName(QString name);
    // The prefix of a new picture of the mole at the point: its letter and the next
    // number, or for a new mole the letter after the highest one in use.
    QString generatePrefix(QPoint molePoint) const;

    int heightForWidth(int width) const override;
    QString getFullNameModule() override;
    bool prepareForPrint() override;
    void restoreAfterPrint() override;
    void rescaleModule() override;

    DermoCreateReportTable* table() const { return m_table; }
    QList<DermoCreateReportMapView*> mapViews() const { return m_mapViews; }
    QList<CreateReportImageView*> cells() const { return imageCells; }
    CreateReportView* nameBox() const { return m_nameView; }
    CreateReportView* signatureBox() const { return m_signatureView; }
    QString printedName() const;

public slots:
    void changedVisibility(bool visible, int viewId);
    void imageRemoved(int viewId, QString prefix, QPoint molePoint);

private:
    const QString m_letters;
    double m_appliedZoom = 1.0;
    DermoCreateReportTable* m_table;
    QList<DermoCreateReportMapView*> m_mapViews;
    QGridLayout* m_imageGrid;
    QHBoxLayout* m_viewsBlock;
    QGridLayout* m_viewsGrid;
    QHBoxLayout* m_viewRow1;
    QHBoxLayout* m_viewRow2;
    QHBoxLayout* m_bottomRow;
    QGridLayout* m_boxesGrid;
    QGraphicsScene* m_nameScene;
    QGraphicsScene* m_signatureScene;
    CreateReportView* m_nameView;
    CreateReportView* m_signatureView;
    QGraphicsSimpleTextItem* m_printedName;
};
