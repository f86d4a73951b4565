/*
 * Builds a polygon click by click and lets its vertices be dragged later. endDraw() starts the
 * path or adds a vertex, and finalDraw() has the free-form base close and measure it. Dragging a
 * vertex rebuilds the open path and goes through finalDraw() again, so the label and results
 * follow the new shape.
 */
#include "imaging/items/PolygonMeasurement.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>

PolygonMeasurement::PolygonMeasurement(const QPen& p, const QFont& f, const QBrush& brush, int n,
    QGraphicsScene* scene)
    : FreeFormMeasurement(p, f, brush, n, scene)
{
    CV_TRACE();
    kind = ItemKind::Polygon;
    // During the base constructor virtual calls do not reach this class, so the name is made again
    // with nameWord() from here.
    rename();
}

PolygonMeasurement::~PolygonMeasurement()
{
    CV_TRACE();
}

QString PolygonMeasurement::nameWord() const
{
    return QCoreApplication::translate("SceneItemBase", "Polygon");
}

void PolygonMeasurement::endDraw(QPointF p)
{
    if (!started) {
        started = true;
        startDraw(p);
    } else {
        draw(p);
    }
}

bool PolygonMeasurement::isFinished()
{
    return finished;
}

void PolygonMeasurement::finalDraw(QPointF p)
{
    CV_TRACE();
    FreeFormMeasurement::endDraw(p);
    finished = true;
}

void PolygonMeasurement::selectPress(QPointF p)
{
    const QPointF m = mapFromScene(p);
    if (label->contains(label->mapFromParent(m))) {
        grabMode = 1;
        lastScenePoint = p;
        return;
    }
    // The last element is the closing segment back to the start, not a vertex.
    for (int i = 0; i + 1 < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (withinReach(QPointF(e.x, e.y), m)) {
            selectedVertex = i;
            grabMode = 2;
            return;
        }
    }
    // Neither the label nor a vertex was hit, so the whole polygon moves.
    grabMode = 3;
    lastScenePoint = p;
}

void PolygonMeasurement::selectMove(QPointF p)
{
    const QPointF m = mapFromScene(p);
    const QPointF step = p - lastScenePoint;
    switch (grabMode) {
    case 1:
        label->moveBy(step.x(), step.y());
        lastScenePoint = p;
        break;
    case 3:
        moveBy(step.x(), step.y());
        lastScenePoint = p;
        break;
    case 2: {
        const int count = path.elementCount();
        QPainterPath moved(selectedVertex == 0 ? m : QPointF(path.elementAt(0)));
        // The old closing element is left out because finalDraw() closes the rebuilt path itself.
        for (int i = 1; i + 1 < count; ++i)
            moved.lineTo(i == selectedVertex ? m : QPointF(path.elementAt(i)));
        path = moved;
        finalDraw(m);
        break;
    }
    default:
        break;
    }
}
