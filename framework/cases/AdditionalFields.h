#pragma once
#include <QString>
#include <QStringList>

// The seven additional fields a module offers for a new case, as its preferences page
// stores them in the module's settings group ("additionalFields/fields/n" and
// "additionalFields/checkbox/n").
class AdditionalFields
{
public:
    static const int Count = 7;

    // The titles of the fields switched on, in field order: the rows of a new case.
    static QStringList inUse(const QString& group);
    // The titles the case manager searches by: those switched on, all gated by the title of
    // field 0 being stored at all.
    static QStringList searchable(const QString& group);
    // The list padded with "" or cut to seven entries.
    static QStringList sevenOf(QStringList list);
};
