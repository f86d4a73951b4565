#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// When and where the module database's backup is offered, apart from the window.
// The day count is year x 365 + month x 30 + day (not a true day number; stored counts
// rely on it). Copies go to "backup" beside the database file as
// "<complete base name> dd-MM-yyyy.<suffix>".
class BackupPlan
{
public:
    static int dayCount(const QDate& date);
    // Due on the first offer and when more than seven counted days have passed. A stored
    // count that is not a day up to today (0, negative, in the future) counts as no offer.
    static bool isDue(bool stored, int storedCount, int todayCount);
    // "database/" + the database file's complete base name.
    static QString settingsKey(const QString& databasePath);
    static QString backupFolder(const QString& databasePath);
    static QString backupPath(const QString& databasePath, const QDate& date);

    // The earlier backups in the backup folder, oldest first (by modification time): only
    // names of the exact backup form with a valid date count, never another file that
    // merely contains the base name.
    static QStringList earlierBackups(const QString& databasePath);
    // The one backup to remove once the new copy is made: the oldest of the others when
    // there are four or more of them. None when the new copy is not one of the backups
    // (the user chose another place for it).
    static QString backupToRemove(const QString& databasePath, const QString& newCopy);
};
