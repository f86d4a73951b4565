#pragma once
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class IndustryDatabase;

// Writes one key of the sandboxed "Corvane" settings file.
void setSetting(const QString& key, const QVariant& value);

// A sandboxed settings file and prompts, a database folder that both modules' settings
// name, and an opened industrial database in it.
class IndustryFixture
{
public:
    IndustryFixture();
    ~IndustryFixture();

    // A file or folder in the database folder.
    QString path(const QString& name) const { return folder.filePath(name); }
    QSqlDatabase connection() const;
    // Runs a statement on the database; false (and a warning) when it fails.
    bool exec(const QString& sql) const;
    // A case with the given inspections (oldest first), ids counted from 1.
    int addCase(const QString& name, const QString& caseId, const QStringList& inspections);

    SettingsSandbox sandbox;
    FakePrompts prompts;
    QTemporaryDir folder;
    IndustryDatabase* db = nullptr;

private:
    int m_nextInspection = 1;
};
