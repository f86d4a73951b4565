#pragma once
#include "imaging/scene/GraphicsScene.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRgb>
#include <QStringList>

class Calibrate;
class QGraphicsItemGroup;
class QGraphicsPixmapItem;
class QGraphicsSceneWheelEvent;

// Tool modes held in measureData::mode.
namespace MeasurementType {
enum : int {
    Select = 0,
    Line = 2,
    SmartLine = 3,
    Circle3P = 5,
    CircleBR = 6,
    Angle2L = 8,
    Angle3P = 9,
    Curve = 10,
    FreeForm = 11,
    Polygon = 12,
    Count = 14,
    Text = 15,
    LineAnnotation = 16,
    FullScreen = 18,
    Idle = 19,   // after a release: the next press restores previousMode
    Pan = 20
};
}

// The scene of the main window's still picture: the picture is its bottom-most
// QGraphicsPixmapItem; the user draws items over it with the tool in measureData::mode.
// Owns the items in `items` (see GraphicsScene); the main window owns the record.
// Events never repaint the whole scene: each item repaints the region it changes, which
// stays cheap with thousands of items.
class MeasurementsScene : public GraphicsScene
{
    Q_OBJECT
public:
    MeasurementsScene(QObject* parent, ::measureData* data);
    ~MeasurementsScene() override;

    void applyCalibration(double value, QString unit) override;
    void undo() override;
    void redo() override;
    void calibrateValues() override;
    void clear() override;

    // Count tool release.
    virtual void countRelease(QGraphicsSceneMouseEvent* event);
    // Deletes every item; tools, info overlay and picture stay.
    virtual void clearMeasure();

    void hideInfo() override;
    void showInfo() override;
    // Rewrites the results table's rows below indexValue from the visible items.
    void updateTable() override;
    void writeToTable(int row, double value, QString toolName, QString quantity, QString unit);
    // Runs the calibration dialog; returns when it is closed.
    void showCalibrationDialog();
    // Re-letters the count items from the names stored in group "Corvane".
    void updateCategoryNames();

    // 1 + the visible items of that kind, without a walk over the list.
    int nextNumber(int kind);
    SceneItemBase* lastVisibleItem() const;
    bool lastItemUnfinished(int kind) const;
    // Item-list upkeep before a new item is appended.
    void delUndos();
    void removeUnfinished();
    void addCurrentItem();

    bool isCalibrating() const { return calibrating; }
    // Whether the last press made the item being drawn and changed nothing else of the scene.
    bool pressMadeItemAlone() const { return createdAtPress && !pressRemovedItems; }
    // The item a held drag tool is drawing: until the release, the moves change only it.
    SceneItemBase* itemBeingDrawn() const;
    // The item a held Select press is moving: until the release, the moves change only it.
    SceneItemBase* itemBeingMoved() const;
    // Whether a release now changes nothing but the item being drawn: the drag tools finish
    // or drop it, where a line annotation asks for its text and clears what is unfinished.
    bool releaseChangesDrawnItemAlone() const;

    // Pen of new items: the record's item colour and pen width, solid, square cap, bevel join.
    QPen newItemPen() const;

    // Still-image adjustments and colour map on the picture item (the bottom-most item);
    // built in MeasurementsSceneAdjustments.cpp.
    void flipH(int on) override;
    void flipV(int on) override;
    void BW(int on) override;
    void storeBackground() override;
    void changeRGB(int red, int green, int blue, int brightness, int contrast) override;
    void createColorMap(int levels) override;
    void clahe(int on);
    QGraphicsPixmapItem* pictureItem() const;

    // still-image adjustments and colour map
    QImage basePicture;
    QImage processedPicture;
    QList<QRgb> classColors;
    bool processedInUse = false;
    // calibration dialog
    bool calibrating = false;
    Calibrate* calibrationLine = nullptr;
    // counting
    QStringList categoryLetters;
    // panning
    QPointF lastPanPos;
    bool panning = false;
    // A double click closed a polygon: its release must not open the next one.
    bool polygonJustClosed = false;
    // The drag tools' last press: a release in place, with no move between, measures nothing.
    QPointF pressPoint;
    bool movedSincePress = false;
    bool createdAtPress = false;
    bool pressRemovedItems = false;
    // info overlay
    QGraphicsItemGroup* infoGroup = nullptr;

signals:
    void scrollingUp();
    void scrollingDown();
    void moveScroll(QPointF step);
    void fullScreenClick(QPointF screenPos);

protected:
    // The window's activation is not passed on to the items: none of them is a panel or a
    // widget, none looks or acts otherwise for it, and passing it on sorts every item of the
    // scene first (with thousands of measurements, most of what bringing the window back
    // from minimised costs).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    // Ends a press that begins a new item as the standard handling ends one that no item takes.
    void pressOnNoItem(QGraphicsSceneMouseEvent* event);
    // Constructs a measurement in the record's style, makes it current and appends it.
    template <typename T> T* newMeasurement(int numberingKind);
    void startPan(QGraphicsSceneMouseEvent* event);
    // True when the press began a new item.
    bool createAtPress(QPointF p);
    void releaseClickTool(QPointF p);
    bool releasedInPlace(QPointF p) const;
    // Takes the current item out of the list and deletes it.
    void dropCurrentItem();
    void calibrate(SceneItemBase* item);
};
