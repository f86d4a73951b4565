#pragma once
#include <QList>
#include <QString>

struct SerialPortEntry {
    QString portName;   // a device path, opened as given
    QString description;
    QString manufacturer;
};

// The serial ports the instrument link may choose from. The system's list names no
// pseudo-terminals and gives them no description, so the default puts the entries of
// CORVANE_SIM_SERIAL first (";"-separated "path|description|manufacturer", for running
// against a simulated instrument), then the system's ports in its order. Tests install
// a replacement.
class SerialPortLister
{
public:
    virtual ~SerialPortLister();

    static SerialPortLister& instance();
    // Installs a replacement (not owned); nullptr restores the default.
    static void install(SerialPortLister* lister);

    virtual QList<SerialPortEntry> availablePorts();
};
