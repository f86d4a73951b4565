#pragma once
#include "imaging/scene/DragLayer.h"
#include "imaging/scene/StillTiles.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QGraphicsView>
#include <QTimer>

#include <functional>

class Adjustment;
class GraphicsScene;
class MeasurementsScene;

// View base of the picture area: forwards the still-image adjustments to its scene, owns
// the adjustment dialog (made when first wanted: building it is a good part of start-up) and
// reports wheel turns to the main window, which zooms. The view has no parent; the main
// window deletes it.
//
// A view of a measuring scene paints from its still picture (StillTiles), the item being
// drawn by dragging over it (DragLayer), and learns where the scene changed from its
// changed() signal, as Qt's views did before they took the changes straight from the items:
// that road keeps records that only Qt's own paint of the items brings up to date, which this
// view leaves out.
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

    // The dialog, made now if it was not yet; none once removed.
    Adjustment* getAdjustment();

public slots:
    // The scene changed in `rects` (scene coordinates): the still picture lets them go.
    void sceneChanged(const QList<QRectF>& rects);

signals:
    void zoomWheel(QPoint viewPos, QPoint parentPos, int delta);
    void claheCheckedChanged(bool enhanced);

protected:
    bool event(QEvent* event) override;
    // The window is about to repaint: the scene tells its changes first.
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    // Has the scene tell the changes it holds back until the event loop runs.
    void takeSceneChanges();
    // Runs `change`, which changes only what the view then learns of itself: the scene's
    // word of it is passed over. The scene tells every change once, on its own, late.
    void passOver(const std::function<void()>& change);
    // The item being dragged (drawn, or moved in Select mode) leaves the still picture and is
    // drawn over it, or joins it again: painted over the tiles where nothing lies over it,
    // else let go of where it lies, to be painted with the others.
    void hideDrawn(QGraphicsItem* item);
    void showDrawn();
    // Watches the view's window for its repaints.
    void watchWindow();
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
    bool adjustmentRemoved = false;     // removeAdjustment: none is made until newAdjustment
    StillTiles still;
    DragLayer dragLayer;
    QTransform shownTransform;      // of the last paint
    QBrush shownBackground;
    QPointer<QWidget> watchedWindow;
    bool passingOver = false;       // while the scene's word of a change is passed over
    bool hiddenIsNew = false;       // the item hidden is being drawn, not moved
    QTimer moveFrame;             // single shot: a waiting move painted when no other comes
    QElapsedTimer lastDragPaint;  // since the drag layer's last paint of a moving item
};
