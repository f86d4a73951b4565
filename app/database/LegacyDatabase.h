#pragma once
#include <QString>

// The legacy ".ebb" file of a module database on its way into the current ".dbb2". It is
// deciphered into the plain ".dbb" only when the module database's migration follows, and the
// plain file, which any SQLite tool could read, never outlives a migration that did not
// complete: then it goes and the ".ebb" stays for a later opening.
class LegacyDatabase
{
public:
    enum class Step {
        None,             // no legacy file, or a plain ".dbb" the module database takes over itself
        CurrentExists,    // a ".dbb2" is there already: nothing is deciphered
        Undecipherable,   // no database came out of the ".ebb": nothing is left of the attempt
        Deciphered        // the plain ".dbb" waits for the module database's migration
    };

    // folder ends with a separator; baseName as "CorvaneData".
    LegacyDatabase(const QString& folder, const QString& baseName);

    // Before the module database opens.
    Step decipher();
    // After the module database opened, or failed to: true when the migration took the plain
    // file over into a ".dbb2" (the ".ebb" is removed then). The plain file goes in any case.
    bool finish();

    QString legacyPath() const { return m_folder + m_baseName + QStringLiteral(".ebb"); }
    QString plainPath() const { return m_folder + m_baseName + QStringLiteral(".dbb"); }
    QString currentPath() const { return m_folder + m_baseName + QStringLiteral(".dbb2"); }

private:
    QString m_folder;
    QString m_baseName;
    bool m_deciphered = false;
};
