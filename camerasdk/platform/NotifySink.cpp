/*
 * Keeps the process-wide notification callback in an atomic; until one is installed, no message
 * window counts as valid.
 */
#include "camerasdk/platform/NotifySink.h"

#include <atomic>

namespace camdriver {

namespace {
std::atomic<NotifyCallback> g_notify{nullptr};
}

void setNotifyCallback(NotifyCallback callback)
{
    g_notify = callback;
}

NotifyCallback notifyCallback()
{
    return g_notify.load();
}

bool isValidMessageWindow(void* messageWindow)
{
    return messageWindow && g_notify.load();
}

} // namespace camdriver
