#include "framework/ui/WindowPlacement.h"

#include "framework/ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
// Before the first showing the frame is a guess, and the window manager may place the window
// by its own rule as it maps it: centred again once the frame is drawn, within a second of
// the showing, so a move of the user's own later on is never undone.
class CentreAgain : public QObject
{
public:
    CentreAgain(QWidget* window, QWidget* over)
        : QObject(window)
        , m_window(window)
        , m_over(over)
    {
        setObjectName(QStringLiteral("centreAgain"));
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &CentreAgain::look);
        window->installEventFilter(this);
        if (window->isVisible())
            m_timer.start();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_timer.start();
        else if (event->type() == QEvent::Hide)
            deleteLater();
        return false;
    }

private:
    void look()
    {
        const bool known = WindowPlacement::frameKnown(m_window);
        if (known && m_over)
            WindowPlacement::centreOver(m_window, m_over);
        if (known || !m_over || ++m_looks == 20) {
            m_timer.stop();
            deleteLater();
        }
    }

    QWidget* m_window;
    QPointer<QWidget> m_over;
    QTimer m_timer;
    int m_looks = 0;
};
}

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

void WindowPlacement::centreOver(QWidget* window, QWidget* over)
{
    const QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QRect placed = ScreenFit::centred(window->size(), frame, over->frameGeometry(), screen->availableGeometry());
    // A window's position is that of its frame.
    window->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
    if (!window->findChild<QObject*>(QStringLiteral("centreAgain"), Qt::FindDirectChildrenOnly))
        new CentreAgain(window, over);
}
