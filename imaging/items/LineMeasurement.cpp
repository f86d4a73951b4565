/*
 * Draws a distance line with a tick across each end and shows its calibrated length. Drawing and
 * dragging an end both pass through reDrawLine(), which stores the end points, lays out the child
 * items and sets pixelLength; updateLabel() and results() then derive their values from that
 * length and the current calibration. The end points are kept in item coordinates, so moving the
 * whole item changes neither them nor the length.
 */
#include "imaging/items/LineMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QtMath>

LineMeasurement::LineMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : MeasurementBase(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::Line;
    name = QCoreApplication::translate("SceneItemBase", "Distance") + QLatin1Char(' ') + QString::number(number);
    startTick = new SceneLineItem(this);
    startTick->setPen(pen);
    line = new SceneLineItem(this);
    line->setPen(pen);
    endTick = new SceneLineItem(this);
    endTick->setPen(pen);
    label = new SceneTextItem(this);
    label->setFont(font);
    label->setBrush(textBrush);
}

LineMeasurement::~LineMeasurement()
{
    CV_TRACE();
}

void LineMeasurement::startDraw(QPointF p)
{
    CV_TRACE() << startPoint << endPoint << p;
    // Both ends start at the press, and draw() then keeps startPoint and moves the other end.
    reDrawLine(p, p);
}

void LineMeasurement::draw(QPointF p)
{
    reDrawLine(startPoint, p);
    updateLabel();
}

void LineMeasurement::endDraw(QPointF p)
{
    CV_TRACE() << startPoint << endPoint << p;
    reDrawLine(startPoint, p);
}

void LineMeasurement::reDrawLine(QPointF start, QPointF end)
{
    startPoint = start;
    endPoint = end;
    dx = end.x() - start.x();
    dy = end.y() - start.y();

    // Tested first because the slope below divides by dx; a line of zero length, as at the press,
    // also lands here.
    if (dx == 0) {
        tickX = 20;
        tickY = 0;
    } else if (dy == 0) {
        tickX = 0;
        tickY = 20;
    } else {
        // The tick has slope -1/m and half length 20. For dx = 30 and dy = 40, m² + 1 is 2.778, so
        // tickY = 12 and tickX = 16, which is at right angles to the line: 30 * 16 - 40 * 12 = 0.
        const double m = dy / dx;
        tickY = qSqrt(400.0 / (m * m + 1));
        tickX = qSqrt(400.0 - tickY * tickY);
    }

    line->setLine(QLineF(start, end));

    // Both offsets are positive: the sign of the slope picks the tick's direction.
    const bool falling = (dx < 0 && dy > 0) || (dy < 0 && dx > 0);
    auto tickAt = [&](QPointF q) {
        if (falling)
            return QLineF(q.x() - tickX, q.y() - tickY, q.x() + tickX, q.y() + tickY);
        return QLineF(q.x() - tickX, q.y() + tickY, q.x() + tickX, q.y() - tickY);
    };
    startTick->setLine(tickAt(start));
    endTick->setLine(tickAt(end));

    // Each redraw puts the label back at the middle, even after it was dragged elsewhere.
    label->setPos((start + end) / 2);
    pixelLength = qSqrt(dx * dx + dy * dy);
}

void LineMeasurement::updateLabel()
{
    double value = 0;
    QString u;
    convertUnit(calibratedValue(pixelLength), 1, value, u);
    label->setText(name + QStringLiteral(": ") + QString::number(value, 'g', 6) + QLatin1Char(' ') + u);
}

void LineMeasurement::selectPress(QPointF p)
{
    grabMode = grabAtLineEnds(label, mapFromScene(p), startPoint, endPoint);
    // An end follows the pointer; the label and the whole item move by steps.
    if (grabMode == 1 || grabMode == 4)
        lastScenePoint = p;
}

void LineMeasurement::selectMove(QPointF p)
{
    // The ends take the pointer in item coordinates, while moveBy() takes the step in scene
    // coordinates. For an end the step is not used, which is why selectPress() need not set
    // lastScenePoint then.
    const QPointF m = mapFromScene(p);
    const QPointF step = p - lastScenePoint;
    switch (grabMode) {
    case 1:
        label->moveBy(step.x(), step.y());
        break;
    case 2:
        reDrawLine(m, endPoint);
        updateLabel();
        break;
    case 3:
        reDrawLine(startPoint, m);
        updateLabel();
        break;
    case 4:
        moveBy(step.x(), step.y());
        break;
    default:
        break;
    }
    lastScenePoint = p;
}

QList<MeasurementResult> LineMeasurement::results()
{
    const QString quantity = QCoreApplication::translate("SceneItemBase", "Length");
    // Told apart without reading the texts where they are still the very ones they were: the
    // table asks thousands of lines at every release.
    const auto same = [](const QString& kept, const QString& now) { return kept.isSharedWith(now) || kept == now; };
    // The row is rebuilt when any of its inputs differs: length, scale, unit, name or the
    // translated quantity. The emptiness test must stay first, since constFirst() needs an
    // element.
    if (m_results.isEmpty() || m_resultsLength != pixelLength || m_resultsScale != scale
        || !same(m_resultsUnit, unit) || !same(m_results.constFirst().toolName, name)
        || m_results.constFirst().physicalQuantity != quantity) {
        double value = 0;
        QString u;
        convertUnit(calibratedValue(pixelLength), 1, value, u);
        m_results = { MeasurementResult(name, quantity, value, u) };
        m_resultsLength = pixelLength;
        m_resultsScale = scale;
        m_resultsUnit = unit;
    }
    return m_results;
}

void LineMeasurement::setCalibration(QString u, double unitsPerPixel)
{
    MeasurementBase::setCalibration(u, unitsPerPixel);
    // Before anything is drawn the length is 0 and there is nothing to label.
    if (pixelLength != 0)
        updateLabel();
}

void LineMeasurement::decreaseNumber()
{
    MeasurementBase::decreaseNumber();
    // The name contains the number, so it has to be rebuilt before the label is written.
    name = QCoreApplication::translate("SceneItemBase", "Distance") + QLatin1Char(' ') + QString::number(number);
    updateLabel();
}
