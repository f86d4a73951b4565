#include "modules/industry/cases/IndustryGUI.h"

#include "framework/ui/Trace.h"
#include "modules/industry/cases/IndustryEditCase.h"
#include "modules/industry/cases/IndustryNewCase.h"
#include "modules/industry/database/IndustryDatabase.h"

IndustryGUI::IndustryGUI(QWidget* parent, IndustryDatabase* database, QString group)
    : PatientGUI(parent)
    , m_group(group)
    , m_newCase(new IndustryNewCase(group))
    , m_editCase(new IndustryEditCase(database))
{
    CV_TRACE() << group;
    setWindowFlags(Qt::Window);
    setWindowTitle(tr("Case Manager"));
    ui->deleteButton->setText(tr("Delete Case"));
    ui->newButton->setText(tr("New Case"));
    ui->openButton->setText(tr("Open Case"));
    // The manager's own group: the XYZ module searches its own fields.
    setUpModule(database,
        ModuleCases {group,
            {QStringLiteral("caseName"), QStringLiteral("caseID"), QStringLiteral("caseCompany"),
                QStringLiteral("caseOperator")},
            {tr("Case Name"), tr("Case ID"), tr("Case Company"), tr("Case Operator")}, tr("Could not add case.")},
        m_newCase, m_editCase);
}

IndustryGUI::~IndustryGUI()
{
    CV_TRACE();
}

void IndustryGUI::showEvent(QShowEvent*)
{
    CV_TRACE();
    // A window of its own: the window system places it, the dialog's centring is left out.
    refreshAdditionalSearchEntries();
}
