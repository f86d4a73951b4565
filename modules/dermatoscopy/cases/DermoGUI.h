#pragma once
#include "framework/cases/PatientGUI.h"

#include <QDate>

class DermoDatabase;
class DermoEditCase;
class DermoNewCase;

// The combined module's case manager: the cases of the body-map database with their five
// columns, and the additional fields in use as further search entries. The constructor
// opens the database (not owned); the two case dialogs are the base's.
class DermoGUI : public PatientGUI
{
    Q_OBJECT

public:
    // today: the clock's date for the dialogs' year boxes.
    DermoGUI(QWidget* parent, DermoDatabase* database, QDate today = QDate::currentDate());
    ~DermoGUI() override;

    DermoNewCase* newCaseDialog() const { return m_newCase; }
    DermoEditCase* editCaseDialog() const { return m_editCase; }

protected:
    // Signed examinations go with their case only when asked for once more.
    bool confirmDeletion(int caseId) override;

private:
    bool holdsSignedExamination(int caseId);

    DermoDatabase* m_database;
    DermoNewCase* m_newCase;
    DermoEditCase* m_editCase;
};
