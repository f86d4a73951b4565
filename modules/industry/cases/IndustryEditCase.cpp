#include "modules/industry/cases/IndustryEditCase.h"

#include "framework/ui/Trace.h"
#include "modules/industry/database/IndustryDatabase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

IndustryEditCase::IndustryEditCase(IndustryDatabase* database)
    : IndustryNewCase(QString())
    , m_database(database)
{
    CV_TRACE();
    setWindowTitle(tr("Edit Case"));
    groupBox->setTitle(tr("Edit Case"));
}

IndustryEditCase::~IndustryEditCase()
{
    CV_TRACE();
}

void IndustryEditCase::loadCase(int caseId)
{
    CV_TRACE() << caseId;
    m_caseId = caseId;
    const QStringList fields = m_database->getCaseInfo(caseId);
    caseNameEdit->setText(fields.value(0));
    caseIdEdit->setText(fields.value(1));
    companyEdit->setText(fields.value(2));
    operatorEdit->setText(fields.value(3));

    QStringList storedTitles;
    QStringList storedTexts;
    m_database->getAdditionalFields(caseId, &storedTitles, &storedTexts);
    QStringList titles;
    QStringList texts;
    for (int i = 0; i < storedTitles.size(); ++i) {
        if (!storedTitles.at(i).isEmpty()) {
            titles << storedTitles.at(i);
            texts << storedTexts.value(i);
        }
    }
    addAdditionalFields(titles, texts);
}

QStringList IndustryEditCase::getAdditionalFieldTitles() const
{
    QStringList titles;
    for (QLabel* label : titleLabels)
        titles << label->text().chopped(1);
    return titles;
}
