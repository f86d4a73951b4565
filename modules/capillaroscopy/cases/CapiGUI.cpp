#include "modules/capillaroscopy/cases/CapiGUI.h"

#include <QSqlQueryModel>

#include "framework/cases/AdditionalFields.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/cases/CapiEditCase.h"
#include "modules/capillaroscopy/cases/CapiNewCase.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

namespace {
const char* const SettingsGroup = "Capillaroscopy";
const int CaseColumns = 4;
}

CapiGUI::CapiGUI(QWidget* parent, CapiDatabase* database)
    : PatientGUI(parent)
    , m_database(database)
{
    CV_TRACE();
    this->database = database;
    // A database that does not open has said so; the table then stays empty.
    if (!database->open())
        CV_TRACE() << "database not opened";
    ui->tableView->setModel(database->getModel());
    ui->tableView->hideColumn(0);

    columnNames = QStringList{QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("idNumber"),
        QStringLiteral("birthDate")};
    ui->comboBox->addItems({tr("First Name") + QLatin1Char(':'), tr("Last Name") + QLatin1Char(':'),
        tr("ID Number") + QLatin1Char(':'), tr("Birth Date") + QLatin1Char(':')});
    ui->comboBox->setCurrentIndex(1);

    m_newCase = new CapiNewCase;
    m_newCase->setWindowFlags(m_newCase->windowFlags() | Qt::WindowStaysOnTopHint);
    connect(m_newCase, &NewCase::ok, this, &CapiGUI::createNewCase);
    connect(m_newCase, &NewCase::cancel, this, &CapiGUI::show);
    ui->tableView->resizeColumnsToContents();
    m_editCase = new CapiEditCase(database);
    connect(m_editCase, &NewCase::ok, this, &CapiGUI::updateCurrentCase);
}

CapiGUI::~CapiGUI()
{
    CV_TRACE();
    delete m_newCase;
    delete m_editCase;
}

bool CapiGUI::newCase()
{
    CV_TRACE();
    hide();
    m_newCase->updatedNewCase();
    return Prompts::instance().execDialog(m_newCase) == QDialog::Accepted;
}

void CapiGUI::createNewCase(QStringList fields, QStringList additionalTexts)
{
    CV_TRACE();
    storeNewCase(fields, AdditionalFields::inUse(QString::fromLatin1(SettingsGroup)), additionalTexts,
        tr("Could not add patient."));
}

void CapiGUI::editCase()
{
    CV_TRACE();
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    m_editCase->loadCase(id);
    Prompts::instance().execDialog(m_editCase);
}

void CapiGUI::updateCurrentCase(QStringList fields, QStringList additionalTexts)
{
    CV_TRACE();
    storeEditedCase(fields, m_editCase->getAdditionalFieldTitles(), additionalTexts);
}

void CapiGUI::showEvent(QShowEvent* event)
{
    CV_TRACE();
    setAdditionalSearchEntries(CaseColumns, AdditionalFields::searchable(QString::fromLatin1(SettingsGroup)));
    PatientGUI::showEvent(event);
}
