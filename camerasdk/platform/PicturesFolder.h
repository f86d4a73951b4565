#pragma once
#include <string>

namespace camdriver {

// The user's pictures folder, looked up as the desktop does: XDG_PICTURES_DIR from
// user-dirs.dirs in $XDG_CONFIG_HOME (else $HOME/.config), with a leading "$HOME" expanded
// and quotes and a trailing "/" removed; else $HOME/Pictures. Never created here.
// Returns false (the folder cannot be named) when HOME is not set.
bool picturesFolder(std::string& folder);

// The value of XDG_PICTURES_DIR in the text of a user-dirs.dirs file, expanded with home;
// empty when the file does not set it.
std::string picturesDirFromUserDirs(const std::string& text, const std::string& home);

} // namespace camdriver
