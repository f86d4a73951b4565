/*
 * Draws the calibration line with two pulsing end circles and converts a known distance into a
 * scale. setLine places the line, writes the animation steps for both circles and starts the
 * shared time line, which keeps the two pulses in step. Editing is left to the line base class,
 * with the label text restored after each move.
 */
#include "imaging/items/Calibrate.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsItemAnimation>
#include <QTimeLine>

namespace {
QString calibrationWord()
{
    return QCoreApplication::translate("SceneItemBase", "Calibration");
}
}

Calibrate::Calibrate(const QPen& p, const QFont& f, const QBrush& brush, int n, QGraphicsScene* scene)
    : LineMeasurement(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::Calibration;
    label->setText(calibrationWord());

    timeLine = new QTimeLine(1000);
    timeLine->setFrameRange(0, 100);

    // The rectangle is centred on the circle's own origin, so scaling grows it evenly and its
    // position is the line end.
    startCircle = new QGraphicsEllipseItem(-20, -20, 40, 40, this);
    startCircle->setPen(pen);
    endCircle = new QGraphicsEllipseItem(-20, -20, 40, 40, this);
    endCircle->setPen(pen);

    startAnimation = new QGraphicsItemAnimation(this);
    startAnimation->setItem(startCircle);
    startAnimation->setTimeLine(timeLine);
    endAnimation = new QGraphicsItemAnimation(this);
    endAnimation->setItem(endCircle);
    endAnimation->setTimeLine(timeLine);
}

Calibrate::~Calibrate()
{
    CV_TRACE();
    // Stopped first, so that no further tick drives the circles during teardown.
    timeLine->stop();
    delete timeLine;
    CV_TRACE() << 1;
    delete startAnimation;
    delete endAnimation;
}

void Calibrate::setLine(QPointF start, QPointF end)
{
    startDraw(start);
    reDrawLine(start, end);
    for (int i = 0; i < 200; ++i) {
        const qreal t = i / 200.0;
        startAnimation->setPosAt(t, start);
        endAnimation->setPosAt(t, end);
        // The scale climbs from 1 to 2 in the first half and falls back in the second: i = 50
        // gives 1.5, i = 100 gives 2, i = 150 gives 1.5 again.
        const qreal s = i < 100 ? 1 + i / 100.0 : 1 + (200 - i) / 100.0;
        startAnimation->setScaleAt(t, s, s);
        endAnimation->setScaleAt(t, s, s);
    }
    // A loop count of 0 makes a QTimeLine run until it is stopped.
    timeLine->setLoopCount(0);
    timeLine->start();
}

double Calibrate::scaleFactor(double distance) const
{
    if (pixelLength == 0)
        return 0;
    // A distance of 10 over a line of 200 pixels gives 0.05 units per pixel.
    return distance / pixelLength;
}

void Calibrate::draw(QPointF p)
{
    CV_TRACE() << startPoint << endPoint << p;
    reDrawLine(startPoint, p);
}

void Calibrate::selectPress(QPointF p)
{
    const QPointF m = mapFromScene(p);
    // The circle at the grabbed end is hidden; when both ends are within reach, the end point
    // wins.
    if (withinReach(endPoint, m))
        endCircle->hide();
    else if (withinReach(startPoint, m))
        startCircle->hide();
    LineMeasurement::selectPress(p);
}

void Calibrate::selectMove(QPointF p)
{
    LineMeasurement::selectMove(p);
    label->setText(calibrationWord());
}

QList<MeasurementResult> Calibrate::results()
{
    return {};
}

void Calibrate::setCalibration(QString u, double unitsPerPixel)
{
    MeasurementBase::setCalibration(u, unitsPerPixel);
}
