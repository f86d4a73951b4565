#include "modules/dermatoscopy/cases/DermoNewCase.h"

#include "framework/ui/Trace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const int OldestYear = 1895;
const char* const Months[] = {QT_TRANSLATE_NOOP("DermoNewCase", "January"),
    QT_TRANSLATE_NOOP("DermoNewCase", "February"), QT_TRANSLATE_NOOP("DermoNewCase", "March"),
    QT_TRANSLATE_NOOP("DermoNewCase", "April"), QT_TRANSLATE_NOOP("DermoNewCase", "May"),
    QT_TRANSLATE_NOOP("DermoNewCase", "June"), QT_TRANSLATE_NOOP("DermoNewCase", "July"),
    QT_TRANSLATE_NOOP("DermoNewCase", "August"), QT_TRANSLATE_NOOP("DermoNewCase", "September"),
    QT_TRANSLATE_NOOP("DermoNewCase", "October"), QT_TRANSLATE_NOOP("DermoNewCase", "November"),
    QT_TRANSLATE_NOOP("DermoNewCase", "December")};
}

DermoNewCase::DermoNewCase(QDate today)
{
    CV_TRACE();
    for (int day = 1; day <= 31; ++day)
        dayTexts << QString::number(day);
    for (const char* month : Months)
        monthTexts << tr(month);
    for (int year = today.year(); year >= OldestYear; --year)
        yearTexts << QString::number(year);
    settingsGroup = QStringLiteral("Capillaroscopy Perlan");

    firstNameLabel = new QLabel(tr("First Name:"), groupBox);
    firstNameEdit = new QLineEdit(groupBox);
    addRow(firstNameLabel, {firstNameEdit});

    lastNameLabel = new QLabel(tr("Last Name:"), groupBox);
    lastNameEdit = new QLineEdit(groupBox);
    addRow(lastNameLabel, {lastNameEdit});

    genderLabel = new QLabel(tr("Gender:"), groupBox);
    maleButton = new QRadioButton(tr("Male"), groupBox);
    femaleButton = new QRadioButton(tr("Female"), groupBox);
    maleButton->setFont(labelFont);
    femaleButton->setFont(labelFont);
    maleButton->setChecked(true);
    addRow(genderLabel, {maleButton, femaleButton});

    idNumberLabel = new QLabel(tr("ID Number:"), groupBox);
    idNumberEdit = new QLineEdit(groupBox);
    addRow(idNumberLabel, {idNumberEdit});

    birthDateLabel = new QLabel(tr("Date of Birth:"), groupBox);
    dayBox = new QComboBox(groupBox);
    dayBox->addItems(dayTexts);
    monthBox = new QComboBox(groupBox);
    monthBox->addItems(monthTexts);
    yearBox = new QComboBox(groupBox);
    yearBox->addItems(yearTexts);
    addRow(birthDateLabel, {dayBox, monthBox, yearBox});
    alignRows();
}

DermoNewCase::~DermoNewCase()
{
    CV_TRACE();
}

void DermoNewCase::addRow(QLabel* label, const QList<QWidget*>& editors)
{
    label->setFont(labelFont);
    QWidget* spacer = makeRowSpacer(label);
    rowSpacers << spacer;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spacer);
    for (QWidget* editor : editors)
        row->addWidget(editor);
    groupLayout->addLayout(row);
}

void DermoNewCase::resetModuleCase()
{
    CV_TRACE();
    idNumberEdit->clear();
    lastNameEdit->clear();
    firstNameEdit->clear();
    dayBox->setCurrentIndex(0);
    monthBox->setCurrentIndex(0);
    yearBox->setCurrentIndex(0);
    firstNameEdit->setFocus();
}

bool DermoNewCase::dateChosen() const
{
    return dayBox->currentIndex() >= 0 && monthBox->currentIndex() >= 0 && yearBox->currentIndex() >= 0;
}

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
    const QString birthDate = dayBox->currentText() + QLatin1Char('-')
        + QStringLiteral("%1").arg(monthBox->currentIndex() + 1, 2, 10, QLatin1Char('0')) + QLatin1Char('-')
        + yearBox->currentText();
    return {firstNameEdit->text(), lastNameEdit->text(),
        maleButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), idNumberEdit->text(), birthDate};
}
