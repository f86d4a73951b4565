#include "framework/ui/BoxStacking.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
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

BoxStacking::BoxStacking(QDialog* dialog)
    : m_dialog(dialog)
{
    if (!dialog || !dialog->isWindow())
        return;
    // Flags first: changing them may make the native window anew.
    if (!dialog->isVisible() && !dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && stayOnTopShown(dialog)) {
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        m_onTopAdded = true;
    }
    QWidget* owner = ownerOf(dialog);
    if (!owner || !owner->windowHandle())
        return;
    dialog->winId();   // makes the native window, so that it has a handle to point at the owner
    QWindow* handle = dialog->windowHandle();
    if (!handle || handle->transientParent() == owner->windowHandle())
        return;
    m_transientBefore = handle->transientParent();
    handle->setTransientParent(owner->windowHandle());
    m_transientSet = true;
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
    for (QWidget* candidate : { QApplication::activeModalWidget(), QApplication::activeWindow() }) {
        if (isShownWindow(candidate) && !belongsTo(candidate, dialog))
            return candidate;
    }
    return parent;
}

bool BoxStacking::stayOnTopShown(const QWidget* dialog)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [dialog](const QWidget* window) {
        return isShownWindow(window) && !belongsTo(window, dialog)
            && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}
