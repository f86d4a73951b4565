/*
 * Paints the overlays over the picture, keeps the item and selection lists in step as items come
 * and go, and turns mouse presses into selections, menus and drags. A press looks up the graphics
 * under the cursor, maps each to its owning item through ownerOf and leaves the pick in
 * currentItem, to which later moves and the release are passed. Overlay colour, widths, fonts and
 * calibration are read from the shared measureData record when they are needed. An item that is to
 * be deleted first leaves the numbering, the selection and currentItem, so that none of them is
 * left with a dangling pointer.
 */
#include "imaging/scene/GraphicsScene.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/items/AnnotationBase.h"
#include "imaging/items/CountTool.h"
#include "imaging/items/MeasurementBase.h"
#include "imaging/items/RectangleTool.h"
#include "imaging/items/RulerTool.h"
#include "imaging/items/SceneItemBase.h"
#include "imaging/scene/MeasurementHost.h"
#include "imaging/scene/OverlayGeometry.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

// The data pointer is kept and later read without a null check, so it must be valid and outlive
// the scene's use. With a parent that is no MeasurementHost, mainWindow is null and the live-mode
// text is not drawn.
GraphicsScene::GraphicsScene(QObject* parent, ::measureData* data)
    : QGraphicsScene(parent), measureData(data), mainWindow(dynamic_cast<MeasurementHost*>(parent))
{
    CV_TRACE();
}

GraphicsScene::~GraphicsScene()
{
    CV_TRACE();
    // The items themselves go with the QGraphicsScene base.
    numbering.clear();
    items.clear();
    selectedItems.clear();
    currentItem = nullptr;
}

// Empty defaults, so that a view or selectPress can call these on any scene, whether or not the
// derived class does something for them.
void GraphicsScene::refreshView() {}

void GraphicsScene::hideInfo() {}
void GraphicsScene::applyCalibration(double, QString) {}
void GraphicsScene::undo() {}
void GraphicsScene::redo() {}
void GraphicsScene::showInfo() {}
void GraphicsScene::updateItems() {}
void GraphicsScene::calibrateValues() {}
void GraphicsScene::flipH(int) {}
void GraphicsScene::flipV(int) {}
void GraphicsScene::BW(int) {}
void GraphicsScene::storeBackground() {}
void GraphicsScene::changeRGB(int, int, int, int, int) {}
void GraphicsScene::createColorMap(int) {}
void GraphicsScene::setTexts(QStringList) {}
void GraphicsScene::updateTable() {}

// Built anew from measureData at each call, so the painted overlays follow a changed colour or
// width at their next paint. The ruler and rectangle get it when they are created and are
// recoloured in updateColorsForOverlayPatterns.
QPen GraphicsScene::overlayPen() const
{
    return QPen(QBrush(measureData->overlayColor), measureData->penWidth, Qt::SolidLine, Qt::SquareCap,
        Qt::BevelJoin);
}

// Looks one level up: what the user hits is a child graphic, and its direct parent is the item. A
// top-level graphic, such as the picture, gives null, so callers must check.
SceneItemBase* GraphicsScene::ownerOf(QGraphicsItem* item)
{
    if (!item || !item->parentItem())
        return nullptr;
    return dynamic_cast<SceneItemBase*>(item->parentItem());
}

// Leaves `items` alone: whoever deletes a measurement or annotation must also take it out of that
// list. Call it before the item is discarded.
void GraphicsScene::forgetItem(SceneItemBase* item)
{
    numbering.remove(item);
    selectedItems.removeAll(item);
    if (currentItem == item)
        currentItem = nullptr;
}

void GraphicsScene::updateForeground()
{
    const QList<QGraphicsView*> shown = views();
    for (QGraphicsView* view : shown)
        view->viewport()->update();
}

