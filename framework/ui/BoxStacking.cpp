#include "framework/ui/BoxStacking.h"

#include "framework/ui/WindowPlacement.h"

#include <algorithm>

#include <QApplication>
#include <QWidget>

namespace {
// A shown window a box can be stacked above; menus, tool tips and the splash go away by
// themselves.
bool isShownWindow(const QWidget* widget)
{
    if (!widget || !widget->isWindow() || !widget->isVisible() || widget->isMinimized())
        return false;
    switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

bool staysOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The dialog itself or one of its own windows, at any depth.
bool belongsTo(const QWidget* widget, const QWidget* dialog)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == dialog)
            return true;
    }
    return false;
}
}

BoxStacking::BoxStacking(QWidget* dialog)
    : m_dialog(dialog)
{
    if (!dialog || !dialog->isWindow())
        return;
    // Flags first: changing them may make the native window anew.
    if (!dialog->isVisible() && !staysOnTop(dialog) && stayOnTopShown(dialog)) {
        // The change forgets which widget holds the focus: the box's default button would lose
        // it to the first button of its row (Discard before Close), and Return would click that.
        const QPointer<QWidget> focus = dialog->focusWidget();
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        if (focus)
            focus->setFocus();
        m_onTopAdded = true;
    }
    QWidget* owner = ownerOf(dialog);
    if (!owner || !owner->windowHandle())
        return;
    dialog->winId();   // makes the native window, so that it has a handle to point at the owner
    QWindow* handle = dialog->windowHandle();
    if (!handle)
        return;
    // The window manager keeps a dialog above the window it is transient for only among the
    // windows of that window's layer: a box that stays on top, transient for a window that
    // does not, would lie under every other window that stays on top (a report, a progress
    // bar). Such a box belongs to the program as a whole, which puts it above all its windows.
    // A window-modal dialog blocks the window it is transient for: it keeps its owner.
    const bool windowModal = dialog->windowModality() == Qt::WindowModal;
    const bool keepsOwner = windowModal || staysOnTop(dialog) == staysOnTop(owner);
    QWindow* transient = keepsOwner ? owner->windowHandle() : nullptr;
    if (handle->transientParent() != transient) {
        m_transientBefore = handle->transientParent();
        handle->setTransientParent(transient);
        m_transientSet = true;
    }
    // Qt centres a dialog over its parent's window, which may be hidden or minimised; the
    // window manager, over the program's windows when the box belongs to all of them, and a
    // plain window by its own rule (in the screen's corner): such boxes are placed here.
    const QWidget* parentWindow = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const bool placedForUs = keepsOwner && owner == parentWindow && dialog->windowType() == Qt::Dialog;
    if (!dialog->isVisible() && !placedForUs) {
        // Centred by the size it will show with, as Qt gives it at the first showing.
        if (!dialog->testAttribute(Qt::WA_Resized)) {
            dialog->ensurePolished();
            dialog->adjustSize();
            dialog->setAttribute(Qt::WA_Resized, false);
        }
        WindowPlacement::centreOver(dialog, owner);
    }
}

BoxStacking::~BoxStacking()
{
    if (!m_dialog)
        return;
    if (m_onTopAdded)
        m_dialog->setWindowFlags(m_dialog->windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (m_transientSet && m_dialog->windowHandle())
        m_dialog->windowHandle()->setTransientParent(m_transientBefore);
}

QWidget* BoxStacking::ownerOf(const QWidget* dialog)
{
    QWidget* parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (parent && belongsTo(parent, dialog))
        parent = nullptr;
    // A window-modal dialog blocks the window it is transient for: that must be its parent's,
    // even when a click on it has not yet made that window the active one.
    if (parent && dialog->windowModality() == Qt::WindowModal)
        return parent;
    QWidget* modal = QApplication::activeModalWidget();
    if (isShownWindow(modal) && !belongsTo(modal, dialog))
        return modal;
    // A shown parent that stays on top is what the user looks at, above the active window
    // (a report coming back as its box opens is not active yet).
    if (isShownWindow(parent) && staysOnTop(parent))
        return parent;
    QWidget* active = QApplication::activeWindow();
    if (isShownWindow(active) && !belongsTo(active, dialog))
        return active;
    return parent ? parent : mainWindowShown(dialog);
}

QWidget* BoxStacking::mainWindowShown(const QWidget* dialog)
{
    // Between two boxes no window is active for a moment; a box without a parent then
    // belongs to the program's main window, its largest plain window.
    QWidget* largest = nullptr;
    qint64 largestArea = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!isShownWindow(window) || belongsTo(window, dialog) || window->windowType() != Qt::Window
            || staysOnTop(window))
            continue;
        const qint64 area = qint64(window->width()) * window->height();
        if (area > largestArea) {
            largest = window;
            largestArea = area;
        }
    }
    return largest;
}

bool BoxStacking::stayOnTopShown(const QWidget* dialog)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [dialog](const QWidget* window) {
        return isShownWindow(window) && !belongsTo(window, dialog) && staysOnTop(window);
    });
}
