#include "framework/ui/DesktopOpener.h"

#include <QDesktopServices>

namespace {
DesktopOpener* g_installed = nullptr;
}

DesktopOpener::~DesktopOpener() = default;

DesktopOpener& DesktopOpener::instance()
{
    static DesktopOpener defaultOpener;
    return g_installed ? *g_installed : defaultOpener;
}

void DesktopOpener::install(DesktopOpener* opener)
{
    g_installed = opener;
}

bool DesktopOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
