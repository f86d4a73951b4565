/*
 * Keeps a hand picture in a graphics scene and lays coloured dots over it, one for each different
 * finger that has been counted. The list of finger names doubles as the counter: it holds a finger
 * once per picture, while the marker list gets an entry only for the first. Adding and removing
 * pictures must therefore go through addPoint and removePoint in matching numbers. Input events
 * are handed back unhandled, and every resize fits the whole scene into the view again.
 */
#include "modules/capillaroscopy/report/CapiCreateReportMapView.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/resources/CapiResources.h"

CapiCreateReportMapView::CapiCreateReportMapView()
    : m_scene(new QGraphicsScene)
{
    CV_TRACE();
    // The hand picture lies in the compiled-in resources, so these are registered before the
    // pixmap is loaded from its path.
    initCapillaroscopyResources();
    hide();
    m_scene->addPixmap(QPixmap(QStringLiteral(":/Corvane/images/capillaroscopy/Hand_320x230 pixles_1.jpg")))
        ->setPos(0, 0);
    setScene(m_scene);
    setMinimumHeight(200);
    setMaximumHeight(200);
    setStyleSheet(QStringLiteral("background: white; border: 0px"));
    setContentsMargins(0, 0, 0, 0);
}

CapiCreateReportMapView::~CapiCreateReportMapView()
{
    CV_TRACE();
    // A view does not own the scene it is given. Deleting the scene also deletes the items still
    // in it, so the markers need no loop of their own here.
    delete m_scene;
}

void CapiCreateReportMapView::addPoint(QString finger, int flag)
{
    CV_TRACE() << finger << flag;
    // A repeated finger only lengthens the list and its flag is ignored, so the dot keeps the
    // colour of the first picture.
    if (m_fingers.lastIndexOf(finger) >= 0) {
        m_fingers.append(finger);
        return;
    }
    auto* marker = new QGraphicsEllipseItem;
    m_markers.append(marker);
    m_scene->addItem(marker);
    QColor colour;
    if (flag == FingerFlag::Taken)
        colour = Qt::green;
    else if (flag == FingerFlag::FollowUp)
        colour = Qt::blue;
    else if (flag == FingerFlag::Carried)
        colour = Qt::cyan;
    if (colour.isValid()) {
        marker->setPen(QPen(colour));
        marker->setBrush(QBrush(colour));
    }
    const QPoint corner = MapScene::fingerToIndicatorPoint(finger);
    if (corner.x() >= 0) {
        marker->setRect(QRectF(corner, QSizeF(10, 10)));
        marker->setData(0, finger);
    }
    m_fingers.append(finger);
}

void CapiCreateReportMapView::removePoint(QString finger)
{
    CV_TRACE() << finger;
    const int at = m_fingers.indexOf(finger);
    if (at < 0)
        return;
    m_fingers.removeAt(at);
    // With R2 counted twice, the first removal leaves one R2 in the list and the dot stays; the
    // second removal goes on to delete it.
    if (m_fingers.contains(finger))
        return;
    // The marker is found by the name stored in it, because positions in the two lists differ: for
    // R2, R2, L3 the name L3 is at index 2 but its marker at index 1.
    for (int i = 0; i < m_markers.size(); ++i) {
        if (m_markers.at(i)->data(0).toString().contains(finger)) {
            delete m_markers.takeAt(i);
            return;
        }
    }
}

void CapiCreateReportMapView::removeAll()
{
    CV_TRACE();
    // Deleting an item also takes it out of the scene. The hand picture is not in this list and
    // stays.
    qDeleteAll(m_markers);
    m_markers.clear();
    m_fingers.clear();
}

void CapiCreateReportMapView::rescaleImage(double zoom)
{
    setFixedHeight(int(zoom * 200));
}

void CapiCreateReportMapView::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void CapiCreateReportMapView::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void CapiCreateReportMapView::mouseMoveEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void CapiCreateReportMapView::wheelEvent(QWheelEvent* event)
{
    CV_TRACE() << event->position();
    event->ignore();
}

void CapiCreateReportMapView::resizeEvent(QResizeEvent* event)
{
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    QGraphicsView::resizeEvent(event);
}
