#pragma once
#include <QtGlobal>

class QKeyEvent;

// One action per physical press of a key, however the window system reports a held key.
// X11 repeats a held key as release/press pairs that carry one timestamp; Qt flags a pair as
// an auto-repeat only when it had already read the press while it handled the release, so
// on a loaded machine a pair may come unflagged and its release looks like the key's end.
// A press counts as a new physical press unless it is flagged or carries the timestamp of
// the release just before it (a timestamp of 0 is unknown). The first unflagged release after
// a physical press triggers; the later ones of the same hold do not. A release whose press
// went elsewhere (to a control that used it, or another window) triggers nothing.
class HeldKey
{
public:
    explicit HeldKey(int key);

    // Every press of any key that reaches the owner, shortcut overrides included.
    void press(const QKeyEvent& event);
    // True when this release of the key ends a physical press that has not triggered yet.
    bool release(const QKeyEvent& event);

private:
    int key;
    bool armed = false;
    bool releaseSeen = false;
    ulong lastRelease = 0;
};
