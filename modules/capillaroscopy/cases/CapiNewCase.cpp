/*
 * Builds the entry rows for names, ID number and birth date in the base dialog's group box and
 * turns them back into the four-text record. The year list is filled once, in the constructor, so
 * a date source has to be set before the dialog is built. A birth date box without a selection
 * means the loaded date could not be shown, and the record then takes the kept text.
 */
#include "modules/capillaroscopy/cases/CapiNewCase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/cases/BirthDate.h"
#include "framework/ui/Trace.h"

namespace {
std::function<QDate()>& dateSource()
{
    // A static inside the function is built on first use, so a source can be set whatever the
    // order in which other statics are initialised.
    static std::function<QDate()> source;
    return source;
}
}

void CapiNewCase::setDateSource(std::function<QDate()> source)
{
    dateSource() = std::move(source);
}

CapiNewCase::CapiNewCase()
{
    CV_TRACE();
    settingsGroup = QStringLiteral("Capillaroscopy");
    firstName = new QLineEdit(groupBox);
    lastName = new QLineEdit(groupBox);
    idNumber = new QLineEdit(groupBox);
    addEntryRow(new QLabel(tr("First Name:"), groupBox), {firstName});
    addEntryRow(new QLabel(tr("Last Name:"), groupBox), {lastName});
    addEntryRow(new QLabel(tr("ID Number:"), groupBox), {idNumber});

    day = new QComboBox(groupBox);
    day->addItems(BirthDate::dayTexts());
    month = new QComboBox(groupBox);
    month->addItems(BirthDate::monthNames());
    year = new QComboBox(groupBox);
    // An unset std::function tests false and would throw if called, hence the check before the
    // second pair of parentheses.
    year->addItems(BirthDate::yearTexts(dateSource() ? dateSource()() : QDate::currentDate()));

    auto* label = new QLabel(tr("Date of Birth:"), groupBox);
    label->setFont(labelFont);
    auto* boxes = new QHBoxLayout;
    boxes->setAlignment(Qt::AlignRight);
    for (QWidget* box : BirthDate::inShownOrder(day, month, year))
        boxes->addWidget(box);
    m_birthRow = new QGridLayout;
    m_birthRow->addWidget(label, 0, 0);
    m_birthRow->addLayout(boxes, 1, 1, Qt::AlignRight);
    groupLayout->addLayout(m_birthRow);
    alignRows();
}

CapiNewCase::~CapiNewCase()
{
    CV_TRACE();
}

void CapiNewCase::resetModuleCase()
{
    CV_TRACE();
    firstName->clear();
    lastName->clear();
    idNumber->clear();
    // Index 0 is a selection like any other, so an untouched date still gives a complete birth
    // date and never falls back to the kept text.
    day->setCurrentIndex(0);
    month->setCurrentIndex(0);
    year->setCurrentIndex(0);
    unparsedBirthDate.clear();
    firstName->setFocus();
}

bool CapiNewCase::checkModuleIncompleted()
{
    // The birth date is not asked for here. The texts are not trimmed, so a single space counts as
    // filled in.
    return firstName->text().isEmpty() || lastName->text().isEmpty() || idNumber->text().isEmpty();
}

QStringList CapiNewCase::getModuleFields()
{
    QString birthDate;
    if (day->currentIndex() < 0 || month->currentIndex() < 0 || year->currentIndex() < 0) {
        // Whatever was stored stays, rather than a date with parts missing.
        birthDate = unparsedBirthDate;
    } else {
        // The month goes in by its index, January being 0, while day and year go in as the texts
        // shown.
        birthDate = BirthDate::compose(day->currentText(), month->currentIndex(), year->currentText());
    }
    return {firstName->text(), lastName->text(), idNumber->text(), birthDate};
}
