/*
 * Builds four text rows in the dialog's group box and answers the base's calls to clear, check and
 * read them, all on the same four edits.
 */
#include "modules/industry/cases/IndustryNewCase.h"

#include "framework/ui/Trace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

IndustryNewCase::IndustryNewCase(QString group)
{
    CV_TRACE();
    settingsGroup = group;
    caseNameEdit = addRow(tr("Case Name:"));
    caseIdEdit = addRow(tr("Case ID:"));
    companyEdit = addRow(tr("Company:"));
    operatorEdit = addRow(tr("Operator:"));
    // Comes last, when all four rows exist.
    alignRows();
}

IndustryNewCase::~IndustryNewCase()
{
    CV_TRACE();
}

QLineEdit* IndustryNewCase::addRow(const QString& title)
{
    auto* edit = new QLineEdit(groupBox);
    addEntryRow(new QLabel(title, groupBox), {edit});
    return edit;
}

void IndustryNewCase::resetModuleCase()
{
    CV_TRACE();
    for (QLineEdit* edit : {caseNameEdit, caseIdEdit, companyEdit, operatorEdit})
        edit->clear();
    caseNameEdit->setFocus();
}

// One empty row is enough for true; blanks count as text, since nothing is trimmed.
bool IndustryNewCase::checkModuleIncompleted()
{
    for (QLineEdit* edit : {caseNameEdit, caseIdEdit, companyEdit, operatorEdit}) {
        if (edit->text().isEmpty())
            return true;
    }
    return false;
}

// IndustryEditCase::loadCase() fills the rows in this same order.
QStringList IndustryNewCase::getModuleFields()
{
    return {caseNameEdit->text(), caseIdEdit->text(), companyEdit->text(), operatorEdit->text()};
}
