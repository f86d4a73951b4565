#pragma once
#include <QGraphicsScene>
#include <QPointF>
#include <QString>

class QMimeData;
class QPixmap;

// The scene of one compare view (and of the live compare window's reference): reports
// drops, right-button releases (clear) and middle-button drags (pan).
class CompareScene : public QGraphicsScene
{
    Q_OBJECT
public:
    CompareScene(QObject* parent, int number);

    // The file a drag carries (a thumbnail of the strip names its file); empty for none.
    static QString firstLocalFile(const QMimeData* data);

    // Shows this picture alone, in place of what the scene held. The scene's rectangle
    // becomes the picture's: a scene left to itself only ever grows its rectangle, and a
    // view fitted to it would show a small picture after a large one as a speck.
    void setPicture(const QPixmap& picture);
    // Empties the scene, its rectangle too: the view has nothing left to scroll.
    void clearPicture();

    int number;
    bool dropFlag = false;   // set by a drop; the live compare window polls and clears it
    QString droppedFile;     // the first local file the last drop carried; empty for none
    bool panning = false;
    QPointF lastScreenPos;

signals:
    void moveScroll(QPointF delta);
    void itemDropped(int number);
    void clearSignal(int number);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};
