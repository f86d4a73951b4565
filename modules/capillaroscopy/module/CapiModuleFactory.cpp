/*
 * Builds the capillaroscopy objects without a parent and hands them to the caller; registering
 * puts one factory into the application's registry under the module's type. The database made
 * first is passed back in for the case manager and the module.
 */
#include "modules/capillaroscopy/module/CapiModuleFactory.h"

#include <memory>

#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/cases/CapiGUI.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "modules/capillaroscopy/settings/CapiPreferences.h"

PatientDatabase* CapiModuleFactory::createDatabase()
{
    return new CapiDatabase(nullptr);
}

PatientGUI* CapiModuleFactory::createCaseManager(PatientDatabase* database, const ModuleContext&)
{
    // The case manager needs the derived database type, so another or a null database gives a null
    // result that the caller must expect. createModule passes its database on unchecked.
    auto* capi = qobject_cast<CapiDatabase*>(database);
    if (!capi) {
        CV_TRACE() << "not a capillaroscopy database";
        return nullptr;
    }
    return new CapiGUI(nullptr, capi);
}

ModuleBase* CapiModuleFactory::createModule(PatientDatabase* database, const ModuleContext& context)
{
    // Without a private folder the module still opens; it then writes no files.
    if (context.tempFolder.isEmpty())
        CV_TRACE() << "no module folder";
    return new CapillaryModuleCapi(nullptr, database, context.tempFolder);
}

Preferences* CapiModuleFactory::createPreferences()
{
    return new CapiPreferences;
}

void registerCapillaroscopyModule()
{
    ModuleRegistry::instance().add(ModuleType::Capillaroscopy, std::make_unique<CapiModuleFactory>());
}
