#pragma once
#include "imaging/scene/GraphicsScene.h"

#include <QPixmap>
#include <QPoint>
#include <QPointF>

class QGraphicsPixmapItem;

// The live scene: one pixmap item, made with the scene and kept for its whole life, always
// shows the latest frame. Panning with the middle button (any button in pan mode) and
// Shift+arrows asks the owner to scroll; other mouse work goes to the selection handlers.
class VideoScene : public GraphicsScene
{
    Q_OBJECT
public:
    VideoScene(QObject* parent, ::measureData* data);
    ~VideoScene() override;

    void setPixmap(QPixmap pixmap);
    QPixmap pixmap() const;
    // Overlays off, ruler and rectangle gone, and every item but the pixmap item deleted.
    void clear() override;

    QGraphicsPixmapItem* pixmapItemForTests() const { return pixmapItem; }

signals:
    void moveScroll(QPointF offset);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPoint panStart;
    bool panActive = false;
    QGraphicsPixmapItem* pixmapItem = nullptr;   // owned
};
