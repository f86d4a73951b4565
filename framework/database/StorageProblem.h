#pragma once
#include <QCoreApplication>
#include <QString>

// Why a file of the case databases could not be written (or read), in terms the user can
// act on: a read-only disk or folder, a full disk, a damaged file, a file moved away or
// replaced while it was open. Never SQL.
class StorageProblem
{
    Q_DECLARE_TR_FUNCTIONS(StorageProblem)
public:
    enum class Kind {
        Unknown,    // the system gave no better reason
        ReadOnly,   // the disk or folder takes no writes
        Full,       // no room left on the disk
        Damaged,    // the file's contents do not hold together
        Missing,    // the open file is no longer at its path (moved or deleted meanwhile)
        Replaced,   // another file took its path while it was open (a restore, a sync tool)
        NoFolder    // the folder that would hold it is not there
    };

    // Which file a path names on its disk, to tell later whether the path still names it.
    struct FileId {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
    };
    static FileId idOf(const QString& filePath);
    // Missing when nothing is at the path any more, Replaced when another file is there;
    // Unknown while the path names the file that was opened (or nothing was opened).
    static Kind ofOpened(const QString& filePath, const FileId& opened);

    // From SQLite's result code of a failed statement on the file at filePath. Codes that only
    // say the file could not be opened or written, or nothing at all, are judged from the
    // disk itself.
    static Kind ofSqlite(int code, const QString& filePath);
    // A write to filePath (a file or a folder's entry) that failed: judged from the disk.
    static Kind ofDisk(const QString& filePath);
    // From the system's error number of a failed write to filePath; a number that says
    // nothing of the disk (or none) is judged from the disk itself.
    static Kind ofError(int errorNumber, const QString& filePath);
    // False when the file, or the folder that would hold it, takes no writes.
    static bool isWritable(const QString& filePath);

    // One sentence about "it", the file named just before.
    static QString sentence(Kind kind);
    // The file (or folder) by its name, and why it was not written.
    static QString notWritten(const QString& filePath, Kind kind);
};
