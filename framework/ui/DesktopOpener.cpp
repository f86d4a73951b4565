#include "framework/ui/DesktopOpener.h"

#include <QDesktopServices>
#include <QFile>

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

QUrl DesktopOpener::urlOfFile(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes == path.toUtf8())
        return QUrl::fromLocalFile(path);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}
