#pragma once

// Registers the compiled-in images of the preferences, copy and report windows
// (":/Corvane/images/..."). A static library's resources need this before first use.
void initPrefsImages();
