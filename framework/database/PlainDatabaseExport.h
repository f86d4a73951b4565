#pragma once
#include "framework/database/StorageProblem.h"

#include <QString>

// Turns a plain (not enciphered) SQLite file into a case database file enciphered with the
// database key: SQLCipher's export into "encrypted.db" in the target's folder, which then
// takes the target's name. Works on a "QSQLCIPHER" connection of its own, on the calling
// thread; the plain file is only read.
class PlainDatabaseExport
{
public:
    enum class Step {
        Done,
        Unreadable,   // the plain file is no database that SQLite can read, or is damaged
        Attach,       // the export file could not be created
        Export,       // the contents could not be written into it
        Detach,
        Move          // it could not take the target's name
    };

    PlainDatabaseExport(const QString& plainPath, const QString& targetPath);

    // Writes the export file (one left by an earlier run goes first): Done, or the step that
    // failed, and then no export file or journal is left.
    Step exportFile(const QString& connectionName);
    // Gives the export file the target's name: Done or Move (the export file removed then).
    Step moveIntoPlace();
    // Why the last step failed, in the user's terms.
    StorageProblem::Kind problem() const { return m_problem; }

    QString exportPath() const { return m_exportPath; }

private:
    // The export file and its journal, whatever an earlier step left of them.
    void removeExportFile();

    QString m_plainPath;
    QString m_targetPath;
    QString m_exportPath;
    StorageProblem::Kind m_problem = StorageProblem::Kind::Unknown;
};
