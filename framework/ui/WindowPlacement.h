#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window of its own (no parent) opens and stays, frame and title bar included: the
// window manager would put it in the screen's corner, over the main window's menu bar, and
// the frame it draws is known only once the window is shown.
class WindowPlacement
{
public:
    // The frame's margins around the window's inner area: those the window manager drew once
    // the window is shown, a guess (a title bar and thin borders) before.
    static QMargins frameMargins(const QWidget* window);
    // The window is shown and the window manager has drawn its frame.
    static bool frameKnown(const QWidget* window);
    // The window's frame as the window manager drew it (the window's own area while none is).
    static QRect frameGeometry(const QWidget* window);
    // Moves the window so that its inner area starts at `inner` (screen coordinates).
    static void moveInnerTo(QWidget* window, const QPoint& inner);
    // Moves the window so that its frame is centred over `over`'s frame and lies whole on the
    // free area of `over`'s screen; shown with a guessed frame, centred again once the frame
    // is drawn.
    static void centreOver(QWidget* window, QWidget* over);
    // Gives the window the inner area `area` (screen coordinates), made smaller and moved
    // as far as its frame needs to lie whole on the free area of the screen; shown with a
    // guessed frame, fitted again once the frame is drawn. An area of no height gives the
    // window its least height.
    static void placeWithin(QWidget* window, const QRect& area);
};
