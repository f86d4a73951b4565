#pragma once

// Add the industrial (ModuleType::Industrial) and the XYZ (ModuleType::XYZ) module kinds to
// the main window's module registry; the program calls both before its window is built.
void registerIndustryModule();
void registerXYZModule();
