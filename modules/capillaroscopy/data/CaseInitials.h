#pragma once
#include <QString>

// The two initials that start snapshot names and export folders. Characters that would
// move or break a path become "_"; an empty name gives no character.
class CaseInitials
{
public:
    CaseInitials() = delete;

    static QString of(const QString& firstName, const QString& lastName);
    // The first character of the name (both halves of a surrogate pair), made safe.
    static QString initial(const QString& name);
};
