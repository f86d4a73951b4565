/*
 * Fills the inherited form from a stored case and gives its record back. caseId() reads the case
 * and keeps the stored birth date as text, and showBirthDate() turns that text into three box
 * selections or leaves the boxes empty. getModuleFields() uses the kept text while a box has no
 * selection, so caseId() has to run before the record is read.
 */
#include "modules/dermatoscopy/cases/DermoEditCase.h"

#include "framework/cases/BirthDate.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

DermoEditCase::DermoEditCase(DermoDatabase* database, QDate today)
    : DermoNewCase(today)
    , m_database(database)
    , m_years(yearTexts)
{
    CV_TRACE();
    setEditTitle(tr("Edit Case"));
}

DermoEditCase::~DermoEditCase()
{
    CV_TRACE();
}

void DermoEditCase::caseId(int id)
{
    CV_TRACE() << id;
    const QStringList info = m_database->getPatientInfo(id);
    // value() gives an empty text for an entry the list lacks, so a short record leaves fields
    // empty.
    firstNameEdit->setText(info.value(0));
    lastNameEdit->setText(info.value(1));
    idNumberEdit->setText(info.value(3));
    m_storedBirthDate = info.value(4);
    const bool shown = showBirthDate(m_storedBirthDate);
    CV_TRACE() << shown << dayBox->currentIndex() << monthBox->currentIndex() << yearBox->currentIndex();

    const bool male = m_database->getGender(id) == 1;
    maleButton->setChecked(male);
    femaleButton->setChecked(!male);
    showStoredAdditionalFields(m_database, id);
}

bool DermoEditCase::showBirthDate(const QString& birthDate)
{
    // The year box starts from its own years again: a year inserted for an earlier case goes.
    if (yearTexts != m_years) {
        yearTexts = m_years;
        yearBox->clear();
        yearBox->addItems(yearTexts);
    }
    // With index -1 in the boxes dateChosen() is false, which is what keeps an unshowable date's
    // stored text in the record.
    dayBox->setCurrentIndex(-1);
    monthBox->setCurrentIndex(-1);
    yearBox->setCurrentIndex(-1);

    const std::optional<BirthDate::Parts> date = BirthDate::split(birthDate);
    if (!date || !QDate(date->year, date->month, date->day).isValid())
        return false;

    // A year the box lacks (a birth before its oldest year) takes its place in the
    // descending list.
    const int yearIndex = BirthDate::placeYear(yearBox, date->year);
    if (yearBox->count() != yearTexts.size())
        yearTexts.insert(yearIndex, yearBox->itemText(yearIndex));
    // Day and month boxes count from 0: the 15th of March selects indexes 14 and 2.
    dayBox->setCurrentIndex(date->day - 1);
    monthBox->setCurrentIndex(date->month - 1);
    yearBox->setCurrentIndex(yearIndex);
    return true;
}

QStringList DermoEditCase::getModuleFields()
{
    QStringList fields = DermoNewCase::getModuleFields();
    if (!dateChosen())
        fields[4] = m_storedBirthDate;
    return fields;
}
