/*
 * Works out when a database copy is due, what it is called and which older copy can go, without
 * touching settings or files itself. backupPath() and earlierBackups() share one date format, so
 * names built by the first are recognised by the second. backupToRemove() filters that list and
 * needs the new copy to be on disk already.
 */
#include "app/database/BackupPlan.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const char* const DateFormat = "dd-MM-yyyy";
}

int BackupPlan::dayCount(const QDate& date)
{
    // Neighbouring dates need not differ by one: 31 January and 1 February both add 61 to the year
    // part, while 31 December to 1 January is a step of 5.
    return date.year() * 365 + date.month() * 30 + date.day();
}

bool BackupPlan::isDue(bool stored, int storedCount, int todayCount)
{
    // A stored count that no earlier day can give is as good as none.
    if (!stored || storedCount <= 0 || storedCount > todayCount)
        return true;
    return qint64(todayCount) - qint64(storedCount) > 7;
}

QString BackupPlan::settingsKey(const QString& databasePath)
{
    return QStringLiteral("database/") + QFileInfo(databasePath).completeBaseName();
}

QString BackupPlan::backupFolder(const QString& databasePath)
{
    return QFileInfo(databasePath).path() + QStringLiteral("/backup");
}

QString BackupPlan::backupPath(const QString& databasePath, const QDate& date)
{
    const QFileInfo info(databasePath);
    return backupFolder(databasePath) + QLatin1Char('/') + info.completeBaseName() + QLatin1Char(' ')
        + date.toString(QLatin1String(DateFormat)) + QLatin1Char('.') + info.suffix();
}

QStringList BackupPlan::earlierBackups(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    const QString prefix = database.completeBaseName() + QLatin1Char(' ');
    const QString ending = QLatin1Char('.') + database.suffix();
    const int dateLength = int(qstrlen(DateFormat));
    QFileInfoList backups;
    for (const QFileInfo& file : QDir(backupFolder(databasePath)).entryInfoList(QDir::Files)) {
        const QString name = file.fileName();
        // For "CorvaneData.dbb2" the name must have 12 + 10 + 5 = 27 characters, so the slice
        // taken below is exactly the date.
        if (name.size() != prefix.size() + dateLength + ending.size() || !name.startsWith(prefix)
            || !name.endsWith(ending))
            continue;
        if (QDate::fromString(name.mid(prefix.size(), dateLength), QLatin1String(DateFormat)).isValid())
            backups << file;
    }
    std::stable_sort(backups.begin(), backups.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    QStringList paths;
    for (const QFileInfo& file : backups)
        paths << file.absoluteFilePath();
    return paths;
}

QString BackupPlan::backupToRemove(const QString& databasePath, const QString& newCopy)
{
    QStringList backups = earlierBackups(databasePath);
    const QFileInfo made(newCopy);
    const auto found = std::find_if(
        backups.begin(), backups.end(), [&made](const QString& path) { return QFileInfo(path) == made; });
    if (found == backups.end())
        return QString();
    backups.erase(found);
    // The new copy no longer counts here: five backups on disk leave four, and the oldest is
    // returned; four on disk leave three, and nothing is.
    return backups.size() >= 4 ? backups.first() : QString();
}
