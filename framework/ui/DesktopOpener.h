#pragma once
#include <QUrl>

// Opens files with the desktop's default application; tests install a recorder.
class DesktopOpener
{
public:
    virtual ~DesktopOpener();

    static DesktopOpener& instance();
    // Installs a replacement (not owned); nullptr restores the default.
    static void install(DesktopOpener* opener);

    virtual bool openUrl(const QUrl& url);

    // The URL of a local file by the bytes the file system names it by: a name that is not
    // UTF-8 (a folder named in another encoding) is reached too, where QUrl::fromLocalFile
    // would name another file.
    static QUrl urlOfFile(const QString& path);
};
