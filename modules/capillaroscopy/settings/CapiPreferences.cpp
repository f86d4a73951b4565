/*
 * Hands the module's page texts to the shared preferences dialog and passes the base's list of
 * changes on as the module's own signal. The module name is the one text not sent through tr(), so
 * it stays the same in every language.
 */
#include "modules/capillaroscopy/settings/CapiPreferences.h"

#include "framework/ui/Trace.h"

CapiPreferences::CapiPreferences()
    : ModuleDatabasePreferences(PageTexts {QStringLiteral("Capillaroscopy"), tr("Capillary Database Preferences"),
        tr("Capillary Preferences"), tr("Additional Information for a New Case"), tr("Add"), tr("Database Path:"),
        tr("Choose Path")})
{
    CV_TRACE();
}

CapiPreferences::~CapiPreferences()
{
    CV_TRACE();
}

void CapiPreferences::announce(const QList<bool>& changed)
{
    emit applyCapiPreferences(changed);
}
