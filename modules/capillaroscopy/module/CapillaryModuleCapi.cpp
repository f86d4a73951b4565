#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"

#include <QApplication>
#include <QFileInfo>

#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/notes/CapiNotes.h"
#include "modules/capillaroscopy/report/CapiCreateReport.h"

namespace {
// The wait cursor for as long as it lives.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}

CapillaryModuleCapi::CapillaryModuleCapi(QWidget* guiParent, PatientDatabase* database, QString tempFolder)
    : CapillaryModuleBase(guiParent, tempFolder)
    , m_data(new CapillaryModuleDataCapi(database, tempFolder))
{
    CV_TRACE();
    setModuleData(m_data);
    m_notes = new CapiNotes;
    m_notes->hide();
    notesWidget = m_notes;
    connect(m_notes, &CapiNotes::saveNote, this, &CapillaryModuleCapi::saveNote);
    connect(this, &CapillaryModuleBase::updateNotes, this, &CapillaryModuleCapi::changeNotes);
    m_report = new CapiCreateReport;
    type = 0;
}

CapillaryModuleCapi::~CapillaryModuleCapi()
{
    CV_TRACE();
    delete m_report;
    setModuleData(nullptr);
    delete m_data;
    // The main window may have deleted its dock, and the notes window with it.
    delete m_notes.data();
}

// ---- report

void CapillaryModuleCapi::setReportExamination(int caseId, QString examination, CapiDocument* summary)
{
    m_report->setExamination(caseId, examination, summary);
}

void CapillaryModuleCapi::setReportSummary(QList<QStringList> rows, QString csuriText)
{
    m_report->writeToSummary(rows, csuriText);
}

void CapillaryModuleCapi::setReportTable(QStringList values, QStringList titles)
{
    m_report->writeAllToTable(values, titles);
}

void CapillaryModuleCapi::setReportPrintedName(QString name)
{
    m_report->writePrintedName(name);
}

void CapillaryModuleCapi::addReportTarnoviewImage(
    QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText)
{
    m_report->addTarnoviewImage(picture, fileName, finger, flag, QString::fromUtf8(resultsText));
}

bool CapillaryModuleCapi::isReportVisible()
{
    return m_report->isVisible();
}

void CapillaryModuleCapi::createReportTriggered()
{
    CV_TRACE();
    closeSummary();
    m_report->showMap();
    m_report->showReport();
}

// ---- notes

void CapillaryModuleCapi::changeNotes()
{
    CV_TRACE();
    QStringList texts;
    QList<bool> flags;
    m_data->getNotes(&texts, &flags);
    if (!texts.isEmpty() && !flags.isEmpty() && m_notes)
        m_notes->addNotes(texts, flags);
}

void CapillaryModuleCapi::saveNote(QStringList texts, QList<bool> flags)
{
    CV_TRACE() << flags.value(0);
    const QString examination = m_data->getCurrentExamination();
    // Notes belong to an examination that is still there.
    if (examination.isEmpty() || !m_data->getExaminations().contains(examination)) {
        CV_TRACE() << "no examination to store the notes for";
        return;
    }
    // Signing locks the summary too: an open one is stored first.
    if (flags.value(0) && !m_data->isSigned())
        closeSummary();
    m_data->writeNotes(texts, flags);
    getSigned();
    writeToReport();
}

void CapillaryModuleCapi::leavingExamination()
{
    // Notes typed in the last half second are stored for the examination being left.
    if (m_notes)
        m_notes->flushPendingSave();
    CapillaryModuleBase::leavingExamination();
}

void CapillaryModuleCapi::flushPendingWrites()
{
    CV_TRACE();
    leavingExamination();
}

// ---- export

void CapillaryModuleCapi::exportCaseTriggered()
{
    CV_TRACE();
    const QString directory
        = Prompts::instance().getExistingDirectory(this, tr("Export Case Directory"), Common::getFolderLocation());
    if (directory.isEmpty())
        return;
    Common::setFolderLocation(directory);
    const int files = m_data->amountOfFilesToExport();
    CV_TRACE() << files;
    if (files == 0) {
        Prompts::instance().information(this, QString(), tr("There are no files to export"));
        return;
    }
    Prompts::instance().information(this, QString(),
        tr("Exporting an examination may take serveral minutes.\nNumber of Files to write: ") + QString::number(files)
            + tr(" files"));
    QString path;
    {
        WaitCursor wait;
        path = m_data->exportCaseToDir(directory);
    }
    // A case folder that was not made is not reported as exported.
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        Prompts::instance().warning(this, QString(), tr("The case could not be exported."));
        return;
    }
    QString text = tr("The case is exported to current location: ") + path;
    const WriteFailures& failures = m_data->exportFailures();
    if (failures.count() > 0)
        text += QLatin1Char('\n') + failures.text();
    Prompts::instance().information(this, QString(), text);
}
