#pragma once
#include <QtGlobal>

class QWidget;

// Keys as the window system hands them to Qt: through the shortcut map first, with the
// window system's timestamps and auto-repeat flags. The window must be shown and active.
class PlatformKeys
{
public:
    static void press(QWidget* window, int key, ulong timestamp, bool autoRepeat = false);
    static void release(QWidget* window, int key, ulong timestamp, bool autoRepeat = false);
    // A key held down as X11 repeats it: a press at `start`, `repeats` release/press pairs that
    // share a timestamp (flagged as auto-repeats or, as Qt reports them under load, not), and
    // the final release. Answers the timestamp of that release.
    static ulong hold(QWidget* window, int key, ulong start, int repeats, bool flagged);
};
