/*
 * Gives the module registry one factory per module kind, from which a kind's database, case
 * manager, module widget and preferences dialog are made. The database comes first, because the
 * case manager and the module both take it as an argument. Both kinds use the same case manager
 * class and differ in the other three. Each registration hands its factory over to the registry.
 */
#include "modules/industry/module/IndustryRegistration.h"

#include "app/ModuleRegistry.h"
#include "modules/industry/cases/IndustryGUI.h"
#include "modules/industry/database/XYZDatabase.h"
#include "modules/industry/module/IndustryModuleIndustry.h"
#include "modules/industry/module/XYZModuleBase.h"
#include "modules/industry/preferences/XYZPreferences.h"

namespace {
// The databases these factories make are the only ones they are handed back.
class IndustryFactory : public ModuleFactory
{
public:
    PatientDatabase* createDatabase() override { return new IndustryDatabase; }
    PatientGUI* createCaseManager(PatientDatabase* database, const ModuleContext& context) override
    {
        // The cast is unchecked: it holds only for a database that this factory's createDatabase()
        // made.
        return new IndustryGUI(context.window, static_cast<IndustryDatabase*>(database), context.group);
    }
    ModuleBase* createModule(PatientDatabase* database, const ModuleContext& context) override
    {
        // The module is made without a parent widget, so no Qt parent deletes it at this point.
        return new IndustryModuleIndustry(nullptr, static_cast<IndustryDatabase*>(database), context.tempFolder);
    }
    Preferences* createPreferences() override { return new IndustryPreferences; }
};

class XYZFactory : public ModuleFactory
{
public:
    PatientDatabase* createDatabase() override { return new XYZDatabase; }
    PatientGUI* createCaseManager(PatientDatabase* database, const ModuleContext& context) override
    {
        return new IndustryGUI(context.window, static_cast<XYZDatabase*>(database), context.group);
    }
    ModuleBase* createModule(PatientDatabase* database, const ModuleContext& context) override
    {
        // The scene goes in as the address of a scene pointer, so the window is not tied to one
        // scene object.
        return new XYZModuleBase(nullptr, static_cast<XYZDatabase*>(database), context.tempFolder,
            context.currentScene, context.record);
    }
    Preferences* createPreferences() override { return new XYZPreferences; }
};
}

void registerIndustryModule()
{
    ModuleRegistry::instance().add(ModuleType::Industrial, std::make_unique<IndustryFactory>());
}

void registerXYZModule()
{
    ModuleRegistry::instance().add(ModuleType::XYZ, std::make_unique<XYZFactory>());
}
