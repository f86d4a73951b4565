#pragma once
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

class QGraphicsItemGroup;

// The rows of the history popup: per examination a date label and its thumbnails. A
// press on a thumbnail reports its file name and examination date. The scene owns the
// group that holds every row item.
class DermoHistoryScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit DermoHistoryScene(QObject* parent = nullptr);
    ~DermoHistoryScene() override;

    void addTextItem(QString text, int row);
    void addPixmapItem(QPixmap pixmap, int column, int row, QString fileName);
    void deleteItems();

signals:
    void openImage(QString fileName, QString date);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsItemGroup* m_group;
    QString m_lastLabel;
};
