/*
 * Builds the two case dialogs and hands them to the base's setUpModule() together with the
 * database, which the edit dialog also gets to read stored cases itself.
 */
#include "modules/capillaroscopy/cases/CapiGUI.h"

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/cases/CapiEditCase.h"
#include "modules/capillaroscopy/cases/CapiNewCase.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

CapiGUI::CapiGUI(QWidget* parent, CapiDatabase* database)
    : PatientGUI(parent)
    , m_newCase(new CapiNewCase)
    , m_editCase(new CapiEditCase(database))
{
    CV_TRACE();
    setUpModule(database, patientCases(QStringLiteral("Capillaroscopy")), m_newCase, m_editCase);
}

CapiGUI::~CapiGUI()
{
    CV_TRACE();
}
