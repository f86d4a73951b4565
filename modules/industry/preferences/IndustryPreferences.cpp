/*
 * Feeds the general database preferences dialog with the industrial settings group and texts, and
 * passes its change notice on as a signal.
 */
#include "modules/industry/preferences/IndustryPreferences.h"

#include "framework/ui/Trace.h"

IndustryPreferences::IndustryPreferences()
    : IndustryPreferences(PageTexts {QStringLiteral("Industry"), tr("Industry Database Preferences"),
        tr("Industry Preferences"), tr("Additional Information for a New Case"), tr("Add"), tr("Database Path:"),
        tr("Choose Path")})
{
}

// The base constructor runs first, so its widgets can be copied into the const members here,
// whichever texts a subclass passes.
IndustryPreferences::IndustryPreferences(const PageTexts& texts)
    : ModuleDatabasePreferences(texts)
    , pathEdit(pathField)
    , chooseButton(choosePathButton)
    , fieldEdits(titleFields)
{
    CV_TRACE() << texts.group;
}

IndustryPreferences::~IndustryPreferences()
{
    CV_TRACE();
}

void IndustryPreferences::announce(const QList<bool>& changed)
{
    emit applyIndustryPreferences(changed);
}
