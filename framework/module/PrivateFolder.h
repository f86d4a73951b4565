#pragma once
#include <QString>

// Folders that only the current user may enter (0700, owned, not a symlink): where the
// modules unpack a case's pictures, recordings and notes. Never instantiated.
class PrivateFolder
{
public:
    PrivateFolder() = delete;

    // The per-user root of the module folders (the application's local data folder).
    static QString root();
    // Makes sure 'path' is a private folder: created 0700 when missing (its parent must
    // exist), tightened to 0700 when it is ours with a looser mode; false for a symlink,
    // a file, someone else's folder or a failure.
    static bool ensure(const QString& path);
};
