#include "modules/dermatoscopy/cases/DermoGUI.h"

#include "framework/cases/AdditionalFields.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/cases/DermoEditCase.h"
#include "modules/dermatoscopy/cases/DermoNewCase.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include <QSqlQueryModel>

namespace {
const char* const SettingsGroup = "Capillaroscopy Perlan";
const int CaseColumns = 4;
}

DermoGUI::DermoGUI(QWidget* parent, DermoDatabase* database, QDate today)
    : PatientGUI(parent)
    , m_database(database)
{
    CV_TRACE();
    this->database = database;
    // Without an open database there is no model: the table stays empty.
    if (database->open())
        ui->tableView->setModel(database->getModel());
    columnNames = QStringList{QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("idNumber"),
        QStringLiteral("birthDate")};
    ui->tableView->hideColumn(0);
    ui->comboBox->addItems({tr("First Name") + QLatin1Char(':'), tr("Last Name") + QLatin1Char(':'),
        tr("ID Number") + QLatin1Char(':'), tr("Birth Date") + QLatin1Char(':')});
    ui->comboBox->setCurrentIndex(1);

    m_newCase = new DermoNewCase(today);
    m_newCase->setWindowFlags(Qt::WindowStaysOnTopHint);
    connect(m_newCase, &NewCase::ok, this, &DermoGUI::createNewCase);
    connect(m_newCase, &NewCase::cancel, this, &DermoGUI::show);
    ui->tableView->resizeColumnsToContents();

    m_editCase = new DermoEditCase(database, today);
    connect(m_editCase, &NewCase::ok, this, &DermoGUI::updateCurrentCase);
}

DermoGUI::~DermoGUI()
{
    CV_TRACE();
    delete m_newCase;
    delete m_editCase;
}

void DermoGUI::showEvent(QShowEvent* event)
{
    CV_TRACE();
    setAdditionalSearchEntries(CaseColumns, AdditionalFields::searchable(QString::fromLatin1(SettingsGroup)));
    PatientGUI::showEvent(event);
}

bool DermoGUI::newCase()
{
    CV_TRACE();
    hide();
    m_newCase->updatedNewCase();
    return Prompts::instance().execDialog(m_newCase) == QDialog::Accepted;
}

void DermoGUI::createNewCase(QStringList record, QStringList additionalTexts)
{
    CV_TRACE();
    storeNewCase(record, AdditionalFields::inUse(QString::fromLatin1(SettingsGroup)), additionalTexts,
        tr("Could not add patient."));
}

void DermoGUI::editCase()
{
    CV_TRACE();
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    m_editCase->caseId(id);
    Prompts::instance().execDialog(m_editCase);
}

void DermoGUI::updateCurrentCase(QStringList record, QStringList additionalTexts)
{
    CV_TRACE();
    storeEditedCase(record, m_editCase->getAdditionalFieldTitles(), additionalTexts);
}

bool DermoGUI::holdsSignedExamination(int caseId)
{
    const QStringList examinations = m_database->getPatientCases(caseId);
    for (const QString& examination : examinations) {
        if (m_database->getSigned(caseId, examination))
            return true;
    }
    return false;
}

void DermoGUI::procedeDeletingCase(int caseId)
{
    CV_TRACE() << caseId;
    Prompts& prompts = Prompts::instance();
    bool confirmed = prompts.question(nullptr, tr("Delete Case"), tr(" Are you sure to delete selected case permanently ?"),
                         QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
    // Deleting a case takes its signed examinations too: they are asked for once more.
    if (confirmed && holdsSignedExamination(caseId)) {
        confirmed = prompts.question(nullptr, tr("Delete Case"),
                        tr("The case holds signed examinations. Delete them permanently too?"),
                        QMessageBox::Ok | QMessageBox::Cancel)
            == QMessageBox::Ok;
    }
    if (confirmed && !m_database->deleteCase(caseId))
        CV_TRACE() << caseId << "not deleted";
    filter(ui->searchField->text());
}
