/*
 * Stands in for a real module in tests by writing down the report and export calls instead of
 * carrying them out. Each override appends its name to one log, which keeps the order across
 * operations, and some also keep their arguments for later checks. A repeated call replaces the
 * kept values, except for pictures, which pile up.
 */
#include "tests/modules/capillaroscopy/TestCapillaryModule.h"

#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"

TestCapillaryModule::TestCapillaryModule(PatientDatabase* database, QString tempFolder, bool withData)
    : CapillaryModuleBase(nullptr, tempFolder)
{
    // Without data, m_data stays null and the base is given no data object; the delete in the
    // destructor is then a no-op.
    if (withData) {
        m_data = new CapillaryModuleDataCapi(database, tempFolder);
        setModuleData(m_data);
    }
}

TestCapillaryModule::~TestCapillaryModule()
{
    delete m_data;
}

void TestCapillaryModule::setReportExamination(int, QString, CapiDocument*)
{
    log << QStringLiteral("setReportExamination");
}

void TestCapillaryModule::setReportSummary(QList<QStringList> rows, QString text)
{
    log << QStringLiteral("setReportSummary");
    summaryRows = rows;
    csuriText = text;
}

void TestCapillaryModule::setReportTable(QStringList values, QStringList titles)
{
    log << QStringLiteral("setReportTable");
    tableValues = values;
    tableTitles = titles;
}

void TestCapillaryModule::setReportPrintedName(QString name)
{
    log << QStringLiteral("setReportPrintedName");
    printedName = name;
}

void TestCapillaryModule::addReportTarnoviewImage(
    QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText)
{
    log << QStringLiteral("addReportTarnoviewImage");
    // The text is converted into a QString of its own, so the record does not depend on the
    // caller's buffer.
    pictures.append({picture, fileName, finger, flag, QString::fromUtf8(resultsText)});
}

void TestCapillaryModule::createReportTriggered()
{
    log << QStringLiteral("createReportTriggered");
}

void TestCapillaryModule::exportCaseTriggered()
{
    log << QStringLiteral("exportCaseTriggered");
}
