#pragma once
#include <QSettings>

// The per-user INI settings files. Build one on the stack for each access and let it go,
// so every write reaches the file and every read sees what others wrote.
class AppSettings : public QSettings
{
public:
    static constexpr const char* Organization = "Telvaro";
    static constexpr const char* Application = "Corvane";      // every setting but the report templates
    static constexpr const char* ModuleApplication = "Corvane_module"; // the report templates

    explicit AppSettings(const QString& application = QString::fromLatin1(Application))
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(Organization), application)
    {
    }
};
