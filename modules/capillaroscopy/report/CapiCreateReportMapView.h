#pragma once
#include <QGraphicsView>
#include <QList>
#include <QStringList>

class QGraphicsEllipseItem;
class QGraphicsScene;

// The hand picture on the report's first page with one marker per finger that has
// pictures in the report, coloured by the flag of its first picture. Passive: mouse and
// wheel events go on to the page. Built hidden; it owns its scene and markers.
class CapiCreateReportMapView : public QGraphicsView
{
    Q_OBJECT
public:
    CapiCreateReportMapView();
    ~CapiCreateReportMapView() override;

    // Counts one picture of the finger; its first one creates the marker.
    void addPoint(QString finger, int flag);
    // Uncounts one picture; the last one takes the marker along.
    void removePoint(QString finger);
    void removeAll();
    void rescaleImage(double zoom);

signals:
    // Declared for the report's slot of the same name; never emitted here.
    void changedVisibility(bool visible);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QGraphicsScene* m_scene;
    QStringList m_fingers;
    QList<QGraphicsEllipseItem*> m_markers;
};
