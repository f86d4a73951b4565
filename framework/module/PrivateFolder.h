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
    // The private folder `name` one level below the root (both made when missing), ending
    // in "/"; the empty text for a name that is no plain folder name or when it cannot be
    // made safely.
    static QString make(const QString& name);
    // Removes everything below the root: what a run that ended without closing its modules
    // (a crash, a kill) left there in the plain. Only while no other instance runs.
    static void emptyRoot();
};
