#pragma once
#include <QString>
#include <QTemporaryDir>

// Points the per-user settings files, HOME, the XDG folders and QStandardPaths into a
// fresh temporary folder for its lifetime, so no test touches a real profile.
// Create one in init() (or per test) and let it go in cleanup().
class SettingsSandbox
{
public:
    SettingsSandbox();
    ~SettingsSandbox();

    QString path() const { return m_dir.path(); }
    // The INI file of an application ("Corvane", "Corvane_module").
    QString settingsFile(const QString& application = QStringLiteral("Corvane")) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
