#pragma once
#include "modules/industry/report/IndustryCreateReportBase.h"

// The industrial module's report page: twelve picture cells in three rows of four.
class IndustryCreateReport : public IndustryCreateReportBase
{
    Q_OBJECT

public:
    IndustryCreateReport();
    ~IndustryCreateReport() override;
};
