#pragma once
#include "framework/files/FileCopier.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <optional>

// The folder tree's file work: making, renaming, removing, moving and copying whole
// folders, entry by entry through RawFolder, so names are taken by their bytes. Recursion
// never leaves the folder it was given: a symbolic link inside is removed or copied as a
// link and never followed, and a folder with another disk or folder mounted on it is left
// as it is, as are hidden entries (a folder holding one stays). Every entry not taken is
// answered for: which, and why. A folder given that is itself a link is the link: it is
// removed, copied or moved as a link, and what it points at stays as it is. A move on one
// disk is a rename of the folder itself; a copy keeps each entry's permission bits, owner
// where allowed, and times (FileAttributes), folders made private until they are whole.
class FolderOperations
{
    Q_DECLARE_TR_FUNCTIONS(FolderOperations)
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

    // A folder made or renamed, or why not.
    struct Made {
        bool ok = false;
        QString cause;   // one sentence about the folder ("it") when it was not made
        operator bool() const { return ok; }
    };
    // Makes the folder at path (its parent must exist).
    [[nodiscard]] static Made makeFolder(const QString& path);
    // Gives the folder (or link) at path the name `name` in the same folder, never taking
    // the place of an entry of that name.
    [[nodiscard]] static Made rename(const QString& path, const QString& name);

    // An entry that folder work did not take, and why.
    struct Left {
        QString path;   // from the name of the folder worked on down
        QString why;    // one sentence about it ("it")
        bool hidden = false;
    };
    // The entries a piece of folder work did not take: how many, the first ones in full.
    class Shortfall
    {
    public:
        void add(const QString& path, const QString& why, bool hidden = false);
        bool isEmpty() const { return m_count == 0; }
        int count() const { return m_count; }
        // Not counting hidden entries.
        int visibleCount() const { return m_count - m_hidden; }
        const QVector<Left>& entries() const { return m_entries; }
        // A line "path: why" for each of the first few, the hidden ones too or not, then how
        // many more there are.
        QString lines(bool withHidden) const;

    private:
        QVector<Left> m_entries;
        int m_count = 0;
        int m_hidden = 0;
    };

    // Removes the folder with its contents; a folder that is a link loses only the link.
    // Answers what stayed: nothing once it is gone (a missing folder leaves nothing behind);
    // a path the tree may not work on is left alone and answered for.
    [[nodiscard]] Shortfall removeTree(const QString& folder) const;

    // A copy of a folder's contents: stopped, or what it could not take.
    struct Copied {
        bool cancelled = false;
        Shortfall notCopied;   // hidden entries among them
        int files = 0;         // files copied whole
    };
    // Copies the contents of source into the existing folder destination, telling the bytes
    // copied of all there is to copy, and stopping soon after cancel is set. Goes on past
    // an entry it cannot take.
    [[nodiscard]] Copied copyTree(const QString& source, const QString& destination,
        const FileCopier::Progress& progress, std::atomic<int>& cancel) const;

    // What a paste came to.
    struct Pasted {
        bool cancelled = false;
        QString failure;        // nothing could be pasted: why (one sentence)
        Shortfall notCopied;    // what the copy could not take, hidden entries among them
        int files = 0;          // files copied whole
        Shortfall stays;        // cut: what of the source could not be removed
        // Stopped, or a cut that could not take everything: what of the copy could not be
        // removed again.
        Shortfall copyLeft;
        bool moved = false;     // cut: all of it in the new place and the source gone
        // All a copy takes was copied (it takes no hidden entries).
        bool copied() const { return !cancelled && failure.isEmpty() && notCopied.visibleCount() == 0; }
    };
    // A cut onto the same disk: the folder (or link) source itself takes the place copy
    // (of the same name in another folder, not there yet), nothing copied or rewritten.
    // Nothing when a copy must do the move (copy lies on another disk, or a disk or folder
    // is mounted in source); else moved, or the failure.
    [[nodiscard]] static std::optional<Pasted> moveInPlace(const QString& source, const QString& copy);
    // Pastes the folder source as the folder copy (not there yet), made for it: its
    // contents copied and, with cut, the source removed once all of it, hidden entries
    // too, was copied. Otherwise the source stays whole, and a cut's copy is removed again;
    // stopped, the copy is removed too. A folder that cannot be entered leaves no copy.
    [[nodiscard]] Pasted paste(const QString& source, const QString& copy, bool cut,
        const FileCopier::Progress& progress, std::atomic<int>& cancel) const;
    // Pastes the link source as a link at copy (of the same name in another folder, not
    // there yet) with the same target bytes; with cut the old link goes.
    [[nodiscard]] static Pasted pasteLink(const QString& source, const QString& copy, bool cut);

private:
    CopyFile m_copyFile;
};
