/*
 * Fits the hand-map widget into the combined module. The constructor gives it a data object on the
 * shared database and takes out its own file menu, and insertFileMenu() later puts the body tab's
 * menu in. Summary rows, the printed name and finger pictures are passed on to the shared report
 * window, each after a check that it still exists. The report steps left to the body tab are empty
 * overrides.
 */
#include "modules/dermatoscopy/module/DermoModuleCapi.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"

namespace {
constexpr int kHandView = 1000;
}

DermoModuleCapi::DermoModuleCapi(QWidget* guiParent, PatientDatabase* database, QWidget* notesWindow,
    QString tempFolder, DermoCapiCreateReport* report)
    : CapillaryModuleBase(guiParent, tempFolder)
    , m_data(nullptr)
    , m_report(report)
{
    CV_TRACE();
    m_data = new DermoModuleDataDermo(database, tempFolder);
    setModuleData(m_data);
    setCaseDatabase(database);
    notesWidget = notesWindow;
    // Report and export are the body tab's: its "&File" menu takes this one's place.
    capiGUI->menuBar->removeAction(capiGUI->fileMenu->menuAction());
    type = 0;
}

DermoModuleCapi::~DermoModuleCapi()
{
    CV_TRACE();
    // The base destructor runs after this body, so it must not find a pointer to the deleted data
    // object.
    setModuleData(nullptr);
    delete m_data;
}

void DermoModuleCapi::insertFileMenu(QMenu* menu)
{
    CV_TRACE();
    QMenuBar* bar = capiGUI->menuBar;
    // The "Examination" menu is found by the action it holds, not by its translated title. If no
    // menu holds it, before stays null and insertMenu() appends at the end.
    QAction* before = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->menu()->actions().contains(capiGUI->newExaminationAction)) {
            before = action;
            break;
        }
    }
    bar->insertMenu(before, menu);
}

void DermoModuleCapi::setReportExamination(int, QString, CapiDocument*)
{
    CV_TRACE();
}

void DermoModuleCapi::setReportSummary(QList<QStringList> rows, QString csuriText)
{
    CV_TRACE();
    if (m_report)
        m_report->writeToSummary(rows, csuriText);
}

void DermoModuleCapi::setReportTable(QStringList, QStringList)
{
    CV_TRACE();
}

void DermoModuleCapi::setReportPrintedName(QString name)
{
    CV_TRACE();
    if (m_report)
        m_report->writePrintedName(name);
}

void DermoModuleCapi::addReportTarnoviewImage(
    QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText)
{
    CV_TRACE();
    if (!m_report)
        return;
    // The text is NUL-terminated: read as UTF-8 up to its first zero byte.
    m_report->addTarnoviewImage(picture, fileName, MapScene::fingerToIndicatorPoint(finger), kHandView, flag,
        QString::fromUtf8(resultsText ? resultsText : ""));
}

bool DermoModuleCapi::isReportVisible()
{
    CV_TRACE();
    return m_report && m_report->isVisible();
}

void DermoModuleCapi::flushPendingWrites()
{
    CV_TRACE();
    leavingExamination();
}

// Empty because report creation is triggered from the body tab's menu.
void DermoModuleCapi::createReportTriggered()
{
    CV_TRACE();
}

void DermoModuleCapi::exportCaseTriggered()
{
    CV_TRACE();
}
