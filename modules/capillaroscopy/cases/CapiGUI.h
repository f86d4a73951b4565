#pragma once
#include "framework/cases/PatientGUI.h"

class CapiDatabase;
class CapiEditCase;
class CapiNewCase;

// The capillaroscopy "Case Manager": opens the database, lists and searches its cases
// (also by the additional fields switched on), and creates, edits and deletes them. The
// database is not owned; the two dialogs are the base's.
class CapiGUI : public PatientGUI
{
    Q_OBJECT
public:
    CapiGUI(QWidget* parent, CapiDatabase* database);
    ~CapiGUI() override;

    CapiNewCase* newCaseDialog() const { return m_newCase; }
    CapiEditCase* editCaseDialog() const { return m_editCase; }

private:
    CapiNewCase* m_newCase;
    CapiEditCase* m_editCase;
};
