/*
 * Draws a ruler across the scene with divisions of a power of ten in the calibrated unit, and
 * rotates it with a slider in its own window. draw() discards the old marks, has searchScale()
 * choose the number and size of the divisions for the scene's width, and then adds ticks, numbers
 * and the scale caption as children. Calibration and scene rectangle are read in draw(), so it has
 * to be called again when either changes.
 */
#include "imaging/items/RulerTool.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QSlider>
#include <QtMath>

namespace {
QString degrees()
{
    return QStringLiteral("\u00B0");
}
}

RulerTool::RulerTool(const QPen& p, const QFont& f, const QBrush& brush, QGraphicsScene* scene)
    : MeasurementBase(p, f, brush, 0, scene)
{
    kind = ItemKind::Ruler;
    name = QCoreApplication::translate("SceneItemBase", "Ruler");

    // The slider has no parent widget and forms a window of its own, so the destructor must delete
    // it.
    slider = new QSlider(Qt::Horizontal);
    slider->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    slider->setRange(-90, 90);
    slider->setValue(0);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->resize(300, 30);
    slider->setWindowTitle(QStringLiteral("Rotate Ruler: 0") + degrees());
    connect(slider, &QSlider::valueChanged, this, &RulerTool::rotateRuler);
}

RulerTool::~RulerTool()
{
    delete slider;
}

RulerTool::Scale RulerTool::searchScale(int width, double unitsPerPixel)
{
    Scale result;
    // Pixels in half a division. The search wants n divisions to fill at least 70 and less than 95
    // percent of the width, changing the step tenfold each time. For 1000 pixels at 0.01 units
    // each, the step is 50 and 45 divisions take 4500 pixels; the search ends at n = 9 with 900
    // pixels and a value of 1.
    double step = 0.5 / unitsPerPixel;
    double value = 1;
    int n = 45;
    QString history;
    while (true) {
        const double length = n * step * 2;
        if (length >= (width * 95) / 100) {
            value /= 10;
            step /= 10;
            history += QLatin1Char('-');
        } else if (length < (width * 70) / 100) {
            value *= 10;
            step *= 10;
            history += QLatin1Char('+');
        } else {
            result.found = true;
            result.divisions = n;
            result.halfStep = step;
            result.value = value;
            return result;
        }
        // Larger, smaller and larger again means that no power of ten fits this count, so one
        // division fewer is tried.
        if (history.contains(QLatin1String("+-+"))) {
            n -= 1;
            history.clear();
        }
        CV_TRACE() << n << history;
        // A picture too narrow to hold any division drives the step to 0 or infinity
        // without ever swinging back: give up instead of searching forever.
        if (n <= 1 || step == 0 || !qIsFinite(step))
            return result;
    }
}

QString RulerTool::scaleCaption(double value, const QString& unit)
{
    QString shownUnit = unit;
    double shown = value;
    // A division of 0.1 mm is captioned as 100µm, and one of 0.1 inch as 100mil.
    if (value <= 0.1 && unit == Units::mm()) {
        shownUnit = Units::um();
        shown = value * 1000;
    } else if (value <= 0.1 && unit == Units::inch()) {
        shownUnit = Units::mil();
        shown = value * 1000;
    }
    return QStringLiteral("x ") + QString::number(shown, 'g', 6) + shownUnit;
}

void RulerTool::draw()
{
    const auto old = childItems();
    for (QGraphicsItem* child : old) {
        // Taken out of the group first, so that old marks do not count in the bounds measured
        // below.
        removeFromGroup(child);
        discard(child);
    }

    const QRectF sceneRect = scene() ? scene()->sceneRect() : QRectF();
    const int W = int(sceneRect.width());
    const int H = int(sceneRect.height());
    const QString u = unit;

    // Checked before searchScale(), which divides by the scale; the ruler then stays empty, as its
    // old marks are already gone.
    if (scale == 0) {
        CV_TRACE() << "ERROR: calibration == 0";
        return;
    }
    const Scale s = searchScale(W, scale);
    if (!s.found)
        return;
    const int n = s.divisions;
    const double step = s.halfStep;
    const QString caption = scaleCaption(s.value, u);

    // n long ticks enclose n - 1 divisions: with n = 9 and a half step of 50 the ruler is 800
    // pixels long and numbered 0 to 8.
    const double length = (n - 1) * step * 2;
    const int x0 = int(W - length) / 2;
    const int y1 = (6 * H) / 10;
    const int y2 = (7 * H) / 10;
    const int d = H / 12;

    double lastX = x0;
    for (int i = 0; i <= 2 * n - 2; ++i) {
        const double x = x0 + i * step;
        lastX = x;
        if (i % 2 == 0) {
            auto* tick = new SceneLineItem(x, y1, x, y2, this);
            tick->setPen(pen);
            auto* number = new SceneTextItem(QString::number(i / 2), this);
            number->setFont(font);
            number->setBrush(textBrush);
            number->setPos(x - 5, y2);
        } else {
            // d is less than the band's height, so the two ends pass each other: for H = 1200 the
            // long tick runs from 720 to 840 and the short one between 740 and 820, centred on it.
            auto* tick = new SceneLineItem(x, y1 + d, x, y2 - d, this);
            tick->setPen(pen);
        }
    }
    auto* scaleText = new SceneTextItem(QStringLiteral("  [") + caption + QLatin1Char(']'), this);
    scaleText->setFont(font);
    scaleText->setBrush(textBrush);
    scaleText->setPos(lastX + 20, y2);

    // Measured once all marks and the caption exist, because both the position and the centre of
    // rotation depend on it.
    const QRectF bounds = childrenBoundingRect();
    // Centres ruler and caption together and leaves 5 pixels below them; the margin and y1 are
    // subtracted because the marks already start there.
    setPos((W - bounds.width()) * 0.5 - (W - length) * 0.5, H - bounds.height() - 5 - y1);

    slider->setWindowTitle(QCoreApplication::translate("SceneItemBase", "Rotate Ruler") + QStringLiteral(": 0")
        + degrees());
    setTransformOriginPoint(bounds.center());
}

void RulerTool::selectPress(QPointF p)
{
    CV_TRACE();
    lastPress = p;
}

void RulerTool::selectMove(QPointF p)
{
    moveBy(toSinglePrecision(p.x() - lastPress.x()), toSinglePrecision(p.y() - lastPress.y()));
    lastPress = p;
}

void RulerTool::showRotateRuler(QPoint screenPos)
{
    CV_TRACE() << screenPos;
    slider->move(screenPos);
    slider->show();
}

void RulerTool::rotateRuler(int angle)
{
    CV_TRACE() << angle;
    slider->setWindowTitle(QCoreApplication::translate("SceneItemBase", "Rotate Ruler: ") + QString::number(angle)
        + degrees());
    // The slider gives the absolute angle from -90 to 90 degrees, so turns do not add up.
    setRotation(angle);
    update();
}
