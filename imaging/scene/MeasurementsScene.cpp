/*
 * Turns mouse and key input into measurement items. A press records the held button and, for the
 * drag tools, begins an item; moves draw it, and the release ends or drops it, refills the results
 * table and leaves the mode at Idle. The next press takes the mode back from previousMode, so a
 * tool stays chosen from stroke to stroke. The clicking tools build on the release instead and go
 * on with the last visible item while it is unfinished. New items are listed only after undone and
 * unfinished ones have been purged, and `numbering` follows the list.
 */
#include "imaging/scene/MeasurementsScene.h"

#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/items/Angle2LMeasurement.h"
#include "imaging/items/Angle3PMeasurement.h"
#include "imaging/items/Calibrate.h"
#include "imaging/items/Circle3PMeasurement.h"
#include "imaging/items/CircleBRMeasurement.h"
#include "imaging/items/CountTool.h"
#include "imaging/items/CurveMeasurement.h"
#include "imaging/items/FreeFormMeasurement.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/LineTextAnnotation.h"
#include "imaging/items/PolygonMeasurement.h"
#include "imaging/items/SmartLineMeasurement.h"
#include "imaging/scene/CalibrationRun.h"
#include "imaging/scene/InfoOverlay.h"
#include "imaging/scene/MeasurementHost.h"
#include "imaging/scene/ResultsTable.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QGraphicsItemGroup>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>

namespace {
// Stands for no button held. It must differ from Qt's button codes, which are powers of two; 10000
// is not one.
const int NoButton = 10000;

// Tools whose item is begun on press, drawn while moving and finished on release.
bool isDragTool(int mode)
{
    // Angle2L is drawn by dragging and so belongs here, although its release is handled by
    // releaseClickTool. Circle3P, Angle3P, Polygon and Count do nothing at the press and are left
    // out.
    switch (mode) {
    case MeasurementType::Line:
    case MeasurementType::SmartLine:
    case MeasurementType::CircleBR:
    case MeasurementType::Angle2L:
    case MeasurementType::Curve:
    case MeasurementType::FreeForm:
    case MeasurementType::LineAnnotation:
        return true;
    default:
        return false;
    }
}
}

MeasurementsScene::MeasurementsScene(QObject* parent, ::measureData* data) : GraphicsScene(parent, data)
{
    CV_TRACE();
    classColors << qRgb(0, 0, 64) << qRgb(0, 64, 64) << qRgb(64, 64, 0) << qRgb(64, 0, 0);
    // A category number indexes this list, and countRelease takes its upper bound from the length:
    // 0 to 5 pass.
    categoryLetters << "a" << "b" << "c" << "d" << "e" << "f";
    heldButton = NoButton;
    // A fixed depth stops Qt from choosing the index's depth by the number of items.
    setBspTreeDepth(8);
    if (measureData)
        measureData->imageName = QStringLiteral("Untitled");
}

MeasurementsScene::~MeasurementsScene()
{
    CV_TRACE();
    panning = false;
    // The record outlives the scene. Once the scene is gone, its measurements no longer count as
    // unsaved.
    if (measureData)
        measureData->saveFlag = true;
    heldButton = NoButton;
}

