#pragma once
#include "modules/industry/database/IndustryDatabase.h"

// The XYZ module's case database: the industrial schema in "XYZDatabase.dbb2" in the
// folder of "XYZMeasurements/databaseDir".
class XYZDatabase : public IndustryDatabase
{
    Q_OBJECT

public:
    XYZDatabase();
    ~XYZDatabase() override;

    [[nodiscard, gnu::warn_unused_result]] bool open() override;
};
