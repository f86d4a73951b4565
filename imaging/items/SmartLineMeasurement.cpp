/*
 * On release, hands the lowest scene item's pixels and the two drawn ends to the edge search, then
 * redraws the line and its label from the ends it returns. The draw calls must have set both ends
 * before.
 */
#include "imaging/items/SmartLineMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/processing/AutoMeasurement.h"
#include "imaging/processing/ImageManipulation.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

SmartLineMeasurement::SmartLineMeasurement(const QPen& p, const QFont& f, const QBrush& brush,
    int n, QGraphicsScene* s)
    : LineMeasurement(p, f, brush, n, s)
    , autoMeasurement(new AutoMeasurement)
    , graphicsScene(s)
{
    CV_TRACE();
}

SmartLineMeasurement::~SmartLineMeasurement()
{
    CV_TRACE();
    delete autoMeasurement;
}

void SmartLineMeasurement::endDraw(QPointF)
{
    CV_TRACE() << startPoint << endPoint;
    if (!graphicsScene)
        return;
    const QList<QGraphicsItem*> items = graphicsScene->items(Qt::DescendingOrder);
    if (items.isEmpty())
        return;
    // Descending order puts the bottom-most item last. If that is not a pixmap item, the line
    // stays as it was drawn.
    const auto* picture = qgraphicsitem_cast<QGraphicsPixmapItem*>(items.last());
    if (!picture)
        return;

    // Grey and indexed pictures come out of the pixmap in other formats.
    const QImage image = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const cv::Mat mat = ImageManipulation::QImage2Mat(image, true);

    cv::Point_<float> outStart, outStop;
    // The ends are passed without mapping, so line coordinates must equal picture pixels.
    autoMeasurement->measure(mat, cv::Point_<float>(float(startPoint.x()), float(startPoint.y())),
        cv::Point_<float>(float(endPoint.x()), float(endPoint.y())), outStart, outStop, false);

    reDrawLine(QPointF(outStart.x, outStart.y), QPointF(outStop.x, outStop.y));
    updateLabel();
}
