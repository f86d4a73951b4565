/*
 * Guards against a second running instance with a QLockFile that acquire() creates and release()
 * drops.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& path)
    : m_path(path.isEmpty() ? defaultPath() : path)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/Corvane_IS_RUNNING.lock");
}

bool SingleInstance::acquire()
{
    // Replacing m_lock would destroy the held QLockFile and so unlock it.
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0);
    // A timeout of 0 makes one attempt and returns at once instead of waiting for the holder.
    return m_lock->tryLock(0);
}

void SingleInstance::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}
