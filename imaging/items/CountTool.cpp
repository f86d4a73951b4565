/*
 * Manages a group of numbered text markers as one countable item. The child items are the only
 * record of the markers: counting, undo, redo and relabelling all walk markers() and rely on its
 * creation order. Undo merely hides a marker, so redo can bring it back until the next placement
 * removes the hidden ones. The undone flag means that something can be redone, even while other
 * markers are still visible.
 */
#include "imaging/items/CountTool.h"

#include "framework/ui/Trace.h"
#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>

namespace {
// Whether the marker itself is shown; hiding the whole item hides no marker for good.
bool shown(const QGraphicsItem* marker, const QGraphicsItem* tool)
{
    return marker->isVisibleTo(tool);
}
}

const QList<QBrush>& categoryBrushes()
{
    static const QList<QBrush> brushes{QBrush(Qt::red), QBrush(Qt::blue), QBrush(Qt::green),
        QBrush(QColor(170, 0, 0, 255)), QBrush(Qt::magenta), QBrush(Qt::cyan)};
    return brushes;
}

CountTool::CountTool(const QPen& p, const QFont& f, const QString& name, int c, QGraphicsScene* scene)
    : ToolBase(p, f, categoryBrushes().value(c, categoryBrushes().first()), scene)
    , categoryNumber(c)
    , letter(name.left(1))
    , categoryName(name)
{
    kind = ItemKind::Count;
}

CountTool::~CountTool()
{
    CV_TRACE();
}

void CountTool::startDraw(QPointF) {}
void CountTool::draw(QPointF) {}

QList<SceneTextItem*> CountTool::markers() const
{
    // Children are kept in insertion order (all share one stacking value).
    QList<SceneTextItem*> list;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* text = qgraphicsitem_cast<SceneTextItem*>(child))
            list << text;
    }
    return list;
}

int CountTool::visibleMarkerCount() const
{
    int n = 0;
    for (SceneTextItem* m : markers())
        n += shown(m, this) ? 1 : 0;
    return n;
}

void CountTool::endDraw(QPointF p)
{
    CV_TRACE();
    // Hidden markers must go before the new one is numbered. With a1 to a3 and a3 undone, the next
    // click drops the old a3 and the new marker becomes a3 again.
    clearInternalsUndos();
    auto* marker = new SceneTextItem(this);
    CV_TRACE() << "creating new ";
    marker->setFont(font);
    marker->setBrush(textBrush);
    marker->setPos(mapFromScene(p));
    // The new marker is already a child here, so the size includes it and numbering starts at 1.
    marker->setText(letter + QString::number(markers().size()));
    setVisible(true);
    reapplyLook(); // a highlighted item shows its new marker highlighted too
    // A visible marker was just placed: nothing of this item is undone now.
    undone = false;
}

void CountTool::selectPress(QPointF p)
{
    grabPos = p;
    grabbedMarker = nullptr;
    for (SceneTextItem* m : markers()) {
        // Where markers overlap, the earliest created one is grabbed; hidden ones cannot be.
        if (shown(m, this) && m->contains(m->mapFromScene(p))) {
            grabbedMarker = m;
            break;
        }
    }
}

void CountTool::selectMove(QPointF p)
{
    if (!grabbedMarker)
        return;
    const QPointF step = p - grabPos;
    grabbedMarker->moveBy(step.x(), step.y());
    grabPos = p;
}

QList<MeasurementResult> CountTool::results()
{
    return {MeasurementResult(categoryName, QCoreApplication::translate("SceneItemBase", "Objects"),
        visibleMarkerCount(), QCoreApplication::translate("SceneItemBase", "pcs"))};
}

void CountTool::setTextBrush(QBrush) {}

void CountTool::undo()
{
    CV_TRACE();
    const QList<SceneTextItem*> list = markers();
    // Runs from the newest marker back, so the hidden ones gather at the end of the list.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (shown(list.at(i), this)) {
            list.at(i)->setVisible(false);
            break;
        }
    }
    undone = true;
    if (visibleMarkerCount() == 0)
        setVisible(false);
}

void CountTool::redo()
{
    CV_TRACE();
    // The item itself must be visible first, since children of a hidden item do not show.
    setVisible(true);
    // Shows the earliest hidden marker, the reverse of undo: after a3 and a2 were hidden, a2
    // returns first and the flag stays set until a3 is back.
    for (SceneTextItem* m : markers()) {
        if (!shown(m, this)) {
            m->setVisible(true);
            break;
        }
    }
    if (visibleMarkerCount() == markers().size())
        undone = false;
}

bool CountTool::isUndone()
{
    return undone;
}

void CountTool::clearInternalsUndos()
{
    CV_TRACE();
    // markers() returns a list of its own, so removing children does not disturb this loop.
    for (SceneTextItem* m : markers()) {
        if (!shown(m, this))
            deleteMarker(m);
    }
    undone = visibleMarkerCount() == 0;
}

void CountTool::setLetter(const QString& text)
{
    // Only the old prefix goes: with an empty old letter the labels are bare numbers.
    for (SceneTextItem* m : markers())
        m->setText(text + m->text().mid(letter.size()));
    // Assigned last, because the loop needs the old prefix length: "a12" minus one character
    // leaves "12", which becomes "b12".
    letter = text;
}

bool CountTool::renumberAfter(QGraphicsItem* marker)
{
    const QList<SceneTextItem*> list = markers();
    bool after = false;
    for (int i = 0; i < list.size(); ++i) {
        // Index i is one less than the marker's present number. Given a2 out of a1, a2 and a3, the
        // last has index 2 and becomes a2.
        if (after)
            list.at(i)->setText(letter + QString::number(i));
        else if (list.at(i) == marker)
            after = true;
    }
    return list.size() == 1 && list.first() == marker;
}

void CountTool::deleteMarker(QGraphicsItem* marker)
{
    if (!marker || marker->parentItem() != this)
        return;
    // Cleared before the marker goes, or the next selectMove would follow a dangling pointer.
    if (marker == grabbedMarker)
        grabbedMarker = nullptr;
    discard(marker);
}
