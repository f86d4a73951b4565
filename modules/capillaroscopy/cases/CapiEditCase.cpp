/*
 * Fills the inherited new-case widgets from a stored record, read by position: first name, last
 * name, ID number, birth date. A date the three boxes can show is selected in them. Otherwise the
 * boxes are left without a selection, which makes the inherited getModuleFields() hand back the
 * stored text unchanged.
 */
#include "modules/capillaroscopy/cases/CapiEditCase.h"

#include <QComboBox>
#include <QLineEdit>

#include "framework/cases/BirthDate.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

CapiEditCase::CapiEditCase(CapiDatabase* database)
    : m_database(database)
{
    CV_TRACE();
    setEditTitle(tr("Edit Case"));
}

CapiEditCase::~CapiEditCase()
{
    CV_TRACE();
}

void CapiEditCase::loadCase(int caseId)
{
    CV_TRACE() << caseId;
    m_caseId = caseId;
    if (!m_database)
        return;
    const QStringList record = m_database->getPatientInfo(caseId);
    firstName->setText(record.value(0));
    lastName->setText(record.value(1));
    idNumber->setText(record.value(2));
    unparsedBirthDate = record.value(3);
    if (!showBirthDate(unparsedBirthDate)) {
        CV_TRACE() << "birth date kept as stored";
        day->setCurrentIndex(-1);
        month->setCurrentIndex(-1);
        year->setCurrentIndex(-1);
    }
    showStoredAdditionalFields(m_database, caseId);
}

bool CapiEditCase::showBirthDate(const QString& birthDate)
{
    const std::optional<BirthDate::Parts> date = BirthDate::split(birthDate);
    // These are the ranges of the box indexes, checked before anything is selected: 31 and 12
    // become indexes 30 and 11, while a 0 would become -1.
    if (!date || date->day < 1 || date->day > 31 || date->month < 1 || date->month > 12 || date->year < 1)
        return false;
    // A year outside the list goes in at its place, newest first.
    const int at = BirthDate::placeYear(year, date->year);
    day->setCurrentIndex(date->day - 1);
    month->setCurrentIndex(date->month - 1);
    year->setCurrentIndex(at);
    return true;
}
