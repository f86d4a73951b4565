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
    // a file, someone else's folder or a failure, with why in one sentence about "it"
    // (the folder) in `why` when given.
    [[nodiscard]] static bool ensure(const QString& path, QString* why = nullptr);
    // ensure() for a module's folder: when it lies just below the root, the root (and the
    // folders above it) are made first. What a module calls before each lay-out, so that a
    // folder removed, or not made while its disk took no writes, is made then.
    [[nodiscard]] static bool ensureModuleFolder(const QString& path, QString* why = nullptr);
    // The private folder `name` one level below the root (both made when missing), ending
    // in "/"; the empty text for a name that is no plain folder name or when it cannot be
    // made safely.
    [[nodiscard]] static QString make(const QString& name);
    // The path make() gives for the name, whether or not the folder is there; the empty
    // text for a name that is no plain folder name, or when what holds the path now (a link,
    // a file, someone else's folder) could never become a private folder.
    static QString pathFor(const QString& name);
    // Removes everything below the root: what a run that ended without closing its modules
    // (a crash, a kill) left there in the plain. Only while no other instance runs.
    static void emptyRoot();
};
