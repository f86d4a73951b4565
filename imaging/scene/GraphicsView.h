#pragma once
#include "imaging/scene/DragLayer.h"
#include "imaging/scene/StillTiles.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>

#include <functional>

class Adjustment;
class GraphicsScene;
class MeasurementsScene;

// View base of the picture area: forwards the still-image adjustments to its scene, owns
// the adjustment dialog and reports wheel turns to the main window, which zooms. The view
// has no parent; the main window deletes it.
//
// A view of a measuring scene paints from its still picture (StillTiles), the item being
// drawn by dragging over it (DragLayer), and learns of the scene's changes from the scene's
// changed() signal, as Qt's views did before they took the changes straight from the items:
// those are kept up to date only by Qt's own paint of the items, which this view leaves out.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GraphicsView(QGraphicsScene* scene);
    ~GraphicsView() override;

    virtual void flipH(int state);
    virtual void flipV(int state);
    virtual void BW(int on);
    virtual void clahe(int on);
    virtual void changeRGB(int red, int green, int blue, int brightness, int contrast);
    virtual void showAdjustment();
    virtual void newAdjustment();
    virtual void removeAdjustment();
    virtual void resetAdjustment();

    void setClaheChecked(bool state);
    void emitClaheChecked(bool state);

    Adjustment* getAdjustment() const { return adjustment; }

public slots:
    // The scene changed in `rects` (scene coordinates): the still picture lets them go.
    void sceneChanged(const QList<QRectF>& rects);

signals:
    void zoomWheel(QPoint viewPos, QPoint parentPos, int delta);
    void claheCheckedChanged(bool enhanced);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Focus changes repaint nothing: the view draws no focus frame.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    GraphicsScene* graphicsScene() const;
    // The scene when it is a measuring scene, which the view paints from its still picture.
    MeasurementsScene* measuringScene() const;
    // Has the scene pass on the changes it holds back until the event loop runs.
    void takeSceneChanges();
    // Runs `change`, which changes nothing of the scene but what the view then handles
    // itself: the scene's word of it is passed over.
    void passOver(const std::function<void()>& change);
    // Runs `change`, which changes the look of `item` alone: the still picture lets go, and
    // the view repaints, where the item's pixels were and are, which for a slanted line is a
    // band far smaller than the bounds the scene would name.
    void changeAlone(QGraphicsItem* item, const std::function<void()>& change);
    // The item being drawn by dragging leaves the still picture and is drawn over it, or
    // joins it again.
    void hideDrawn(QGraphicsItem* item);
    void showDrawn();
    // Where the still picture and the drag layer let go after a change of the item's pixels:
    // `area` in this view, the item's bounds in the scene in every view kept.
    void letGo(const QRegion& area, const QRectF& sceneArea);
    // A move of the item being drawn is painted at once when the last paint is a screen's
    // frame old, else with the first move after that, or a frame on when the pointer stops:
    // a frame painted between two the screen shows is never seen, and waking for a timer at
    // every frame costs as much as a paint. Once the item is shown to the scene again
    // (released, a shortcut, the focus gone), it is painted as the others.
    void paintMove();
    // Asks for the repaint of the moves made since the last.
    void takeMove();
    int frameMs() const;

    Adjustment* adjustment = nullptr;   // owned
    StillTiles still;
    DragLayer dragLayer;
    bool droppingChanges = false;   // while the scene's word of a change is passed over
    QTransform shownTransform;      // of the last paint
    QTimer moveFrame;             // single shot: a waiting move painted when no other comes
    QElapsedTimer lastDragPaint;  // since the drag layer's last paint of a moving item
};
