/*
 * Reuses the industrial database under its own name, set after the base constructor, and settings
 * key.
 */
#include "modules/industry/database/XYZDatabase.h"

#include "framework/ui/Trace.h"

XYZDatabase::XYZDatabase()
{
    name = QStringLiteral("XYZDatabase");
    CV_TRACE();
}

XYZDatabase::~XYZDatabase()
{
    CV_TRACE();
}

bool XYZDatabase::open()
{
    CV_TRACE();
    return openFrom(QStringLiteral("XYZMeasurements/databaseDir"));
}
