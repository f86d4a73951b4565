/*
 * Takes over as the installed DesktopOpener while it lives, logging each URL and answering
 * success.
 */
#include "tests/support/FakeDesktopOpener.h"

FakeDesktopOpener::FakeDesktopOpener()
{
    DesktopOpener::install(this);
}

FakeDesktopOpener::~FakeDesktopOpener()
{
    DesktopOpener::install(nullptr);
}

bool FakeDesktopOpener::openUrl(const QUrl& url)
{
    opened.append(url);
    return true;
}
