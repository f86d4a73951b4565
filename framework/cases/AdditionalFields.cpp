/*
 * Reads a module's additional field titles from its settings group, pairing each title key with
 * the checkbox key of the same number. Fields switched off are skipped, so a position in a result
 * is not the field's number.
 */
#include "framework/cases/AdditionalFields.h"

#include "framework/settings/AppSettings.h"

namespace {
QString fieldKey(int i)
{
    return QStringLiteral("additionalFields/fields/%1").arg(i);
}

QString checkboxKey(int i)
{
    return QStringLiteral("additionalFields/checkbox/%1").arg(i);
}
}

QStringList AdditionalFields::inUse(const QString& group)
{
    QStringList titles;
    AppSettings s;
    s.beginGroup(group);
    for (int i = 0; i < Count; ++i) {
        if (s.contains(fieldKey(i)) && s.value(checkboxKey(i)).toBool())
            titles << s.value(fieldKey(i)).toString();
    }
    return titles;
}

QStringList AdditionalFields::searchable(const QString& group)
{
    QStringList titles;
    AppSettings s;
    s.beginGroup(group);
    // Past this gate a switched-on field without a stored title adds an empty string, whereas
    // inUse() leaves it out.
    if (!s.contains(fieldKey(0)))
        return titles;
    for (int i = 0; i < Count; ++i) {
        if (s.value(checkboxKey(i)).toBool())
            titles << s.value(fieldKey(i)).toString();
    }
    return titles;
}

QStringList AdditionalFields::sevenOf(QStringList list)
{
    while (list.size() < Count)
        list << QString();
    return list.mid(0, Count);
}
