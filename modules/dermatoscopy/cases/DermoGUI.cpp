/*
 * Joins the case database and the two case dialogs to the base's case manager and adds a second
 * question before signed work is deleted. The constructor builds both dialogs with the same date
 * and hands them to setUpModule(). A deletion passes the base's question first and then, if
 * needed, the one asked here.
 */
#include "modules/dermatoscopy/cases/DermoGUI.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/cases/DermoEditCase.h"
#include "modules/dermatoscopy/cases/DermoNewCase.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

DermoGUI::DermoGUI(QWidget* parent, DermoDatabase* database, QDate today)
    : PatientGUI(parent)
    , m_database(database)
    , m_newCase(new DermoNewCase(today))
    , m_editCase(new DermoEditCase(database, today))
{
    CV_TRACE();
    setUpModule(database, patientCases(QStringLiteral("Capillaroscopy Perlan")), m_newCase, m_editCase);
    // This module's new-case dialog is a plain window on top, not a dialog.
    m_newCase->setWindowFlags(Qt::WindowStaysOnTopHint);
}

DermoGUI::~DermoGUI()
{
    CV_TRACE();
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

bool DermoGUI::confirmDeletion(int caseId)
{
    CV_TRACE() << caseId;
    if (!PatientGUI::confirmDeletion(caseId))
        return false;
    // A case without a signed examination skips the second question. Any answer but OK, Cancel
    // included, keeps the case.
    return !holdsSignedExamination(caseId)
        || Prompts::instance().question(this, tr("Delete Case"),
               tr("The case holds signed examinations. Delete them permanently too?"),
               QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}
