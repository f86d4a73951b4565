/*
 * Sends its own group and texts through the industrial dialog's protected constructor; since
 * announce() is replaced, the industrial signal is not emitted for this dialog.
 */
#include "modules/industry/preferences/XYZPreferences.h"

#include "framework/ui/Trace.h"

XYZPreferences::XYZPreferences()
    : IndustryPreferences(PageTexts {QStringLiteral("XYZMeasurements"), tr("XYZ Database Preferences"),
        tr("XYZ Preferences"), tr("Additional Information for a New Case"), tr("Add"), tr("Database Path:"),
        tr("Choose Path")})
{
    CV_TRACE();
}

XYZPreferences::~XYZPreferences()
{
    CV_TRACE();
}

void XYZPreferences::announce(const QList<bool>& changed)
{
    emit applyXYZPreferences(changed);
}
