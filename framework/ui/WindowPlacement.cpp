#include "framework/ui/WindowPlacement.h"

#include "framework/ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <functional>

namespace {
// Before the first showing the frame is a guess, and the window manager may place the window
// by its own rule as it maps it: placed again once, as soon as the frame is drawn. The user
// cannot move a window before its frame is there, so waiting for it undoes no move of
// theirs; a busy window manager may take seconds to draw it.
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
        if (known || !placed || ++m_looks == LooksAtMost) {
            m_timer.stop();
            setObjectName(QString());
            deleteLater();
        }
    }

    // Ten seconds of looking; a window still unframed by then is left where it is.
    static constexpr int LooksAtMost = 200;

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
    const QRect placed = ScreenFit::centred(
        window->size(), WindowPlacement::frameMargins(window), WindowPlacement::frameGeometry(over), available);
    WindowPlacement::moveInnerTo(window, placed.topLeft());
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
    // The native window's own: a widget hears of the frame only when the window moves or
    // changes size, and a frame drawn around a window left where it was comes unheard.
    if (frameKnown(window))
        return window->windowHandle()->frameMargins();
    return QMargins(4, 4 + 2 * window->fontMetrics().height(), 4, 4);
}

bool WindowPlacement::frameKnown(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle && !handle->frameMargins().isNull();
}

QRect WindowPlacement::frameGeometry(const QWidget* window)
{
    const QWindow* handle = window->isWindow() ? window->windowHandle() : nullptr;
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

void WindowPlacement::moveInnerTo(QWidget* window, const QPoint& inner)
{
    if (window->testAttribute(Qt::WA_WState_Created)) {
        // Qt moves a made window by the frame it last heard of, perhaps none.
        window->move(inner - (window->geometry().topLeft() - window->pos()));
    } else {
        // Placed by its frame once made.
        const QMargins frame = frameMargins(window);
        window->move(inner - QPoint(frame.left(), frame.top()));
    }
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
