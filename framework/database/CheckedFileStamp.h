#pragma once
#include <QString>

// A case database's size and modification time as the program left it when it last closed
// the file after a clean session. A file that still has them has not been written since,
// so its integrity check at the next opening can be skipped: on a large file the check
// reads every page (seconds per gigabyte). Kept in the settings, per file path.
class CheckedFileStamp
{
public:
    // Notes the file as it is now; a file that does not exist is forgotten.
    static void remember(const QString& path);
    static void forget(const QString& path);
    // True when the file's size and time are those remembered for it.
    static bool isUnchanged(const QString& path);
    // The file's size and modification time as text; empty when it is no file.
    static QString stampOf(const QString& path);

private:
    static QString key(const QString& path);
};
