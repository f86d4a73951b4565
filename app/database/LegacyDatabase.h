#pragma once
#include "framework/database/StorageProblem.h"

#include <QString>

// The legacy ".ebb" file of a module database, taken over into the current ".dbb2" before
// the module database opens. It is deciphered into a scratch file in the user's private
// folder (never beside the database; the next start removes what a crash left there) and
// exported from there, enciphered with the case key, straight into the ".dbb2"; the scratch
// file goes at once. Just before the new file takes its name a note goes into the settings,
// so that a run that ended before the ".ebb" went is recognised as finished at the next
// opening and the ".ebb" goes then.
class LegacyDatabase
{
public:
    enum class Step {
        None,             // no legacy file, or a plain ".dbb" the module database takes over itself
        CurrentExists,    // a ".dbb2" that was not made from it is there already: nothing is done
        Undecipherable,   // no database came out of the ".ebb" (damaged, another key): it stays
        NotACaseDatabase, // a database came out, but one without cases: it stays, nothing is made
        NotWritten,       // the new file could not be written (problem() says why): the ".ebb" stays
        TakenOver         // the ".dbb2" holds it, now or since an earlier run; the ".ebb" is gone
    };

    // folder ends with a separator; baseName as "CorvaneData".
    LegacyDatabase(const QString& folder, const QString& baseName);

    Step takeOver();
    // Why the last takeOver() answered NotWritten.
    StorageProblem::Kind problem() const { return m_problem; }
    // True when it was the scratch file in the private folder that could not be written
    // (not the ".dbb2"); nothing is left in the database folder then either.
    bool privateFolderFailed() const { return m_privateFolderFailed; }
    // The private folder the legacy file is deciphered into.
    static QString scratchFolder();

    QString legacyPath() const { return m_folder + m_baseName + QStringLiteral(".ebb"); }
    QString plainPath() const { return m_folder + m_baseName + QStringLiteral(".dbb"); }
    QString currentPath() const { return m_folder + m_baseName + QStringLiteral(".dbb2"); }

private:
    Step decipherAndExport();
    // The note in the settings: this ".ebb" and the ".dbb2" it became, by size and time.
    QString settingsKey() const;
    QStringList finishedNote() const;
    bool finishedEarlier() const;
    void removeLegacyFile();

    QString m_folder;
    QString m_baseName;
    StorageProblem::Kind m_problem = StorageProblem::Kind::Unknown;
    bool m_privateFolderFailed = false;
};
