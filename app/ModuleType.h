#pragma once

// The numbers ModuleBase::getType answers and the keys of the module registry.
namespace ModuleType {
enum : int {
    Capillaroscopy = 0,   // the capillaroscopy module, or the combined one on its hand map
    BodyMap = 1,          // the combined module on its body map
    Combined = 2,         // the combined module's own type (it reports its tab's)
    Industrial = 3,
    XYZ = 4,
    Plain = 5,            // a plain Module
    None = 7              // what the main window reports in viewer mode
};
}
