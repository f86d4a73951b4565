#pragma once
#include <QPointer>
#include <QWindow>

class QWidget;

// Puts a modal dialog (or a window of ours that acts as one) that is about to run above the
// window the user is looking at, for as long as the object lives. A window manager stacks a dialog over the window it is transient
// for, and windows that stay on top over all others: a box without a parent, or with a
// parent under another of the program's windows (a dialog that blocks it, a report that
// stays on top), would open underneath, and the program would look hung.
// The owner becomes the dialog's transient parent only, not its Qt parent: the dialog's
// lifetime stays with whoever made it, whatever happens to the owner while it runs. A box
// that stays on top over an owner that does not is transient for no window of ours (the
// window manager then keeps it above all of them) and is centred over its owner instead.
class BoxStacking
{
public:
    explicit BoxStacking(QWidget* dialog);
    ~BoxStacking();

    BoxStacking(const BoxStacking&) = delete;
    BoxStacking& operator=(const BoxStacking&) = delete;

    // The window a dialog run now belongs to: a window-modal dialog's parent window; else the
    // modal dialog that blocks the others, else its parent window when that is shown and
    // stays on top, else the active window, else the dialog's own parent window, else the
    // main window; never the dialog itself.
    static QWidget* ownerOf(const QWidget* dialog);
    // The program's main window as shown: its largest plain window that does not stay on
    // top; none while no such window is shown.
    static QWidget* mainWindowShown(const QWidget* dialog);
    // Whether a shown window of the program other than the dialog stays on top of others.
    static bool stayOnTopShown(const QWidget* dialog);

private:
    QPointer<QWidget> m_dialog;
    QPointer<QWindow> m_transientBefore;
    bool m_transientSet = false;
    bool m_onTopAdded = false;
};
