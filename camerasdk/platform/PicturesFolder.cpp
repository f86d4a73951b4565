/*
 * Finds the pictures folder by reading the desktop's user-dirs.dirs text and falls back to a fixed
 * name under HOME. picturesFolder does the environment and file access, and
 * picturesDirFromUserDirs only works on strings.
 */
#include "camerasdk/platform/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace camdriver {

std::string picturesDirFromUserDirs(const std::string& text, const std::string& home)
{
    // Same reading as the desktop's own lookup: lines "XDG_PICTURES_DIR=value", the last wins.
    std::istringstream in(text);
    std::string line;
    std::string value;
    static const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The key must start the line, so commented or indented settings are passed over.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        value = line.substr(key.size());
        if (value.size() > 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
    }
    if (value.empty())
        return value;
    // Quotes are already gone here, so the prefix test works: "$HOME/Images/" with home /home/u
    // becomes /home/u/Images/, then loses its slash below.
    if (value.compare(0, 5, "$HOME") == 0)
        value = home + value.substr(5);
    // The size test keeps a bare "/" intact.
    if (value.size() > 1 && value.back() == '/')
        value.pop_back();
    return value;
}

bool picturesFolder(std::string& folder)
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return false;
    std::string config;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        config = x;
    else
        config = std::string(home) + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        const std::string dir = picturesDirFromUserDirs(text.str(), home);
        // A file that does not set the key falls through to the default.
        if (!dir.empty()) {
            folder = dir;
            return true;
        }
    }
    folder = std::string(home) + "/Pictures";
    return true;
}

} // namespace camdriver
