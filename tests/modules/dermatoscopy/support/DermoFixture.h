#pragma once
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"

#include <QByteArray>
#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DermoDatabase;

// A combined-module database for the dermatoscopy tests, in a settings sandbox with
// scripted prompts: "Capillaroscopy Perlan/databaseDir" is a temporary folder, and the
// DermoDatabase there is open. Make one per test (init) and delete it in cleanup; the
// members are built in their order and torn down in reverse.
class DermoFixture
{
public:
    DermoFixture();
    ~DermoFixture();

    SettingsSandbox sandbox;
    FakePrompts prompts;
    QTemporaryDir folder;
    DermoDatabase* database;

    // A folder of its own for a data object's files.
    QString tempFolder() const;
    QSqlDatabase connection() const;
    // The case "Anna Berg" (female, ID number "512", born 7-03-1984, unless given) with the
    // examinations given, oldest first, stored under those names; its id.
    int addCase(const QStringList& examinations, const QString& idNumber = QStringLiteral("512"), int gender = 0);
    // Runs the statement; a failure fails the running test.
    void exec(const QString& sql);
    // The first column of the first row, or -1.
    int number(const QString& sql);
    // The first column of every row; "<error>" when the statement fails.
    QStringList column(const QString& sql);
    // Every row of the view tables (views, images, files, flags) as text, to compare a
    // database before and after.
    QStringList viewRows();
    // A JPEG picture of one colour.
    static QByteArray jpeg(int width, int height, const QColor& colour = Qt::red);

private:
    QTemporaryDir m_tempFolder;
};
