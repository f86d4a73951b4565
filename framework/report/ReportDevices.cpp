/*
 * Answers with the names from an installed provider, asked anew at each call, or with a fixed
 * list.
 */
#include "framework/report/ReportDevices.h"

namespace {
// Made on first use, so a provider can be set even during static initialisation.
std::function<QStringList()>& provider()
{
    static std::function<QStringList()> p;
    return p;
}
}

QStringList ReportDevices::defaultDevices()
{
    return {QStringLiteral("Telvaro 5MP Cam"), QStringLiteral("5MP Camera"), QStringLiteral("DFG/USB2pro"),
        QStringLiteral("DFG/USB2-lt"), QStringLiteral("Blackmagic WDM Capture"), QStringLiteral("Telvaro 2.0MP Camera")};
}

QStringList ReportDevices::supportedDevices()
{
    return provider() ? provider()() : defaultDevices();
}

void ReportDevices::setProvider(std::function<QStringList()> p)
{
    provider() = std::move(p);
}
