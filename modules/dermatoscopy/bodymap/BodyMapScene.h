#pragma once
#include <memory>

#include <QGraphicsScene>
#include <QList>

class BodyMapSceneItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// The scene behind the body-map view: the shown picture and the marks over it (mole
// circles, count labels, the one cursor circle, the zoom rectangle). Mark sizes follow the
// picture's size. The scene decides nothing: the view says where to draw what.
//
// Ownership: the scene object owns the cursor circle whether or not it is on the scene,
// and deletes the mole circles itself before the base class clears the other items.
class BodyMapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit BodyMapScene(QObject* parent = nullptr);
    ~BodyMapScene() override;

    // Set by the view once the picture is on the scene.
    void setSceneSize(int width, int height);
    int getSceneWidth() const { return sceneWidth; }
    int getSceneHeight() const { return sceneHeight; }

    void hasImage(int x, int y, int flag);
    // Removes the mole circles and their count labels; the cursor circle and the
    // rectangle stay.
    void clearHasImage();
    void addText(int x, int y, int number);
    void drawPoint(int x, int y);
    void fillPoint(int x, int y);
    int getCircleSize() const;

    void createRectangle();
    void drawRectangle(int x, int y, int w, int h);
    // Deletes the zoom rectangle, when there is one.
    void deleteRectangle();

    BodyMapSceneItem* getCursorCircle() const { return cursorCircle.get(); }
    const QList<BodyMapSceneItem*>& getMoleCircles() const { return moleCircles; }
    const QList<QGraphicsSimpleTextItem*>& getCountLabels() const { return countLabels; }
    QGraphicsRectItem* getZoomRectangle() const { return zoomRectangle; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int span() const;
    void placeCursor(const QRectF& rect);

    int sceneWidth = 0;
    int sceneHeight = 0;
    std::unique_ptr<BodyMapSceneItem> cursorCircle;
    QList<BodyMapSceneItem*> moleCircles;   // newest first
    QList<QGraphicsSimpleTextItem*> countLabels;
    QGraphicsRectItem* zoomRectangle = nullptr;
};
