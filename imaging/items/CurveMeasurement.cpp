/*
 * Records a free-hand path and measures its length. startDraw begins a new path, each draw adds a
 * segment and refreshes the length and label, and later presses and moves shift either the label
 * or the whole item. The length is stored in pixels and converted whenever it is shown, so a new
 * calibration only rewrites the label.
 */
#include "imaging/items/CurveMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsPathItem>

CurveMeasurement::CurveMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : MeasurementBase(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::Curve;
    // Spelled out because a virtual call in a constructor does not reach a derived override; a
    // subclass with its own word has to call rename() itself.
    name = QCoreApplication::translate("SceneItemBase", "Curve") + QLatin1Char(' ') + QString::number(number);
    pathItem = new QGraphicsPathItem(this);
    pathItem->setPen(pen);
    pathItem->setBrush(Qt::NoBrush);
    label = new SceneTextItem(this);
    label->setFont(font);
    label->setBrush(textBrush);
}

CurveMeasurement::~CurveMeasurement()
{
    CV_TRACE();
}

QString CurveMeasurement::nameWord() const
{
    return QCoreApplication::translate("SceneItemBase", "Curve");
}

void CurveMeasurement::rename()
{
    name = nameWord() + QLatin1Char(' ') + QString::number(number);
}

void CurveMeasurement::startDraw(QPointF p)
{
    CV_TRACE() << p;
    // Replacing the path discards earlier segments and sets the start that the first lineTo
    // continues from.
    path = QPainterPath(p);
    pathItem->setPath(path);
    label->setPos(p.x() - 25, p.y() - 8);
    label->setText(name);
}

void CurveMeasurement::draw(QPointF p)
{
    path.lineTo(p);
    pathItem->setPath(path);
    // Sums all segments so far: (0,0) to (3,4) to (3,10) gives 5 + 6 = 11.
    length = path.length();
    writeCurveLabel();
}

// The curve is already complete after the last draw; the release point adds no segment.
void CurveMeasurement::endDraw(QPointF) {}

void CurveMeasurement::writeCurveLabel()
{
    double value = 0;
    QString u;
    convertUnit(calibratedValue(length), 1, value, u);
    label->setText(name + QLatin1Char(' ') + QCoreApplication::translate("SceneItemBase", "Length")
        + QStringLiteral(": ") + QString::number(value, 'g', 6) + QLatin1Char(' ') + u);
}

void CurveMeasurement::selectPress(QPointF p)
{
    CV_TRACE();
    lastScenePoint = p;
    // The point goes from scene to item to label coordinates, as contains() expects the label's
    // own system.
    grabMode = label->contains(label->mapFromParent(mapFromScene(p))) ? 1 : 2;
}

void CurveMeasurement::selectMove(QPointF p)
{
    CV_TRACE();
    const QPointF step = p - lastScenePoint;
    if (grabMode == 1)
        label->moveBy(step.x(), step.y());
    else
        moveBy(step.x(), step.y());
    lastScenePoint = p;
}

QList<MeasurementResult> CurveMeasurement::results()
{
    double value = 0;
    QString u;
    convertUnit(calibratedValue(length), 1, value, u);
    return { MeasurementResult(name, QCoreApplication::translate("SceneItemBase", "Length"), value, u) };
}

void CurveMeasurement::setCalibration(QString u, double unitsPerPixel)
{
    MeasurementBase::setCalibration(u, unitsPerPixel);
    // Without a measured length the label keeps its present text.
    if (length != 0)
        writeCurveLabel();
}

void CurveMeasurement::decreaseNumber()
{
    MeasurementBase::decreaseNumber();
    // The name must be rebuilt before the label, which is composed from it.
    rename();
    writeCurveLabel();
}
