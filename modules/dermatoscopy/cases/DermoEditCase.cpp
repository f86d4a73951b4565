#include "modules/dermatoscopy/cases/DermoEditCase.h"

#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

DermoEditCase::DermoEditCase(DermoDatabase* database, QDate today)
    : DermoNewCase(today)
    , m_database(database)
    , m_years(yearTexts)
{
    CV_TRACE();
    setWindowTitle(tr("Edit Case"));
    groupBox->setTitle(tr("Edit Case"));
}

DermoEditCase::~DermoEditCase()
{
    CV_TRACE();
}

void DermoEditCase::caseId(int id)
{
    CV_TRACE() << id;
    const QStringList info = m_database->getPatientInfo(id);
    firstNameEdit->setText(info.value(0));
    lastNameEdit->setText(info.value(1));
    idNumberEdit->setText(info.value(3));
    m_storedBirthDate = info.value(4);
    const bool shown = showBirthDate(m_storedBirthDate);
    CV_TRACE() << shown << dayBox->currentIndex() << monthBox->currentIndex() << yearBox->currentIndex();

    const bool male = m_database->getGender(id) == 1;
    maleButton->setChecked(male);
    femaleButton->setChecked(!male);

    QStringList storedTitles;
    QStringList storedTexts;
    m_database->getAdditionalFields(id, &storedTitles, &storedTexts);
    QStringList titles;
    QStringList texts;
    for (int i = 0; i < storedTitles.size(); ++i) {
        if (!storedTitles.at(i).isEmpty()) {
            titles << storedTitles.at(i);
            texts << storedTexts.value(i);
        }
    }
    addAdditionalFields(titles, texts);
}

bool DermoEditCase::showBirthDate(const QString& birthDate)
{
    // The year box starts from its own years again: a year inserted for an earlier case goes.
    if (yearTexts != m_years) {
        yearTexts = m_years;
        yearBox->clear();
        yearBox->addItems(yearTexts);
    }
    dayBox->setCurrentIndex(-1);
    monthBox->setCurrentIndex(-1);
    yearBox->setCurrentIndex(-1);

    const QStringList parts = birthDate.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int day = parts.at(0).toInt(&dayOk);
    const int month = parts.at(1).toInt(&monthOk);
    const int year = parts.at(2).toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk || !QDate(year, month, day).isValid())
        return false;

    const QString yearText = QString::number(year);
    int yearIndex = yearTexts.indexOf(yearText);
    if (yearIndex < 0) {
        // A year the box lacks (a birth before its oldest year) takes its place in the
        // descending list.
        yearIndex = 0;
        while (yearIndex < yearTexts.size() && yearTexts.at(yearIndex).toInt() > year)
            ++yearIndex;
        yearTexts.insert(yearIndex, yearText);
        yearBox->insertItem(yearIndex, yearText);
    }
    dayBox->setCurrentIndex(day - 1);
    monthBox->setCurrentIndex(month - 1);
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

QStringList DermoEditCase::getAdditionalFieldTitles() const
{
    QStringList titles;
    for (QLabel* label : titleLabels)
        titles << label->text().chopped(1);
    return titles;
}
