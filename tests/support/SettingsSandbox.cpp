/*
 * Builds a folder tree and redirects the process-wide environment and Qt's paths into it. Create
 * it before the code under test looks up its paths.
 */
#include "tests/support/SettingsSandbox.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

SettingsSandbox::SettingsSandbox()
    : m_oldHome(qgetenv("HOME"))
{
    const QString root = m_dir.path();
    for (const char* sub : {"home", "config", "data", "cache", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // The XDG rules demand a runtime folder that only its owner can access.
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", (root + "/home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // QSettings objects that already exist keep their old file; only later ones follow this path.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + "/config");
}

SettingsSandbox::~SettingsSandbox()
{
    qputenv("HOME", m_oldHome);
}

// Follows QSettings' layout, an organization folder and then the application's name; the file need
// not exist yet.
QString SettingsSandbox::settingsFile(const QString& application) const
{
    return m_dir.path() + "/config/Telvaro/" + application + ".ini";
}
