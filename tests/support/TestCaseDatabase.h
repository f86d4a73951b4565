#pragma once
#include "framework/database/PatientDatabase.h"

#include <QTemporaryDir>

// A module database for tests: the common tables with the combined module's case layout
// (id, name, lastname, gender, idNumber, birthDate) and a `files` table with `finger`.
// Without a path the file lies in a temporary folder of its own.
class TestCaseDatabase : public PatientDatabase
{
    Q_OBJECT

public:
    explicit TestCaseDatabase(const QString& filePath = QString(),
        const QString& connectionName = QStringLiteral("testDatabase"));
    ~TestCaseDatabase() override;

    bool open() override;
    [[nodiscard, gnu::warn_unused_result]] bool createDatabase() override;

    QString filePath() const { return m_filePath; }
    // The connection, for fixtures that break or inspect the tables.
    QSqlDatabase db() const { return connection(); }

private:
    QTemporaryDir m_dir;
    QString m_filePath;
};
