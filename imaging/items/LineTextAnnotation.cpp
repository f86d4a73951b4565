/*
 * Draws a pointer line and asks for its note when the mouse is released. The line item itself
 * holds the end points, so drawing and dragging read them back from it rather than from copies.
 * endDraw() places the text and then either fills it or sets cancelled, which isFinished() reports
 * to the caller.
 */
#include "imaging/items/LineTextAnnotation.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/items/SceneLineItem.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>

LineTextAnnotation::LineTextAnnotation(const QPen& p, const QFont& f, const QBrush& brush, QGraphicsScene* scene)
    : AnnotationBase(p, f, brush, scene)
{
    kind = ItemKind::LineAnnotation;
    line = new SceneLineItem(this);
    line->setPen(pen);
}

void LineTextAnnotation::startDraw(QPointF p)
{
    CV_TRACE();
    line->setLine(QLineF(p, p));
}

void LineTextAnnotation::draw(QPointF p)
{
    line->setLine(QLineF(line->line().p1(), p));
}

void LineTextAnnotation::endDraw(QPointF)
{
    CV_TRACE();
    const QLineF l = line->line();
    const QPointF position = l.p2() + QPointF(10, 10);
    // A click without a drag leaves a line of no length; it is extended 10 pixels right and down
    // to where the text goes, so that it can be seen.
    if (qAbs(l.p1().x() - l.p2().x()) <= 1e-12 && qAbs(l.p1().y() - l.p2().y()) <= 1e-12)
        draw(position);
    textItem->setPos(position);

    bool ok = false;
    const QString text = Prompts::instance().getText(nullptr,
        QCoreApplication::translate("SceneItemBase", "Annotation text"),
        QCoreApplication::translate("SceneItemBase", "Enter annotation text: "), QLineEdit::Normal, QString(), &ok);
    // An empty text that was confirmed still counts as an annotation.
    if (ok)
        textItem->setText(text);
    else
        cancelled = true;
}

bool LineTextAnnotation::isFinished()
{
    return !cancelled;
}

void LineTextAnnotation::selectPress(QPointF p)
{
    const QLineF l = line->line();
    grabMode = grabAtLineEnds(textItem, mapFromScene(p), l.p1(), l.p2());
    // An end follows the pointer; the text and the whole item move by steps.
    if (grabMode == 1 || grabMode == 4)
        lastScenePoint = p;
}

void LineTextAnnotation::selectMove(QPointF p)
{
    // Line ends are set in item coordinates and so need the mapped point; the moves use the scene
    // step.
    const QPointF m = mapFromScene(p);
    const QPointF step = p - lastScenePoint;
    switch (grabMode) {
    case 1:
        textItem->moveBy(step.x(), step.y());
        break;
    case 2:
        line->setLine(QLineF(m, line->line().p2()));
        break;
    case 3:
        line->setLine(QLineF(line->line().p1(), m));
        break;
    case 4:
        moveBy(step.x(), step.y());
        break;
    default:
        break;
    }
    lastScenePoint = p;
}
