/*
 * Sends each pause through one process-wide replaceable function, or blocks the calling thread
 * when that function is empty.
 */
#include "capture/thread/CaptureWait.h"

#include <QThread>

namespace {
std::function<void(int)>& hook()
{
    static std::function<void(int)> installed;
    return installed;
}
}

void CaptureWait::sleepMs(int ms)
{
    if (hook())
        hook()(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

void CaptureWait::setHook(std::function<void(int)> h)
{
    hook() = std::move(h);
}
