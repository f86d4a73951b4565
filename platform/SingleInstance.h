#pragma once
#include <QLockFile>
#include <QString>

#include <memory>

// Our stand-in for the named system-wide mutex that keeps one instance running: a lock
// file in the user's runtime folder. Only a lock whose process is gone counts as stale,
// never an old one: an instance that has run for hours keeps its lock, and a crash
// never blocks the next start. Usable before the application object exists.
class SingleInstance
{
public:
    // path: the lock file; empty means "Corvane_IS_RUNNING.lock" in the runtime folder.
    explicit SingleInstance(const QString& path = QString());
    virtual ~SingleInstance();

    static QString defaultPath();
    QString path() const { return m_path; }

    // True when this process now holds the lock (or already held it).
    virtual bool acquire();
    // Gives the lock up, so a new instance can take it while this one still tears down.
    virtual void release();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
