#pragma once
#include <QByteArray>
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

class QGraphicsItemGroup;
class QGraphicsPixmapItem;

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
    // A stored thumbnail (a JPEG), decoded once it shows; one that would not be read is dropped.
    void addThumbnailItem(const QByteArray& encoded, int column, int row, const QString& fileName);
    void deleteItems();

signals:
    void openImage(QString fileName, QString date);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void place(QGraphicsPixmapItem* thumbnail, int column, int row, const QString& fileName);

    QGraphicsItemGroup* m_group;
    QString m_lastLabel;
};