// A view that paints from its tiles calls this only when hasForeground() is true, so an overlay
// added here needs its condition there too. The area given may be a single tile.
void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    const int W = int(sceneRect().width());
    const int H = int(sceneRect().height());
    painter->setBrush(Qt::NoBrush);

    if (gridShown) {
        // A line just past the rectangle still shades its edge: its half width and the pixel
        // antialiasing adds.
        const QPen pen = overlayPen();
        // The size of one device pixel in scene units. Zoomed out to 0.5 a pixel spans 2 units, so
        // a pen 3 wide gives a reach of 1.5 + 2 = 3.5, and the grid is asked for lines up to 3.5
        // units outside the area.
        const QRectF pixel = painter->worldTransform().inverted().mapRect(QRectF(0, 0, 1, 1));
        const qreal reach = pen.widthF() / 2 + qMax(pixel.width(), pixel.height());
        OverlayGeometry::LineBuffer lines;
        OverlayGeometry::gridLines(W, H, measureData->gridSize, rect.adjusted(-reach, -reach, reach, reach), lines);
        if (!lines.isEmpty()) {
            painter->setPen(pen);
            painter->drawLines(lines.constData(), lines.size());
        }
    }
    if (crosshairShown) {
        OverlayGeometry::LineBuffer lines;
        OverlayGeometry::crosshairLines(W, H, lines);
        painter->setPen(overlayPen());
        painter->drawLines(lines.constData(), lines.size());
    }
    if (circleShown) {
        // The circle has a fixed width of 3 and takes just its colour from the settings.
        painter->setPen(QPen(QBrush(measureData->overlayColor), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawEllipse(OverlayGeometry::circleSquare(sceneRect().width(), sceneRect().height()));
    }
    painter->setPen(QPen(measureData->textBrush, measureData->penWidth));
    painter->setFont(measureData->textFont);
    // The point is the text's baseline, so it moves down with the font: a 12 point font puts it at
    // y = 22.
    if (liveMode && mainWindow)
        painter->drawText(QPointF(10, measureData->textFont.pointSize() + 10),
            mainWindow->currentMagnificationName());
}

void GraphicsScene::renderPicture(QPainter* painter, const QRectF& target, const QRectF& source,
    Qt::AspectRatioMode aspectRatioMode)
{
    // Remembers just the items hidden here, so that one which was already invisible is not shown
    // afterwards. render() also calls drawForeground, so the overlays that are switched on appear
    // in the picture.
    QList<SceneItemBase*> unfinished;
    for (SceneItemBase* item : qAsConst(items)) {
        if (item->isVisible() && !item->isFinished()) {
            unfinished << item;
            item->setVisible(false);
        }
    }
    render(painter, target, source, aspectRatioMode);
    for (SceneItemBase* item : qAsConst(unfinished))
        item->setVisible(true);
}

// Calibration is passed on at each call, before drawing, so a reused rectangle takes the present
// unit and scale. The shown flag is set only after the first draw, and until then
// isRectangleShown() answers false.
void GraphicsScene::createRectangle(QPointF first, QPointF opposite)
{
    CV_TRACE();
    const bool created = !rectangleShown;
    if (created)
        rectangleTool = new RectangleTool(overlayPen(), measureData->textFont, measureData->textBrush, this);
    rectangleTool->setCalibration(measureData->unit, measureData->calibration);
    rectangleTool->draw(first, opposite);
    if (created)
        rectangleShown = true;
    CV_TRACE() << "end";
}

void GraphicsScene::createRectangle(double x1, double y1, double x2, double y2)
{
    createRectangle(QPointF(x1, y1), QPointF(x2, y2));
}

// Does nothing when no rectangle is shown. The rectangle can be selected like other items, so it
// is forgotten before it is discarded; the null pointer and the cleared flag let createRectangle
// make a new one.
void GraphicsScene::deleteRectangle()
{
    CV_TRACE();
    if (!rectangleShown)
        return;
    forgetItem(rectangleTool);
    SceneItemBase::discard(rectangleTool);
    rectangleTool = nullptr;
    rectangleShown = false;
}

// Works as createRectangle does: one ruler is made on the first call, and later calls recalibrate
// and redraw it.
void GraphicsScene::createRuler()
{
    CV_TRACE();
    const bool created = !rulerShown;
    if (created)
        rulerTool = new RulerTool(overlayPen(), measureData->textFont, measureData->textBrush, this);
    rulerTool->setCalibration(measureData->unit, measureData->calibration);
    rulerTool->draw();
    if (created)
        rulerShown = true;
}

void GraphicsScene::deleteRuler()
{
    CV_TRACE();
    if (!rulerShown)
        return;
    forgetItem(rulerTool);
    SceneItemBase::discard(rulerTool);
    rulerTool = nullptr;
    rulerShown = false;
}

void GraphicsScene::deleteAllItems()
{
    // The copy keeps the pointers once `items` is emptied. The ruler and rectangle tools are not
    // deleted here; clearAllItems does that separately.
    const QList<SceneItemBase*> doomed = items;
    numbering.clear();
    items.clear();
    selectedItems.clear();
    currentItem = nullptr;
    for (SceneItemBase* item : doomed)
        SceneItemBase::discard(item);
}

void GraphicsScene::clearAllItems()
{
    CV_TRACE() << items.size();
    deleteAllItems();
    deleteRuler();
    deleteRectangle();
    indexValue = 0;
    heldButton = 10000;
    CV_TRACE() << "end";
}

// Each item is still told to drop its highlight, so this must run while the selected items are
// alive.
void GraphicsScene::clearSelection()
{
    CV_TRACE();
    for (SceneItemBase* item : qAsConst(selectedItems))
        item->unhighlight();
    selectedItems.clear();
    currentItem = nullptr;
}

void GraphicsScene::removeXyMarking()
{
    CV_TRACE();
    if (!xyMarkingPresent)
        return;
    // Taken by reference, so that the null is written into the array and not into a copy of the
    // pointer.
    for (QGraphicsItem*& item : xyMarking) {
        SceneItemBase::discard(item);
        item = nullptr;
    }
    xyMarkingPresent = false;
}

void GraphicsScene::setIndexValue(int value)
{
    CV_TRACE() << value;
    // Negative values are ignored and the old index stays; 0 is accepted.
    if (value >= 0)
        indexValue = value;
}

void GraphicsScene::setItemsFont(QFont font)
{
    CV_TRACE();
    for (SceneItemBase* item : qAsConst(selectedItems))
        item->setFont(font);
}

void GraphicsScene::setItemsTextBrush(QBrush brush)
{
    CV_TRACE();
    for (SceneItemBase* item : qAsConst(selectedItems))
        item->setTextBrush(brush);
}

void GraphicsScene::setItemsColor(QColor color)
{
    CV_TRACE();
    for (SceneItemBase* item : qAsConst(selectedItems)) {
        // These two take their colour from the overlay setting, through
        // updateColorsForOverlayPatterns, even while they are selected.
        if (item->getKind() == ItemKind::Ruler || item->getKind() == ItemKind::Rectangle)
            continue;
        QPen pen = item->getPen();
        pen.setColor(color);
        item->setItemColor(pen);
    }
}

void GraphicsScene::setItemsPenWidth(float width)
{
    CV_TRACE() << width;
    for (SceneItemBase* item : qAsConst(selectedItems)) {
        QPen pen = item->getPen();
        // The fraction is cut off: 2.7 gives 2, and 0.9 gives 0, which Qt draws as a line one
        // pixel wide at any zoom. Unlike the colour, the width also reaches a selected ruler or
        // rectangle.
        pen.setWidth(int(width));
        item->setItemColor(pen);
    }
}

// Storing the colour is enough for the grid, crosshair and circle, which read it when painted. The
// ruler and rectangle hold pens of their own, so those are changed one by one, keeping width and
// style.
void GraphicsScene::updateColorsForOverlayPatterns(QColor color)
{
    CV_TRACE();
    measureData->overlayColor = color;
    if (rectangleShown) {
        QPen pen = rectangleTool->getPen();
        pen.setColor(color);
        rectangleTool->setItemColor(pen);
    }
    if (rulerShown) {
        QPen pen = rulerTool->getPen();
        pen.setColor(color);
        rulerTool->setItemColor(pen);
    }
    // The tools repaint where they changed.
    updateForeground();
}

void GraphicsScene::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE();
    QGraphicsScene::keyPressEvent(event);
}