// Needs a measurement record: the constructor accepts a null one, but the tools cannot be used
// without it. A new colour or width reaches the items made after the change.
QPen MeasurementsScene::newItemPen() const
{
    return QPen(QBrush(measureData->itemColor), measureData->penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The number is fixed before addCurrentItem purges the list. `numberingKind` need not be the kind
// an unfinished item reports: an Angle2L is numbered under Angle, but looked for under
// Angle2LDrawing while its second arm is missing.
template <typename T> T* MeasurementsScene::newMeasurement(int numberingKind)
{
    auto* item = new T(newItemPen(), measureData->textFont, measureData->textBrush, nextNumber(numberingKind), this);
    currentItem = item;
    addCurrentItem();
    return item;
}

// A null item and one that is no MeasurementBase are both passed over, as dynamic_cast gives null
// for either, so callers can hand in whatever the list holds.
void MeasurementsScene::calibrate(SceneItemBase* item)
{
    if (auto* m = dynamic_cast<MeasurementBase*>(item))
        m->setCalibration(measureData->unit, measureData->calibration);
}

// The check compares lengths only. A change that keeps the length, such as one item put in place
// of another, goes unnoticed here, so it has to be reported to `numbering` where it is made.
int MeasurementsScene::nextNumber(int kind)
{
    // A list changed without the scene's own upkeep is counted anew.
    if (numbering.listed() != items.size())
        numbering.rebuild(items);
    // Hidden items do not count, so their numbers are given out again: with two visible lines and
    // one undone and hidden, the next line is 3.
    return 1 + numbering.visibleOfKind(kind);
}

// Items are appended as they are made, so the search from the end finds the newest one still
// shown. Null when the list is empty or all of it is hidden.
SceneItemBase* MeasurementsScene::lastVisibleItem() const
{
    for (int i = items.size() - 1; i >= 0; --i)
        if (items.at(i)->isVisible())
            return items.at(i);
    return nullptr;
}

// currentItem keeps pointing to the last item after its stroke has ended, so it counts as being
// drawn only while a button is held, no pan is running and the mode is a drag tool.
SceneItemBase* MeasurementsScene::itemBeingDrawn() const
{
    if (heldButton == NoButton || panning || !isDragTool(measureData->mode))
        return nullptr;
    return currentItem;
}

// Unlike drawing, moving requires the left button: a right press in Select mode gives null here.
SceneItemBase* MeasurementsScene::itemBeingMoved() const
{
    if (heldButton != int(Qt::LeftButton) || panning || measureData->mode != MeasurementType::Select)
        return nullptr;
    return currentItem;
}

// The annotation is the exception because its release also runs removeUnfinished, which can take
// other items off the list.
bool MeasurementsScene::releaseChangesDrawnItemAlone() const
{
    return itemBeingDrawn() && measureData->mode != MeasurementType::LineAnnotation;
}

// Decides whether a tool of several steps goes on with an item or begins one. An unfinished item
// of another kind does not count: a new item is begun, and addCurrentItem then purges the old one.
bool MeasurementsScene::lastItemUnfinished(int kind) const
{
    SceneItemBase* item = lastVisibleItem();
    return item && item->getKind() == kind && !item->isFinished();
}

// Works from the end and stops at the first item that is not undone: of A, B, C with B and C
// undone, C and B go and A stays. A still has clearInternalsUndos called, since that comes before
// the test. Afterwards nothing at the end of the list is left to redo.
void MeasurementsScene::delUndos()
{
    CV_TRACE();
    while (!items.isEmpty()) {
        SceneItemBase* last = items.last();
        last->clearInternalsUndos();
        if (!last->isUndone())
            break;
        // Off the list and forgotten first, so neither leads to an item that has been discarded.
        items.removeLast();
        forgetItem(last);
        SceneItemBase::discard(last);
    }
}

void MeasurementsScene::removeUnfinished()
{
    delUndos();
    // The index moves on only past an item that is kept: removeAt shifts the next one into the
    // freed place, and stepping on would skip it.
    for (int i = 0; i < items.size();) {
        SceneItemBase* item = items.at(i);
        if (item->isFinished()) {
            ++i;
            continue;
        }
        items.removeAt(i);
        forgetItem(item);
        SceneItemBase::discard(item);
        // Raised for unfinished items alone; the undone ones delUndos takes leave the flag as it
        // is.
        pressRemovedItems = true;
    }
}

void MeasurementsScene::addCurrentItem()
{
    // The purge has to come before the append: the new item is not finished yet and would be
    // removed with the rest if it were already listed.
    removeUnfinished();
    if (currentItem) {
        items.append(currentItem);
        // Keeps the listed count equal to the list's length, so the next nextNumber need not
        // rebuild.
        numbering.add(currentItem);
    }
}

void MeasurementsScene::startPan(QGraphicsSceneMouseEvent* event)
{
    // Screen coordinates, because the scene moves under the pointer during a pan: a scene position
    // would change with the scrolling itself.
    lastPanPos = QPointF(event->screenPos());
    panning = true;
    // Qt stacks override cursors, so this one has to be matched by exactly one
    // restoreOverrideCursor, made when the pan's button is released.
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

// Returns whether this press made an item. The answer is kept in createdAtPress, by which a click
// in place tells a first arm, dropped with its angle, from a second one.
bool MeasurementsScene::createAtPress(QPointF p)
{
    switch (measureData->mode) {
    case MeasurementType::Line: {
        auto* line = newMeasurement<LineMeasurement>(ItemKind::Line);
        calibrate(line);
        line->startDraw(p);
        break;
    }
    case MeasurementType::SmartLine: {
        // Takes its number under the same kind as a plain line: after two visible lines a smart
        // line becomes 3. The two circle tools and the two angle tools share their numbers in the
        // same way.
        auto* line = newMeasurement<SmartLineMeasurement>(ItemKind::Line);
        calibrate(line);
        line->startDraw(p);
        break;
    }
    case MeasurementType::CircleBR: {
        auto* circle = newMeasurement<CircleBRMeasurement>(ItemKind::Circle);
        circle->startDraw(p);
        calibrate(circle);
        break;
    }
    case MeasurementType::Angle2L: {
        // The second drag draws the second arm of the angle the first drag began.
        if (lastItemUnfinished(ItemKind::Angle2LDrawing) && currentItem)
            return false;
        auto* angle = newMeasurement<Angle2LMeasurement>(ItemKind::Angle);
        angle->startDraw(p);
        calibrate(angle);
        break;
    }
    case MeasurementType::Curve: {
        auto* curve = newMeasurement<CurveMeasurement>(ItemKind::Curve);
        curve->startDraw(p);
        calibrate(curve);
        break;
    }
    case MeasurementType::FreeForm: {
        auto* form = newMeasurement<FreeFormMeasurement>(ItemKind::FreeForm);
        form->startDraw(p);
        calibrate(form);
        break;
    }
    case MeasurementType::LineAnnotation: {
        // An annotation takes neither number nor calibration, so it does not go through
        // newMeasurement, but it still needs addCurrentItem for the purge and the listing.
        currentItem = new LineTextAnnotation(newItemPen(), measureData->textFont, measureData->textBrush, this);
        addCurrentItem();
        currentItem->startDraw(p);
        break;
    }
    default:
        return false;
    }
    return true;
}

// The end point alone is not enough: a line dragged from (10, 10) to (40, 10) and back ends where
// it began, but movedSincePress is true by then, so it is not taken for a click and is kept.
bool MeasurementsScene::releasedInPlace(QPointF p) const
{
    return !movedSincePress && p == pressPoint;
}

// Needs a current item, which the callers test for. The local copy keeps the pointer for discard,
// whatever forgetItem does to currentItem.
void MeasurementsScene::dropCurrentItem()
{
    SceneItemBase* item = currentItem;
    items.removeAll(item);
    forgetItem(item);
    SceneItemBase::discard(item);
}

// For these tools endDraw takes the next point rather than the last: an unfinished item of the
// tool gets the click, otherwise a new item is made and gets its first point by the same call.
// Angle2L differs, having begun its item at the press.
void MeasurementsScene::releaseClickTool(QPointF p)
{
    switch (measureData->mode) {
    case MeasurementType::Circle3P:
        if (lastItemUnfinished(ItemKind::Circle3PClicking) && currentItem) {
            calibrate(currentItem);
            currentItem->endDraw(p);
        } else {
            newMeasurement<Circle3PMeasurement>(ItemKind::Circle)->endDraw(p);
        }
        break;
    case MeasurementType::Angle3P:
        if (lastItemUnfinished(ItemKind::Angle3PClicking) && currentItem) {
            currentItem->endDraw(p);
        } else {
            auto* angle = newMeasurement<Angle3PMeasurement>(ItemKind::Angle);
            angle->endDraw(p);
            calibrate(angle);
        }
        break;
    case MeasurementType::Polygon:
        // The release that follows a closing double click would begin a new polygon at the same
        // spot. The flag swallows that one release.
        if (polygonJustClosed) {
            polygonJustClosed = false;
        } else if (lastItemUnfinished(ItemKind::Polygon) && currentItem) {
            currentItem->endDraw(p);
        } else {
            auto* polygon = newMeasurement<PolygonMeasurement>(ItemKind::Polygon);
            calibrate(polygon);
            polygon->endDraw(p);
        }
        break;
    case MeasurementType::Angle2L:
        if (!lastItemUnfinished(ItemKind::Angle2LDrawing) || !currentItem)
            break;
        // A click in place draws no arm: a first one goes, a second one is still awaited.
        if (!releasedInPlace(p))
            currentItem->endDraw(p);
        else if (createdAtPress)
            dropCurrentItem();
        break;
    default:
        break;
    }
}

void MeasurementsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE() << measureData->mode;
    polygonJustClosed = false;
    // One button at a time: a second press during a stroke is refused before it can begin another
    // item or change the mode. Its release is refused as well, since its button is not heldButton.
    if (heldButton != NoButton) {
        CV_TRACE() << "event ignored";
        event->setAccepted(false);
        return;
    }
    heldButton = int(event->button());
    if (event->button() == Qt::MiddleButton) {
        startPan(event);
        return;
    }
    // After a Line stroke previousMode is Line and the mode is Idle, so this press draws a line
    // again. A tool chosen in between has already replaced Idle and is left alone.
    if (measureData->mode == MeasurementType::Idle)
        measureData->mode = measureData->previousMode;
    if (measureData->mode != MeasurementType::Select && measureData->mode != MeasurementType::FullScreen)
        measureData->saveFlag = false;

    switch (measureData->mode) {
    case MeasurementType::Select:
        selectPress(event);
        // The items picked here are the scene's to move: none of them takes the press.
        if (!mouseGrabberItem()) {
            pressOnNoItem(event);
            return;
        }
        break;
    case MeasurementType::Pan:
        startPan(event);
        return;
    default:
        if (isDragTool(measureData->mode)) {
            pressPoint = event->scenePos();
            movedSincePress = false;
            // Reset before createAtPress, whose purge may raise it again.
            pressRemovedItems = false;
            createdAtPress = createAtPress(pressPoint);
            // An item that grabbed the mouse while it was begun needs Qt's own press handling;
            // with no grabber the short way does.
            if (!mouseGrabberItem()) {
                pressOnNoItem(event);
                return;
            }
        }
        break;
    }
    QGraphicsScene::mousePressEvent(event);
}

void MeasurementsScene::pressOnNoItem(QGraphicsSceneMouseEvent* event)
{
    // No item of this scene takes a press, hover events, the focus or activation: the
    // standard handling would look for one under the pointer among every measurement, only
    // to end as it ends here. The press stays ignored and clears Qt's selection unless it
    // extends it.
    event->ignore();
    if (focusItem())
        setFocusItem(nullptr, Qt::MouseFocusReason);
    // A view sends its events with its viewport as the widget, so the view is the widget's parent.
    // Without a widget, or with a parent that is no view, only the Ctrl key can keep the
    // selection.
    const auto* view = event->widget() ? qobject_cast<QGraphicsView*>(event->widget()->parentWidget()) : nullptr;
    const bool keep = (view && view->dragMode() == QGraphicsView::ScrollHandDrag)
        || (event->modifiers() & Qt::ControlModifier);
    if (!keep)
        QGraphicsScene::clearSelection();
}

void MeasurementsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (panning) {
        const QPointF position(event->screenPos());
        // The step since the last move, not since the press, so that the steps add up: positions
        // 10, 14 and 20 give 4 and 6.
        const QPointF step = position - lastPanPos;
        lastPanPos = position;
        emit moveScroll(step);
        return;
    }
    if (measureData->mode == MeasurementType::Select)
        selectMove(event);
    else if (isDragTool(measureData->mode) && currentItem) {
        movedSincePress = movedSincePress || event->scenePos() != pressPoint;
        currentItem->draw(event->scenePos());
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void MeasurementsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE() << measureData->mode;
    if (int(event->button()) != heldButton) {
        CV_TRACE() << "event ignored";
        event->setAccepted(false);
        return;
    }
    // Freed before the pan is told apart, so that every accepted release lets the next press in.
    heldButton = NoButton;
    // A pan ends here with the mode, previousMode and the table untouched, so a middle-button pan
    // between two strokes does not lose the tool.
    if (panning) {
        panning = false;
        QApplication::restoreOverrideCursor();
        return;
    }

    const QPointF p = event->scenePos();
    switch (measureData->mode) {
    case MeasurementType::Select:
        selectRelease(event);
        break;
    case MeasurementType::Line:
    case MeasurementType::SmartLine:
    case MeasurementType::CircleBR:
    case MeasurementType::Curve:
    case MeasurementType::FreeForm:
        // A click without a drag would be a measurement of nothing (a length of 0).
        if (currentItem && releasedInPlace(p))
            dropCurrentItem();
        else if (currentItem)
            currentItem->endDraw(p);
        break;
    case MeasurementType::Circle3P:
    case MeasurementType::Angle2L:
    case MeasurementType::Angle3P:
    case MeasurementType::Polygon:
        releaseClickTool(p);
        break;
    case MeasurementType::Count:
        countRelease(event);
        break;
    case MeasurementType::LineAnnotation:
        if (currentItem) {
            currentItem->endDraw(p);
            // An annotation whose text box was cancelled goes at once.
            removeUnfinished();
        }
        break;
    case MeasurementType::FullScreen:
        if (event->button() == Qt::RightButton)
            emit fullScreenClick(QPointF(event->screenPos()));
        break;
    default:
        break;
    }
    // Refilled only now that the item has been ended or dropped, so the rows match the list as the
    // stroke leaves it.
    updateTable();
    // Saved before the mode is overwritten. The other way round, previousMode would be Idle and
    // the next press would have no tool to bring back.
    measureData->previousMode = measureData->mode;
    measureData->mode = MeasurementType::Idle;
    QGraphicsScene::mouseReleaseEvent(event);
}

void MeasurementsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE();
    bool closed = false;
    // The first click's release has already set the mode to Idle, so the tool is read from
    // previousMode.
    if (measureData->previousMode == MeasurementType::Polygon) {
        auto* polygon = dynamic_cast<PolygonMeasurement*>(currentItem);
        // With every item hidden there is no polygon to close, though currentItem may still point
        // to one.
        if (lastVisibleItem() && polygon) {
            polygon->finalDraw(event->scenePos());
            updateTable();
            closed = true;
        }
        // Otherwise mousePressEvent below could take this for a second button and refuse it.
        heldButton = NoButton;
    }
    // A double click counts as a press as well. Qt's own double-click handling presses
    // on the items without calling this scene's press handler, so call it here; it
    // passes the event on to the framework's press handling.
    mousePressEvent(event);
    // Set after the press, which clears the flag on entry; the release still to come then adds no
    // point.
    polygonJustClosed = closed;
}

void MeasurementsScene::countRelease(QGraphicsSceneMouseEvent* event)
{
    CV_TRACE();
    const QPointF p = event->scenePos();
    QButtonGroup* buttons = mainWindow ? mainWindow->countCategoryButtons() : nullptr;
    const int c = buttons ? buttons->checkedId() : 0;
    // checkedId gives -1 when no button is checked, and the click is then dropped. Without a host
    // the category is 0.
    if (c < 0 || c >= categoryLetters.size())
        return;
    // A category's clicks all go to the first counter found for it, so a new counter is made only
    // when the list holds none.
    for (SceneItemBase* item : qAsConst(items)) {
        auto* count = dynamic_cast<CountTool*>(item);
        if (count && count->category() == c) {
            count->endDraw(p);
            return;
        }
    }
    QString name = categoryLetters.at(c);
    const QString group = mainWindow ? mainWindow->currentSettingsGroup() : QStringLiteral("Corvane");
    const QString key = QStringLiteral("Category/%1").arg(c);
    if (Common::settingExists(group, key)) {
        CV_TRACE() << "found category in settings!";
        name = Common::getSetting(group, key);
        // A stored name that is still the placeholder counts as no name: category 2 falls back to
        // "c".
        if (name == tr("Category"))
            name = categoryLetters.at(c);
    }
    auto* count = new CountTool(newItemPen(), measureData->textFont, name, c, this);
    currentItem = count;
    // As in addCurrentItem, the purge goes before the append, so that it cannot take the new
    // counter, which has had no click yet.
    removeUnfinished();
    items.append(count);
    numbering.add(count);
    count->endDraw(p);
}


void MeasurementsScene::undo()
{
    CV_TRACE();
    for (int i = items.size() - 1; i >= 0; --i) {
        SceneItemBase* item = items.at(i);
        // An item is passed over only when it is both undone and hidden. One that is marked undone
        // but still visible gets another undo(), so an item may take several calls before the one
        // before it is reached.
        if (item->isUndone() && !item->isVisible())
            continue;
        item->undo();
        break;
    }
    updateTable();
}

void MeasurementsScene::redo()
{
    CV_TRACE();
    // From the oldest, the reverse of undo: if C and then B of A, B, C were undone, B comes back
    // first and C at the next call.
    for (SceneItemBase* item : qAsConst(items)) {
        if (item->isUndone()) {
            item->redo();
            break;
        }
    }
    updateTable();
}

void MeasurementsScene::clearMeasure()
{
    CV_TRACE() << items.size();
    deleteAllItems();
    // A button still held is forgotten, so its release is refused instead of ending an item that
    // is gone.
    heldButton = NoButton;
    updateTable();
}

void MeasurementsScene::clear()
{
    CV_TRACE();
    gridShown = false;
    crosshairShown = false;
    deleteRuler();
    deleteRectangle();
    if (infoShown) {
        hideInfo();
        infoShown = false;
    }
    removeXyMarking();
    // Nothing may keep pointing into the scene once everything in it is gone.
    numbering.clear();
    items.clear();
    selectedItems.clear();
    currentItem = nullptr;
    infoGroup = nullptr;
    calibrationLine = nullptr;
    const QList<QGraphicsItem*> all = QGraphicsScene::items();
    // Deleting an item deletes its children too, so only items without a parent are collected; a
    // child in the list would be deleted twice. The list is complete before the first deletion
    // changes the scene.
    QList<QGraphicsItem*> topLevel;
    for (QGraphicsItem* item : all)
        if (!item->parentItem())
            topLevel << item;
    qDeleteAll(topLevel);
}

void MeasurementsScene::calibrateValues()
{
    CV_TRACE();
    // Hidden items are included, so that an undone one comes back with the current unit and scale.
    for (SceneItemBase* item : qAsConst(items))
        calibrate(item);
    updateTable();
}

// The scale stored is the one in measureData->calibration, which must be set before the call; only
// the unit comes from the arguments.
void MeasurementsScene::applyCalibration(double, QString unit)
{
    CV_TRACE();
    measureData->unit = unit;
    const int index = measureData->magIndex;
    // With no magnification chosen the index is -1 and nothing is stored for later, but the items
    // and the view are still brought up to date.
    if (mainWindow && index >= 0) {
        QList<double>* calibrations = mainWindow->magnificationCalibrations();
        QStringList* units = mainWindow->magnificationUnits();
        // Lists shorter than the index are left alone rather than written past their end.
        if (calibrations && index < calibrations->size())
            (*calibrations)[index] = measureData->calibration;
        if (units && index < units->size())
            (*units)[index] = measureData->unit;
    }
    updateItems();
    refreshView();
    if (mainWindow)
        mainWindow->calibrateDone();
}

bool MeasurementsScene::event(QEvent* event)
{
    // Kept from Qt, whose handling would pass the window's activation on to the items, none of
    // which takes it.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        return true;
    return GraphicsScene::event(event);
}

void MeasurementsScene::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE() << event->key();
    const bool fullScreen = mainWindow && mainWindow->isInFullScreen();
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (mainWindow)
            mainWindow->clearFunc();
    } else if (event->matches(QKeySequence::Save)) {
        if (mainWindow)
            mainWindow->saveFunc();
    } else if (event->matches(QKeySequence::Delete)) {
        // Deleting goes through the right-button menu.
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        CV_TRACE() << "RIGHT";
        // Steps have the sense of a pan by hand: -30 is the pointer dragging the picture 30 to the
        // left, which brings what lies on the right into view. These sequences are Shift with an
        // arrow; plain arrows reach the switch below.
        emit moveScroll(QPointF(-30, 0));
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        CV_TRACE() << "LEFT";
        emit moveScroll(QPointF(30, 0));
    } else if (event->matches(QKeySequence::SelectPreviousLine)) {
        CV_TRACE() << "UP";
        emit moveScroll(QPointF(0, 30));
    } else if (event->matches(QKeySequence::SelectNextLine)) {
        CV_TRACE() << "DOWN";
        emit moveScroll(QPointF(0, -30));
    } else {
        switch (event->key()) {
        case Qt::Key_Escape:
            // True only when there is a host, so the pointer needs no test of its own here.
            if (fullScreen)
                mainWindow->fullScreen();
            clearSelection();
            break;
        case Qt::Key_F11:
            if (mainWindow)
                mainWindow->snapFunc();
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Outside full screen a plain arrow emits nothing and only goes on to the base class
            // below, as every key does.
            if (fullScreen)
                emit scrollingDown();
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (fullScreen)
                emit scrollingUp();
            break;
        default:
            break;
        }
    }
    GraphicsScene::keyPressEvent(event);
}

