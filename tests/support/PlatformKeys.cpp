/*
 * Injects key events below the widget level with synchronous delivery, so they have been handled
 * when press() or release() returns.
 */
#include "tests/support/PlatformKeys.h"

#include <QWidget>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

namespace {

void send(QWidget* window, QEvent::Type type, int key, ulong timestamp, bool autoRepeat)
{
    // Printable keys carry their text, as a line edit expects.
    const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? QString(QChar(key)).toLower() : QString();
    // The event goes to the top-level widget's native window, which exists only once that window
    // has been created.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->window()->windowHandle(), timestamp, type, key, Qt::NoModifier, text, autoRepeat);
}

} // namespace

void PlatformKeys::press(QWidget* window, int key, ulong timestamp, bool autoRepeat)
{
    send(window, QEvent::KeyPress, key, timestamp, autoRepeat);
}

void PlatformKeys::release(QWidget* window, int key, ulong timestamp, bool autoRepeat)
{
    send(window, QEvent::KeyRelease, key, timestamp, autoRepeat);
}

ulong PlatformKeys::hold(QWidget* window, int key, ulong start, int repeats, bool flagged)
{
    press(window, key, start);
    // From start 1000 with 2 repeats, the pairs fall at 1500 and 1540 and the final release at
    // 1580; with no repeats it falls at 1500.
    ulong at = start + 500;   // the repeat delay, then 25 repeats a second
    for (int i = 0; i < repeats; ++i, at += 40) {
        release(window, key, at, flagged);
        press(window, key, at, flagged);
    }
    release(window, key, at);
    return at;
}
