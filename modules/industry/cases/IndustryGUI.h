#pragma once
#include "framework/cases/PatientGUI.h"

class IndustryDatabase;
class IndustryEditCase;
class IndustryNewCase;
class QShowEvent;

// The case manager of the industrial and the XYZ module: the cases of the module's
// database with the four case columns and the additional fields in use as search entries.
// The constructor opens the database (not owned); the two case dialogs are the base's.
class IndustryGUI : public PatientGUI
{
    Q_OBJECT

public:
    // group: the module's settings group, "Industry" or "XYZMeasurements".
    IndustryGUI(QWidget* parent, IndustryDatabase* database, QString group);
    ~IndustryGUI() override;

    QString group() const { return m_group; }
    IndustryNewCase* newCaseDialog() const { return m_newCase; }
    IndustryEditCase* editCaseDialog() const { return m_editCase; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_group;
    IndustryNewCase* m_newCase;
    IndustryEditCase* m_editCase;
};
