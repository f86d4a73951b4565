#pragma once
#include "modules/industry/report/IndustryCreateReportBase.h"

// The XYZ module's report page: six wider picture cells in three rows of two, centred.
class XYZCreateReport : public IndustryCreateReportBase
{
    Q_OBJECT

public:
    XYZCreateReport();
    ~XYZCreateReport() override;
};
