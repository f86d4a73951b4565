#pragma once
#include "modules/dermatoscopy/cases/DermoNewCase.h"

class DermoDatabase;

// The combined module's edit-case dialog: the new-case dialog filled from a stored case,
// with the additional titles stored with the case. A stored date of birth that the boxes
// cannot show stays as it is unless the user chooses all three parts. The database is not
// owned.
class DermoEditCase : public DermoNewCase
{
    Q_OBJECT

public:
    explicit DermoEditCase(DermoDatabase* database, QDate today = QDate::currentDate());
    ~DermoEditCase() override;

    // Fills the form from the stored case.
    void caseId(int id);
    void loadCase(int id) override { caseId(id); }

public slots:
    QStringList getModuleFields() override;

private:
    // Selects the stored date's parts; false, and nothing selected, when it is no date.
    bool showBirthDate(const QString& birthDate);

    DermoDatabase* m_database;
    QString m_storedBirthDate;
    QStringList m_years;
};
