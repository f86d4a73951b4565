#pragma once
#include <QString>

// Where the open examination keeps files of one name, seen from the place new files go to
// (a finger, a mole, the inspection). An examination holds each name once: a save under a
// name held here replaces those files (another place's file of that name, stored by an
// older version, stays); a name held only elsewhere is refused.
struct StoredName
{
    bool here = false;   // the place new files go to holds the name
    QString elsewhere;   // another place that holds it, in the user's words ("finger R5"); "" for none

    // A new file of this name would be a second one in the examination.
    bool refusesNewFile() const { return !here && !elsewhere.isEmpty(); }
    bool isTaken() const { return here || !elsewhere.isEmpty(); }
    // A picture and its results file as one: the one that refuses a new file, else held
    // here when either is.
    static StoredName pair(const StoredName& picture, const StoredName& results);
    // The refusal of a new file under `name`, naming where the examination keeps it.
    QString refusalText(const QString& name) const;
};
