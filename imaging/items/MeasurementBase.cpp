#include "imaging/items/MeasurementBase.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"

#include <QGraphicsLineItem>
#include <QtMath>

double toSinglePrecision(double v)
{
    volatile float f = float(v);
    return f;
}

MeasurementBase::MeasurementBase(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : SceneItemBase(p, f, brush, scene), number(n)
{
}

MeasurementBase::~MeasurementBase()
{
    CV_TRACE();
}

void MeasurementBase::undo()
{
    setVisible(false);
    undone = true;
}

void MeasurementBase::redo()
{
    setVisible(true);
    undone = false;
}

bool MeasurementBase::isUndone()
{
    return undone;
}

void MeasurementBase::setCalibration(QString u, double unitsPerPixel)
{
    unit = u;
    scale = unitsPerPixel;
}

void MeasurementBase::setNumber(int n)
{
    number = n;
}

void MeasurementBase::decreaseNumber()
{
    number -= 1;
}

void MeasurementBase::convertUnit(double value, int dimension, double& outValue, QString& outUnit) const
{
    convertUnit(value, dimension, unit, outValue, outUnit);
}

void MeasurementBase::convertUnit(double value, int dimension, const QString& u, double& outValue,
    QString& outUnit)
{
    if (value == 0) {
        outValue = 0;
        outUnit = QString();
        return;
    }
    outValue = value;
    outUnit = u;
    if (dimension == 1 || dimension == 2) {
        const double factor = dimension == 1 ? 1000.0 : 1000000.0;
        const double small = dimension == 1 ? 0.1 : 0.01;
        const double large = dimension == 1 ? 1000.0 : 10000.0;
        // The first substring found decides, even when its threshold is not met.
        if (u.contains(Units::mm())) {
            if (value < small) {
                outUnit = Units::um();
                outValue = value * factor;
            }
        } else if (u.contains(Units::um())) {
            if (value > large) {
                outUnit = Units::mm();
                outValue = value / factor;
            }
        } else if (u.contains(Units::inch())) {
            if (value < small) {
                outUnit = Units::mil();
                outValue = value * factor;
            }
        } else if (u.contains(Units::mil())) {
            if (value > large) {
                outUnit = Units::inch();
                outValue = value / factor;
            }
        }
    }
    // Three significant digits, after any rescaling.
    outValue = QString::number(outValue, 'g', 3).toDouble();
}

void MeasurementBase::addCrossLines(QPointF point)
{
    auto* horizontal = new SceneLineItem(point.x() - 10, point.y(), point.x() + 10, point.y(), this);
    horizontal->setPen(pen);
    auto* vertical = new SceneLineItem(point.x(), point.y() - 10, point.x(), point.y() + 10, this);
    vertical->setPen(pen);
    crossLines << horizontal << vertical;
    ++crossCount;
    clickedPoints << point;
}

bool MeasurementBase::crossLinesFinished()
{
    CV_TRACE() << crossCount;
    return crossCount == 3;
}

void MeasurementBase::clearCrossLines()
{
    qDeleteAll(crossLines);
    crossLines.clear();
    crossCount = 0;
    clickedPoints.clear();
}
