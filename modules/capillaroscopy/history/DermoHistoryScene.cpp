/*
 * Lays the rows out on a fixed grid and finds the thumbnail a press was meant for. Each thumbnail
 * carries its file name and the text of the label added last, so a row's label must be added
 * before its thumbnails. The row items hang from one group, which lets a single delete empty the
 * scene.
 */
#include "modules/capillaroscopy/history/DermoHistoryScene.h"

#include <QFont>
#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/HistoryThumbnail.h"

DermoHistoryScene::DermoHistoryScene(QObject* parent)
    : QGraphicsScene(parent)
    , m_group(new QGraphicsItemGroup)
{
    addItem(m_group);
}

DermoHistoryScene::~DermoHistoryScene()
{
    delete m_group;
}

void DermoHistoryScene::addTextItem(QString text, int row)
{
    auto* label = new QGraphicsSimpleTextItem(text);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(7);
    label->setFont(font);
    label->setPos(0, 90 * row + 3);
    addItem(label);
    m_group->addToGroup(label);
    m_lastLabel = text;
}

void DermoHistoryScene::addPixmapItem(QPixmap pixmap, int column, int row, QString fileName)
{
    auto* thumbnail = new QGraphicsPixmapItem;
    thumbnail->setPixmap(pixmap);
    place(thumbnail, column, row, fileName);
}

void DermoHistoryScene::addThumbnailItem(const QByteArray& encoded, int column, int row, const QString& fileName)
{
    if (HistoryThumbnail* thumbnail = HistoryThumbnail::fromData(encoded))
        place(thumbnail, column, row, fileName);
}

void DermoHistoryScene::place(QGraphicsPixmapItem* thumbnail, int column, int row, const QString& fileName)
{
    addItem(thumbnail);
    m_group->addToGroup(thumbnail);
    // Columns are 110 apart and rows 90: column 1 of row 2 lands at (110, 195), 12 below its
    // label's top at 183.
    thumbnail->setPos(110 * column, 90 * row + 15);
    thumbnail->setData(0, fileName);
    thumbnail->setData(1, m_lastLabel);
}

void DermoHistoryScene::deleteItems()
{
    // The group's children are deleted with it, so pointers to old labels or thumbnails dangle
    // from here on.
    delete m_group;
    m_lastLabel.clear();
    m_group = new QGraphicsItemGroup;
    addItem(m_group);
}

void DermoHistoryScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    const QPointF at = event->scenePos();
    // A 10 by 10 square about the press, topmost item first, so a near miss still counts. Labels
    // and the group carry no file name and are passed over below.
    const QList<QGraphicsItem*> near = items(QRectF(at.x() - 5, at.y() - 5, 10, 10), Qt::IntersectsItemShape,
        Qt::DescendingOrder, QTransform());
    for (QGraphicsItem* item : near) {
        const QString fileName = item->data(0).toString();
        if (!fileName.isEmpty()) {
            CV_TRACE() << "thumbnail chosen";
            emit openImage(fileName, item->data(1).toString());
            return;
        }
    }
}
