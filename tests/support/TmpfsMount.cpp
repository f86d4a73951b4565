/*
 * Mounts a tmpfs of limited size on a temporary folder, then fills, empties or remounts it on
 * request. m_mounted keeps the outcome of the constructor's mount, and the remounts and the
 * destructor act only when it is true.
 */
#include "tests/support/TmpfsMount.h"

#include <QFile>
#include <QStorageInfo>

#include <sys/mount.h>

TmpfsMount::TmpfsMount(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    m_mounted = m_dir.isValid()
        && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

TmpfsMount::~TmpfsMount()
{
    // Detaching works even with files still open, and it must precede m_dir's own cleanup, which
    // removes the folder.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool TmpfsMount::makeReadOnly()
{
    return m_mounted
        && ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
        == 0;
}

bool TmpfsMount::makeWritable()
{
    // Remounting without MS_RDONLY clears that flag.
    return m_mounted
        && ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT, nullptr) == 0;
}

bool TmpfsMount::unfill()
{
    return QFile::remove(m_dir.path() + QStringLiteral("/filler"));
}

bool TmpfsMount::fill(qint64 keep)
{
    QFile filler(m_dir.path() + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::Append))
        return false;
    const QByteArray block(4096, 'f');
    // Space is measured before each write: 12288 bytes free with 4096 to keep takes two blocks.
    // The flush makes buffered bytes count, and a refused write means full, hence true.
    for (;;) {
        QStorageInfo disk(m_dir.path());
        disk.refresh();
        const qint64 left = disk.bytesAvailable() - keep;
        if (left <= 0)
            return true;
        if (filler.write(block.constData(), qMin<qint64>(left, block.size())) <= 0 || !filler.flush())
            return true;
    }
}
