/*
 * Lays out a rectangle between two corners and captions it with its calibrated width and height.
 * draw() reads unit and scale as they are at that moment, so the calibration must be set first and
 * draw() called again after a change. Dragging moves the group as a whole and leaves the caption's
 * figures alone.
 */
#include "imaging/items/RectangleTool.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>

RectangleTool::RectangleTool(const QPen& p, const QFont& f, const QBrush& brush, QGraphicsScene* scene)
    : MeasurementBase(p, f, brush, 0, scene)
{
    kind = ItemKind::Rectangle;
    name = QCoreApplication::translate("SceneItemBase", "Rectangle");
    rectItem = new QGraphicsRectItem(this);
    label = new SceneTextItem(this);
    label->setPos(-1000, -1000);
}

RectangleTool::~RectangleTool()
{
    // Deleting a child item also takes it out of its parent, so the base destructor does not
    // delete it again.
    delete label;
    delete rectItem;
}

void RectangleTool::draw(QPointF first, QPointF opposite)
{
    CV_TRACE();
    rectItem->setPen(pen);
    rectItem->setRect(QRectF(first, QSizeF(opposite.x() - first.x(), opposite.y() - first.y())));
    rectItem->setFlag(QGraphicsItem::ItemClipsToShape);
    rectItem->setZValue(1000);

    label->setFont(font);
    label->setBrush(textBrush);

    double w = (opposite.x() - first.x()) * scale;
    double h = (opposite.y() - first.y()) * scale;
    // Both small units are a thousandth of the shown one: 500 pixels at 2 µm each are 1000 µm,
    // captioned as 1.00 mm.
    if (unit == Units::um() || unit == Units::mil()) {
        w /= 1000;
        h /= 1000;
    }
    // An inch is 25.4 mm: two more decimals show it as finely as millimetres.
    const bool imperial = unit == Units::mil() || unit == Units::inch();
    const int decimals = imperial ? 4 : 2;
    const QString size = QLatin1Char(' ') + QString::number(w, 'f', decimals) + QLatin1Char('X')
        + QString::number(h, 'f', decimals);
    const QString word = QCoreApplication::translate("SceneItemBase", "Rectangle");
    if (unit == Units::um() || unit == Units::mm())
        label->setText(word + size + QStringLiteral(" mm"));
    else if (imperial)
        label->setText(word + size + QStringLiteral(" inch"));

    // The height depends on font and text, so both must be set before the caption is placed above
    // the corner.
    label->setPos(first.x(), first.y() - label->boundingRect().height());
    label->setZValue(1000);
}

void RectangleTool::selectPress(QPointF p)
{
    CV_TRACE();
    lastPress = p;
}

void RectangleTool::selectMove(QPointF p)
{
    moveBy(toSinglePrecision(p.x() - lastPress.x()), toSinglePrecision(p.y() - lastPress.y()));
    lastPress = p;
}
