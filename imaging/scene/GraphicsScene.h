#pragma once
#include "imaging/scene/ItemNumbering.h"
#include "imaging/scene/MeasureData.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>

class MeasurementHost;
class RectangleTool;
class RulerTool;
class SceneItemBase;
class QGraphicsSceneMouseEvent;

// Common base of the still-picture and live scenes: overlays painted over the picture,
// the ruler and rectangle tools, the item list and the selection.
// Owns the items it holds and the two tools; the measureData record belongs to the
// main window. The scene's virtuals below are an interface the derived scenes fill in:
// keep their order.
class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // parent: the main window; seen as a MeasurementHost when it is one.
    GraphicsScene(QObject* parent, ::measureData* data);
    ~GraphicsScene() override;

    virtual void refreshView();
    virtual void selectPress(QGraphicsSceneMouseEvent* event);
    virtual void selectMove(QGraphicsSceneMouseEvent* event);
    virtual void selectRelease(QGraphicsSceneMouseEvent* event);
    virtual void hideInfo();
    virtual void applyCalibration(double value, QString unit);
    virtual void undo();
    virtual void redo();
    virtual void showInfo();
    virtual void updateItems();
    virtual void calibrateValues();
    virtual void flipH(int on);
    virtual void flipV(int on);
    virtual void BW(int on);
    virtual void storeBackground();
    virtual void changeRGB(int red, int green, int blue, int brightness, int contrast);
    virtual void createColorMap(int levels);
    virtual void setTexts(QStringList texts);
    // Empties the scene before a new picture.
    virtual void clear() = 0;
    virtual void updateTable();

    // Overlay switches; the caller repaints, the overlays alone with updateForeground.
    void showGrid() { gridShown = true; }
    void hideGrid() { gridShown = false; }
    bool isGridShown() const { return gridShown; }
    void showCrosshair() { crosshairShown = true; }
    void hideCrosshair() { crosshairShown = false; }
    bool isCrosshairShown() const { return crosshairShown; }
    void showCircle() { circleShown = true; }
    void hideCircle() { circleShown = false; }
    bool isCircleShown() const { return circleShown; }
    void setLiveMode() { liveMode = true; }
    void clearLiveMode() { liveMode = false; }
    bool isLiveMode() const { return liveMode; }
    bool isRulerShown() const { return rulerShown; }
    bool isRectangleShown() const { return rectangleShown; }
    // Has the views repaint what is painted over the items, the items as they are.
    void updateForeground();
    // Whether drawForeground paints anything over the items.
    bool hasForeground() const { return gridShown || crosshairShown || circleShown || (liveMode && mainWindow); }

    // Overlay tools: one of each, reused while shown.
    void createRectangle(QPointF first, QPointF opposite);
    void createRectangle(double x1, double y1, double x2, double y2);
    void deleteRectangle();
    void createRuler();
    void deleteRuler();

    // The scene as a saved picture shows it: a figure still being clicked (the marks of an
    // angle or a circle short of its points, an open polygon) measures nothing yet and gives
    // no row of results, so it leaves nothing in the picture either.
    void renderPicture(QPainter* painter, const QRectF& target, const QRectF& source,
        Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio);

    // Items and selection.
    void clearAllItems();
    void clearSelection();
    void removeXyMarking();
    void setIndexValue(int value);

    // Restyle the selected items.
    void setItemsFont(QFont font);
    void setItemsTextBrush(QBrush brush);
    void setItemsColor(QColor color);
    void setItemsPenWidth(float width);
    void updateColorsForOverlayPatterns(QColor color);

    MeasurementHost* host() const { return mainWindow; }

    // Solid pen of the overlay colour and pen width, square cap, bevel join.
    QPen overlayPen() const;

    // Whenever the scene deletes an item it must also leave the selection.
    void forgetItem(SceneItemBase* item);

    RulerTool* rulerTool = nullptr;           // owned, valid while rulerShown
    RectangleTool* rectangleTool = nullptr;   // owned, valid while rectangleShown
    bool rulerShown = false;
    bool crosshairShown = false;
    bool gridShown = false;
    bool rectangleShown = false;
    bool circleShown = false;
    bool liveMode = false;
    SceneItemBase* currentItem = nullptr;     // picked by the last press
    ::measureData* measureData = nullptr;     // not owned
    MeasurementHost* mainWindow = nullptr;    // the parent, when it is a host
    int heldButton = 10000;                   // button of the press in progress; 10000 none
    int indexValue = 0;
    QList<SceneItemBase*> items;              // measurements and annotations, owned
    QList<SceneItemBase*> selectedItems;      // in order of selection
    bool infoShown = false;
    QGraphicsItem* xyMarking[3] = { nullptr, nullptr, nullptr };
    bool xyMarkingPresent = false;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override = 0;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override = 0;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override = 0;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

    // One entry per distinct owner name; a pick highlights and selects that owner.
    bool showSelectMenu(const QList<QGraphicsItem*>& candidates, QPoint screenPos);
    // The measurement or annotation whose graphics the item is, if any.
    static SceneItemBase* ownerOf(QGraphicsItem* item);
    // Deletes every measurement and annotation. The lists are emptied first so that
    // nothing reached while deleting sees an item being destroyed.
    void deleteAllItems();

    // The visible items of each kind in `items`; forgetItem drops an item from it, the
    // derived scene adds what it appends.
    ItemNumbering numbering;
};
