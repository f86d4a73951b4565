/*
 * Builds the form for a new case row by row and turns its widgets into the module's record. The
 * constructor prepares the box texts first, because the combo boxes are filled from them.
 * checkModuleIncompleted() judges the input and getModuleFields() reads it out. The edit dialog
 * builds on the same widgets, so the order of the record's entries matters to it too.
 */
#include "modules/dermatoscopy/cases/DermoNewCase.h"

#include "framework/cases/BirthDate.h"
#include "framework/ui/Trace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

DermoNewCase::DermoNewCase(QDate today)
{
    CV_TRACE();
    dayTexts = BirthDate::dayTexts();
    monthTexts = BirthDate::monthNames();
    yearTexts = BirthDate::yearTexts(today);
    settingsGroup = QStringLiteral("Capillaroscopy Perlan");

    firstNameLabel = new QLabel(tr("First Name:"), groupBox);
    firstNameEdit = new QLineEdit(groupBox);
    addEntryRow(firstNameLabel, {firstNameEdit});

    lastNameLabel = new QLabel(tr("Last Name:"), groupBox);
    lastNameEdit = new QLineEdit(groupBox);
    addEntryRow(lastNameLabel, {lastNameEdit});

    genderLabel = new QLabel(tr("Gender:"), groupBox);
    maleButton = new QRadioButton(tr("Male"), groupBox);
    femaleButton = new QRadioButton(tr("Female"), groupBox);
    maleButton->setFont(labelFont);
    femaleButton->setFont(labelFont);
    // One of the two buttons starts out checked, so the record's "0" stands for a choice and not
    // for a missing one.
    maleButton->setChecked(true);
    addEntryRow(genderLabel, {maleButton, femaleButton});

    idNumberLabel = new QLabel(tr("ID Number:"), groupBox);
    idNumberEdit = new QLineEdit(groupBox);
    addEntryRow(idNumberLabel, {idNumberEdit});

    birthDateLabel = new QLabel(tr("Date of Birth:"), groupBox);
    dayBox = new QComboBox(groupBox);
    dayBox->addItems(dayTexts);
    monthBox = new QComboBox(groupBox);
    monthBox->addItems(monthTexts);
    yearBox = new QComboBox(groupBox);
    yearBox->addItems(yearTexts);
    addEntryRow(birthDateLabel, BirthDate::inShownOrder(dayBox, monthBox, yearBox));
    alignRows();
}

DermoNewCase::~DermoNewCase()
{
    CV_TRACE();
}

void DermoNewCase::resetModuleCase()
{
    CV_TRACE();
    idNumberEdit->clear();
    lastNameEdit->clear();
    firstNameEdit->clear();
    dayBox->setCurrentIndex(0);
    monthBox->setCurrentIndex(0);
    // The years run downwards, so index 0 is the newest one.
    yearBox->setCurrentIndex(0);
    firstNameEdit->setFocus();
}

bool DermoNewCase::dateChosen() const
{
    // A combo box without a selection reports index -1. Here this comes from the edit dialog,
    // which empties the boxes for a date it cannot show.
    return dayBox->currentIndex() >= 0 && monthBox->currentIndex() >= 0 && yearBox->currentIndex() >= 0;
}

// Empty date boxes do not make the case incomplete; otherwise a stored case with an unshowable
// date could not be saved again. Day index 30 with month index 1 asks for 31 February, which QDate
// rejects.
bool DermoNewCase::checkModuleIncompleted()
{
    if (firstNameEdit->text().isEmpty() || lastNameEdit->text().isEmpty() || idNumberEdit->text().isEmpty())
        return true;
    // 31 February or 29 February of a common year is no date of birth.
    return dateChosen()
        && !QDate(yearBox->currentText().toInt(), monthBox->currentIndex() + 1, dayBox->currentIndex() + 1).isValid();
}

QStringList DermoNewCase::getModuleFields()
{
    CV_TRACE();
    // The month goes in as an index counted from 0, day and year as their texts. The date must
    // stay the fifth entry, since the edit dialog replaces fields[4].
    const QString birthDate = BirthDate::compose(dayBox->currentText(), monthBox->currentIndex(), yearBox->currentText());
    return {firstNameEdit->text(), lastNameEdit->text(),
        maleButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), idNumberEdit->text(), birthDate};
}
