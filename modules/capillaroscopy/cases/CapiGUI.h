#pragma once
#include <QStringList>

#include "framework/cases/PatientGUI.h"

class CapiDatabase;
class CapiEditCase;
class CapiNewCase;

// The capillaroscopy "Case Manager": opens the database, lists and searches its cases
// (also by the additional fields switched on), and creates, edits and deletes them. The
// database is not owned; the two dialogs are.
class CapiGUI : public PatientGUI
{
    Q_OBJECT
public:
    CapiGUI(QWidget* parent, CapiDatabase* database);
    ~CapiGUI() override;

    CapiNewCase* newCaseDialog() const { return m_newCase; }
    CapiEditCase* editCaseDialog() const { return m_editCase; }

public slots:
    bool newCase() override;
    void editCase() override;
    void createNewCase(QStringList fields, QStringList additionalTexts);
    void updateCurrentCase(QStringList fields, QStringList additionalTexts);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CapiDatabase* m_database;
    CapiNewCase* m_newCase;
    CapiEditCase* m_editCase;
};
