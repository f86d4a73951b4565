#pragma once
#include "app/ModuleFactory.h"

// Creates the capillaroscopy module's database, case manager, module and preferences
// for the main window.
class CapiModuleFactory : public ModuleFactory
{
public:
    PatientDatabase* createDatabase() override;
    PatientGUI* createCaseManager(PatientDatabase* database, const ModuleContext& context) override;
    ModuleBase* createModule(PatientDatabase* database, const ModuleContext& context) override;
    Preferences* createPreferences() override;
};

// Registers the capillaroscopy module with the main window's module registry.
void registerCapillaroscopyModule();
