/*
 * Draws one picture in a scene and marks moles on it in that scene's coordinates. addPixmap must
 * come before addPoint, because the scene height it records sizes the labels and circles. addPoint
 * and removePoint keep points, labels and circles in step, and data(0) of each label and circle
 * holds the point it belongs to. Both tell through changedVisibility whether a mole is marked;
 * after construction the view leaves showing and hiding to others.
 */
#include "modules/dermatoscopy/report/DermoCreateReportMapView.h"

#include "framework/ui/Trace.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>
#include <QWheelEvent>

namespace {
// Qt 5's font weights end at 99.
const int HeaviestWeight = 99;
}

DermoCreateReportMapView::DermoCreateReportMapView(double zoom)
    : m_scene(new QGraphicsScene)
    , m_zoom(zoom)
{
    CV_TRACE() << zoom;
    setScene(m_scene);
    setFixedHeight(int(200 * zoom));
    setStyleSheet(QStringLiteral("background: white; border: 0px"));
    setContentsMargins(0, 0, 0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

DermoCreateReportMapView::~DermoCreateReportMapView()
{
    CV_TRACE() << m_viewId;
    // setScene does not take ownership, so the view must delete the scene itself.
    delete m_scene;
}

void DermoCreateReportMapView::addPixmap(const QPixmap& picture, int viewId)
{
    CV_TRACE() << viewId << picture.size();
    m_viewId = viewId;
    m_pictureWidth = picture.width();
    m_pictureHeight = picture.height();
    m_scene->addPixmap(picture);
    // A null picture has height 0 and would divide by zero. At zoom 1 an 800 x 600 picture gives a
    // width of int(266.7) = 266.
    if (m_pictureHeight > 0)
        setFixedWidth(int(m_pictureWidth * 200 * m_zoom / m_pictureHeight));
    // Taken before marks are added: a scene without a set rectangle grows with its items.
    m_sceneHeight = int(m_scene->sceneRect().height());
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
}

void DermoCreateReportMapView::addPoint(QPoint point, const QString& prefix)
{
    CV_TRACE() << m_viewId << point;
    // A known point only extends its label, and no signal is needed because the view already has a
    // mole.
    if (m_points.lastIndexOf(point) >= 0) {
        for (QGraphicsSimpleTextItem* label : qAsConst(m_labels)) {
            if (label->data(0).toPoint() == point)
                label->setText(label->text() + QStringLiteral(", ") + prefix);
        }
        return;
    }
    const double h = m_sceneHeight;
    const double z = m_zoom;
    m_points.append(point);

    auto* label = new QGraphicsSimpleTextItem(prefix);
    label->setData(0, point);
    // Mark sizes follow the scene height, as the view shrinks the whole scene to fit. With h =
    // 1000 and z = 1 the font has 51 points, the label sits 25 right of the point and about 77
    // above it, and the circle's radius is 21.
    const int size = int(h * z / 20 + 1);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(size);
    font.setWeight(qMin(size, HeaviestWeight));
    label->setFont(font);
    label->setPos(point.x() + h * z / 40, point.y() - h * z / 13);
    m_scene->addItem(label);
    m_labels.append(label);

    const double radius = h * z / 50 + 1;
    auto* circle = new QGraphicsEllipseItem(point.x() - radius, point.y() - radius, 2 * radius, 2 * radius);
    circle->setData(0, point);
    circle->setPen(QPen(QBrush(Qt::black), h * z / 100, Qt::SolidLine));
    circle->setBrush(Qt::NoBrush);
    m_scene->addItem(circle);
    m_circles.append(circle);

    m_visible = true;
    emit changedVisibility(true, m_viewId);
}

void DermoCreateReportMapView::removePoint(const QString& prefix, QPoint point)
{
    CV_TRACE() << m_viewId << point;
    // Backwards, because removeAt(i) shifts the entries behind i.
    for (int i = m_labels.size() - 1; i >= 0; --i) {
        QGraphicsSimpleTextItem* label = m_labels.at(i);
        if (label->data(0).toPoint() != point)
            continue;
        QString text = label->text();
        const int at = text.indexOf(prefix);
        if (at >= 0) {
            // The ", " that joins it to the prefix before, or at the start the one after.
            const int from = at > 0 ? at - 2 : at;
            // In "A1, A2", removing "A1" cuts 4 characters from 0 and leaves "A2"; removing "A2",
            // found at 4, cuts from 2 and leaves "A1". For "A1" alone the count runs past the end,
            // which QString::remove allows, and the text becomes empty.
            text.remove(qMax(0, from), prefix.size() + 2);
            label->setText(text);
        }
        if (!text.isEmpty())
            continue;
        m_labels.removeAt(i);
        delete label;
        m_points.removeOne(point);
        for (int c = 0; c < m_circles.size(); ++c) {
            if (m_circles.at(c)->data(0).toPoint() == point) {
                delete m_circles.takeAt(c);
                break;
            }
        }
    }
    if (m_labels.isEmpty()) {
        m_visible = false;
        emit changedVisibility(false, m_viewId);
    }
}

void DermoCreateReportMapView::rescaleImage(double zoom)
{
    CV_TRACE() << zoom;
    m_zoom = zoom;
    const int width = m_pictureHeight > 0 ? int(m_pictureWidth * 200 * zoom / m_pictureHeight) : 0;
    // A changed size brings a resizeEvent, which fits the scene again.
    setFixedSize(width, int(200 * zoom));
}

void DermoCreateReportMapView::resizeEvent(QResizeEvent* event)
{
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    QGraphicsView::resizeEvent(event);
}

void DermoCreateReportMapView::mousePressEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void DermoCreateReportMapView::mouseMoveEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void DermoCreateReportMapView::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE() << event->pos();
    event->ignore();
}

void DermoCreateReportMapView::wheelEvent(QWheelEvent* event)
{
    CV_TRACE() << event->position();
    event->ignore();
}
