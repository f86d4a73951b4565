/*
 * Keeps one process-wide callback behind a mutex and calls a shared copy outside the lock, so a
 * hook may replace itself while running; without a hook the answer is empty.
 */
#include "camerasdk/platform/SaveDialogHook.h"

#include <memory>
#include <mutex>

namespace camdriver {

namespace {
std::mutex g_mutex;
std::shared_ptr<const SaveDialogHook> g_hook;
}

void setSaveDialogHook(SaveDialogHook hook)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_hook = hook ? std::make_shared<const SaveDialogHook>(std::move(hook)) : nullptr;
}

std::string askSavePath(const SaveDialogRequest& request)
{
    std::shared_ptr<const SaveDialogHook> hook;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        hook = g_hook;
    }
    return hook && *hook ? (*hook)(request) : std::string();
}

} // namespace camdriver
