/*
 * Builds the port list from the environment and then from the system, fresh on each call, and
 * hands out either the installed replacement or one standard lister created on first use.
 */
#include "platform/serial/SerialPortLister.h"

#include <QSerialPortInfo>
#include <QStringList>

namespace {
SerialPortLister* g_installed = nullptr;
}

SerialPortLister::~SerialPortLister() = default;

SerialPortLister& SerialPortLister::instance()
{
    static SerialPortLister standard;
    return g_installed ? *g_installed : standard;
}

void SerialPortLister::install(SerialPortLister* lister)
{
    g_installed = lister;
}

QList<SerialPortEntry> SerialPortLister::availablePorts()
{
    QList<SerialPortEntry> ports;
    const QStringList simulated = qEnvironmentVariable("CORVANE_SIM_SERIAL").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : simulated) {
        const QStringList parts = item.split(QLatin1Char('|'));
        // value() gives an empty string for a field that is not there, so "/dev/pts/3" alone is an
        // entry without description and manufacturer.
        ports.append({parts.value(0), parts.value(1), parts.value(2)});
    }
    const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : system)
        ports.append({info.systemLocation(), info.description(), info.manufacturer()});
    return ports;
}
