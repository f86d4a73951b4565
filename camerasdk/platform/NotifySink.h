#pragma once

namespace camdriver {

// Stand-in for window messages: the library calls this with the message window given to
// CameraInit and the message number. Nothing is installed by default.
using NotifyCallback = void (*)(void* messageWindow, unsigned message);

void setNotifyCallback(NotifyCallback callback);
NotifyCallback notifyCallback();
// A message window is valid when it is non-null and a callback is installed.
bool isValidMessageWindow(void* messageWindow);

} // namespace camdriver
