#pragma once
#include "app/ModuleFactory.h"

// Creates the combined module's database, case manager, module and preferences for the
// main window.
class DermoModuleFactory : public ModuleFactory
{
public:
    PatientDatabase* createDatabase() override;
    PatientGUI* createCaseManager(PatientDatabase* database, const ModuleContext& context) override;
    // The module makes its two tabs' private folders itself.
    ModuleBase* createModule(PatientDatabase* database, const ModuleContext& context) override;
    Preferences* createPreferences() override;
};

// Registers the combined module with the main window's module registry.
void registerCombinedModule();
