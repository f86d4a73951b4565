/*
 * Closes a free-hand outline at the release and reports its perimeter and enclosed area. endDraw()
 * measures the closed path in pixels and keeps both figures in length and area. perimeterShown()
 * and areaShown() turn them into calibrated values on demand, so the label and the results rows go
 * through the same conversion and cannot disagree. A new calibration or number therefore needs the
 * label written again, not the path measured again.
 */
#include "imaging/items/FreeFormMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QTransform>

FreeFormMeasurement::FreeFormMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : CurveMeasurement(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::FreeForm;
    rename();
}

FreeFormMeasurement::~FreeFormMeasurement()
{
    CV_TRACE();
}

QString FreeFormMeasurement::nameWord() const
{
    return QCoreApplication::translate("SceneItemBase", "Area");
}

double FreeFormMeasurement::polygonArea(const QPolygonF& polygon)
{
    const int n = polygon.size();
    if (n == 0)
        return 0;
    // A 2 by 2 square (0,0), (2,0), (2,2), (0,2) sums to 0 + 4 + 4, and the closing term adds 0: 8
    // / 2 = 4.
    double s = 0;
    for (int i = 0; i + 1 < n; ++i)
        s += polygon.at(i).x() * polygon.at(i + 1).y() - polygon.at(i + 1).x() * polygon.at(i).y();
    // The edge from the last point back to the first; it adds 0 when the polygon already repeats
    // its first point.
    s += polygon.at(n - 1).x() * polygon.at(0).y() - polygon.at(0).x() * polygon.at(n - 1).y();
    return qAbs(s) / 2;
}

void FreeFormMeasurement::endDraw(QPointF)
{
    CV_TRACE();
    // Must come before the measuring, so that the length includes the closing edge.
    path.closeSubpath();
    pathItem->setPath(path);
    const QPolygonF fill = path.toFillPolygon(QTransform());
    length = path.length();
    area = polygonArea(fill);
    writeAreaLabel();
}

void FreeFormMeasurement::perimeterShown(double& value, QString& unitText) const
{
    convertUnit(calibratedValue(length), 1, value, unitText);
}

void FreeFormMeasurement::areaShown(double& value, QString& unitText) const
{
    convertUnit(calibratedArea(area), 2, value, unitText);
    // convertUnit() picks a plain length unit, so the square sign is added afterwards: 0.005 mm
    // becomes 5000 µm, then µm².
    unitText += Units::squared();
}

void FreeFormMeasurement::writeAreaLabel()
{
    double perimeter = 0, areaValue = 0;
    QString perimeterUnit, areaUnit;
    perimeterShown(perimeter, perimeterUnit);
    areaShown(areaValue, areaUnit);
    // The area unit already ends in "²"; the separator follows it directly.
    label->setText(name + QStringLiteral(": ") + QString::number(areaValue, 'g', 6) + QLatin1Char(' ')
        + areaUnit + QStringLiteral(", ") + QCoreApplication::translate("SceneItemBase", "Length")
        + QStringLiteral(": ") + QString::number(perimeter, 'g', 6) + QLatin1Char(' ') + perimeterUnit);
}

QList<MeasurementResult> FreeFormMeasurement::results()
{
    double perimeter = 0, areaValue = 0;
    QString perimeterUnit, areaUnit;
    perimeterShown(perimeter, perimeterUnit);
    areaShown(areaValue, areaUnit);
    return { MeasurementResult(name, QCoreApplication::translate("SceneItemBase", "Perimiter"), perimeter,
                 perimeterUnit),
        MeasurementResult(QString(), QCoreApplication::translate("SceneItemBase", "Area"), areaValue, areaUnit) };
}

void FreeFormMeasurement::setCalibration(QString u, double unitsPerPixel)
{
    MeasurementBase::setCalibration(u, unitsPerPixel);
    // The area is 0 until endDraw() has measured it, so calibrating a new item writes no label.
    if (area != 0)
        writeAreaLabel();
}

void FreeFormMeasurement::decreaseNumber()
{
    MeasurementBase::decreaseNumber();
    rename();
    writeAreaLabel();
}
