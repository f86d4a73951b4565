/*
 * Gives the industry tests an opened database in a temporary folder and helpers to fill and query
 * it, reporting failures as warnings so that the test itself decides what they mean.
 */
#include "tests/modules/industry/support/IndustryFixture.h"

#include "modules/industry/database/IndustryDatabase.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

void setSetting(const QString& key, const QVariant& value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    s.setValue(key, value);
}

IndustryFixture::IndustryFixture()
{
    // Both folder settings are in place before the database object is created and opened.
    setSetting("Industry/databaseDir", folder.path() + "/");
    setSetting("XYZMeasurements/databaseDir", folder.path() + "/");
    db = new IndustryDatabase;
    if (!db->open())
        qWarning("the industrial database did not open");
}

IndustryFixture::~IndustryFixture()
{
    // Runs before the members are destroyed, so the database goes while its folder and the
    // sandboxed settings still exist.
    delete db;
}

QSqlDatabase IndustryFixture::connection() const
{
    // With false the lookup does not open a closed connection on its own.
    return QSqlDatabase::database(db->name, false);
}

bool IndustryFixture::exec(const QString& sql) const
{
    QSqlQuery q(connection());
    if (q.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

int IndustryFixture::addCase(const QString& name, const QString& caseId, const QStringList& inspections)
{
    const int id = db->addCase({name, caseId, "Company A", "Operator 1"});
    for (const QString& date : inspections) {
        QSqlQuery q(connection());
        q.prepare("INSERT INTO examinations VALUES (?, ?, ?)");
        // The counter runs on across cases, so inspection ids stay unique within one fixture.
        q.addBindValue(m_nextInspection++);
        q.addBindValue(date);
        q.addBindValue(id);
        if (!q.exec())
            qWarning("inspection not added");
    }
    return id;
}
