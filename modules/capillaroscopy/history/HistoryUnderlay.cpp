/*
 * Decides what lies under a screen point by narrowing down: first the other windows above the
 * view's, then the view window's frame, then the child widget at the point, and last the scene
 * items. The first test that settles the matter returns, so each later one can rely on the earlier
 * ones having failed. Nothing is stored between calls; the answer holds for the windows as they
 * stand at that moment.
 */
#include "modules/capillaroscopy/history/HistoryUnderlay.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitterHandle>
#include <QTabBar>
#include <QWidget>

HistoryUnderlay::Beneath HistoryUnderlay::at(
    const QPoint& global, const QGraphicsView* source, const QWidget* popup, const MarkTest& isMark)
{
    if (!source)
        return Beneath::Clear;
    const QWidget* window = source->window();
    if (!window->isVisible())
        return Beneath::Clear;
    // Asked before the view window's own frame, since a dialog or menu can reach beyond that frame
    // and still takes the click there.
    if (coveredByOtherWindow(global, window, popup))
        return Beneath::Control;
    if (!window->frameGeometry().contains(global))
        return Beneath::Clear;
    // The frame's title bar and its buttons.
    if (!window->geometry().contains(global))
        return Beneath::Control;
    // childAt gives the innermost visible child and null where only the window itself lies, which
    // counts as clear.
    const QWidget* hit = window->childAt(window->mapFromGlobal(global));
    if (!hit || hit == source)
        return Beneath::Clear;
    if (hit == source->viewport())
        return markAt(global, source, isMark) ? Beneath::Mark : Beneath::Clear;
    return isControl(hit, window) ? Beneath::Control : Beneath::Clear;
}

bool HistoryUnderlay::coveredByOtherWindow(const QPoint& global, const QWidget* window, const QWidget* popup)
{
    // Qt knows no stacking order of windows; these lie above the view's window: the one the
    // user works in, those kept on top, menus, and the view window's own dialogs.
    const QWidget* active = QApplication::activeWindow();
    // True for an ancestor of the view's window. Such a window lies beneath it and must not count
    // as covering, even while it is the active one.
    const auto holds = [window](const QWidget* other) {
        for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
            if (w == other)
                return true;
        return false;
    };
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == popup || other == window || !other->isVisible() || holds(other))
            continue;
        const Qt::WindowType type = other->windowType();
        if (type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        const bool above = other == active || type == Qt::Popup || (other->windowFlags() & Qt::WindowStaysOnTopHint)
            || (other->parentWidget() && other->parentWidget()->window() == window);
        if (above && other->frameGeometry().contains(global))
            return true;
    }
    return false;
}

bool HistoryUnderlay::markAt(const QPoint& global, const QGraphicsView* source, const MarkTest& isMark)
{
    const QPoint onViewport = source->viewport()->mapFromGlobal(global);
    // An empty MarkTest is skipped; calling it would throw.
    if (isMark && isMark(source->mapToScene(onViewport)))
        return true;
    // Everything drawn over the picture is a mark; the picture itself is the only pixmap.
    const QList<QGraphicsItem*> under = source->items(onViewport);
    for (const QGraphicsItem* item : under) {
        if (item->isVisible() && !qgraphicsitem_cast<const QGraphicsPixmapItem*>(item))
            return true;
    }
    return false;
}

bool HistoryUnderlay::isControl(const QWidget* hit, const QWidget* window)
{
    // The child the climb came from, null on the first step. With it a scroll area can tell a hit
    // on its content from one on another child.
    const QWidget* inside = nullptr;
    for (const QWidget* w = hit; w && w != window; inside = w, w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w)
            || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
            || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w)
            || qobject_cast<const QSplitterHandle*>(w))
            return true;
        // Lists, views and text boxes take clicks on their content; a scroll area that only
        // holds other widgets does not.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            // A hit on a list's viewport arrives here with inside equal to the viewport and is a
            // control; a label in a plain QScrollArea passes on to the parents.
            if (!qobject_cast<const QScrollArea*>(w) && (!inside || inside == area->viewport()))
                return true;
            continue;
        }
        // StrongFocus and WheelFocus contain the ClickFocus bit, so they match too; TabFocus alone
        // does not.
        if (w->focusPolicy() & Qt::ClickFocus)
            return true;
    }
    return false;
}
