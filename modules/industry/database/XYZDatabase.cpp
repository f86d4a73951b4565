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
    return openFrom(QStringLiteral("XYZMeasurements/databaseDir"),
        {tr("Cannot create database"), tr("Cannot export database"), tr("Cannot detached database"),
            {tr("ID"), tr("Case Name"), tr("Case ID"), tr("Case Company"), tr("Case Operator")}});
}
