#pragma once
#include <QString>
#include <QTemporaryDir>

// A small tmpfs on a fresh folder for the object's lifetime: a disk that fills up, or one
// that is made read-only, as users' disks do. Mounting needs root; where it is not
// allowed isMounted() is false and the test skips.
class TmpfsMount
{
public:
    explicit TmpfsMount(qint64 bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool isMounted() const { return m_mounted; }
    // The mounted folder, without a trailing separator.
    QString path() const { return m_dir.path(); }
    bool makeReadOnly();
    // Takes writes again (after makeReadOnly()).
    bool makeWritable();
    // Fills what is left with one file, keeping `keep` bytes free.
    bool fill(qint64 keep = 0);
    // Removes what fill() wrote: the disk has room again.
    bool unfill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
