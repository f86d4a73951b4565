#pragma once
#include <QSettings>

// The per-user INI settings files. Build one on the stack for each access and let it go,
// so every write reaches the file and every read sees what others wrote.
//
// The files are Qt's INI files, read and written through a format of our own: Qt's INI writer
// hands its bytes to QSaveFile, whose commit puts the new file in place even when the last
// buffered write failed, so a disk with room for the lock file but not for the settings left
// an empty file and reported no error. Our writer has Qt's INI text made and checked apart,
// then writes and flushes it itself; Qt puts the file in place only when every byte was taken,
// and otherwise the old file stays whole and status() tells.
class AppSettings : public QSettings
{
public:
    static constexpr const char* Organization = "Telvaro";
    static constexpr const char* Application = "Corvane";      // every setting but the report templates
    static constexpr const char* ModuleApplication = "Corvane_module"; // the report templates

    explicit AppSettings(const QString& application = QString::fromLatin1(Application))
        : QSettings(format(), QSettings::UserScope, QString::fromLatin1(Organization), application)
    {
    }

    // The format of the settings files: Qt's INI text, written only when whole.
    static QSettings::Format format();
};
