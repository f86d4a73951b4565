/*
 * Holds what measuring items share: calibration, running number, undo state, cross markers and the
 * rounding of shown values. Items measure in pixels, multiply by the scale and pass the result to
 * convertUnit(), which may switch to a neighbouring unit and then rounds to three digits.
 * setCalibration(), setNumber() and decreaseNumber() just store their values here, so a derived
 * class that shows them must refresh its own name and label.
 */
#include "imaging/items/MeasurementBase.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"

#include <QGraphicsLineItem>
#include <QString>
#include <QtMath>

#include <cmath>

double toSinglePrecision(double v)
{
    volatile float f = float(v);
    return f;
}

double toThreeDigits(double v)
{
    // Powers of ten a double holds exactly.
    static const double powers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
        1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    const auto throughText = [v] { return QString::number(v, 'g', 3).toDouble(); };
    const double magnitude = std::fabs(v);
    // Written as a negation so that NaN is caught along with zero; neither has a usable logarithm.
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        return throughText();
    // Scaled by 10^shift into [100, 1000): the three digits before the point.
    const int shift = 2 - int(std::floor(std::log10(magnitude)));
    // Beyond 10^22 the table has no exact power to scale with.
    if (shift < -22 || shift > 22)
        return throughText();
    const double power = powers[std::abs(shift)];
    // 0.012345 gives shift 4 and 123.45, then 123 / 10^4 = 0.0123; 123456 gives shift -3 and
    // 123.456, then 123 * 10^3 = 123000.
    const double scaled = shift >= 0 ? magnitude * power : magnitude / power;
    const double whole = std::floor(scaled);
    // The scaling rounds once; a fraction this far from a half rounds the same either way.
    const double fraction = scaled - whole;
    // Near a power of ten the logarithm may round to the wrong side and leave the scaled value
    // outside the range.
    if (scaled < 100 || scaled >= 1000 || std::fabs(fraction - 0.5) < 1e-7)
        return throughText();
    // This may reach 1000, which still comes out right: 9.997 scales to 999.7, and 1000 / 100 is
    // 10.
    const double digits = fraction < 0.5 ? whole : whole + 1;
    // One correctly rounded operation on exact values: the double nearest to the decimal.
    const double rounded = shift >= 0 ? digits / power : digits * power;
    return v < 0 ? -rounded : rounded;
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
    // Zero is shown without a unit, which is also what an item that is not yet calibrated gives.
    if (value == 0) {
        outValue = 0;
        outUnit = QString();
        return;
    }
    outValue = value;
    outUnit = u;
    // Any other dimension keeps its unit and is only rounded.
    if (dimension == 1 || dimension == 2) {
        // The factor is squared for areas: 0.05 mm becomes 50 µm, while an area of 0.005 becomes
        // 5000. The comparisons are strict, so exactly 0.1 mm stays in mm.
        const double factor = dimension == 1 ? 1000.0 : 1000000.0;
        const double small = dimension == 1 ? 0.1 : 0.01;
        const double large = dimension == 1 ? 1000.0 : 10000.0;
        // The first substring found decides, even when its threshold is not met. A unit that
        // is one of the four or pixels, as nearly every one is, is told at once: none of them
        // holds another.
        const QString mm = Units::mm();
        const QString um = Units::um();
        const QString inch = Units::inch();
        const QString mil = Units::mil();
        const bool known = u == mm || u == um || u == inch || u == mil || u == Units::pixels();
        if (known ? u == mm : u.contains(mm)) {
            if (value < small) {
                outUnit = Units::um();
                outValue = value * factor;
            }
        } else if (known ? u == um : u.contains(um)) {
            if (value > large) {
                outUnit = Units::mm();
                outValue = value / factor;
            }
        } else if (known ? u == inch : u.contains(inch)) {
            if (value < small) {
                outUnit = Units::mil();
                outValue = value * factor;
            }
        } else if (known ? u == mil : u.contains(mil)) {
            if (value > large) {
                outUnit = Units::inch();
                outValue = value / factor;
            }
        }
    }
    // Three significant digits, after any rescaling.
    outValue = toThreeDigits(outValue);
}

void MeasurementBase::addCrossLines(QPointF point)
{
    auto* horizontal = new SceneLineItem(point.x() - 10, point.y(), point.x() + 10, point.y(), this);
    horizontal->setPen(pen);
    auto* vertical = new SceneLineItem(point.x(), point.y() - 10, point.x(), point.y() + 10, this);
    vertical->setPen(pen);
    crossLines << horizontal << vertical;
    // Counts points, not lines: each point adds two crossing lines of 20 pixels.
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
    // The list is emptied right after, so that it keeps no pointers to discarded markers.
    for (QGraphicsItem* cross : qAsConst(crossLines))
        discard(cross);
    crossLines.clear();
    crossCount = 0;
    clickedPoints.clear();
}
