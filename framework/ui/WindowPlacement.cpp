#include "framework/ui/WindowPlacement.h"

#include "framework/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QMargins WindowPlacement::frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frameKnown(window))
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom());
    return QMargins(4, 4 + 2 * window->fontMetrics().height(), 4, 4);
}

bool WindowPlacement::frameKnown(const QWidget* window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

void WindowPlacement::centreOver(QWidget* window, const QWidget* over)
{
    const QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QRect placed = ScreenFit::centred(window->size(), frame, over->frameGeometry(), screen->availableGeometry());
    // A window's position is that of its frame.
    window->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}
