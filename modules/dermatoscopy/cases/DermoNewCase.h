#pragma once
#include "framework/cases/NewCase.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The combined module's new-case dialog: first name, last name, gender, ID number and
// date of birth above the additional fields of "Capillaroscopy Perlan". Its record is
// [first name, last name, "1" male / "0" female, ID number, "d-MM-yyyy"]. Every widget
// has the dialog as its parent.
class DermoNewCase : public NewCase
{
    Q_OBJECT

public:
    // today: the clock's date; the year box runs from its year down to 1895.
    explicit DermoNewCase(QDate today = QDate::currentDate());
    ~DermoNewCase() override;

    QStringList dayTexts;
    QStringList monthTexts;
    QStringList yearTexts;

    QLabel* firstNameLabel;
    QLineEdit* firstNameEdit;
    QLabel* lastNameLabel;
    QLineEdit* lastNameEdit;
    QLabel* genderLabel;
    QRadioButton* maleButton;
    QRadioButton* femaleButton;
    QLabel* idNumberLabel;
    QLineEdit* idNumberEdit;
    QLabel* birthDateLabel;
    QComboBox* dayBox;
    QComboBox* monthBox;
    QComboBox* yearBox;

public slots:
    // Clears the three edits and selects the first day, month and year; the gender stays.
    void resetModuleCase() override;
    // A name or the ID number is empty, or the chosen day does not exist in that month.
    bool checkModuleIncompleted() override;
    QStringList getModuleFields() override;

protected:
    // All three date boxes hold a selection.
    bool dateChosen() const;
};
