/*
 * Builds the parts of the combined module on request and keeps no pointer to what it returns. The
 * database from createDatabase() is the one the case manager and the module are then given.
 */
#include "modules/dermatoscopy/module/DermoModuleFactory.h"

#include <memory>

#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/cases/DermoGUI.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/module/DermoModuleCombined.h"
#include "modules/dermatoscopy/settings/DermoPreferences.h"

PatientDatabase* DermoModuleFactory::createDatabase()
{
    return new DermoDatabase(nullptr);
}

PatientGUI* DermoModuleFactory::createCaseManager(PatientDatabase* database, const ModuleContext&)
{
    auto* dermo = qobject_cast<DermoDatabase*>(database);
    // qobject_cast gives null for a null database as well as for one of another class, so both end
    // here without a case manager.
    if (!dermo) {
        CV_TRACE() << "not a combined-module database";
        return nullptr;
    }
    return new DermoGUI(nullptr, dermo);
}

ModuleBase* DermoModuleFactory::createModule(PatientDatabase* database, const ModuleContext&)
{
    return new DermoModuleCombined(nullptr, database);
}

Preferences* DermoModuleFactory::createPreferences()
{
    return new DermoPreferences;
}

void registerCombinedModule()
{
    ModuleRegistry::instance().add(ModuleType::Combined, std::make_unique<DermoModuleFactory>());
}
