/*
 * Mounts on construction and, only if that succeeded, unmounts on destruction; MNT_DETACH takes
 * the mount off the folder at once even while something still uses it.
 */
#include "tests/support/FolderMount.h"

#include <QFile>

#include <sys/mount.h>

FolderMount::FolderMount(const QString& target, const QString& source)
    : m_target(target)
{
    const QByteArray at = QFile::encodeName(target);
    m_mounted = source.isEmpty()
        ? ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=1048576,mode=0777") == 0
        : ::mount(QFile::encodeName(source).constData(), at.constData(), nullptr, MS_BIND, nullptr) == 0;
}

FolderMount::~FolderMount()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_target).constData(), MNT_DETACH);
}
