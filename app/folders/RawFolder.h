#pragma once
#include "framework/files/FileAttributes.h"

#include <QByteArray>
#include <QVector>

#include <sys/types.h>

// A folder held open by its descriptor, whose entries are read, made and removed by the
// bytes of their names (the POSIX *at calls): a name that is not valid text is one like any
// other, and a folder swapped for a link while it is worked on is never followed. It tells
// which of its folders have another disk or folder mounted on them (a bind mount of the
// same disk too), so that a walk stops there.
class RawFolder
{
public:
    enum class Kind { Folder, File, Link, Other };
    struct Entry {
        QByteArray name;
        Kind kind = Kind::Other;
        qint64 size = 0;
        bool mounted = false;   // a folder on which another disk or folder is mounted
        int error = 0;          // nonzero: what it is could not be read (the system's error number)
        FileAttributes attributes;
        bool isHidden() const { return name.startsWith('.'); }
    };

    // The folder at path (a link there is followed: the caller named it).
    explicit RawFolder(const QByteArray& path);
    // The sub-folder name of parent, never through a link.
    RawFolder(const RawFolder& parent, const QByteArray& name);
    RawFolder(RawFolder&& other) noexcept;
    RawFolder(const RawFolder&) = delete;
    RawFolder& operator=(const RawFolder&) = delete;
    RawFolder& operator=(RawFolder&&) = delete;
    ~RawFolder();

    bool isOpen() const { return m_fd >= 0; }
    // Why it did not open: the system's error number.
    int error() const { return m_error; }
    const QByteArray& path() const { return m_path; }
    int descriptor() const { return m_fd; }
    QByteArray pathOf(const QByteArray& name) const;
    // Whether another disk or folder is mounted on this folder itself.
    bool isMounted() const;
    // 0 when its entries can be reached (a folder that can be listed but not entered, as
    // mode 600 for a user, cannot), else the system's error number.
    int enterError() const;
    // Whether another disk or folder is mounted on the folder at path or anywhere below it.
    static bool holdsMounts(const QByteArray& path);

    // Its entries without "." and "..", in no particular order; false, with the system's
    // error number, when they could not be read.
    [[nodiscard]] bool read(QVector<Entry>& entries, int& error) const;
    // The entry name, as read tells it (its error is ENOENT when there is none).
    Entry entry(const QByteArray& name) const;

    // Each answers 0 once done, else the system's error number.
    [[nodiscard]] int makeFolder(const QByteArray& name, mode_t mode = 0777) const;
    // A file, a link (never what it points at) or another entry that is no folder.
    [[nodiscard]] int removeEntry(const QByteArray& name) const;
    [[nodiscard]] int removeEmptyFolder(const QByteArray& name) const;
    // The link name made again in `into`, of the same name, text bytes, owner and times
    // (so a link inside a copied folder points into the copy, and a dangling or looping
    // one stays so).
    [[nodiscard]] int copyLink(const QByteArray& name, const RawFolder& into) const;
    // Gives the entry `from` the name `to`, never taking the place of an entry there.
    [[nodiscard]] int rename(const QByteArray& from, const QByteArray& to) const;
    // The entry name moved into the folder `into` under the same name, itself (the same
    // inode: nothing is copied), never taking the place of an entry there; EXDEV when
    // `into` lies on another disk.
    [[nodiscard]] int moveTo(const QByteArray& name, const RawFolder& into) const;

    // The folder that holds path ("/" for one at the top, "." for a bare name), and the last
    // name of path.
    static QByteArray parentOf(const QByteArray& path);
    static QByteArray nameOf(const QByteArray& path);

private:
    int m_fd = -1;
    int m_error = 0;
    dev_t m_device = 0;
    QByteArray m_path;
};
