#include "framework/ui/WindowPlacement.h"

#include "framework/ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {
// Before the first showing the frame is a guess, and the window manager may place the window
// by its own rule as it maps it: placed again once the frame is drawn, within a second of
// the showing, so a move of the user's own later on is never undone.
class PlaceAgain : public QObject
{
public:
    // `place` puts the window where it belongs; false when what it is placed by is gone.
    PlaceAgain(QWidget* window, std::function<bool()> place)
        : QObject(window)
        , m_window(window)
        , m_place(std::move(place))
    {
        setObjectName(QStringLiteral("placeAgain"));
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &PlaceAgain::look);
        window->installEventFilter(this);
        if (window->isVisible())
            m_timer.start();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            m_timer.start();
        } else if (event->type() == QEvent::Hide) {
            // Gone for a placement that comes before the deletion does.
            setObjectName(QString());
            deleteLater();
        }
        return false;
    }

    // Once per window: a later placement takes the place of an earlier one still waiting.
    static void arrange(QWidget* window, std::function<bool()> place)
    {
        if (auto* waiting = window->findChild<PlaceAgain*>(QStringLiteral("placeAgain"), Qt::FindDirectChildrenOnly))
            waiting->m_place = std::move(place);
        else
            new PlaceAgain(window, std::move(place));
    }

private:
    void look()
    {
        const bool known = WindowPlacement::frameKnown(m_window);
        const bool placed = !known || m_place();
        if (known || !placed || ++m_looks == 20) {
            m_timer.stop();
            setObjectName(QString());
            deleteLater();
        }
    }

    QWidget* m_window;
    std::function<bool()> m_place;
    QTimer m_timer;
    int m_looks = 0;
};

QRect freeArea(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void centreNow(QWidget* window, const QWidget* over)
{
    const QRect available = freeArea(over);
    if (available.isEmpty())
        return;
    const QMargins frame = WindowPlacement::frameMargins(window);
    const QRect placed = ScreenFit::centred(window->size(), frame, over->frameGeometry(), available);
    // A window's position is that of its frame.
    window->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

void fitNow(QWidget* window, const QRect& area)
{
    const QRect available = freeArea(window);
    window->setGeometry(available.isEmpty()
            ? area
            : ScreenFit::clamp(area, WindowPlacement::frameMargins(window), available, window->minimumSize()));
}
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
    centreNow(window, over);
    const QPointer<QWidget> owner(over);
    PlaceAgain::arrange(window, [window, owner] {
        if (owner)
            centreNow(window, owner);
        return !owner.isNull();
    });
}

void WindowPlacement::placeWithin(QWidget* window, const QRect& area)
{
    fitNow(window, area);
    // The least size the window took (its layout may lower it meanwhile) stays: placed
    // again, the window grows back to the area where the guessed frame made it smaller.
    PlaceAgain::arrange(window, [window, area] {
        fitNow(window, QRect(area.topLeft(), area.size().expandedTo(window->size())));
        return true;
    });
}
