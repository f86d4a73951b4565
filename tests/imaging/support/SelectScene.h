#pragma once
#include "imaging/scene/GraphicsScene.h"

class QGraphicsPixmapItem;

// The smallest concrete scene: a picture as bottom-most item, mouse handlers that
// select only, and a count of table refreshes.
class SelectScene : public GraphicsScene
{
    Q_OBJECT
public:
    SelectScene(QObject* parent, ::measureData* data, QSize pictureSize = QSize(1000, 800));

    void clear() override;
    void updateTable() override { ++tableUpdates; }

    // Adds an item to the scene's list, as the measuring scene does.
    template <typename T> T* add(T* item)
    {
        items.append(item);
        return item;
    }

    QGraphicsPixmapItem* picture = nullptr;
    int tableUpdates = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};
