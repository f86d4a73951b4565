#pragma once
#include "imaging/scene/DragLayer.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>

class Adjustment;
class GraphicsScene;

// View base of the picture area: forwards the still-image adjustments to its scene, owns
// the adjustment dialog and reports wheel turns to the main window, which zooms. The view
// has no parent; the main window deletes it.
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
    // While a measurement is drawn by dragging, the rest of the scene comes from the drag
    // layer and only the moving item is painted.
    void paintEvent(QPaintEvent* event) override;

private:
    GraphicsScene* graphicsScene() const;
    // Has the scene pass on to the view the changes it holds back until the event loop
    // runs: the view keeps what it has not passed on yet apart for each update mode, and
    // drops the other mode's when the mode changes.
    void takeSceneChanges();
    // Ends the drag in the drag layer: the finished item joins its image, which the next
    // paint shows before the layer is let go.
    void endDragLayer();
    // A move of the item being drawn is painted at once when the last paint is a screen's
    // frame old, else with the first move after that, or a frame on when the pointer stops:
    // a frame painted between two the screen shows is never seen, and waking for a timer at
    // every frame costs as much as a paint. Once the item is shown to the scene again
    // (released, a shortcut, the focus gone), the scene repaints it.
    void paintMove();
    // Asks for the repaint of the moves made since the last.
    void takeMove();
    int frameMs() const;

    Adjustment* adjustment = nullptr;   // owned
    DragLayer dragLayer;
    QTimer moveFrame;             // single shot: a waiting move painted when no other comes
    QElapsedTimer lastDragPaint;  // since the drag layer's last paint of a moving item
};
