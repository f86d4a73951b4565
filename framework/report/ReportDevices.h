#pragma once
#include <QStringList>

#include <functional>

// The capture-device names by which the report recognises a results text with
// measurements. The live-capture layer sits above this library, so the program hands its
// list in through setProvider(); until then the six known names are used.
class ReportDevices
{
public:
    ReportDevices() = delete;

    static QStringList supportedDevices();
    // nullptr restores the built-in list.
    static void setProvider(std::function<QStringList()> provider);
    static QStringList defaultDevices();
};
