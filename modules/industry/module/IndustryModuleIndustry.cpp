/*
 * Completes the shared module widget by filling the base's report and window pointers, and takes
 * both objects down again while the base part still exists.
 */
#include "modules/industry/module/IndustryModuleIndustry.h"

#include "app/ModuleType.h"
#include "framework/ui/Trace.h"
#include "modules/industry/report/IndustryCreateReport.h"
#include "modules/industry/window/IndustryModuleGUI.h"

IndustryModuleIndustry::IndustryModuleIndustry(QWidget* parent, IndustryDatabase* database, QString folder)
    : IndustryModuleBase(parent, database, folder)
{
    CV_TRACE();
    report = new IndustryCreateReport;
    connectWindow(new IndustryModuleGUI(parent, folder));
    type = ModuleType::Industrial;
}

IndustryModuleIndustry::~IndustryModuleIndustry()
{
    CV_TRACE();
    // The pointers are base members and outlive this body, so they are cleared rather than left
    // dangling.
    delete report;
    report = nullptr;
    delete moduleWindow;
    moduleWindow = nullptr;
}
