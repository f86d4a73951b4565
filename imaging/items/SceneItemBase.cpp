/*
 * Gives the items drawn over an image their shared behaviour: a place in the scene's index,
 * reports to one observer, and a look carried wholly by child items. The stored pen, brush and
 * font are the normal look. Highlighting derives a dotted, patterned variant from them and hands
 * it to the children, so going back only means applying the stored values again. Each setter
 * stores its value first and then reapplies whichever look is current.
 */
#include "imaging/items/SceneItemBase.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cmath>

SceneItemBase::SceneItemBase(const QPen& p, const QFont& f, const QBrush& brush, QGraphicsScene* scene)
    : QObject(nullptr), QGraphicsItemGroup(nullptr), pen(p), textBrush(brush), font(f)
{
    CV_TRACE();
    setFlag(ItemHasNoContents);
    // Spread over the first 1024 x 1024 of the scene, each spot far from the last ones.
    static quint32 made = 0;
    // Counted before use, so the first item gets factor 1 and the spot (773.0, 583.5), the second
    // factor 2 and (522.0, 143.0): only the fraction of each product counts.
    ++made;
    const auto spread = [](double step) {
        const double at = made * step;
        return 1024 * (at - std::floor(at));
    };
    m_spot = QPointF(spread(0.7548776662466927), spread(0.5698402909980532));
    if (scene)
        scene->addItem(this);
}

QRectF SceneItemBase::boundingRect() const
{
    const QRectF bounds = QGraphicsItemGroup::boundingRect();
    return bounds.isNull() ? QRectF(m_spot, QSizeF(0, 0)) : bounds;
}

SceneItemBase::~SceneItemBase()
{
    CV_TRACE();
    // The derived parts are already destroyed here, so itemGone() can use the pointer and this
    // base's state, but reaches no override of a derived class.
    if (m_observer)
        m_observer->itemGone(this);
}

QVariant SceneItemBase::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // This change arrives after the fact, so an observer that asks isVisible() gets the new state.
    if (change == ItemVisibleHasChanged && m_observer)
        m_observer->itemChanged(this);
    return QGraphicsItemGroup::itemChange(change, value);
}

void SceneItemBase::setKind(int newKind)
{
    const int oldKind = kind;
    // Stored before the report, so that the observer reads the new kind from getKind().
    kind = newKind;
    if (m_observer && oldKind != newKind)
        m_observer->itemChanged(this);
}

void SceneItemBase::selectPress(QPointF) {}
void SceneItemBase::selectMove(QPointF) {}
void SceneItemBase::selectRelease(QPointF) {}

bool SceneItemBase::isFinished()
{
    return true;
}

void SceneItemBase::highlight()
{
    QPen dotted(pen);
    dotted.setStyle(Qt::DotLine);
    QBrush patterned(textBrush);
    patterned.setStyle(Qt::Dense4Pattern);
    applyLook(dotted, patterned);
    highlightState = 1;
}

void SceneItemBase::unhighlight()
{
    applyLook(pen, textBrush);
    highlightState = 0;
}

// The casts compare type(), so a SceneLineItem, which keeps Qt's line type, is matched as a line.
// Texts take the font and brush but no pen; shapes take only the pen and keep their own fill.
void SceneItemBase::applyLook(const QPen& childPen, const QBrush& childBrush)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* text = qgraphicsitem_cast<SceneTextItem*>(child)) {
            text->setFont(font);
            text->setBrush(childBrush);
        } else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(child)) {
            ellipse->setPen(childPen);
        } else if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(child)) {
            line->setPen(childPen);
        } else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(child)) {
            path->setPen(childPen);
        } else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(child)) {
            rect->setPen(childPen);
        }
    }
}

void SceneItemBase::reapplyLook()
{
    if (highlightState == 1)
        highlight();
    else
        unhighlight();
}

void SceneItemBase::setTextBrush(QBrush brush)
{
    textBrush = brush;
    reapplyLook();
}

void SceneItemBase::setItemColor(QPen p)
{
    CV_TRACE();
    pen = p;
    reapplyLook();
}

void SceneItemBase::setFont(QFont f)
{
    font = f;
    reapplyLook();
}

void SceneItemBase::undo() {}
void SceneItemBase::redo() {}

bool SceneItemBase::isUndone()
{
    return false;
}

void SceneItemBase::clearInternalsUndos() {}

void SceneItemBase::discard(QGraphicsItem* item)
{
    if (!item)
        return;
    item->hide();
    delete item;
}

QString SceneItemBase::getName()
{
    if (name.isEmpty())
        name = QStringLiteral("Untitled");
    return name;
}

int SceneItemBase::grabAtLineEnds(const QGraphicsItem* text, QPointF m, QPointF start, QPointF end) const
{
    // Needs a text item, not null. The press is mapped because the text may be moved or turned
    // within this item. With a start at (0,0), an end at (6,0) and a press at (3,0) off the text,
    // both handles are in reach and the result is 3.
    if (text->contains(text->mapFromItem(this, m)))
        return 1;
    if (withinReach(end, m))
        return 3;
    if (withinReach(start, m))
        return 2;
    return 4;
}
