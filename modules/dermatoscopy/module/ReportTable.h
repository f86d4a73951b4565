#pragma once
#include <QString>
#include <QStringList>

// The combined report's case and notes table, in the order of its labels: name, ID number,
// date of birth, examination, one value per additional-field title shown (an empty value
// after an odd number of them), then anamnesis, hereditary, skin type, previous skin
// diseases, status, actions and the notes proper.
struct ReportTable
{
    QStringList values;
    QStringList titles;   // the non-empty additional-field titles, in order
    QString printedName;

    // caseValues: name, ID number, birth date, examination date. notes: the eight texts of
    // the notes record (empty for no record). titles and fieldTexts: the case's seven
    // additional fields.
    static ReportTable build(const QStringList& caseValues, const QStringList& notes, const QStringList& titles,
        const QStringList& fieldTexts);
};
