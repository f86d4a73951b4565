#include "modules/industry/cases/IndustryNewCase.h"

#include "framework/ui/Trace.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

IndustryNewCase::IndustryNewCase(QString group)
{
    CV_TRACE();
    settingsGroup = group;
    caseNameEdit = addRow(tr("Case Name:"));
    caseIdEdit = addRow(tr("Case ID:"));
    companyEdit = addRow(tr("Company:"));
    operatorEdit = addRow(tr("Operator:"));
    alignRows();
}

IndustryNewCase::~IndustryNewCase()
{
    CV_TRACE();
}

QLineEdit* IndustryNewCase::addRow(const QString& title)
{
    auto* label = new QLabel(title, groupBox);
    label->setFont(labelFont);
    QWidget* spacer = makeRowSpacer(label);
    rowSpacers << spacer;
    auto* edit = new QLineEdit(groupBox);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spacer);
    row->addWidget(edit);
    groupLayout->addLayout(row);
    m_labels << label;
    m_rows << row;
    return edit;
}

void IndustryNewCase::resetModuleCase()
{
    CV_TRACE();
    for (QLineEdit* edit : {caseNameEdit, caseIdEdit, companyEdit, operatorEdit})
        edit->clear();
    caseNameEdit->setFocus();
}

bool IndustryNewCase::checkModuleIncompleted()
{
    for (QLineEdit* edit : {caseNameEdit, caseIdEdit, companyEdit, operatorEdit}) {
        if (edit->text().isEmpty())
            return true;
    }
    return false;
}

QStringList IndustryNewCase::getModuleFields()
{
    return {caseNameEdit->text(), caseIdEdit->text(), companyEdit->text(), operatorEdit->text()};
}
