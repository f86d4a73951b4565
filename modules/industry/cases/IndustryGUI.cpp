#include "modules/industry/cases/IndustryGUI.h"

#include "framework/cases/AdditionalFields.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/industry/cases/IndustryEditCase.h"
#include "modules/industry/cases/IndustryNewCase.h"
#include "modules/industry/database/IndustryDatabase.h"

#include <QSqlQueryModel>

namespace {
const int CaseColumns = 4;
}

IndustryGUI::IndustryGUI(QWidget* parent, IndustryDatabase* database, QString group)
    : PatientGUI(parent)
    , m_group(group)
    , m_database(database)
{
    CV_TRACE() << group;
    setWindowFlags(Qt::Window);
    setWindowTitle(tr("Case Manager"));
    ui->tableView->hideColumn(0);

    columnNames = QStringList {QStringLiteral("caseName"), QStringLiteral("caseID"), QStringLiteral("caseCompany"),
        QStringLiteral("caseOperator")};
    ui->comboBox->addItems({tr("Case Name") + QLatin1Char(':'), tr("Case ID") + QLatin1Char(':'),
        tr("Case Company") + QLatin1Char(':'), tr("Case Operator") + QLatin1Char(':')});
    ui->deleteButton->setText(tr("Delete Case"));
    ui->newButton->setText(tr("New Case"));
    ui->openButton->setText(tr("Open Case"));

    this->database = database;
    if (!database->open())
        CV_TRACE() << "database not opened";
    // Without an open database there is no model: the table stays empty.
    ui->tableView->setModel(database->getModel());
    ui->tableView->hideColumn(0);
    ui->tableView->resizeColumnsToContents();
    ui->comboBox->setCurrentIndex(1);

    m_newCase = new IndustryNewCase(group);
    m_newCase->setWindowFlags(m_newCase->windowFlags() | Qt::WindowStaysOnTopHint);
    connect(m_newCase, &NewCase::ok, this, &IndustryGUI::createNewCase);
    connect(m_newCase, &NewCase::cancel, this, &IndustryGUI::show);
    ui->tableView->resizeColumnsToContents();

    m_editCase = new IndustryEditCase(database);
    connect(m_editCase, &NewCase::ok, this, &IndustryGUI::updateCurrentCase);
}

IndustryGUI::~IndustryGUI()
{
    CV_TRACE();
    delete m_newCase;
    delete m_editCase;
}

bool IndustryGUI::newCase()
{
    CV_TRACE();
    hide();
    m_newCase->updatedNewCase();
    return Prompts::instance().execDialog(m_newCase) == QDialog::Accepted;
}

void IndustryGUI::createNewCase(QStringList fields, QStringList additionalTexts)
{
    CV_TRACE();
    storeNewCase(fields, AdditionalFields::inUse(m_group), additionalTexts, tr("Could not add case."));
}

void IndustryGUI::editCase()
{
    CV_TRACE();
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    m_editCase->loadCase(id);
    Prompts::instance().execDialog(m_editCase);
}

void IndustryGUI::updateCurrentCase(QStringList fields, QStringList additionalTexts)
{
    CV_TRACE();
    storeEditedCase(fields, m_editCase->getAdditionalFieldTitles(), additionalTexts);
}

void IndustryGUI::procedeDeletingCase(int caseId)
{
    CV_TRACE() << caseId;
    const auto answer = Prompts::instance().question(nullptr, tr("Delete Case"),
        tr(" Are you sure to delete selected case permanently ?"), QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok && !m_database->deleteCase(caseId))
        CV_TRACE() << caseId << "not deleted";
    filter(ui->searchField->text());
}

void IndustryGUI::showEvent(QShowEvent*)
{
    // The manager's own group: the XYZ module searches its own fields.
    CV_TRACE();
    setAdditionalSearchEntries(CaseColumns, AdditionalFields::searchable(m_group));
}
