#pragma once
#include <sys/stat.h>
#include <sys/types.h>

// What a copy keeps of its original, as cp -p and a move across disks do: the owner and
// group where the system lets us give them, the permission bits without set-user-id (and
// without set-group-id where the copy did not get the original's group), and the access
// and modification times. A private original thus makes a private copy, a read-only one a
// read-only copy, a script a script.
class FileAttributes
{
public:
    FileAttributes() = default;
    explicit FileAttributes(const struct stat& status);
    explicit FileAttributes(const struct statx& status);

    // Of the file or folder open at fd, or the entry name of the folder at `at` (a link
    // itself, never what it points at); false when it could not be read.
    [[nodiscard]] bool readFrom(int fd);
    [[nodiscard]] bool readFrom(int at, const char* name);

    // Owner, group and permission bits on the copy open at fd: right after it is made, so
    // that a private original's copy is never open to others. 0, or the system's error
    // number of the permission bits not set (an owner the system does not let us give is
    // no failure).
    int giveAccess(int fd) const;
    // The times, once nothing more is written into the copy (for a folder: once its
    // entries are all made). 0 or the system's error number.
    int giveTimes(int fd) const;
    // The same for a link (its owner and times, never what it points at).
    int giveLinkAttributes(int at, const char* name) const;

private:
    mode_t m_mode = 0;
    uid_t m_owner = 0;
    gid_t m_group = 0;
    struct timespec m_accessed { };
    struct timespec m_modified { };
};
