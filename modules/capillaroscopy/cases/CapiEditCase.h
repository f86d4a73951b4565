#pragma once
#include <QStringList>

#include "modules/capillaroscopy/cases/CapiNewCase.h"

class CapiDatabase;

// The new-case dialog filled from a stored case, with the additional fields stored with
// that case (not those switched on now). The database is not owned.
class CapiEditCase : public CapiNewCase
{
    Q_OBJECT
public:
    explicit CapiEditCase(CapiDatabase* database);
    ~CapiEditCase() override;

    void loadCase(int caseId) override;

private:
    // Selects the stored date; false when it is no day 1-31, month 1-12 and year.
    bool showBirthDate(const QString& birthDate);

    CapiDatabase* m_database;
    int m_caseId = -1;
};
