#pragma once
#include "framework/files/FileCopier.h"

#include <QString>

#include <atomic>
#include <functional>

// The folder tree's file work: making, removing and copying whole folders. Recursion never
// leaves the folder it was given: a symbolic link inside is removed or copied as a link
// and never followed. Hidden entries are neither removed nor copied (a folder holding one
// stays, and reports it). A folder given that is itself a link is the link: it is removed,
// copied or moved as a link, and what it points at stays as it is.
class FolderOperations
{
public:
    using CopyFile = std::function<FileCopier::Result(const QString& source, const QString& destination,
        const FileCopier::Progress& progress, std::atomic<int>& cancel)>;

    FolderOperations();

    // Tests replace the copy of single files (FileCopier::copyToNew by default).
    void setCopyFile(CopyFile copyFile);

    // A folder the tree may work on: not empty, not a file-system root, an existing folder
    // (or a link to one).
    static bool isOperableFolder(const QString& path);
    // Whether path is folder or lies below it, both taken in canonical form.
    static bool isInside(const QString& path, const QString& folder);
    // Where path is after folder was renamed or moved to renamed: moved along when it is
    // folder or lies below it, else unchanged. A trailing "/" of path stays.
    static QString followRename(const QString& path, const QString& folder, const QString& renamed);

    // A folder made, or why not.
    struct Made {
        bool ok = false;
        QString cause;   // one sentence about the folder ("it") when it was not made
        operator bool() const { return ok; }
    };
    // Makes the folder at path (its parent must exist).
    [[nodiscard]] static Made makeFolder(const QString& path);

    // Removes the folder with its contents; a folder that is a link loses only the link.
    // True when something was left behind, as the tree reports it (a missing folder leaves
    // nothing behind; a path the tree may not work on is left alone and counts as left).
    bool removeTree(const QString& folder) const;

    // Copies the contents of source into the existing folder destination, telling the bytes
    // copied of all there is to copy, and stopping soon after cancel is set. Goes on after a
    // failure; the first tells what could not be written and why.
    FileCopier::Result copyTree(const QString& source, const QString& destination,
        const FileCopier::Progress& progress, std::atomic<int>& cancel) const;

    // What a paste came to.
    struct Pasted {
        FileCopier::Result copy;
        bool sourceLeft = false;   // cut: copied whole, but the source could not be removed
        bool copyLeft = false;     // stopped, but what was copied could not be removed
    };
    // Pastes the folder source into the folder copy, made for it: its contents copied and,
    // with cut, the source removed once all of it was copied. Stopped, it removes copy again.
    [[nodiscard]] Pasted paste(const QString& source, const QString& copy, bool cut,
        const FileCopier::Progress& progress, std::atomic<int>& cancel) const;
    // Pastes the link source as a link at copy (not there yet) to the same place; with cut
    // the old link goes.
    [[nodiscard]] static Pasted pasteLink(const QString& source, const QString& copy, bool cut);

private:
    CopyFile m_copyFile;
};
