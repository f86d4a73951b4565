/*
 * Turns key events into single triggers: a press arms, the first unflagged release fires and
 * disarms.
 */
#include "framework/ui/HeldKey.h"

#include <QKeyEvent>

HeldKey::HeldKey(int key)
    : key(key)
{
}

void HeldKey::press(const QKeyEvent& event)
{
    if (event.key() != key || event.isAutoRepeat())
        return;
    const bool pairedWithRelease = releaseSeen && event.timestamp() != 0 && event.timestamp() == lastRelease;
    if (!pairedWithRelease)
        armed = true;
}

bool HeldKey::release(const QKeyEvent& event)
{
    if (event.key() != key)
        return false;
    // Noted before the early return, so press can compare against flagged and unarmed releases
    // too.
    releaseSeen = true;
    lastRelease = event.timestamp();
    if (event.isAutoRepeat() || !armed)
        return false;
    armed = false;
    return true;
}
