#include "modules/industry/cases/IndustryGUI.h"

#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/industry/cases/IndustryEditCase.h"
#include "modules/industry/cases/IndustryNewCase.h"
#include "modules/industry/database/IndustryDatabase.h"

#include <QSqlQueryModel>

namespace {
const int CaseColumns = 4;
const int AdditionalFields = 7;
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

QStringList IndustryGUI::titlesInUse() const
{
    QStringList titles;
    AppSettings s;
    s.beginGroup(m_group);
    for (int i = 0; i < AdditionalFields; ++i) {
        const QString field = QStringLiteral("additionalFields/fields/%1").arg(i);
        if (s.contains(field) && s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool())
            titles << s.value(field).toString();
    }
    return titles;
}

void IndustryGUI::writeAdditionalFields(int caseId, QStringList titles, QStringList texts)
{
    while (titles.size() < AdditionalFields)
        titles << QString();
    while (texts.size() < AdditionalFields)
        texts << QString();
    m_database->writeAdditionalFields(caseId, titles, texts);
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
    CV_TRACE() << additionalTexts.size();
    const int id = m_database->addCase(fields);
    if (id == -1) {
        Prompts::instance().warning(nullptr, QString(), tr("Could not add case."));
        return;
    }
    if (!additionalTexts.isEmpty())
        writeAdditionalFields(id, titlesInUse(), additionalTexts);
    if (m_database->addExamination(id).isEmpty())
        CV_TRACE() << id << "no first inspection";
    emit mainOpenCase(id);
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
    CV_TRACE() << additionalTexts.size();
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    m_database->updateCase(id, fields);
    if (!additionalTexts.isEmpty())
        writeAdditionalFields(id, m_editCase->getAdditionalFieldTitles(), additionalTexts);
    filter(ui->searchField->text());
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
    const int extra = columnNames.size() - CaseColumns;
    CV_TRACE() << "Amount to remove:" << extra;
    while (columnNames.size() > CaseColumns) {
        columnNames.removeLast();
        ui->comboBox->removeItem(CaseColumns);
    }
    const QStringList titles = IndustryDatabase::searchableTitles(m_group);
    for (const QString& title : titles) {
        ui->comboBox->addItem(title + QLatin1Char(':'));
        columnNames << title;
    }
    CV_TRACE() << "Amount added" << titles.size();
}
