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
};
