#pragma once
#include <QString>

// Something mounted on a folder for the object's lifetime, as users mount shares and disks
// inside their folders: another folder (a bind mount, of the same disk as likely as not) or
// a small new disk (tmpfs). Mounting needs root; where it is not allowed isMounted() is
// false and the test skips.
class FolderMount
{
public:
    // `source` bound on `target`; with no source, a new disk mounted there.
    explicit FolderMount(const QString& target, const QString& source = QString());
    ~FolderMount();
    FolderMount(const FolderMount&) = delete;
    FolderMount& operator=(const FolderMount&) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QString m_target;
    bool m_mounted = false;
};
