/*
 * Reuses the new-case rows for a stored case: the constructor only sets the title, and loadCase()
 * fills the rows.
 */
#include "modules/industry/cases/IndustryEditCase.h"

#include "framework/ui/Trace.h"
#include "modules/industry/database/IndustryDatabase.h"

#include <QLineEdit>

IndustryEditCase::IndustryEditCase(IndustryDatabase* database)
    : IndustryNewCase(QString())
    , m_database(database)
{
    CV_TRACE();
    setEditTitle(tr("Edit Case"));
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
    // The order is that of getModuleFields(). value() gives an empty text for a missing field, so
    // no earlier case shows through.
    caseNameEdit->setText(fields.value(0));
    caseIdEdit->setText(fields.value(1));
    companyEdit->setText(fields.value(2));
    operatorEdit->setText(fields.value(3));
    showStoredAdditionalFields(m_database, caseId);
}
