#pragma once
#include "modules/industry/module/IndustryModuleBase.h"

// The industrial module proper (type 3): the industrial window and report on the shared
// module widget. Owns the window and the report and deletes them before the base goes.
class IndustryModuleIndustry : public IndustryModuleBase
{
    Q_OBJECT

public:
    IndustryModuleIndustry(QWidget* parent, IndustryDatabase* database, QString folder);
    ~IndustryModuleIndustry() override;
};