void MeasurementsScene::keyReleaseEvent(QKeyEvent* event)
{
    CV_TRACE() << event->key();
    GraphicsScene::keyReleaseEvent(event);
}

void MeasurementsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    CV_TRACE();
    // Only the sign counts: turns of 120 and 240 each emit one signal, and 0 emits none.
    if (event->delta() > 0)
        emit scrollingDown();
    else if (event->delta() < 0)
        emit scrollingUp();
    QGraphicsScene::wheelEvent(event);
}

// ---- calibration dialog ----
void MeasurementsScene::showCalibrationDialog()
{
    CV_TRACE();
    CalibrationRun run(this, newItemPen(), measureData->textFont, measureData->textBrush, nextNumber(measureData->mode));
    if (mainWindow)
        run.setWindowIcon(mainWindow->hostWindowIcon());
    calibrationLine = run.line();
    measureData->mode = 0;
    calibrating = true;

    const bool accepted = run.run([this] {
        // Ok deletes the measurements: ask first when they are not saved.
        if (items.isEmpty() || measureData->saveFlag)
            return true;
        return Prompts::instance().warning(nullptr, QStringLiteral("Corvane"),
                   tr("Measurements' datas will be deleted.\nAre you sure you want to continue?"),
                   QMessageBox::Ok | QMessageBox::Cancel)
            == QMessageBox::Ok;
    });

    // The line may have been selected while it was dragged.
    forgetItem(calibrationLine);
    // Done before the answer is looked at, so the line is gone after Ok and Cancel alike and
    // calibrationLine does not outlast it.
    run.deleteLine();
    calibrationLine = nullptr;
    if (accepted) {
        CV_TRACE() << "current calibration: " << run.scale();
        // Scale and unit are in the record before calibrateDone, so the host finds the new values
        // there.
        measureData->calibration = run.scale();
        measureData->unit = run.unit();
        calibrating = false;
        run.deleteDialog();
        if (mainWindow)
            mainWindow->calibrateDone();
        clearMeasure();
        return;
    }
    // Cancel keeps the measurements and whether they were saved.
    run.deleteDialog();
    calibrating = false;
    // The host's calibrateDone may change the flag, so it is kept across the call and put back.
    const bool saved = measureData->saveFlag;
    if (mainWindow)
        mainWindow->calibrateDone();
    measureData->saveFlag = saved;
}

