#pragma once
#include <functional>
#include <string>

namespace camdriver {

// Stand-in for the file save dialog of a snapshot whose folder cannot be named.
struct SaveDialogRequest {
    std::string title;            // "Open fail!"
    std::string defaultName;      // "DirectShow"
    std::string defaultExtension; // "jpg"
    std::string filter;           // "JPEG Files (*.jpg)"
    std::string pattern;          // "*.jpg"
};

// Returns the chosen path, or an empty string for Cancel.
using SaveDialogHook = std::function<std::string(const SaveDialogRequest&)>;

// The default answers Cancel. An empty hook restores it.
void setSaveDialogHook(SaveDialogHook hook);
std::string askSavePath(const SaveDialogRequest& request);

} // namespace camdriver
