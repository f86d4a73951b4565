#pragma once
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QString>

class QGraphicsEllipseItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

// One picture of the examination on the body-map report (a body picture, a photo view or
// the hand map), 200 units high, with a letter label and a circle on every mole that has a
// picture in the report. Passive: mouse and wheel events go on to the page. It owns its
// scene, and with it the labels and circles.
class DermoCreateReportMapView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DermoCreateReportMapView(double zoom);
    ~DermoCreateReportMapView() override;

    void addPixmap(const QPixmap& picture, int viewId);
    // Letters the mole at the point; a mole already lettered gets ", " and the prefix.
    void addPoint(QPoint point, const QString& prefix);
    // Takes the prefix off the mole's label; an empty label goes with its circle.
    void removePoint(const QString& prefix, QPoint point);
    void rescaleImage(double zoom);

    int viewId() const { return m_viewId; }
    // At least one mole is lettered.
    bool hasMoles() const { return m_visible; }
    QList<QPoint> points() const { return m_points; }
    QList<QGraphicsSimpleTextItem*> labels() const { return m_labels; }
    QList<QGraphicsEllipseItem*> circles() const { return m_circles; }

signals:
    void changedVisibility(bool visible, int viewId);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QGraphicsScene* m_scene;
    int m_viewId = 0;
    QList<QPoint> m_points;
    QList<QGraphicsSimpleTextItem*> m_labels;
    QList<QGraphicsEllipseItem*> m_circles;
    bool m_visible = false;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_sceneHeight = 0;
    double m_zoom;
};
