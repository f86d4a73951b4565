#include "modules/capillaroscopy/cases/CapiGUI.h"

#include <QSqlQueryModel>

#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/cases/CapiEditCase.h"
#include "modules/capillaroscopy/cases/CapiNewCase.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

namespace {
const char* const SettingsGroup = "Capillaroscopy";
const int CaseColumns = 4;
const int AdditionalFields = 7;

QStringList sevenOf(QStringList list)
{
    while (list.size() < AdditionalFields)
        list << QString();
    return list.mid(0, AdditionalFields);
}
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

QStringList CapiGUI::titlesInUse()
{
    QStringList titles;
    AppSettings s;
    s.beginGroup(QString::fromLatin1(SettingsGroup));
    for (int i = 0; i < AdditionalFields; ++i) {
        const QString field = QStringLiteral("additionalFields/fields/%1").arg(i);
        if (s.contains(field) && s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool())
            titles << s.value(field).toString();
    }
    return titles;
}

void CapiGUI::writeAdditionalFields(int caseId, QStringList titles, QStringList texts)
{
    m_database->writeAdditionalFields(caseId, sevenOf(titles), sevenOf(texts));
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
    CV_TRACE() << additionalTexts.size();
    const int id = m_database->addCase(fields);
    if (id == -1) {
        Prompts::instance().warning(nullptr, QString(), tr("Could not add patient."));
        return;
    }
    if (!additionalTexts.isEmpty())
        writeAdditionalFields(id, titlesInUse(), additionalTexts);
    if (m_database->addExamination(id).isEmpty())
        CV_TRACE() << id << "no first examination";
    emit mainOpenCase(id);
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
    CV_TRACE() << additionalTexts.size();
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    m_database->updateCase(id, fields);
    if (!additionalTexts.isEmpty())
        writeAdditionalFields(id, m_editCase->getAdditionalFieldTitles(), additionalTexts);
    filter(ui->searchField->text());
}

void CapiGUI::showEvent(QShowEvent* event)
{
    CV_TRACE() << columnNames.size() - CaseColumns;
    while (columnNames.size() > CaseColumns) {
        columnNames.removeLast();
        ui->comboBox->removeItem(CaseColumns);
    }
    AppSettings s;
    s.beginGroup(QString::fromLatin1(SettingsGroup));
    if (s.contains(QStringLiteral("additionalFields/fields/0"))) {
        for (int i = 0; i < AdditionalFields; ++i) {
            if (!s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool())
                continue;
            const QString title = s.value(QStringLiteral("additionalFields/fields/%1").arg(i)).toString();
            ui->comboBox->addItem(title + QLatin1Char(':'));
            columnNames << title;
        }
    }
    PatientGUI::showEvent(event);
}
