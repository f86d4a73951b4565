#pragma once
#include "app/ModuleFactory.h"
#include "app/ModuleType.h"
#include "app/XYZModuleInterface.h"

#include <map>
#include <memory>

// Where the module libraries register their kinds, so the main window opens modules it
// does not name. Each module library offers one registration function (for example
// registerCapillaroscopyModule()) that the program's main() calls before the window is
// built. Keys are ModuleType values: Capillaroscopy, Combined, Industrial, XYZ.
class ModuleRegistry
{
public:
    static ModuleRegistry& instance();

    // Replaces an earlier factory of the same key.
    void add(int moduleType, std::unique_ptr<ModuleFactory> factory);
    // Null when none is registered.
    ModuleFactory* factory(int moduleType) const;
    void remove(int moduleType);

private:
    std::map<int, std::unique_ptr<ModuleFactory>> m_factories;
};
