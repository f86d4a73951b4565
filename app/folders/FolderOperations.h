#pragma once
#include <QString>

#include <functional>

// The folder tree's file work: removing and copying whole folders. Recursion never
// leaves the folder it was given: a symbolic link inside is removed or copied as a link
// and never followed. Hidden entries are neither removed nor copied (a folder holding one
// stays, and reports it).
class FolderOperations
{
public:
    using CopyFile = std::function<bool(const QString& source, const QString& destination)>;

    FolderOperations();

    // Tests replace the copy of single files (FileCopier::copyToNew by default).
    void setCopyFile(CopyFile copyFile);

    // A folder the tree may work on: not empty, not a file-system root, an existing folder.
    static bool isOperableFolder(const QString& path);
    // Whether path is folder or lies below it, both taken in canonical form.
    static bool isInside(const QString& path, const QString& folder);
    // Where path is after folder was renamed or moved to renamed: moved along when it is
    // folder or lies below it, else unchanged. A trailing "/" of path stays.
    static QString followRename(const QString& path, const QString& folder, const QString& renamed);

    // Removes the folder with its contents; a folder that is a link loses only the link.
    // True when something was left behind, as the tree reports it (a missing folder leaves
    // nothing behind; a path the tree may not work on is left alone and counts as left).
    bool removeTree(const QString& folder) const;

    // Copies the contents of source into the existing folder destination. True when
    // anything failed to copy.
    bool copyTree(const QString& source, const QString& destination) const;

private:
    CopyFile m_copyFile;
};
