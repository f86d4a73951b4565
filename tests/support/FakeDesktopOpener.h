#pragma once
#include "framework/ui/DesktopOpener.h"

#include <QList>

// Records the files it was asked to open instead of starting an application.
class FakeDesktopOpener : public DesktopOpener
{
public:
    FakeDesktopOpener();   // installs itself
    ~FakeDesktopOpener() override;
    bool openUrl(const QUrl& url) override;

    QList<QUrl> opened;
};