// ---- results table ----
void MeasurementsScene::updateTable()
{
    CV_TRACE();
    QTableWidget* table = mainWindow ? mainWindow->resultsTable() : nullptr;
    if (!table)
        return;
    // The table is filled from the whole list rather than row by row, so callers first bring the
    // list into its final state and then call this once.
    ResultsTable::refill(table, indexValue, items);
}

void MeasurementsScene::writeToTable(int row, double value, QString toolName, QString quantity, QString unit)
{
    CV_TRACE();
    if (QTableWidget* table = mainWindow ? mainWindow->resultsTable() : nullptr)
        ResultsTable::writeRow(table, row, value, toolName, quantity, unit);
}

// ---- info overlay ----
void MeasurementsScene::showInfo()
{
    CV_TRACE();
    if (!mainWindow)
        return;
    QString magnification;
    if (measureData->magIndex != -1) {
        const QList<QAction*> actions = mainWindow->magnificationActions() ? mainWindow->magnificationActions()->actions() : QList<QAction*>();
        // value() gives null for an index outside the list, so a magnification without an action
        // gets an empty name.
        magnification = actions.value(measureData->magIndex) ? actions.value(measureData->magIndex)->text() : QString();
    }
    infoGroup = InfoOverlay::build(this, mainWindow->shownPictureWidth(), measureData->penWidth,
        InfoOverlay::lines(measureData->imageName, mainWindow->resolutionLabelText(), mainWindow->deviceLabelText(),
            measureData->magIndex, magnification));
}

// Leaves infoShown alone; clear() resets it itself after calling this.
void MeasurementsScene::hideInfo()
{
    CV_TRACE();
    SceneItemBase::discard(infoGroup);
    infoGroup = nullptr;
}

// ---- counting ----
void MeasurementsScene::updateCategoryNames()
{
    CV_TRACE();
    QStringList names;
    for (int c = 0; c < 6; ++c)
        names << Common::getSetting(QStringLiteral("Corvane"), QStringLiteral("Category/%1").arg(c));
    for (SceneItemBase* item : qAsConst(items)) {
        // Only the first letter is used, in lower case: "Grain" gives "g". A category outside the
        // six names gets an empty letter.
        if (auto* count = dynamic_cast<CountTool*>(item))
            count->setLetter(names.value(count->category()).left(1).toLower());
    }
}
