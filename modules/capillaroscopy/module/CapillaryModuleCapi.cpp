#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"

#include "framework/module/CaseExport.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/notes/CapiNotes.h"
#include "modules/capillaroscopy/report/CapiCreateReport.h"

CapillaryModuleCapi::CapillaryModuleCapi(QWidget* guiParent, PatientDatabase* database, QString tempFolder)
    : CapillaryModuleBase(guiParent, tempFolder)
    , m_data(new CapillaryModuleDataCapi(database, tempFolder))
{
    CV_TRACE();
    setModuleData(m_data);
    setCaseDatabase(database);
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
        m_notes->addNotes(
            m_unstoredNotes.shown(keptKey(KeptTexts::Kind::Notes), texts, flags.first(), m_notes->recordTitles()),
            flags);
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
    const KeptTexts::Key key = keptKey(KeptTexts::Kind::Notes);
    // Signing locks the summary too: the open one, and values kept from a refused store,
    // are stored first; the examination is not signed over a summary the database lacks.
    if (flags.value(0) && !m_data->isSigned() && !summaryStoredBeforeSigning()) {
        const QString cause = m_data->writeFailureText();
        flags[0] = false;
        const bool stored = m_data->writeNotes(texts, flags);
        if (m_notes)
            m_notes->setSigned(false);
        m_unstoredNotes.afterSummaryRefused(key, texts, stored, m_data->writeFailureText(), cause);
        getSigned();
        writeToReport();
        return;
    }
    const bool stored = m_data->writeNotes(texts, flags);
    // The window shows the signed state the database holds; the texts stay as typed.
    if (m_notes && m_data->isSigned() != flags.value(0))
        m_notes->setSigned(m_data->isSigned());
    m_unstoredNotes.afterStore(key, texts, stored, flags.value(0) && !m_data->isSigned(), m_data->writeFailureText());
    getSigned();
    writeToReport();
}

void CapillaryModuleCapi::leavingExamination()
{
    // Notes typed in the last half second are stored for the examination being left; notes
    // it did not take are told now.
    if (m_notes)
        m_notes->flushPendingSave();
    // A deleted examination's refused notes went with it.
    if (m_data->getExaminations().contains(m_data->getCurrentExamination()))
        m_unstoredNotes.leaving(keptKey(KeptTexts::Kind::Notes));
    CapillaryModuleBase::leavingExamination();
}

bool CapillaryModuleCapi::storeBeforeDeleting()
{
    // As leaving it, but notes the database refuses are not told: they go with the
    // examination, or are told when it is left after all. The one box is the deletion's.
    if (m_notes)
        m_notes->flushPendingSave();
    CapillaryModuleBase::leavingExamination();
    return !examinationTextsKept();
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
    const QString directory = CaseExport::ask(this, m_data, QMessageBox::Ok);
    if (directory.isEmpty())
        return;
    const QString path = CaseExport::write(m_data, directory);
    CaseExport::tellOutcome(this, path, m_data->exportFailures());
}
