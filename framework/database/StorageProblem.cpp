/*
 * Sorts a failed open, read or write on a database file into one of a few reasons, and words each
 * reason for the user. SQLite codes and system error numbers that name a cause are mapped
 * directly; the vague ones go on to ofDisk, which looks at the folder, the permissions and the
 * free space as they are at that moment. Apart from this, an identity taken with idOf when a file
 * is opened can later be compared with whatever its path names by then. No state is kept between
 * calls.
 */
#include "framework/database/StorageProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>

#include <sqlcipher/sqlite3.h>

namespace {
// Less than this free after a failed write: the disk is full (file systems keep a little
// back, and the write that failed may have been larger).
const qint64 NearlyFull = 256 * 1024;
}

bool StorageProblem::isWritable(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QFileInfo folder(file.absolutePath());
    return folder.isWritable() && (!file.exists() || file.isWritable());
}

StorageProblem::FileId StorageProblem::idOf(const QString& filePath)
{
    FileId id;
    struct stat status {};
    // stat follows symbolic links, so the identity is that of the file behind a link. An empty
    // path or a failing stat leaves exists false.
    if (filePath.isEmpty() || ::stat(QFile::encodeName(filePath).constData(), &status) != 0)
        return id;
    id.exists = true;
    id.device = quint64(status.st_dev);
    id.inode = quint64(status.st_ino);
    return id;
}

StorageProblem::Kind StorageProblem::ofOpened(const QString& filePath, const FileId& opened)
{
    if (!opened.exists)
        return Kind::Unknown;
    const FileId now = idOf(filePath);
    if (!now.exists)
        return Kind::Missing;
    // Both numbers are compared because an inode number is unique only within one device.
    return now.device == opened.device && now.inode == opened.inode ? Kind::Unknown : Kind::Replaced;
}

StorageProblem::Kind StorageProblem::ofDisk(const QString& filePath)
{
    // The folder is checked first: without it, isWritable would fail too and the answer would be
    // ReadOnly.
    if (!QFileInfo(QFileInfo(filePath).absolutePath()).isDir())
        return Kind::NoFolder;
    if (!isWritable(filePath))
        return Kind::ReadOnly;
    const QStorageInfo disk(QFileInfo(filePath).absolutePath());
    if (disk.isValid() && disk.isReadOnly())
        return Kind::ReadOnly;
    if (disk.isValid() && disk.bytesAvailable() < NearlyFull)
        return Kind::Full;
    return Kind::Unknown;
}

StorageProblem::Kind StorageProblem::ofError(int errorNumber, const QString& filePath)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return Kind::Full;
    case EROFS:
        return Kind::ReadOnly;
    default:
        // EACCES (a folder that is not ours), EIO and the rest: the disk tells more.
        return ofDisk(filePath);
    }
}

StorageProblem::Kind StorageProblem::ofSqlite(int code, const QString& filePath)
{
    // The low byte is SQLite's primary code; extended codes add detail above it. For example, 778
    // (SQLITE_IOERR_WRITE) & 0xff is 10, SQLITE_IOERR, so the disk is examined.
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return Kind::ReadOnly;
    case SQLITE_FULL:
        return Kind::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::Damaged;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_ERROR:   // what sqlcipher_export reports for any failure inside it
        return ofDisk(filePath);
    default:
        return Kind::Unknown;
    }
}

QString StorageProblem::sentence(Kind kind)
{
    switch (kind) {
    case Kind::ReadOnly:
        return tr("The disk or folder that holds it cannot be written to (it is read-only).");
    case Kind::Full:
        return tr("The disk that holds it is full.");
    case Kind::Damaged:
        return tr("It is damaged.");
    case Kind::Missing:
        return tr("It is no longer there: it was moved or deleted while it was open.");
    case Kind::Replaced:
        return tr("Another file took its place while it was open (a restored backup or a synchronising tool, for "
                  "example). Open the module again to work with the file that is there now.");
    case Kind::NoFolder:
        return tr("The folder that would hold it does not exist.");
    case Kind::Unknown:
        break;
    }
    return tr("It could not be written to the disk.");
}

QString StorageProblem::notWritten(const QString& filePath, Kind kind)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path stays as it
    // is.
    return tr("\"%1\" could not be written. %2").arg(QDir::toNativeSeparators(filePath), sentence(kind));
}
