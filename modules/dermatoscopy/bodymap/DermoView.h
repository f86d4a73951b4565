#pragma once
#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>

class BodyMapScene;

// The body-map picture area. Shows the whole picture of a view slot, or a rectangle cut
// out of it, on a BodyMapScene and turns mouse work into signals. The cut-outs form a stack
// ("Zoom Out" walks it back); `offset` is the shown part's top-left corner in the whole
// picture. Operations that take stored positions (hasImage, addText) subtract it; signals
// and everything else work in scene positions, to which the module adds it.
//
// Every picture and zoom step gets a new scene, owned by the view (its QObject child).
class DermoView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DermoView(QWidget* parent = nullptr);
    ~DermoView() override;

    void newImage(const QPixmap& picture);
    void hasImage(int x, int y, int flag);
    void addText(int x, int y, int number);
    void clearHasImage();
    void drawPoint(int x, int y, bool announce);
    void fillPoint(int x, int y);
    int getCircleSize() const;
    // The cursor ring around a scene position, as the screen shows it (global pixels).
    QRect markOnScreen(int x, int y) const;
    // Cuts the rectangle (x1 <= x2, y1 <= y2, scene units) out of the shown picture and
    // shows it as the next zoom step.
    void selectedZoomRec(int x1, int y1, int x2, int y2);

    QPointF getOffset() const { return offset; }
    BodyMapScene* getScene() const { return bodyScene; }
    const QList<QPixmap>& getPixmapList() const { return pixmapList; }
    const QList<QPointF>& getOffsetList() const { return offsetList; }
    double getCurrentScaleFactor() const { return currentScaleFactor; }
    double getFitScaleFactor() const { return fitScaleFactor; }
    QPointF getCurrentCenterPoint() const { return currentCenterPoint; }
    // The size that fits the shown picture into the fit box.
    QSize sizeHint() const override;

public slots:
    void zoomBack();
    // The rectangle zoom needs no arming.
    void zoomRec();

signals:
    void sendPosition(int x, int y);
    void sendDrawnPoint(int x, int y);
    void rightClickScene(QPointF scenePos, QPointF globalPos);
    void mouseHoverEvent(int x, int y, int globalX, int globalY, bool overMark);
    void rectangleDone();
    void doubleClickedSignal(int globalX, int globalY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCenter(QPointF center);
    void newScene();
    void updateScene(const QPixmap& picture);
    void zoomRecImage(const QPixmap& picture);
    void applyScale(double factor);

    QPointF currentCenterPoint;
    QPoint lastPanPoint;
    QPointF rectStart;
    double currentScaleFactor = 0;
    double fitScaleFactor = 0;
    QSize fittedSize;
    bool rightPressed = false;
    bool mousePressed = false;
    bool panning = false;
    bool skipNextRelease = false;
    BodyMapScene* bodyScene = nullptr;
    QList<QPixmap> pixmapList;
    QPointF offset;
    QList<QPointF> offsetList;
};
