#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/cases/NewCase.h"

class QComboBox;
class QGridLayout;

// The new-case dialog of the capillaroscopy module: first name, last name, ID number and
// date of birth (day, month, year), then the additional fields in use. The case record
// is [first, last, ID, "d-MM-yyyy"]. The year list runs from the current year down to
// 1895, newest first.
class CapiNewCase : public NewCase
{
    Q_OBJECT
public:
    CapiNewCase();
    ~CapiNewCase() override;

    // The date that ends the year list; today unless a test sets another. Read when a
    // dialog is built.
    static void setDateSource(std::function<QDate()> source);

    QLineEdit* firstName;
    QLineEdit* lastName;
    QLineEdit* idNumber;
    QComboBox* day;
    QComboBox* month;
    QComboBox* year;

public slots:
    void resetModuleCase() override;
    bool checkModuleIncompleted() override;
    QStringList getModuleFields() override;

protected:
    // A loaded birth date that the three boxes cannot show: kept as it is.
    QString unparsedBirthDate;

private:
    QGridLayout* m_birthRow;
};