void GraphicsScene::keyReleaseEvent(QKeyEvent* event)
{
    CV_TRACE() << event->key();
    QGraphicsScene::keyReleaseEvent(event);
}

// Candidates come topmost first, so where several share a name the topmost one's owner gets the
// entry. Returns false when the menu is dismissed or has no entries. A pick does not set
// currentItem, so it starts no drag; the caller clears the old selection beforehand.
bool GraphicsScene::showSelectMenu(const QList<QGraphicsItem*>& candidates, QPoint screenPos)
{
    CV_TRACE() << candidates.size();
    QMenu menu;
    QStringList names;
    QHash<QAction*, SceneItemBase*> owners;
    for (QGraphicsItem* candidate : candidates) {
        SceneItemBase* owner = ownerOf(candidate);
        if (!owner)
            continue;
        const QString name = owner->getName();
        if (names.contains(name))
            continue;
        names << name;
        owners.insert(menu.addAction(tr("Select") + QStringLiteral(": ") + name), owner);
    }
    QAction* chosen = Prompts::instance().execMenu(&menu, screenPos);
    SceneItemBase* owner = owners.value(chosen, nullptr);
    if (!owner)
        return false;
    owner->highlight();
    selectedItems.append(owner);
    return true;
}

// Searches a square of 10 by 10 scene units around the press, topmost first, and relies on the
// picture being the last hit. The right button opens the menu of one item; other buttons select an
// item and start its drag.
void GraphicsScene::selectPress(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE();
    const QPointF p = event->scenePos();
    QList<QGraphicsItem*> candidates =
        QGraphicsScene::items(QRectF(p - QPointF(5, 5), p + QPointF(5, 5)), Qt::IntersectsItemShape,
            Qt::DescendingOrder);
    currentItem = nullptr;

    if (event->button() == Qt::RightButton) {
        // With one hit or none there is no item to act on. Past this check the list still has an
        // entry after the picture is removed, which last() below needs.
        if (candidates.size() <= 1)
            return;
        candidates.removeLast();   // the picture
        SceneItemBase* target = nullptr;
        for (QGraphicsItem* candidate : qAsConst(candidates)) {
            SceneItemBase* owner = ownerOf(candidate);
            if (owner && selectedItems.contains(owner)) {
                target = owner;
                break;
            }
        }
        // With no selected item under the cursor, the lowest graphic above the picture decides,
        // whereas a left press takes the topmost.
        if (!target)
            target = ownerOf(candidates.last());
        if (!target)
            return;

        const int kind = target->getKind();
        if (kind == ItemKind::Calibration || kind == ItemKind::Rectangle) {
            heldButton = 10000;
            return;
        }
        if (kind == ItemKind::Ruler) {
            QMenu menu;
            QAction* rotate = menu.addAction(tr("Rotate"));
            if (Prompts::instance().execMenu(&menu, event->screenPos()) == rotate)
                static_cast<RulerTool*>(target)->showRotateRuler(event->screenPos());
            heldButton = 10000;
            return;
        }
        if (kind == ItemKind::Count) {
            auto* count = static_cast<CountTool*>(target);
            // The pressed marker: the topmost candidate that is one of this item's markers
            // (never another item's graphics).
            QGraphicsItem* marker = nullptr;
            for (QGraphicsItem* candidate : qAsConst(candidates)) {
                if (candidate->parentItem() == count) {
                    marker = candidate;
                    break;
                }
            }
            QMenu menu;
            QAction* del = menu.addAction(tr("Delete"));
            if (marker && Prompts::instance().execMenu(&menu, event->screenPos()) == del) {
                // Must come before any deletion, as it needs the marker. When it returns true the
                // whole count item is removed, otherwise just the one marker.
                if (count->renumberAfter(marker)) {
                    forgetItem(count);
                    items.removeAll(count);
                    SceneItemBase::discard(count);
                } else {
                    count->deleteMarker(marker);
                }
                // The row's count changed.
                updateTable();
            }
            heldButton = 10000;
            return;
        }
        if (!dynamic_cast<MeasurementBase*>(target) && !dynamic_cast<AnnotationBase*>(target))
            return;

        QMenu menu;
        QAction* del = menu.addAction(tr("Delete"));
        if (Prompts::instance().execMenu(&menu, event->screenPos()) == del) {
            // Later measurements of the same kind move down before the target leaves the list,
            // since its index marks where they start. With kinds A, A, B, A and the second
            // deleted, only the fourth is changed. An index of -1 skips the loop.
            const int index = items.indexOf(target);
            for (int i = index + 1; index >= 0 && i < items.size(); ++i) {
                auto* later = dynamic_cast<MeasurementBase*>(items.at(i));
                if (later && later->getKind() == kind)
                    later->decreaseNumber();
            }
            forgetItem(target);
            items.removeAll(target);
            SceneItemBase::discard(target);
            updateTable();
        }
        heldButton = 10000;
        return;
    }

    if (candidates.isEmpty())
        return;
    // A press on the bare picture deselects everything.
    if (candidates.size() == 1) {
        clearSelection();
        heldButton = 10000;
        return;
    }
    candidates.removeLast();   // the picture

    // A press on an item already selected keeps the whole selection and passes the press to that
    // item, ahead of any unselected one lying above it.
    for (QGraphicsItem* candidate : qAsConst(candidates)) {
        SceneItemBase* owner = ownerOf(candidate);
        if (owner && selectedItems.contains(owner)) {
            currentItem = owner;
            owner->selectPress(p);
            return;
        }
    }

    SceneItemBase* first = ownerOf(candidates.first());
    // The menu is offered when the owners under the cursor differ in name; graphics without an
    // owner do not count. A line and its label under one name are picked directly. When the menu
    // is dismissed, the topmost item is taken as below.
    if (candidates.size() >= 2 && first) {
        const QString firstName = first->getName();
        bool sameName = true;
        for (int i = 1; i < candidates.size(); ++i) {
            SceneItemBase* owner = ownerOf(candidates.at(i));
            if (owner && owner->getName() != firstName)
                sameName = false;
        }
        if (!sameName) {
            clearSelection();
            if (showSelectMenu(candidates, event->screenPos())) {
                heldButton = 10000;
                return;
            }
        }
    }

    clearSelection();
    // Set after clearSelection, which resets currentItem to null.
    currentItem = first;
    if (!currentItem) {
        heldButton = 10000;
        return;
    }
    selectedItems.append(currentItem);
    currentItem->highlight();
    currentItem->selectPress(p);
}

void GraphicsScene::selectMove(QGraphicsSceneMouseEvent* event)
{
    if (currentItem)
        currentItem->selectMove(event->scenePos());
}

// currentItem stays set after the release, until the next press, a cleared selection or the item's
// removal resets it.
void GraphicsScene::selectRelease(QGraphicsSceneMouseEvent* event)
{
    if (currentItem)
        currentItem->selectRelease(event->scenePos());
}
