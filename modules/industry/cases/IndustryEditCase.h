#pragma once
#include "modules/industry/cases/IndustryNewCase.h"

class IndustryDatabase;

// The industrial edit-case dialog: the new-case dialog filled from a stored case, with the
// additional titles stored with the case (not the current settings). The database is not
// owned.
class IndustryEditCase : public IndustryNewCase
{
    Q_OBJECT

public:
    explicit IndustryEditCase(IndustryDatabase* database);
    ~IndustryEditCase() override;

    void loadCase(int caseId) override;
    int caseId() const { return m_caseId; }

private:
    IndustryDatabase* m_database;
    int m_caseId = -1;
};
