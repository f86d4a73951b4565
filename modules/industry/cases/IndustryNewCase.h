#pragma once
#include "framework/cases/NewCase.h"

class QLineEdit;

// The industrial new-case dialog: case name, case ID, company and operator above the
// additional fields of the settings group. Every widget has the dialog as its parent.
class IndustryNewCase : public NewCase
{
    Q_OBJECT

public:
    explicit IndustryNewCase(QString group);
    ~IndustryNewCase() override;

    QLineEdit* caseNameEdit;
    QLineEdit* caseIdEdit;
    QLineEdit* companyEdit;
    QLineEdit* operatorEdit;

public slots:
    void resetModuleCase() override;
    bool checkModuleIncompleted() override;
    // Case name, case ID, company, operator.
    QStringList getModuleFields() override;

private:
    QLineEdit* addRow(const QString& title);
};
